#include "picture_description.h"

#include "app_version.h"
#include "page_text.h"
#include "panel_layout.h"
#include "units.h"

namespace {

const char* onOff(bool on)
{
    return on ? "on" : "off";
}

// The title line as the page shows it, without its closing blank.
std::string titleOfThePage()
{
    std::string title = pageTitle().text;
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    return title;
}

}  // namespace

PictureDescription describePicture(const PageSnapshot& snapshot)
{
    const ModelParameters& p = snapshot.view.parameters;
    // The settings to twelve figures, as a user gives them.
    std::string settings = formatText(
        "A = %.12g mV, No = %.12g dBm/Hz, B = %.12g MHz, auto scale %s, dynamic %s",
        units::voltsToMillivolts(p.amplitude), units::wattsPerHzToDbmPerHz(p.noiseDensity),
        units::bandwidthToMhz(p.bandwidth), onOff(p.autoScale != 0), onOff(p.dynamic()));
    if (snapshot.seed)
        settings += formatText(", seed %u", *snapshot.seed);
    return {titleOfThePage(), std::string("Orvane ") + kProjectVersion, settings};
}
