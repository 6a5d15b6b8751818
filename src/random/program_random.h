#pragma once

#include "random_source.h"

#include <optional>

// The run's one source of noise: every drawing takes the next values of
// one sequence, the one glibc's rand() gives.
//
// With a seed (the command line's --seed, a page's address) the program's
// own generator (additive_feedback_generator.h) serves on every platform
// and in every build, so that a seed draws the same page on Linux, on
// Windows and in a browser.
//
// Without one the run starts as a never-seeded rand() does (srand(1)), and
// rand() itself serves, but where the own generator is known to give its
// sequence: on glibc in a build with the speed paths, once it has given
// rand()'s first 1,000 values, it serves without rand()'s lock; in a
// browser, whose rand() is another sequence, it serves unchecked.
// Chosen once, before any noise is drawn; rand() is seeded afresh after
// the check either way.
void startProgramRandom(std::optional<unsigned> seed);

// The source startProgramRandom chose; rand() before it is called.
RandomSource& programRandom();
