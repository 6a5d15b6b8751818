#pragma once

#include "page_text_metrics.h"

#include <memory>

// The page's texts measured by the toolkit in the page's fonts, on a
// bitmap's device context: what the toolkit's pictures of the page draw
// them as, with or without a screen.
std::shared_ptr<PageTextMetrics> makeToolkitTextMetrics();
