#pragma once

#include "page_painter.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Draws kept in their order, to be handed on later, each draw that a later
// one repeats passed over: a painter that holds draws back keeps them here.
class KeptDraws {
public:
    enum class Kind {
        beginPass,
        endPass,
        beginBlock,
        endBlock,
        line,
        text,
        rectangle,
        points,
        polyline
    };
    struct Draw {
        Kind kind;
        DrawStyle style;
        AxisLine line;
        std::optional<PageRect> rect;  // a rectangle, or a pass's later fill
        std::string text;
        PagePoint textCorner;
        std::vector<PagePoint> vertices;
    };

    // Keeps `draw`. Within `scope`, a line, text or rectangle is named by
    // its place, style and text (draw_key.h); a draw of the same name and
    // scope kept before is then repeated by this one. Without a scope, no
    // draw repeats another.
    void keep(Draw draw, const std::optional<std::string>& scope);
    // The names kept so far repeat nothing kept from here on.
    void forgetNames() { lastOfName_.clear(); }
    void clear();

    // Each kept draw that no later one repeats, in order.
    template <typename Visit>
    void forEachUnrepeated(Visit visit) const
    {
        for (std::size_t i = 0; i < draws_.size(); ++i)
            if (!repeatedLater_[i])
                visit(draws_[i]);
    }

    // `draw` as the call it was.
    static void drawOnto(const Draw& draw, PagePainter& painter);

private:
    std::vector<Draw> draws_;
    std::vector<bool> repeatedLater_;
    std::unordered_map<std::string, std::size_t> lastOfName_;
};
