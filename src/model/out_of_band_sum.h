#pragma once

// Midpoint sum of sinc^2 from `firstStep` degrees over 10000 lobes of 180
// degrees, each lobe summed on its own and then added to the total: the
// out-of-band integral, before it is scaled.
//
// sin^2 repeats every 180 degrees, so all lobes share the same 180
// numerators: 180 sines per call instead of 1,800,000, and the rest is a
// division that vectorises.
//
// A lobe is summed in four interleaved parts, degree j going to part j mod
// 4, and the parts are then added in their order: the order in which the
// compilers' vectorised loop used to sum it, written out so that every
// compiler and target adds in that one order and gives the same figures.
// Left to the compiler, the order follows its choice of vector width and
// unrolling, and the figures' last digits with it.
double outOfBandSum(int firstStep);

// The same sum with the 1.8 million divisions four at a time (AVX2), in
// half the time: each part still adds its own terms in its own order, and
// a division gives the same bits whatever its vector width, so the result
// is outOfBandSum's, bit for bit. Built only with the speed paths on
// x86-64; outOfBandSum itself elsewhere.
double outOfBandSumFourWide(int firstStep);

// Whether outOfBandSumFourWide is built, and this processor runs it.
bool fourWideSumRuns();

// The sum by the fastest of the two this processor runs.
double fastestOutOfBandSum(int firstStep);
