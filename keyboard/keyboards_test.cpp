// Tests of choosing a keyboard: the list, choosing builds the tables and the geometry from the
// data, a bad name or a damaged file keeps the keyboard there was, the PC keyboard without any
// data directory, and the key records that mean the same physical key on every keyboard.
#include "keyboard/keyboards.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"

namespace {

const char* const SHIPPED[] = {"pc", "de", "es", "fr", "it", "sv", "uk", "us", "us-colemak", "us-dvorak"};

std::string shipped_folder()
{
    return source_path("data") + "/";
}

class Keyboards : public ::testing::Test {
  protected:
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        keys_reset();
        diagram_reset();
        bind_draw_routines();
        dos_set_data_directory(shipped_folder().c_str());
    }
    void TearDown() override
    {
        dos_set_data_directory(nullptr);
        keys_reset();
    }
};

// What a keyboard's tables hold, for telling that a failed choice changed nothing.
std::string tables_snapshot()
{
    std::ostringstream out;
    for (KeyEntry* table : {g_main_keys, g_keypad_keys, g_main_extra_keys, g_keypad_extra_keys})
        for (const KeyEntry* e = table; e->kind != KIND_END; ++e) {
            KeyBox b = key_box(e);
            out << int(e->unshifted) << ',' << int(e->shifted) << ',' << e->finger << ',' << e->kind
                << ',' << e->shifted_strokes << '@' << b.top << ',' << b.left << ' ';
        }
    return out.str() + g_keyboard.name;
}

TEST_F(Keyboards, TheListHasThePcKeyboardFirstThenEveryOtherByName)
{
    std::vector<std::string> names;
    for (const KeyboardName& k : keyboard_names()) {
        names.push_back(k.name);
        EXPECT_FALSE(k.description.empty()) << k.name;
    }
    EXPECT_EQ(names, std::vector<std::string>(std::begin(SHIPPED), std::end(SHIPPED)));
    EXPECT_EQ(keyboard_names()[1].description,
              "German QWERTZ: \x84 \x94 \x81 \xE1, Z and Y swapped");
}

TEST_F(Keyboards, ChoosingBuildsTheTablesAndTheDiagramFromTheData)
{
    std::string why;
    ASSERT_EQ(keyboard_choose("us-dvorak", &why), 0) << why;
    EXPECT_STREQ(keyboard_current(), "us-dvorak");
    EXPECT_STREQ(keyboard_language(), "en");
    // Dvorak's "o" stands where QWERTY's "s" stands: it takes that key's record and finger.
    EXPECT_EQ(find_key('o'), &g_main_keys[39]);
    EXPECT_EQ(g_main_keys[39].finger, 1);
    EXPECT_TRUE(key_place(&g_main_keys[39])->home);
    EXPECT_EQ(find_key('s'), &g_main_keys[2]); // at QWERTY's ";", a home key too
    EXPECT_TRUE(key_place(find_key('s'))->home);
    EXPECT_FALSE(key_place(find_key('i'))->home); // at QWERTY's "g"
    // The US board: the grave-accent key left of 1, the backslash above a one-row Enter.
    KeyBox grave = key_box(find_key('`'));
    EXPECT_EQ(grave.top, 6);
    EXPECT_EQ(grave.left, 3);
    KeyBox enter = key_box(find_key('\r'));
    EXPECT_EQ(enter.height, 4);
    EXPECT_EQ(enter.width, 10);
    EXPECT_EQ(key_box(find_key('\\')).top, 10);
    // The keypad's / and * are keys of their own there, beside the table.
    select_keyboard('N');
    EXPECT_EQ(find_key('/'), &g_keypad_extra_keys[0]);
    EXPECT_EQ(find_key('*'), &g_keypad_extra_keys[1]);
    EXPECT_EQ(find_key('+')->kind, KIND_KEYPAD_TALL);
    select_keyboard('A');

    ASSERT_EQ(keyboard_choose("pc"), 0);
    std::string pc = tables_snapshot();
    keys_reset();
    EXPECT_EQ(tables_snapshot(), pc) << "choosing pc gives the keyboard of the start";
}

