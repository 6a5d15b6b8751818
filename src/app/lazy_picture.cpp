#include "lazy_picture.h"

#include <utility>

LazyPicture::LazyPicture(std::vector<Format> formats)
    : formats_(std::move(formats)), made_(formats_.size())
{
}

const std::string& LazyPicture::bytes(std::size_t format)
{
    std::optional<std::string>& made = made_.at(format);
    if (!made)
        made = formats_[format].make();
    return *made;
}
