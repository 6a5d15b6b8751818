#include "program_random.h"

#include "additive_feedback_generator.h"
#include "library_random_source.h"

#include <cstdlib>

namespace {

CLibraryRandomSource libraryRandom;
std::optional<AdditiveFeedbackGenerator> ownRandom;

// Whether the program's own generator gives rand()'s values for `seed`
// here. Leaves rand() part-way through its sequence.
bool ownGeneratorIsRand([[maybe_unused]] unsigned seed)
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
#elif defined(__EMSCRIPTEN__)
    // The browser's C library has a rand() of its own, with another
    // sequence: the own generator serves, so that the page draws the noise
    // the program draws on Linux.
    return true;
#else
    return false;
#endif
}

}  // namespace

void startProgramRandom(std::optional<unsigned> seed)
{
    const unsigned start = seed.value_or(1u);
    const bool own = seed.has_value() || ownGeneratorIsRand(start);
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
