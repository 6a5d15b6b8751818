// Every picture format drawn from one snapshot: the same page at the same
// size, framed as the toolkit frames it, the same bytes again from the same
// snapshot, and the PNG at the desktop's scale.

#include "cairo_page_painter.h"
#include "model_constants.h"
#include "page_geometry.h"
#include "page_renderer.h"
#include "page_rendering.h"
#include "parameter_corners.h"
#include "pdf_objects.h"
#include "picture_bytes.h"
#include "picture_format.h"
#include "recorded_random_source.h"
#include "scripted_random_source.h"
#include "seen_draws.h"
#include "spectrum_page.h"
#include "svg_picture.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// The PDF's one page box, in points.
struct PdfPage {
    int pageCount = 0;
    double width = 0;
    double height = 0;
};
PdfPage pdfPage(const std::string& file)
{
    const std::string pdf = pdfObjectText(file);
    PdfPage page;
    const std::regex pageObject("/Type\\s*/Page\\b");
    page.pageCount = static_cast<int>(std::distance(
        std::sregex_iterator(pdf.begin(), pdf.end(), pageObject), std::sregex_iterator()));
    std::smatch box;
    if (std::regex_search(pdf, box,
                          std::regex("/MediaBox\\s*\\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]"))) {
        page.width = std::stod(box[1].str());
        page.height = std::stod(box[2].str());
    }
    return page;
}

// A command's standard output.
std::string commandOutput(const std::string& command)
{
    std::string output;
    FILE* const pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// Every run of blanks and line ends as one blank: a PDF's text is laid out
// in columns, the panel's figures padded.
std::string withSingleBlanks(const std::string& text)
{
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// The pixels inside the frame that are dark: the trace, black, is the
// frame's only dark drawing; a renderer's smoothing greys its edges, so
// dark is below mid-grey.
std::vector<bool> darkInFrame(const wxImage& image, const DrawnExtent& extent)
{
    std::vector<bool> dark;
    for (int y = page::kPlotTopY + 1; y < page::kPlotBottomY; ++y) {
        for (int x = page::kPlotLeftX + 1; x < page::kPlotRightX; ++x) {
            const int px = x - extent.left, py = y - extent.top;
            dark.push_back(std::max({image.GetRed(px, py), image.GetGreen(px, py),
                                     image.GetBlue(px, py)}) < 128);
        }
    }
    return dark;
}

// The share of the dark pixels of `of` with a dark pixel of `in` at most
// `reach` pixels away, either way.
//
// Another renderer draws a line that stands on a whole unit over the pixels
// either side, so one pixel of reach; of the trace drawn from the same noise
// all but some hundred-thousandths lie that near, of a trace drawn from
// other noise some 3 to 5 % lie further (seed 4711 against 4712).
constexpr double kTraceShareNear = 0.999;
double shareNear(const std::vector<bool>& of, const std::vector<bool>& in, int reach)
{
    const int width = page::kPlotRightX - page::kPlotLeftX - 1;
    const int height = static_cast<int>(of.size()) / width;
    int dark = 0, near = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!of[y * width + x])
                continue;
            ++dark;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy) {
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = nx >= 0 && nx < width && ny >= 0 && ny < height && in[ny * width + nx];
                }
            }
            near += found;
        }
    }
    return dark == 0 ? 0.0 : static_cast<double>(near) / dark;
}

// The part of the page the toolkit's own SVG device says a drawing of these
// draws covers: the reference the pictures' frame is held to.
DrawnExtent toolkitSvgExtent(const ModelParameters& parameters, unsigned seed)
{
    SeededRandomSource random(seed);
    wxSVGFileDC dc(processTempFile("bounds.svg"), 0, 0);
    renderPage(dc, parameters, random, PageTarget{PageSurface::bounds});
    const int x1 = dc.LogicalToDeviceX(dc.MinX()), x2 = dc.LogicalToDeviceX(dc.MaxX());
    const int y1 = dc.LogicalToDeviceY(dc.MinY()), y2 = dc.LogicalToDeviceY(dc.MaxY());
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
}

class SnapshotExtent : public testing::TestWithParam<ParameterCorner> {};

// Every picture of a copy is framed by the snapshot's extent: it must be
// what the toolkit's own SVG device finds the page covers, texts measured
// as the toolkit measures them, or the pictures change size.
TEST_P(SnapshotExtent, IsWhatTheToolkitsSvgDeviceFindsTheDrawingCovers)
{
    const PageSnapshot snapshot = snapshotOf(GetParam().parameters());
    EXPECT_EQ(snapshot.extent, toolkitSvgExtent(GetParam().parameters(), kPictureSeed));
    EXPECT_EQ(svgSize(drawn(kSvgFormat, snapshot)),
              std::pair(snapshot.extent.width, snapshot.extent.height));
}