TEST_F(Keyboards, ABadNameOrADamagedFileKeepsTheKeyboardThereWas)
{
    TempDir tmp;
    std::filesystem::copy(shipped_folder() + "keyboards", "keyboards");
    auto write = [&](const char* file, const std::string& text) {
        std::ofstream(tmp.path() + "/keyboards/" + file, std::ios::binary) << text;
    };
    write("broken.kbd", "Vantorel Keyloom keyboard format 1\nname broken\n");
    write("orphan.kbd", "Vantorel Keyloom keyboard format 1\nname orphan\ndescription No board\n"
                        "language en\nboard nowhere\n");
    write("stray.kbd", "Vantorel Keyloom keyboard format 1\nname other\ndescription Misnamed\n"
                       "language en\nboard pc\n");
    write("huge.kbd", std::string(KEYBOARD_FILE_MAX + 1, '#'));
    std::filesystem::create_directory("keyboards/folder.kbd");
    dos_set_data_directory((tmp.path() + "/").c_str());

    ASSERT_EQ(keyboard_choose("uk"), 0);
    strike_key('H', '#', 30); // the key beside the home row, counted off the table
    const std::string before = tables_snapshot();
    const std::pair<const char*, const char*> cases[] = {
        {"unknown", "unknown.kbd: not found"                         },
        {"../us",   "no keyboard of that name"                       },
        {"US",      "no keyboard of that name"                       },
        {"",        "no keyboard of that name"                       },
        {"broken",  "broken.kbd: a keyboard needs"                   },
        {"orphan",  "nowhere.board: not found"                       },
        {"stray",   "stray.kbd: its name line names another keyboard"},
        {"huge",    "huge.kbd: longer than"                          },
        {"folder",  "folder.kbd: not found"                          },
    };
    for (auto [name, reason] : cases) {
        SCOPED_TRACE(name);
        std::string why;
        EXPECT_EQ(keyboard_choose(name, &why), -1);
        EXPECT_EQ(why.rfind(reason, 0), 0u) << why;
        EXPECT_EQ(tables_snapshot(), before);
        EXPECT_STREQ(keyboard_current(), "uk");
    }
    EXPECT_EQ(keyboard_choose(nullptr), -1);
    // The damaged ones are left out of the list.
    std::vector<std::string> names;
    for (const KeyboardName& k : keyboard_names())
        names.push_back(k.name);
    EXPECT_EQ(names, std::vector<std::string>(std::begin(SHIPPED), std::end(SHIPPED)));
}

TEST_F(Keyboards, WithoutADataDirectoryThePcKeyboardIsStillThere)
{
    dos_set_data_directory("");
    ASSERT_EQ(keyboard_names().size(), 1u);
    EXPECT_EQ(keyboard_names()[0].name, "pc");
    std::string why;
    EXPECT_EQ(keyboard_choose("us", &why), -1);
    EXPECT_EQ(why, "us.kbd: not found in the keyboards folder");
    EXPECT_EQ(keyboard_choose("pc"), 0);
    EXPECT_EQ(find_key('\\'), &g_main_keys[5]);
}

// Where the keyboards of one board agree: every record is the same physical key, struck by the
// same finger, so a profile's 53 records per lesson mean the same keys whichever of them it was
// written on. On the PC, US and UK keyboards every record also types the same characters.
TEST_F(Keyboards, ARecordMeansTheSameKeyOnEveryKeyboardOfABoard)
{
    struct Record {
        KeyBox box;
        std::uint16_t finger;
        std::uint8_t unshifted;
    };
    auto records = [](const char* name) {
        EXPECT_EQ(keyboard_choose(name), 0) << name;
        std::vector<Record> out;
        for (int i = 0; i < MAIN_KEY_COUNT; ++i)
            out.push_back(
                {key_box(&g_main_keys[i]), g_main_keys[i].finger, g_main_keys[i].unshifted});
        return out;
    };
    const std::vector<Record> pc = records("pc");
    for (const char* board_mates : {"us us-dvorak us-colemak", "uk de fr"}) {
        std::istringstream names(board_mates);
        std::string first;
        names >> first;
        const std::vector<Record> reference = records(first.c_str());
        for (std::string name; names >> name;) {
            const std::vector<Record> other = records(name.c_str());
            for (int i = 0; i < MAIN_KEY_COUNT; ++i) {
                SCOPED_TRACE(name + " record " + std::to_string(i));
                EXPECT_EQ(other[i].finger, reference[i].finger);
                EXPECT_EQ(other[i].box.top, reference[i].box.top);
                EXPECT_EQ(other[i].box.left, reference[i].box.left);
            }
        }
        // Against the PC keyboard: the fingers agree except for the two keys that moved, the
        // grave accent (record 4, left of 1 now) and, on the US board, the backslash (5).
        for (int i = 0; i < MAIN_KEY_COUNT; ++i) {
            SCOPED_TRACE(first + " against pc, record " + std::to_string(i));
            bool moved = i == 4 || (first == "us" && i == 5);
            if (!moved) {
                EXPECT_EQ(reference[i].finger, pc[i].finger);
            }
            if (first == "us" || first == "uk") {
                EXPECT_EQ(reference[i].unshifted, pc[i].unshifted);
            }
        }
    }
    EXPECT_EQ(records("us")[4].finger, 0);
    EXPECT_EQ(records("us")[5].finger, 9);
}

