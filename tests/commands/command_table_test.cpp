// The command table against what the window shows and the README says of
// every command, and its JSON against the table.

#include "command_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every menu top to bottom, "-" for a separator, each item as its label, a
// tab and its key: the toolkit parses the key from there.
TEST(CommandTable, MenuBarIsTheWindowsMenusItemForItem)
{
    // A map sorts its titles, which would put Help before Setup, so the menus' order is kept apart
    // in titles.
    std::map<std::string, std::vector<std::string>> shown;
    std::vector<std::string> titles;
    for (const MenuSpec& menu : menuBar()) {
        titles.push_back(menu.title);
        // A null item is a separator. An item without a key still gets its tab, as "Redraw s11"
        // does below.
        for (const CommandSpec* item : menu.items)
            shown[menu.title].push_back(
                item == nullptr ? "-" : std::string(item->label) + '\t' + item->key);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Setup", "Help"}));
    EXPECT_EQ(shown["File"],
              (std::vector<std::string>{"-", "-", "Redraw s11\t", "Copy\tCtrl-C",
                                        "Save page as\u2026\tCtrl-S", "Save trace as\u2026\tCtrl-T",
                                        "-", "Exit\tCtrl-X"}));
    EXPECT_EQ(shown["Setup"], (std::vector<std::string>{
                                  "Auto Scale\tAlt-A", "Dynamic\tAlt-D", "Redraw\tAlt-R", "-",
                                  "Noise -\tCtrl-DOWN", "Noise +\tCtrl-UP", "IF BW -\tLEFT",
                                  "IF BW +\tRIGHT", "Amplitude -\tDOWN", "Amplitude +\tUP", "-"}));
    EXPECT_EQ(shown["Help"], (std::vector<std::string>{"-", "Help\tF1", "-", "About\tF10"}));
}

// Each command stands in the menus once, by its own id, and no two share a
// key.
TEST(CommandTable, EveryCommandIsOneMenuItemWithAKeyOfItsOwn)
{
    // A multiset, so that a command standing in two menus counts twice and is noticed.
    std::multiset<int> inMenus;
    for (const MenuSpec& menu : menuBar()) {
        for (const CommandSpec* item : menu.items) {
            if (item != nullptr)
                inMenus.insert(item->id);
        }
    }
    std::set<std::string> keys;
    for (const CommandSpec& command : commandTable()) {
        EXPECT_EQ(inMenus.count(command.id), 1u) << command.label;
        // Compares addresses: the lookup must return the table's own element, not an equal copy.
        EXPECT_EQ(findCommand(command.id), &command) << command.label;
        // Commands with an empty key are passed over, as several of them would look like a shared
        // key.
        if (*command.key != '\0') {
            EXPECT_TRUE(keys.insert(command.key).second) << command.key;
        }
    }
    // With each table id found exactly once above, equal totals leave no room for a menu item
    // whose id is not in the table.
    EXPECT_EQ(inMenus.size(), commandTable().size());
    EXPECT_EQ(findCommand(0), nullptr);
}

// What each command does, as the window has always done it: ids,
// status-line help, the parameter operation, whether it asks for a paint.
TEST(CommandTable, EachCommandDoesWhatItsItemSays)
{
    struct Case {
        int id;
        const char* help;
        CommandAction action;
        // The ModelParameters operation the command carries, or null where it changes no
        // parameter.
        void (ModelParameters::*change)();
        bool repaints;
    };
    using A = CommandAction;
    using P = ModelParameters;
    // Steps and redraws ask for a paint; toggles do not, although they change a parameter too.
    const Case cases[] = {
        {5999, "Refresh graph", A::redraw, nullptr, true},
        {6000, "Copy to clipboard", A::copy, nullptr, false},
        {6012, "Save the page on the screen", A::savePage, nullptr, false},
        {6013, "Save the trace on the screen as CSV", A::saveTrace, nullptr, false},
        {5006, "Exit", A::exit, nullptr, false},
        {6009, "Toggle Automatic Y-scale", A::toggle, &P::toggleAutoScale, false},
        {6008, "Toggle Dynamic Redraw", A::toggle, &P::toggleDynamic, false},
        {6007, "Redraw Spectrum Now", A::redraw, nullptr, true},
        {6001, "Decrease N", A::step, &P::decreaseNoise, true},
        {6002, "Increase N", A::step, &P::increaseNoise, true},
        {6003, "Decrease BW", A::step, &P::decreaseBandwidth, true},
        {6004, "Increase BW", A::step, &P::increaseBandwidth, true},
        {6005, "Decrease A", A::step, &P::decreaseAmplitude, true},
        {6006, "Increase A", A::step, &P::increaseAmplitude, true},
        {6010, "Help for Orvane", A::helpBox, nullptr, false},
        {6011, "About Orvane", A::aboutBox, nullptr, false},
    };
    // The ids below are all different, so equal sizes mean that no command of the table goes
    // unchecked.
    ASSERT_EQ(commandTable().size(), std::size(cases));
    for (const Case& c : cases) {
        const CommandSpec* command = findCommand(c.id);
        ASSERT_NE(command, nullptr) << c.id;
        EXPECT_STREQ(command->help, c.help) << c.id;
        EXPECT_EQ(command->action, c.action) << c.id;
        EXPECT_EQ(command->change, c.change) << c.id;
        EXPECT_EQ(repaints(*command), c.repaints) << c.id;
    }
}

// The shell that reads the JSON builds the same menus: every item's fields
// as the table has them, in the menus' order.
TEST(CommandTable, JsonHoldsTheMenusInOrderWithEveryField)
{
    const std::string json = commandTableJson();
    // Where the next search begins. It only moves forward, which is what tests the order: an item
    // written too early is not found from here.
    std::size_t at = 0;
    for (const MenuSpec& menu : menuBar()) {
        at = json.find("{\"title\": \"" + std::string(menu.title) + "\", \"items\": [", at);
        ASSERT_NE(at, std::string::npos) << menu.title;
        for (const CommandSpec* item : menu.items) {
            // The closing brace is left out because further fields, such as "check" and "touch",
            // may follow. Labels are compared as raw text, so the ellipsis in "Save page as" must
            // stand in the JSON as itself and not as an escape.
            const std::string expected =
                item == nullptr
                    ? std::string("null")
                    : "{\"id\": " + std::to_string(item->id) + ", \"label\": \"" + item->label +
                          "\", \"key\": \"" + item->key + "\", \"help\": \"" + item->help + "\"";
            const std::size_t found = json.find(expected, at);
            ASSERT_NE(found, std::string::npos) << expected;
            // Moves past the match, so the two separators that open the File menu need two nulls
            // and cannot both be met by one.
            at = found + expected.size();
        }
    }
    const auto count = [&json](const std::string& text) {
        std::size_t found = 0;
        for (std::size_t place = json.find(text); place != std::string::npos;
             place = json.find(text, place + 1))
            ++found;
        return found;
    };
    std::size_t toggles = 0;
    std::size_t touchControls = 0;
    for (const CommandSpec& command : commandTable()) {
        toggles += command.action == CommandAction::toggle ? 1 : 0;
        touchControls += command.touchControl ? 1 : 0;
    }
    // These two fields are not part of the item text searched for above, so they are checked by
    // number. The totals are comparable because each command is in the menus once.
    EXPECT_EQ(count("\"check\": true"), toggles);
    EXPECT_EQ(count("\"touch\": true"), touchControls);
}

// The README's key table, read as a user reads it: each row's keys, and
// its menu and labels ("Setup, Amplitude + / -" is "Amplitude +" and
// "Amplitude -"), pair by pair.
struct ReadmeKey {
    std::string key;
    std::string menu;
    // Empty if the row gives fewer labels than keys; no menu item has such a label, so the test
    // then fails on it.
    std::string label;
};

// Splits at a slash with a blank on either side, so "Noise + / -" gives "Noise +" and "-". Text
// without one comes back whole, even when empty, so the result has at least one part and callers
// may read the first.
std::vector<std::string> splitOnSlash(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(" / ", from)) != std::string::npos; from = at + 3)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// Reads the table into one entry for each key. A README that cannot be opened reads as empty text
// and, like one without the section, gives an empty list, which the test below reports.
std::vector<ReadmeKey> readmeKeys()
{
    std::ifstream file(ORVANE_README);
    std::stringstream readme;
    readme << file.rdbuf();
    const std::string whole = readme.str();
    const std::size_t section = whole.find("\n## Keys\n");
    if (section == std::string::npos)
        return {};
    const std::string text = whole.substr(section, whole.find("\n## ", section + 1) - section);
    std::vector<ReadmeKey> keys;
    // Captures the keys, the menu's single word and the labels. A row whose second cell is not of
    // the form "Menu, label" does not match and is left out.
    const std::regex row(R"(\n\| ([A-Z][^|]*?) \| ([A-Z][a-z]+), ([^|]*?) \| [^\n]*)");
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) {
        const std::vector<std::string> rowKeys = splitOnSlash((*it)[1].str());
        std::vector<std::string> labels = splitOnSlash((*it)[3].str());
        // "Amplitude + / -": a later label without a blank keeps the first's stem.
        const std::string stem = labels[0].substr(0, labels[0].rfind(' ') + 1);
        // The stem runs through the last blank of the first label: "Amplitude +" gives "Amplitude
        // ", and "-" becomes "Amplitude -". The loop goes by reference because it changes the
        // labels in place, and the address test spares the first label, which is complete even
        // when it is one word like "Exit".
        for (std::string& label : labels) {
            if (label.find(' ') == std::string::npos && &label != &labels[0])
                label = stem + label;
        }
        for (std::size_t i = 0; i < rowKeys.size(); ++i)
            keys.push_back({rowKeys[i], (*it)[2].str(), i < labels.size() ? labels[i] : ""});
    }
    return keys;
}

