/*
 * Checks the menus of a real frame from three sides: the command its accelerator table gives for a
 * key, the key the GTK labels show, and the order of the items in the first menu. The fixture
 * makes a new frame for each test, so nothing carries over between them. The key table above the
 * fixture serves the first test through hand-made key events; the other two hold their own
 * expectations.
 */
#include "command_ids.h"
#include "my_frame.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/menu.h>

#include <string>
#include <vector>

namespace {

// The flags are wxACCEL bits, from which the key event's modifiers are set; the name serves
// failure messages.
struct KeyCase {
    const char* name;
    int flags;
    int keyCode;
    int routedCommand;  // wxID_NONE: left to the menu
};

// What the frame does with each key of the menus.
const KeyCase kKeyCases[] = {
    {"UP", wxACCEL_NORMAL, WXK_UP, ID_AMPLITUDE_UP},
    {"DOWN", wxACCEL_NORMAL, WXK_DOWN, ID_AMPLITUDE_DOWN},
    {"LEFT", wxACCEL_NORMAL, WXK_LEFT, ID_BANDWIDTH_DOWN},
    {"RIGHT", wxACCEL_NORMAL, WXK_RIGHT, ID_BANDWIDTH_UP},
    {"Ctrl-UP", wxACCEL_CTRL, WXK_UP, ID_NOISE_UP},
    {"Ctrl-DOWN", wxACCEL_CTRL, WXK_DOWN, ID_NOISE_DOWN},
    {"Ctrl-C", wxACCEL_CTRL, 'C', ID_COPY_CLIPBOARD},
    {"Ctrl-X", wxACCEL_CTRL, 'X', wxID_EXIT},
    {"Ctrl-S", wxACCEL_CTRL, 'S', ID_SAVE_PAGE},
    {"Ctrl-T", wxACCEL_CTRL, 'T', ID_SAVE_TRACE},
    {"Alt-R", wxACCEL_ALT, 'R', ID_REDRAW_NOW},
    {"F1", wxACCEL_NORMAL, WXK_F1, ID_SHOW_HELP},
    {"F10", wxACCEL_NORMAL, WXK_F10, ID_SHOW_ABOUT},
    // Only the menu flips a check mark, so these stay with it.
    {"Alt-A", wxACCEL_ALT, 'A', wxID_NONE},
    {"Alt-D", wxACCEL_ALT, 'D', wxID_NONE},
};

wxKeyEvent keyEvent(const KeyCase& key)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key.keyCode;
    // wxACCEL_NORMAL has no bits set, so a plain key turns both masks into false. Ctrl-UP sets
    // control and leaves Alt off.
    event.SetControlDown(key.flags & wxACCEL_CTRL);
    event.SetAltDown(key.flags & wxACCEL_ALT);
    return event;
}

class MenuKeysTest : public testing::Test {
protected:
    void SetUp() override { frame = new MyFrame(wxSize(980, 755), ModelParameters()); }
    // wxWidgets frames are ended with Destroy() and not with delete, so that events still pending
    // for the window can be dealt with first.
    void TearDown() override { frame->Destroy(); }

    MyFrame* frame = nullptr;
};

}  // namespace

TEST_F(MenuKeysTest, FrameRoutesEveryNormalItemsKeyToItsCommand)
{
    const wxAcceleratorTable* table = frame->GetAcceleratorTable();
    for (const KeyCase& key : kKeyCases) {
        const int command = table->GetCommand(keyEvent(key));
        // GetCommand gives -1 when no entry matches, which is not the value of wxID_NONE, hence
        // the translation: Alt-A expects -1, while F1 expects ID_SHOW_HELP.
        EXPECT_EQ(command, key.routedCommand == wxID_NONE ? -1 : key.routedCommand) << key.name;
    }
}

TEST_F(MenuKeysTest, MenusShowTheArrowKeysThatGtkWouldNotBind)
{
    struct Shown {
        int command;
        guint gdkKey;
        GdkModifierType modifiers;
    };
    const Shown cases[] = {
        {ID_AMPLITUDE_UP, GDK_KEY_Up, GdkModifierType(0)},
        {ID_AMPLITUDE_DOWN, GDK_KEY_Down, GdkModifierType(0)},
        {ID_BANDWIDTH_DOWN, GDK_KEY_Left, GdkModifierType(0)},
        {ID_BANDWIDTH_UP, GDK_KEY_Right, GdkModifierType(0)},
    };
    for (const Shown& shown : cases) {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(shown.command);
        // FindItem gives null for an unknown id, and the next step dereferences the item, so the
        // test has to stop here.
        ASSERT_NE(item, nullptr);
        // A GTK menu item is a container with one child, its label. The type check that follows
        // guards the cast further down.
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(item->GetMenuItem()));
        ASSERT_TRUE(GTK_IS_ACCEL_LABEL(label));
        guint key = 0;
        GdkModifierType modifiers = GdkModifierType(0);
        // Reads the key set on the label itself for display, which is separate from any
        // accelerator GTK has bound. That is why it can be tested for the arrow keys.
        gtk_accel_label_get_accel(GTK_ACCEL_LABEL(label), &key, &modifiers);
        EXPECT_EQ(key, shown.gdkKey) << item->GetItemLabelText();
        EXPECT_EQ(modifiers, shown.modifiers) << item->GetItemLabelText();
    }
}

TEST_F(MenuKeysTest, FileMenuHasTheSavesBetweenCopyAndTheSeparatorAboveExit)
{
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    std::vector<std::string> labels;
    // GetItemLabelText drops the mnemonic marks and the accelerator, so the expected labels hold
    // neither. Separators become "-" to keep their places in the comparison.
    for (const wxMenuItem* item : file->GetMenuItems())
        labels.push_back(item->IsSeparator() ? "-" : item->GetItemLabelText().utf8_string());
    const std::vector<std::string> expected{
        "-", "-", "Redraw s11", "Copy", "Save page as\u2026", "Save trace as\u2026", "-", "Exit"};
    EXPECT_EQ(labels, expected);
}
