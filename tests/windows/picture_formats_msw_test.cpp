// The Windows picture formats drawn from one snapshot: the PNG and the
// bitmap the same pixels at the snapshot's size, stating the same
// resolution; the metafile and the SVG framing the same page; each format
// found by its file name.

#include "model_constants.h"
#include "parameter_corners.h"
#include "picture_bytes.h"
#include "picture_format.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

// A packed 24-bit DIB read into an image, rows bottom-up as it stores them.
struct Dib {
    BITMAPINFOHEADER header{};
    wxImage image;
};
Dib decodedDib(const std::string& dib)
{
    Dib decoded;
    if (dib.size() < sizeof decoded.header)
        return decoded;
    std::memcpy(&decoded.header, dib.data(), sizeof decoded.header);
    const BITMAPINFOHEADER& header = decoded.header;
    if (header.biBitCount != 24 || header.biCompression != BI_RGB || header.biHeight <= 0)
        return decoded;
    const int width = header.biWidth;
    const int height = header.biHeight;
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t(3);
    if (dib.size() < header.biSize + stride * height)
        return decoded;
    decoded.image.Create(width, height);
    const auto* rows = reinterpret_cast<const unsigned char*>(dib.data()) + header.biSize;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rows + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x)
            decoded.image.SetRGB(x, y, row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }
    return decoded;
}

// wxMSW draws in device pixels (a window's content scale is always 1), so
// the copy's pictures are at one pixel per page unit.
TEST(RasterFormats, AreTheSamePixelsAtOnePixelPerUnit)
{
    const PageSnapshot snapshot = snapshotOf(ModelParameters());
    const std::string png = drawn(kPngFormat, snapshot);
    const wxImage fromPng = decodedPng(png);
    const Dib dib = decodedDib(drawn(kDibFormat, snapshot));
    ASSERT_TRUE(fromPng.IsOk());
    ASSERT_TRUE(dib.image.IsOk()) << "not a packed 24-bit bottom-up DIB";

    const std::pair page(snapshot.extent.width, snapshot.extent.height);
    EXPECT_EQ(std::pair(fromPng.GetWidth(), fromPng.GetHeight()), page);
    ASSERT_EQ(std::pair(dib.image.GetWidth(), dib.image.GetHeight()), page);
    // Both paste at 96 dots to the inch.
    EXPECT_EQ(pngPixelsPerMetre(png), 3779);
    EXPECT_EQ(dib.header.biXPelsPerMeter, 3779);
    EXPECT_EQ(dib.header.biYPelsPerMeter, 3779);
    const std::size_t bytes = static_cast<std::size_t>(page.first) * page.second * 3;
    EXPECT_EQ(std::memcmp(fromPng.GetData(), dib.image.GetData(), bytes), 0);
}

// The vector formats frame what the snapshot measured: the SVG its size,
// the metafile the bounds of what it drew, which GDI works out by its own
// rules, a pixel beyond the snapshot's measure at most. The metafile's
// description names the program and the page, in the form GDI reads.
TEST(VectorFormats, FrameThePageTheSnapshotMeasured)
{
    for (int passes : {model::kPassCountStatic, model::kPassCountDynamic}) {
        SCOPED_TRACE(passes);
        ModelParameters parameters;
        parameters.passCount = passes;
        const PageSnapshot snapshot = snapshotOf(parameters);
        EXPECT_EQ(svgSize(drawn(kSvgFormat, snapshot)),
                  std::pair(snapshot.extent.width, snapshot.extent.height));

        const std::string emf = drawn(kEmfFormat, snapshot);
        ENHMETAHEADER header{};
        ASSERT_GE(emf.size(), sizeof header);
        std::memcpy(&header, emf.data(), sizeof header);
        EXPECT_EQ(header.iType, static_cast<DWORD>(EMR_HEADER));
        EXPECT_EQ(header.nBytes, emf.size());
        const std::wstring description(
            reinterpret_cast<const wchar_t*>(emf.data() + header.offDescription),
            header.nDescription);
        EXPECT_EQ(description.substr(0, 7), L"Orvane ");
        const std::size_t title = description.find(L"BPSK 10Mb/s signal with added white noise (");
        ASSERT_NE(title, std::wstring::npos);
        EXPECT_EQ(description[title - 1], L'\0');
        EXPECT_EQ(description.substr(description.size() - 2), std::wstring(2, L'\0'));
        const RECTL& bounds = header.rclBounds;
        EXPECT_EQ(std::pair(bounds.left, bounds.top), std::pair(0L, 0L));
        EXPECT_NEAR(bounds.right + 1, snapshot.extent.width, 1);
        EXPECT_NEAR(bounds.bottom + 1, snapshot.extent.height, 1);
    }
}

TEST(PictureFormats, AreFoundByTheirFileExtension)
{
    expectFormatsFoundByExtension({
        {"emf", &kEmfFormat},
        {"EMF", &kEmfFormat},
        {"png", &kPngFormat},
        {"Svg", &kSvgFormat},
        {"pdf", nullptr},
        {"bmp", nullptr},
        {"dib", nullptr},
        {"", nullptr},
    });
}

}  // namespace
