#include "picture_description.h"

#include "app_version.h"
#include "panel_layout.h"
#include "settings.h"

namespace {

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
    return {titleOfThePage(), std::string("Orvane ") + kProjectVersion,
            settingsDescription(snapshot.parameters, snapshot.seed)};
}
