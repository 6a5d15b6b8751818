#pragma once

#include "random_source.h"

#include <optional>

// The run's one source of noise, as rand() is: every drawing takes the
// next values of one sequence, and a seed starts it as srand(seed) starts
// rand(); without one it starts as a never-seeded rand() does (srand(1)).
//
// Where the C library is glibc, and the program's own generator
// (additive_feedback_generator.h) gives the first 1,000 values of rand()
// for this seed, that generator serves: the same numbers without rand()'s
// lock. In a browser (emscripten), whose rand() gives another sequence, it
// serves unchecked, so that a seed draws the noise it draws on Linux.
// Everywhere else (another C library, Windows' runtime, the build of
// the plain drawing) rand() itself serves. Chosen once, before any noise
// is drawn; rand() is seeded afresh after the check either way.
void startProgramRandom(std::optional<unsigned> seed);

// The source startProgramRandom chose; rand() before it is called.
RandomSource& programRandom();