INSTANTIATE_TEST_SUITE_P(
    States, SnapshotExtent,
    testing::Values(ParameterCorner{false, false, false, 0, 1},
                    ParameterCorner{false, false, false, 0, model::kPassCountDynamic},
                    boundCombination(0, 0, model::kPassCountDynamic),
                    boundCombination(7, 1, model::kPassCountDynamic),
                    boundCombination(1, 0, model::kPassCountDynamic), boundCombination(6, 0, 1),
                    boundCombination(3, 1, model::kPassCountDynamic)));

// A copy takes the draws of exactly one drawing, so the window's next
// drawing goes on where the copy's stopped; and its pictures, drawn from
// the kept drawing, show that drawing's noise, not fresh noise.
TEST(Snapshot, TakesOneDrawingsDrawsAndKeepsThatDrawing)
{
    for (const int passes : {model::kPassCountStatic, model::kPassCountDynamic}) {
        SeededRandomSource seeded(kPictureSeed);
        RecordingRandomSource counted(seeded, page::kPageDrawModulus);
        ModelParameters parameters;
        parameters.passCount = passes;
        const std::optional<PageSnapshot> snapshot = takePictureSnapshot(parameters, counted);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(counted.takeKept().size(),
                  1000000u + static_cast<std::size_t>(passes) * page::kTraceDrawsPerPass)
            << passes << " passes";

        // The same page drawn directly from the same seed: the same pixels
        // as the PNG the snapshot gives.
        SeededRandomSource again(kPictureSeed);
        const DrawnExtent& extent = snapshot->extent;
        cairo_surface_t* const surface =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, extent.width, extent.height);
        cairo_t* const cairo = cairo_create(surface);
        cairo_translate(cairo, -extent.left, -extent.top);
        clearPage(cairo);
        {
            PangoPageText texts;
            SeenDraws seen(makeCairoPagePainter(cairo, CairoTarget::raster, texts));
            drawSpectrumPage(seen, parameters, again);
        }
        cairo_destroy(cairo);
        cairo_surface_flush(surface);
        const wxImage replayed = decodedPng(drawn(kPngFormat, *snapshot));
        ASSERT_EQ(replayed.GetSize(), wxSize(extent.width, extent.height));
        int differing = 0;
        const unsigned char* row = cairo_image_surface_get_data(surface);
        for (int y = 0; y < extent.height; ++y, row += cairo_image_surface_get_stride(surface)) {
            for (int x = 0; x < extent.width; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + 4 * x, sizeof pixel);
                differing += replayed.GetRed(x, y) != ((pixel >> 16) & 0xff) ||
                             replayed.GetGreen(x, y) != ((pixel >> 8) & 0xff) ||
                             replayed.GetBlue(x, y) != (pixel & 0xff);
            }
        }
        cairo_surface_destroy(surface);
        EXPECT_EQ(differing, 0) << passes << " passes";
    }
}

TEST(PictureFormats, EveryFormatOfOneSnapshotShowsThePageAtOneSize)
{
    ModelParameters parameters;
    parameters.passCount = model::kPassCountDynamic;
    const PageSnapshot snapshot = snapshotOf(parameters);
    const std::string svg = drawn(kSvgFormat, snapshot);
    const std::string png = drawn(kPngFormat, snapshot);
    const std::string pdf = drawn(kPdfFormat, snapshot);

    const wxImage image = decodedPng(png);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(std::pair(image.GetWidth(), image.GetHeight()), svgSize(svg));
    EXPECT_EQ(pngPixelsPerMetre(png), 3779);  // 96 to the inch

    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    const PdfPage page = pdfPage(pdf);
    EXPECT_EQ(page.pageCount, 1);
    // 96 page units to the inch, 72 points.
    EXPECT_DOUBLE_EQ(page.width, snapshot.extent.width * 0.75);
    EXPECT_DOUBLE_EQ(page.height, snapshot.extent.height * 0.75);
}

