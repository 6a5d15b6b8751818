/*
 * Collects the extensions of the platform's picture formats, leaving out formats that have none.
 */
#include "picture_extensions.h"

#include "picture_format.h"

std::vector<std::string> pictureExtensions()
{
    std::vector<std::string> extensions;
    for (const PictureFormat& format : pictureFormats()) {
        if (format.extension != nullptr)
            extensions.emplace_back(format.extension);
    }
    return extensions;
}
