/*
 * Looks up, lists and draws the platform's formats by walking pictureFormats() in its order. The
 * list supplies the extensions, clipboard names and drawing functions, so no format is named here.
 */
#include "picture_format.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

const PictureFormat* formatForExtension(std::string_view extension)
{
    // Only the given extension is lowered, so the list must hold lower-case ones: "PNG" finds
    // "png", but an entry "Png" would never match. The length test comes first and keeps
    // std::equal within `known`.
    const auto sameLetters = [extension](const char* known) {
        return std::strlen(known) == extension.size() &&
               std::equal(extension.begin(), extension.end(), known, [](char a, char b) {
                   // tolower is undefined for negative values other than EOF, which a plain char
                   // may hold.
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    for (const PictureFormat& format : pictureFormats()) {
        if (format.extension != nullptr && sameLetters(format.extension))
            return &format;
    }
    return nullptr;
}

std::vector<std::string> pictureExtensions()
{
    std::vector<std::string> extensions;
    for (const PictureFormat& format : pictureFormats()) {
        if (format.extension != nullptr)
            extensions.emplace_back(format.extension);
    }
    return extensions;
}

std::vector<DrawnFormat> drawOfferedFormats(const PageSnapshot& snapshot)
{
    std::vector<DrawnFormat> drawn;
    for (const PictureFormat& format : pictureFormats()) {
        if (!format.clipboard.offered())
            continue;
        if (std::optional<std::string> bytes = format.draw(snapshot))
            drawn.push_back({&format, std::move(*bytes)});
    }
    return drawn;
}

std::optional<PageSnapshot> takePictureSnapshot(const ModelParameters& parameters,
                                                RandomSource& random, double pixelScale,
                                                double fontScale)
{
    // The metrics and the snapshot must carry the same font scale, or texts would be drawn at
    // another size than measured.
    std::optional<PageSnapshot> snapshot =
        takeSnapshot(parameters, random, pictureTextMetrics(fontScale), pixelScale);
    if (snapshot)
        snapshot->fontScale = fontScale;
    return snapshot;
}