// The PDF and the PNG of one copy show the noise its SVG shows: the PDF's
// texts hold the SVG's panel and peak texts, whose noise figures and peak
// levels change with the noise, and the PNG's trace is where the SVG's,
// rendered by another program, has it.
TEST(PictureFormats, TheCopysPdfAndPngShowTheNoiseOfItsSvg)
{
    ModelParameters parameters;
    parameters.passCount = model::kPassCountDynamic;
    // -130 dBm/Hz: noise over the whole frame, so that other noise would
    // move the trace everywhere.
    parameters.noiseDensity = 1e-16;
    const PageSnapshot snapshot = snapshotOf(parameters);
    const std::string svgFile = processTempFile("noise.svg");
    const std::string pdfFile = processTempFile("noise.pdf");
    const std::string renderedFile = processTempFile("noise-svg.png");
    std::ofstream(svgFile, std::ios::binary) << drawn(kSvgFormat, snapshot);
    std::ofstream(pdfFile, std::ios::binary) << drawn(kPdfFormat, snapshot);
    const wxImage png = decodedPng(drawn(kPngFormat, snapshot));

    const std::string pdfText =
        withSingleBlanks(commandOutput("pdftotext -layout '" + pdfFile + "' -"));
    int panelAndPeakTexts = 0;
    for (const SvgText& text : readSvgPicture(svgFile).texts) {
        const std::string shown = withSingleBlanks(text.text);
        if (shown.find(" = ") == std::string::npos && shown.find(" pk: ") == std::string::npos)
            continue;
        ++panelAndPeakTexts;
        EXPECT_NE(pdfText.find(shown), std::string::npos) << "the PDF lacks '" << shown << "'";
    }
    EXPECT_GE(panelAndPeakTexts, 15);

    commandOutput("rsvg-convert -b white -o '" + renderedFile + "' '" + svgFile + "'");
    wxImage rendered;
    ASSERT_TRUE(rendered.LoadFile(renderedFile, wxBITMAP_TYPE_PNG)) << "rsvg-convert drew nothing";
    ASSERT_EQ(rendered.GetSize(), png.GetSize());
    const std::vector<bool> inPng = darkInFrame(png, snapshot.extent);
    const std::vector<bool> inSvg = darkInFrame(rendered, snapshot.extent);
    EXPECT_GE(shareNear(inPng, inSvg, 1), kTraceShareNear) << "of the PNG's trace near the SVG's";
    EXPECT_GE(shareNear(inSvg, inPng, 1), kTraceShareNear) << "of the SVG's trace near the PNG's";
}

TEST(PictureFormats, OneSnapshotGivesTheSameBytesAgain)
{
    ModelParameters parameters;
    const PageSnapshot snapshot = snapshotOf(parameters);
    for (const PictureFormat& format : pictureFormats()) {
        SCOPED_TRACE(format.name);
        EXPECT_TRUE(drawn(format, snapshot) == drawn(format, snapshot));
    }
}

TEST(PictureFormats, APdfIsDatedOnlyBySourceDateEpoch)
{
    const PageSnapshot snapshot = snapshotOf(ModelParameters());
    unsetenv("SOURCE_DATE_EPOCH");
    const std::string undated = pdfObjectText(drawn(kPdfFormat, snapshot));
    EXPECT_NE(undated.find("/Producer"), std::string::npos);  // the dictionary a date would be in
    EXPECT_EQ(undated.find("/CreationDate"), std::string::npos);
    setenv("SOURCE_DATE_EPOCH", "1676000000", 1);  // 2023-02-10 03:33:20 UTC
    const std::string dated = pdfObjectText(drawn(kPdfFormat, snapshot));
    unsetenv("SOURCE_DATE_EPOCH");
    // As cairo writes it (1.16 and 1.18 leave out the "D:").
    EXPECT_TRUE(std::regex_search(dated, std::regex("/CreationDate \\((D:)?20230210033320")));
}

TEST(PictureFormats, ThePngHasTheDesktopsScale)
{
    const PageSnapshot single = snapshotOf(ModelParameters());
    const PageSnapshot doubled = snapshotOf(ModelParameters(), 2.0);
    const wxImage one = decodedPng(drawn(kPngFormat, single));
    const wxImage two = decodedPng(drawn(kPngFormat, doubled));
    ASSERT_TRUE(one.IsOk() && two.IsOk());
    EXPECT_EQ(two.GetWidth(), 2 * one.GetWidth());
    EXPECT_EQ(two.GetHeight(), 2 * one.GetHeight());
    // It pastes at the size of the picture at one pixel per unit.
    EXPECT_EQ(pngPixelsPerMetre(drawn(kPngFormat, doubled)), 7559);  // 192 to the inch
    // Drawn at that scale, not stretched: the frame's solid right edge,
    // one unit wide, is two dark pixels wide, with white beside them.
    const int y = 2 * (160 - single.extent.top);  // between two grid lines
    std::vector<int> darkColumns;
    for (int x = 2 * (840 - single.extent.left); x < 2 * (860 - single.extent.left); ++x) {
        if (two.GetRed(x, y) < 128)
            darkColumns.push_back(x);
    }
    ASSERT_EQ(darkColumns.size(), 2u);
    EXPECT_EQ(darkColumns[1], darkColumns[0] + 1);
}

TEST(PictureFormats, AreFoundByTheirFileExtension)
{
    expectFormatsFoundByExtension({
        {"svg", &kSvgFormat},
        {"SVG", &kSvgFormat},
        {"Png", &kPngFormat},
        {"pdf", &kPdfFormat},
        {"jpg", nullptr},
        {"", nullptr},
        {"sv", nullptr},
        {"svgz", nullptr},
    });
}

}  // namespace
