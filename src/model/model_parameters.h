#pragma once

// The few numbers the whole page is computed from. One instance lives for
// the whole run; the commands step it and every drawing reads it.
struct ModelParameters {
    double amplitude = 0.001;     // volts, peak, across 50 ohm
    double noiseDensity = 2e-19;  // W/Hz
    double bandwidth = 1.0;       // IF bandwidth in units of 10 MHz
    int passCount = 1;            // 1, or 85 in dynamic mode
    int autoScale = 0;            // 1: the scale top follows the signal

    // Whether a drawing draws 85 passes with fresh noise.
    bool dynamic() const;

    void decreaseAmplitude();
    void increaseAmplitude();
    void decreaseNoise();
    void increaseNoise();
    void decreaseBandwidth();
    void increaseBandwidth();
    void toggleAutoScale();
    void toggleDynamic();
};
