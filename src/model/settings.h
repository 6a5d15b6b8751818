#pragma once

#include "model_parameters.h"

#include <array>
#include <optional>
#include <string>

// The five settings a page is drawn for, each stated once: its name on the
// command line and in a page's address, its symbol and unit on the page,
// in the pictures and in the reports, how a sentence names it, and how it
// is read from and set in the model. The option table, the panel, the
// pictures' descriptions, the reports, the address and the page's spoken
// steps all read it.

// The numbers' range as the keys reach them, in the setting's unit.
struct SettingRange {
    double lowest;
    double highest;
    double start;  // the value when nothing sets it
};

// A number a user gives, in a unit of its own.
struct NumberSetting {
    const char* option;        // "amplitude": --amplitude, ?amplitude=
    const char* symbol;        // "A"
    const char* unit;          // "mV"
    const char* help;          // what the option sets, in one line
    const char* spokenName;    // "amplitude", as a sentence names it
    const char* spokenFormat;  // how precisely a sentence says it ("%.3g")
    double (*inUnit)(const ModelParameters& parameters);
    // Sets the number given in the unit, converted and nothing more.
    void (*setInUnit)(ModelParameters& parameters, double value);
    double ModelParameters::*field;
    SettingRange range;
};

// A flag a user turns on.
struct FlagSetting {
    const char* option;  // "auto-scale"
    const char* name;    // "auto scale", as the pictures and reports name it
    const char* help;
    bool (*isOn)(const ModelParameters& parameters);
    void (*turnOn)(ModelParameters& parameters);
};

// A, No and B, in that order.
const std::array<NumberSetting, 3>& numberSettings();
// Auto scale and dynamic, in that order.
const std::array<FlagSetting, 2>& flagSettings();

// The number setting of that option; null where none has it.
const NumberSetting* findNumberSetting(const std::string& option);

// A setting's number as a user gives it: to twelve significant figures,
// the fewest of them that say it ("10", "4.99999999999", "-156.98970004336").
std::string settingNumberText(double value);

// What a drawing was drawn for, in one line: "A = 1 mV, No = -156.98970004336
// dBm/Hz, B = 10 MHz, auto scale off, dynamic off", and ", seed 7" where the
// seed draws it again.
std::string settingsDescription(const ModelParameters& parameters, std::optional<unsigned> seed);

// The numbers as a sentence says them: "Amplitude 1.12 mV, noise -157.0
// dBm/Hz, IF bandwidth 10 MHz".
std::string spokenSettings(const ModelParameters& parameters);