TEST(CommandTable, ReadmeKeyTableNamesEveryKeyWithItsMenuAndLabel)
{
    const std::vector<ReadmeKey> readme = readmeKeys();
    ASSERT_FALSE(readme.empty()) << "no key table read from " << ORVANE_README;
    // Ids the README accounts for, filled in the first loop and checked against the table in the
    // second, so that the two agree in both directions.
    std::set<int> named;
    for (const ReadmeKey& row : readme) {
        const CommandSpec* match = nullptr;
        for (const MenuSpec& menu : menuBar()) {
            for (const CommandSpec* item : menu.items) {
                // Whole labels are compared within the named menu, so "Redraw" in Setup is not
                // taken for "Redraw s11" in File.
                if (item != nullptr && row.menu == menu.title && row.label == item->label)
                    match = item;
            }
        }
        // Fatal, since the match is read through right after.
        ASSERT_NE(match, nullptr) << "the README names " << row.menu << ", " << row.label
                                  << ", which no menu has";
        EXPECT_EQ(row.key, match->key) << row.menu << ", " << row.label;
        named.insert(match->id);
    }
    for (const CommandSpec& command : commandTable()) {
        // A command without a key has no place in a key table and may be absent from it.
        if (*command.key != '\0') {
            EXPECT_EQ(named.count(command.id), 1u) << "the README's key table leaves out "
                                                   << command.label << " (" << command.key << ")";
        }
    }
}

}  // namespace
