// A recorded drawing, replayed onto the painter of what is seen, hands the
// device exactly what the drawing itself does, whatever the device measures:
// the recording leaves out only what that painter leaves out on any device.

#include "page_recording.h"
#include "seen_draws.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down every call it is handed, place and all; measures a text as
// `charWidth` columns a character.
class LoggingPainter final : public PagePainter {
public:
    explicit LoggingPainter(int charWidth) : charWidth_(charWidth) {}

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
    void text(const std::string& text, int x, int y, const DrawStyle& style) override
    {
        calls.push_back("text " + text + " at " + std::to_string(x) + "," + std::to_string(y) +
                        (style.textColour == PageColour::red ? " red" : ""));
    }
    void rectangle(const PageRect& r, const DrawStyle&) override
    {
        calls.push_back("rect " + std::to_string(r.x) + "," + std::to_string(r.y));
    }
    void points(const std::vector<PagePoint>& p, const DrawStyle&) override
    {
        calls.push_back("points " + std::to_string(p.size()));
    }
    void polyline(const std::vector<PagePoint>& v, const DrawStyle&) override
    {
        calls.push_back("polyline " + std::to_string(v.front().y));
    }
    PageSize textSize(const std::string& text, PageFont) override
    {
        return {charWidth_ * static_cast<int>(text.size()), 12};
    }

private:
    int charWidth_;
};

const PageRect kFrame{50, 140, 801, 481};  // columns 50 to 850, rows 140 to 620
const PageRect kInnerFill{60, 150, 781, 461};
const DrawStyle kStyle{};
const DrawStyle kRed{PageColour::red, LineStyle::solid, false, PageFont::text, PageColour::red};

// A drawing whose passes hold every case: hidden lines and traces, a label
// drawn over itself, a marker number near the right edge (hidden or not by
// how wide the device measures it), numbers repeated under another fill,
// a block that ends up empty, and draws outside the passes.
void drawPage(PagePainter& painter)
{
    painter.text("title", 28, 15, kStyle);
    const int passes = 6;
    for (int pass = 0; pass < passes; ++pass) {
        const bool last = pass + 1 == passes;
        std::optional<PageRect> fill;
        if (!last)
            fill = pass == 2 ? kInnerFill : kFrame;
        painter.beginPass(fill);
        painter.rectangle(kFrame, {PageColour::black, LineStyle::solid, true});
        painter.beginBlock();
        painter.line({60, 300, 840, 300}, kStyle);
        painter.line({47, 300, 50, 300}, kStyle);
        painter.text("-50", 20, 293, kStyle);
        painter.endBlock();
        painter.beginBlock();
        painter.line({100, 200, 100, 600}, kStyle);
        painter.endBlock();
        painter.polyline({{50, 620}, {51, 400 - pass}, {850, 140}}, kStyle);
        painter.points({{400, 300 + pass}}, kRed);
        painter.text("3", 838 - pass % 3, 300, kRed);  // 838..840: inside or across the edge
        painter.text("2", 700, pass < 4 ? 400 : 410, kRed);
        painter.text("1", 100, pass % 2 == 0 ? 130 : 300, kRed);
        if (!last)
            painter.text("4", 52, 500, kRed);  // hidden by the frame's fill, not the inner one
        painter.endPass();
    }
    painter.text("1 pk", 60, 150, kRed);
}

TEST(PageRecording, ReplayedHandsOnWhatTheDrawingDoesOnEveryMeasure)
{
    for (const int charWidth : {1, 7, 20}) {
        LoggingPainter direct(charWidth);
        {
            SeenDraws seen(direct);
            drawPage(seen);
        }
        PageRecording recording;
        drawPage(recording);
        LoggingPainter replayed(charWidth);
        {
            SeenDraws seen(replayed);
            recording.replayOnto(seen);
        }
        EXPECT_EQ(replayed.calls, direct.calls) << charWidth << " columns a character";
        EXPECT_GT(direct.calls.size(), 10u);
    }
}

TEST(PageRecording, KeepsTheLastPassWholeAndAnEarlierOneOnlyWhereItShows)
{
    PageRecording recording;
    drawPage(recording);
    LoggingPainter device(7);
    recording.replayOnto(device);  // no painter between: what was kept

    const auto count = [&](const std::string& prefix) {
        int n = 0;
        for (const std::string& call : device.calls)
            n += call.rfind(prefix, 0) == 0;
        return n;
    };
    EXPECT_EQ(count("pass"), 6);
    // Hidden under the frame's fill; the inner fill of pass 3 leaves the
    // trace's corner out in the open.
    EXPECT_EQ(count("polyline"), 2);
    EXPECT_EQ(count("points"), 1);
    EXPECT_EQ(count("line 60,300"), 1);
    EXPECT_EQ(count("line 100,200"), 1) << "hidden under either fill";
    // Repeats: once under each fill, and in the last pass.
    EXPECT_EQ(count("line 47,300"), 3);
    EXPECT_EQ(count("text -50"), 3);
    EXPECT_EQ(count("text 1 at 100,130"), 2);
    EXPECT_EQ(count("text 1 at 100,300"), 2);
    EXPECT_THROW(recording.textSize("x", PageFont::text), std::logic_error);
}

}  // namespace
