#pragma once

#include <cstddef>
#include <string>

// Text kept deflated with zlib's fastest level, and given back whole on
// request. The copy's SVG of many megabytes stays on offer in about a
// ninth of the memory. Text that does not pack is kept as it is.
class PackedText {
public:
    explicit PackedText(const std::string& text);

    std::string unpack() const;

    // Bytes kept: the deflated stream, or the text itself.
    std::size_t keptBytes() const { return kept_.size(); }

private:
    std::string kept_;
    std::size_t textBytes_ = 0;
    bool deflated_ = false;
};
