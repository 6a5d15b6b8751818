#pragma once

// The page columns of the frequency ticks, -45 MHz to +15 MHz every 5 MHz:
// the columns of every ninetieth trace point.
constexpr int kFrequencyTickColumns[] = {50,  115, 181, 246, 312, 377, 443,
                                         508, 574, 639, 705, 770, 835};
