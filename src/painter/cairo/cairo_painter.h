#pragma once

#include "page_painter.h"

#include <memory>

class wxDC;

// The screen's speed paths: a painter that draws on the toolkit's own cairo
// graphics context with less work than one toolkit call per draw, for the
// same pixels. Only where the toolkit is a release whose cairo drawing these
// paths repeat (known_toolkit.h) and `dc` draws through the toolkit's cairo
// graphics context (checked, never assumed); null anywhere else.
std::unique_ptr<PagePainter> makeCairoPainter(wxDC& dc);
