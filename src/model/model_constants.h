#pragma once

// The model's numbers, written out as literals. The page prints its figures
// to a fixed last digit, and that digit depends on these values to the last
// bit: a bound, step or factor worked out another way can move a printed
// figure, a trace height or a marker. The tests pin the figures they give.
namespace model {

constexpr double kDegreeRadians = 0.017453292519943295;  // pi / 180
constexpr double kPiRadians = 3.141592653589793;

constexpr double kAmplitudeMinVolts = 3.16e-05;
constexpr double kAmplitudeMaxVolts = 0.316;
constexpr double kNoiseDensityTestWattsPerHz = 4e-21;    // tested against ...
constexpr double kNoiseDensityMinWattsPerHz = 3.98e-21;  // ... stored as this
constexpr double kNoiseDensityMaxWattsPerHz = 1e-13;
constexpr double kBandwidthStep = 1.0 / 18.0;  // 10/18 MHz
constexpr double kBandwidthMax = 12.0;

constexpr int kPassCountStatic = 1;
constexpr int kPassCountDynamic = 85;

constexpr double kLoadOhms = 50.0;
constexpr double kNoiseBandHz = 10000000.0;  // noise scale covers 10 MHz
constexpr double kPowerFloorWatts = 1e-15;
constexpr double kFloorDbm = -120.0;
constexpr double kScaleSpanDb = 60.0;
constexpr double kFixedScaleTopDbm = -40.0;

constexpr int kNoiseSampleCount = 1000000;
constexpr int kNoiseLevelCount = 1000;  // a draw picks one of 1000 levels

constexpr int kOutOfBandBlockLength = 180;  // one lobe of sinc^2
constexpr int kOutOfBandBlockCount = 10000;
constexpr int kDipoleSteps = 360;
constexpr double kDipoleNumerator = 12.0;
constexpr double kSpeedOfLight1e8MetresPerSecond = 2.99792458;

}  // namespace model
