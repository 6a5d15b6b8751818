/*
 * Runs the chosen format's maker; an index out of range throws std::out_of_range.
 */
#include "lazy_picture.h"

#include <utility>

LazyPicture::LazyPicture(std::vector<Format> formats) : formats_(std::move(formats)) {}

std::string LazyPicture::bytes(std::size_t format) const
{
    return formats_.at(format).make();
}
