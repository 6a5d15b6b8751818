/*
 * Takes a page snapshot from a fixed seed, draws it in a picture format and reads properties back
 * from the resulting bytes. Failures are recorded with EXPECT, so the helpers go on and return an
 * empty or zero result.
 */
#include "picture_bytes.h"

#include "scripted_random_source.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <optional>
#include <regex>

PageSnapshot snapshotOf(const ModelParameters& parameters, double pixelScale)
{
    SeededRandomSource random(kPictureSeed);
    std::optional<PageSnapshot> snapshot = takePictureSnapshot(parameters, random, pixelScale);
    EXPECT_TRUE(snapshot);
    return snapshot ? std::move(*snapshot) : PageSnapshot{};
}

std::string drawn(const PictureFormat& format, const PageSnapshot& snapshot)
{
    const std::optional<std::string> bytes = format.draw(snapshot);
    EXPECT_TRUE(bytes) << format.name << " was not drawn";
    return bytes.value_or(std::string());
}

wxImage decodedPng(const std::string& png)
{
    // wxImage decodes PNG only with a handler registered; the check keeps repeated calls from
    // adding another.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(png.data(), png.size());
    return wxImage(stream, wxBITMAP_TYPE_PNG);
}

long pngPixelsPerMetre(const std::string& png)
{
    const std::size_t chunk = png.find("pHYs");
    // Four bytes of chunk type and four of horizontal resolution must fit.
    if (chunk == std::string::npos || chunk + 8 > png.size())
        return 0;
    long value = 0;
    // The number is big-endian: 0, 0, 11, 19 gives 11 * 256 + 19 = 2835. The cast keeps bytes
    // above 127 from counting as negative.
    for (int i = 0; i < 4; ++i)
        value = value * 256 + static_cast<unsigned char>(png[chunk + 4 + i]);
    return value;
}

std::pair<int, int> svgSize(const std::string& svg)
{
    std::smatch match;
    EXPECT_TRUE(
        std::regex_search(svg, match, std::regex("<svg [^>]*width=\"(\\d+)\" height=\"(\\d+)\"")));
    return match.empty() ? std::pair(0, 0)
                         : std::pair(std::stoi(match[1].str()), std::stoi(match[2].str()));
}

void expectFormatsFoundByExtension(const std::vector<ExtensionCase>& cases)
{
    for (const ExtensionCase& c : cases) {
        const PictureFormat* found = formatForExtension(c.extension);
        // Formats count as equal when their draw functions are.
        EXPECT_EQ(found == nullptr ? nullptr : found->draw,
                  c.format == nullptr ? nullptr : c.format->draw)
            << '"' << c.extension << '"';
    }
}
