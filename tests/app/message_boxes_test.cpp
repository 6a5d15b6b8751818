// What the help and about boxes show: F1 and F10 reach the frame as their
// menu commands, and the box each opens is caught before it is shown.

#include "command_ids.h"
#include "box_texts.h"
#include "window_about_text.h"
#include "my_frame.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <string>
#include <vector>

namespace {

// Takes the place of the user's OK: notes the box instead of showing it.
class ShownBoxes : public wxModalDialogHook {
public:
    struct Box {
        std::string caption;
        std::string message;
        long style = 0;
    };

    ShownBoxes() { Register(); }

    std::vector<Box> boxes;

protected:
    int Enter(wxDialog* dialog) override
    {
        Box box;
        box.caption = dialog->GetTitle().utf8_string();
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            box.message = message->GetMessage().utf8_string();
            box.style = message->GetMessageDialogStyle();
        }
        boxes.push_back(box);
        return wxID_OK;
    }
};

TEST(MessageBoxes, HelpAndAboutShowTheirTextsUnderTheirCaptions)
{
    const struct {
        int command;
        const char* caption;  // as the desktop shows it, blank and all
        std::string message;
    } cases[] = {
        {ID_SHOW_HELP, "Orvane Help ", helpText()},
        {ID_SHOW_ABOUT, "About Orvane ", aboutText()},
    };
    MyFrame* frame = new MyFrame(wxSize(980, 755), ModelParameters());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        ShownBoxes shown;
        wxCommandEvent command(wxEVT_MENU, c.command);
        frame->GetEventHandler()->ProcessEvent(command);
        ASSERT_EQ(shown.boxes.size(), 1u);
        EXPECT_EQ(shown.boxes[0].caption, c.caption);
        EXPECT_EQ(shown.boxes[0].message, c.message);
        EXPECT_TRUE(shown.boxes[0].style & wxICON_INFORMATION);
        EXPECT_TRUE(shown.boxes[0].style & wxOK);
    }
    frame->Destroy();
}

}  // namespace
