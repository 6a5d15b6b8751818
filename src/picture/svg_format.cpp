// The page as an SVG picture, without the toolkit: every line and text a
// vector element, framed to what the page draws, with the page's title and
// what it was drawn for.
#include "picture_description.h"
#include "picture_format.h"
#include "svg_writer.h"

namespace {

std::optional<std::string> drawSvgPicture(const PageSnapshot& snapshot)
{
    SvgWriter svg(*snapshot.metrics);
    replaySnapshot(snapshot, svg);
    const PictureDescription description = describePicture(snapshot);
    return svg.picture(snapshot.extent, description.title,
                       description.creator + ": " + description.settings);
}

}  // namespace

const PictureFormat kSvgFormat{"SVG", "svg", drawSvgPicture};
