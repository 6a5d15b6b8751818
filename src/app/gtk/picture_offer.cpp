/*
 * Runs the chosen format's maker.
 */
#include "picture_offer.h"

#include <utility>

PictureOffer::PictureOffer(std::vector<Format> formats) : formats_(std::move(formats)) {}

std::string PictureOffer::bytes(std::size_t format) const
{
    // A bad index throws here, unlike in mimeType().
    return formats_.at(format).make();
}
