#pragma once

#include "random_source.h"
#include "recorded_random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The draws of one drawing, kept so that the very same drawing can be
// worked out again afterwards (a picture or the numbers of what a window
// shows). Where the source can be duplicated, a copy of it from where the
// drawing began is all that is kept, and the drawing draws at full speed;
// elsewhere (rand()) every value is recorded as it is drawn, two bytes a
// value, which is all a reader that takes values only modulo divisors of
// `keptModulus` sees of them.
class RepeatableDraws {
public:
    explicit RepeatableDraws(unsigned keptModulus) : keptModulus_(keptModulus) {}

    // The source a new drawing takes its draws from: `source`, or a
    // recorder in front of it. Forgets the drawing before.
    RandomSource& start(RandomSource& source);

    // The last started drawing's draws from its first again; null before
    // any drawing started, and after forget().
    std::unique_ptr<RandomSource> again() const;

    // Keeps no drawing's draws any more (a new run of the noise starts).
    void forget();

private:
    unsigned keptModulus_;
    std::unique_ptr<RandomSource> copyAtStart_;
    std::optional<RecordingRandomSource> recorder_;
    bool started_ = false;
};
