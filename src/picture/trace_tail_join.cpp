/*
 * Splices the stored tails into the picture, or has it redrawn whole.
 */
#include "trace_tail_join.h"

std::optional<std::string>
joinTraceTails(std::string svg, const SvgTraceTails& tails,
               const std::function<std::optional<std::string>()>& drawWhole)
{
    if (tails.spliceInto(svg))
        return svg;
    return drawWhole();
}
