/*
 * Gives a drawing's random values again in one of two ways, settled in start(): with copyAtStart_
 * set they come from a duplicated source, with it null from the recorder. again() follows that
 * choice, but checks started_ first, since before a start neither may exist.
 */
#include "repeatable_draws.h"

#include <utility>

namespace {

// A replay that owns its values.
class OwnedReplay final : public RandomSource {
public:
    explicit OwnedReplay(std::vector<std::uint16_t> values)
        : values_(std::move(values)), replay_(values_)
    {
    }

    int next() override { return replay_.next(); }
    void fill(int* values, int count) override { replay_.fill(values, count); }
    void countRemainders(int count, unsigned modulus, int* counts) override
    {
        replay_.countRemainders(count, modulus, counts);
    }

private:
    // Must stay declared before replay_, which is initialised after it and keeps a reference to
    // it.
    std::vector<std::uint16_t> values_;
    ReplayRandomSource replay_;
};

}  // namespace

RandomSource& RepeatableDraws::start(RandomSource& source)
{
    started_ = true;
    copyAtStart_ = source.duplicate();
    if (copyAtStart_) {
        recorder_.reset();
        return source;
    }
    // The last recording's room serves again: a drawing in dynamic mode
    // takes millions of values.
    std::vector<std::uint16_t> room =
        recorder_ ? recorder_->takeKept() : std::vector<std::uint16_t>();
    // Destroys the old recorder, so its vector has to be moved out before this.
    recorder_.emplace(source, keptModulus_);
    recorder_->adopt(std::move(room));
    return *recorder_;
}

std::unique_ptr<RandomSource> RepeatableDraws::again() const
{
    if (!started_)
        return nullptr;
    // Duplicating the copy leaves it at the first value for further calls.
    if (copyAtStart_)
        return copyAtStart_->duplicate();
    return std::make_unique<OwnedReplay>(recorder_->kept());
}

void RepeatableDraws::forget()
{
    started_ = false;
    copyAtStart_.reset();
}
