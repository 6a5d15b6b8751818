#include "picture_format.h"

#include <algorithm>
#include <cctype>
#include <cstring>

const PictureFormat* formatForExtension(std::string_view extension)
{
    const auto sameLetters = [extension](const char* known) {
        return std::strlen(known) == extension.size() &&
               std::equal(extension.begin(), extension.end(), known, [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    for (const PictureFormat& format : pictureFormats()) {
        if (format.extension != nullptr && sameLetters(format.extension))
            return &format;
    }
    return nullptr;
}