TEST_F(Keyboards, StatisticsStayWithTheirRecordsWhenTheKeyboardChanges)
{
    ASSERT_EQ(keyboard_choose("us-dvorak"), 0);
    strike_key('H', 'o', 40); // record 39, the QWERTY "s" key
    count_key_error('o');
    ASSERT_EQ(keyboard_choose("us"), 0);
    EXPECT_EQ(g_main_keys[39].unshifted_strokes, 1);
    EXPECT_EQ(g_main_keys[39].unshifted_time, 40u);
    EXPECT_EQ(g_main_keys[39].errors, 1);
    EXPECT_EQ(find_key('s'), &g_main_keys[39]);
    EXPECT_EQ(g_main_keys[39].state, ' ') << "the new keyboard is not on the screen yet";
}

// A keyboard as a person names it: any letter case, or the part after the dash when one
// keyboard alone ends so; what cannot be had says why, naming the keyboards there are.
TEST_F(Keyboards, ANamedKeyboardIsFoundInAnyCaseOrByItsLastPart)
{
    TempDir tmp;
    std::filesystem::copy(shipped_folder() + "keyboards", "keyboards");
    auto write = [&](const char* file, const std::string& text) {
        std::ofstream(tmp.path() + "/keyboards/" + file, std::ios::binary) << text;
    };
    write("broken.kbd", "Vantorel Keyloom keyboard format 1\nname broken\n");
    write("uk-colemak.kbd", "Vantorel Keyloom keyboard format 1\nname uk-colemak\n");
    dos_set_data_directory((tmp.path() + "/").c_str());
    const std::string list =
        "the keyboards are pc, de, es, fr, it, sv, uk, us, us-colemak, us-dvorak";

    const struct {
        const char* typed;
        const char* name; // nullptr: refused
        std::string why;  // what the refusal begins with
    } cases[] = {
        {"us-dvorak", "us-dvorak", ""},
        {"US-Dvorak", "us-dvorak", ""},
        {"PC",        "pc",        ""},
        {"dvorak",    "us-dvorak", ""},
        {"DVORAK",    "us-dvorak", ""},
        {"us",        "us",        "" }, // a name of its own, though two names begin with it
        {"colemak",   nullptr,     "it could be any of uk-colemak and us-colemak"},
        {"broken",    nullptr,     "broken.kbd: a keyboard needs"},
        {"dvorakk",   nullptr,     "no keyboard of that name; " + list},
        {"vorak",     nullptr,     "no keyboard of that name"},
        {"-dvorak",   nullptr,     "no keyboard of that name"},
        {"../us",     nullptr,     "no keyboard of that name"},
        {"",          nullptr,     "no keyboard of that name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string name = "untouched";
        std::string why;
        EXPECT_EQ(keyboard_resolve(c.typed, &name, &why), c.name != nullptr ? 0 : -1);
        if (c.name != nullptr) {
            EXPECT_EQ(name, c.name);
        } else {
            EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
            EXPECT_EQ(name, "untouched");
        }
        EXPECT_STREQ(keyboard_current(), "pc") << "finding chooses nothing";
    }
    std::vector<std::string> unreadable;
    EXPECT_EQ(keyboard_names(&unreadable).size(), std::size(SHIPPED));
    ASSERT_EQ(unreadable.size(), 2u);
    EXPECT_EQ(unreadable[0].rfind("broken.kbd: a keyboard needs", 0), 0u) << unreadable[0];
}

} // namespace
