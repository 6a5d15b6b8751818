#include "program_random.h"

#include "additive_feedback_generator.h"

#include <cstdlib>

namespace {

CLibraryRandomSource libraryRandom;
std::optional<AdditiveFeedbackGenerator> ownRandom;

// Whether the program's own generator gives rand()'s values for `seed`
// here. Leaves rand() part-way through its sequence.
bool ownGeneratorHolds([[maybe_unused]] unsigned seed)
{
#if ORVANE_OWN_GENERATOR && defined(__GLIBC__)
    constexpr int kCheckedValues = 1000;
    AdditiveFeedbackGenerator own(seed);
    std::srand(seed);
    for (int i = 0; i < kCheckedValues; ++i) {
        if (own.next() != std::rand())
            return false;
    }
    return true;
#elif ORVANE_OWN_GENERATOR && defined(__EMSCRIPTEN__)
    // The browser's C library has a rand() of its own, with another
    // sequence: the own generator serves, so that a seed gives the noise it
    // gives the program on Linux.
    return true;
#else
    return false;
#endif
}

}  // namespace

void startProgramRandom(std::optional<unsigned> seed)
{
    const unsigned start = seed.value_or(1u);
    const bool own = ownGeneratorHolds(start);
    std::srand(start);
    if (own)
        ownRandom.emplace(start);
    else
        ownRandom.reset();
}

RandomSource& programRandom()
{
    if (ownRandom)
        return *ownRandom;
    return libraryRandom;
}
