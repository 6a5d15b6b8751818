#include "packed_text.h"

#include <zlib.h>

#include <utility>

PackedText::PackedText(const std::string& text) : textBytes_(text.size())
{
    uLongf packedBytes = compressBound(static_cast<uLong>(text.size()));
    std::string packed(packedBytes, '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(packed.data()), &packedBytes,
                                 reinterpret_cast<const Bytef*>(text.data()),
                                 static_cast<uLong>(text.size()), Z_BEST_SPEED);
    if (status == Z_OK && packedBytes < text.size()) {
        packed.resize(packedBytes);
        packed.shrink_to_fit();
        kept_ = std::move(packed);
        deflated_ = true;
    } else {
        kept_ = text;
    }
}

std::string PackedText::unpack() const
{
    if (!deflated_)
        return kept_;
    std::string text(textBytes_, '\0');
    uLongf textBytes = static_cast<uLongf>(textBytes_);
    // Our own stream, whole and of a known size: only a lack of memory
    // could stop it, and then the string above would have thrown already.
    const int status =
        uncompress(reinterpret_cast<Bytef*>(text.data()), &textBytes,
                   reinterpret_cast<const Bytef*>(kept_.data()), static_cast<uLong>(kept_.size()));
    if (status != Z_OK || textBytes != textBytes_)
        return std::string();
    return text;
}
