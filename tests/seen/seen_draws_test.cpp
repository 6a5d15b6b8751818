// What a drawing hands on to its device: an earlier pass's draws within
// the frame a later pass fills are left out, a draw that repeats is drawn
// once where it is drawn last, and everything else in its order.

#include "seen_draws.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down every call it is handed, in a word or two each.
class RecordingPainter final : public PagePainter {
public:
    std::vector<std::string> calls;

    void beginPass(const std::optional<PageRect>&) override { calls.push_back("pass"); }
    void endPass() override { calls.push_back("end pass"); }
    void beginBlock() override { calls.push_back("{"); }
    void endBlock() override { calls.push_back("}"); }
    void line(const AxisLine& l, const DrawStyle&) override
    {
        calls.push_back("line " + std::to_string(l.fromX) + "," + std::to_string(l.fromY) + " " +
                        std::to_string(l.toX) + "," + std::to_string(l.toY));
    }
    void text(const std::string& text, int, int, const DrawStyle&) override
    {
        calls.push_back("text " + text);
    }
    void rectangle(const PageRect&, const DrawStyle&) override { calls.push_back("rect"); }
    void points(const std::vector<PagePoint>&, const DrawStyle&) override
    {
        calls.push_back("points");
    }
    void polyline(const std::vector<PagePoint>&, const DrawStyle&) override
    {
        calls.push_back("polyline");
    }
    PageSize textSize(const std::string& text, PageFont) override
    {
        ++measured;
        return {7 * static_cast<int>(text.size()), 12};
    }
    int measured = 0;
};

const PageRect kFrame{50, 140, 801, 481};  // columns 50 to 850, rows 140 to 620
const DrawStyle kStyle{};
const DrawStyle kRed{PageColour::red, LineStyle::solid, false, PageFont::text, PageColour::red};

// One pass of a page: its frame, an inner line, a tick across the left
// edge, a label outside, a trace and a marker number at `markerY`.
void drawPass(PagePainter& painter, bool last, int markerY)
{
    painter.beginPass(last ? std::nullopt : std::optional<PageRect>(kFrame));
    painter.rectangle(kFrame, kStyle);
    painter.beginBlock();
    painter.line({60, 300, 840, 300}, kStyle);
    painter.line({47, 300, 50, 300}, kStyle);
    painter.text("-50", 20, 293, kStyle);
    painter.endBlock();
    painter.polyline({{50, 620}, {51, 400}, {850, 140}}, kStyle);
    painter.text("1", 100, markerY, kRed);
    painter.endPass();
}

TEST(SeenDraws, HandOnWhatIsSeenOfThePassesOnceInOrderAfterTheLast)
{
    RecordingPainter device;
    SeenDraws painter(device);
    painter.text("title", 28, 15, kStyle);
    EXPECT_EQ(device.calls, std::vector<std::string>{"text title"}) << "outside passes at once";

    drawPass(painter, false, 130);  // the number reaches over the frame's top edge
    drawPass(painter, false, 300);  // well inside
    EXPECT_EQ(device.calls.size(), 1u) << "nothing of the passes before the last one ends";
    drawPass(painter, true, 300);
    painter.text("1 pk", 60, 150, kRed);

    const std::vector<std::string> expected = {
        "text title",
        // The first pass's number across the top edge, in its place before
        // the last pass; the rest of both earlier passes lies within the
        // frame, or comes again in the last pass.
        "text 1",
        // The last pass whole.
        "rect",
        "{",
        "line 60,300 840,300",
        "line 47,300 50,300",
        "text -50",
        "}",
        "polyline",
        "text 1",
        // After the passes, at once again.
        "text 1 pk",
    };
    EXPECT_EQ(device.calls, expected);
    EXPECT_EQ(device.measured, 2) << "each text of a covered pass measured once: -50 and 1";
}

TEST(SeenDraws, LeaveOutOnlyWhatTheLaterFillHides)
{
    const struct {
        const char* name;
        AxisLine line;
        bool kept;
    } lines[] = {
        {"inside", {51, 141, 849, 141}, false},
        {"on the edges", {50, 140, 850, 140}, false},
        {"one pixel beyond the left edge", {49, 300, 60, 300}, true},
        {"beyond the bottom", {400, 600, 400, 621}, true},
    };
    for (const auto& c : lines) {
        SCOPED_TRACE(c.name);
        RecordingPainter device;
        SeenDraws painter(device);
        painter.beginPass(kFrame);
        painter.line(c.line, kStyle);
        painter.endPass();
        painter.beginPass(std::nullopt);
        painter.endPass();
        EXPECT_EQ(device.calls.size(), c.kept ? 1u : 0u);
    }

    // A text's antialiased edge may reach a pixel past its box: it stays
    // unless its box keeps a pixel clear of the edges.
    const struct {
        int x, y;
        bool kept;
    } texts[] = {{51, 141, false}, {50, 200, true},   {843, 200, false},
                 {844, 200, true}, {842, 608, false}, {842, 609, true}};
    for (const auto& c : texts) {
        SCOPED_TRACE(testing::Message() << "text at " << c.x << "," << c.y);
        RecordingPainter device;
        SeenDraws painter(device);
        painter.beginPass(kFrame);
        painter.text("1", c.x, c.y, kStyle);  // 7 x 12
        painter.endPass();
        painter.beginPass(std::nullopt);
        painter.endPass();
        EXPECT_EQ(device.calls.size(), c.kept ? 1u : 0u);
    }
}

}  // namespace
