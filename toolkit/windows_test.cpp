// Named windows on the virtual machine: name lookup, the frame, title and interior of every
// window of the table, text placement (negative columns, line feeds, clipping), scrolling,
// reopening, closing everything, and opening without memory.
#include "toolkit/windows.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "shell/menu_data.h"
#include "tests/support/test_support.h"
#include "toolkit/menus.h"
#include "toolkit/screen.h"

namespace {

// Drives the named-window functions on the virtual machine and reads back its cells, attributes
// and cursor. The fixture gives each test closed windows, the start palette and attached menu
// items. Two tables hold the expected name lookups and window geometry, a third the text
// placements; the tests walk them and name the failing row through SCOPED_TRACE. Restore checks
// share one pattern: fill the screen, copy the machine, open and close windows, then compare cells
// with the copy. Expected positions are screen coordinates, so interior row 0, column 0 of a
// window lies at top + 1, left + 1.
constexpr std::uint8_t TOP_LEFT = 0xC9, TOP_RIGHT = 0xBB, BOTTOM_LEFT = 0xC8, BOTTOM_RIGHT = 0xBC,
                       HORIZONTAL = 0xCD, VERTICAL = 0xBA;

// Several tests end with windows still open or a palette entry changed; the window table and
// palette are globals, so both are reset before and after each test.
class Windows : public ::testing::Test {
  protected:
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        screen_mode_query();
        windows_reset();
        // The window table itself starts without items, and the check of LSNMEN counts on its menu
        // being attached here. windows_reset leaves items alone, so the reset in between does not
        // matter to them.
        menu_data_attach();
    }
    void TearDown() override { windows_reset(); }
};

// A screen where every cell differs from its neighbours, so a misplaced restore shows.
void fill_pattern()
{
    // Characters run from '!' to 'z' and are never blank, so a blank interior proves that the
    // window was cleared. Cell (1, 0) gets '!' + 7 = '(' and attribute 31, while cell (0, 0) has
    // '!' and 0, so a restore shifted by one row or column changes both.
    for (int r = 0; r < MACHINE_ROWS; ++r)
        for (int c = 0; c < MACHINE_COLS; ++c)
            g_machine.cells[r][c] = MachineCell{static_cast<std::uint8_t>('!' + (r * 7 + c) % 90),
                                                static_cast<std::uint8_t>((r * 31 + c) % 256)};
}

// Compares characters and attributes but not the cursor, which a test has to check by itself.
bool same_screen(const Machine& a, const Machine& b)
{
    for (int r = 0; r < MACHINE_ROWS; ++r)
        for (int c = 0; c < MACHINE_COLS; ++c)
            if (a.cells[r][c].ch != b.cells[r][c].ch || a.cells[r][c].attr != b.cells[r][c].attr)
                return false;
    return true;
}

// One argument for win_find and the table name it must resolve to.
struct LookupCase {
    const char* argument;
    const char* found; // nullptr: no window
};

// The accepted rows cover case folding, leading white space and the token ends ',', '/', '\' and
// blank. QUIT0 and QUIT011 show that a prefix or a longer name is no match; END is refused because
// the search stops before the marker; the 18 characters of the last row exceed the 15 that
// win_find accepts in a token.
constexpr LookupCase LOOKUP_CASES[] = {
    {"quit01",             "QUIT01"  },
    {"QUIT01",             "QUIT01"  },
    {"QUIT01,and more",    "QUIT01"  },
    {"  \t\nquit01",       "QUIT01"  },
    {"help01/x",           "HELP01"  },
    {"Msg02\\y",           "MSG02"   },
    {"Error text",         "ERROR"   },
    {"manual01",           "MANUAL01"},
    {"QUIT0",              nullptr   },
    {"QUIT011",            nullptr   },
    {"END",                nullptr   },
    {"",                   nullptr   },
    {"   ",                nullptr   },
    {"All",                nullptr   },
    {"quit01quit01quit01", nullptr   },
};

TEST_F(Windows, NameLookupFoldsCaseAndEndsTheToken)
{
    for (const LookupCase& c : LOOKUP_CASES) {
        SCOPED_TRACE(c.argument);
        WindowDef* def = win_find(c.argument);
        if (c.found == nullptr) {
            // An unknown name must be refused by the lookup, by opening and by output alike, since
            // the by-name functions go through win_find first.
            EXPECT_EQ(def, nullptr);
            EXPECT_EQ(win_open(c.argument), WIN_UNKNOWN);
            EXPECT_EQ(win_puts(c.argument, "x"), WIN_UNKNOWN);
        } else {
            ASSERT_NE(def, nullptr);
            EXPECT_STREQ(def->name, c.found);
        }
    }
    EXPECT_EQ(win_find(nullptr), nullptr);
}

// Expected state of one window. Top and left are the frame's corner, while width and height count
// the interior. Attributes are given as values, not as palette pointers, so a wrong pointer in the
// table and a wrong palette value both show up. A window without a description attribute expects
// 0.
struct WindowCase {
    const char* name;
    int top, left, width, height;
    const char* title;
    std::uint8_t text, border, title_attr, highlight;
    int desc_row, desc_col;
    std::uint8_t desc_attr;
    std::uint16_t flags;
};

// clang-format off
constexpr WindowCase WINDOW_CASES[] = {
    {"OPEN01",   7,  10, 60, 11, "",                         0x70, 0x30, 0x70, 0x17, 0, 24, 0x70, 0},
    {"LSNMEN",   3,  30, 36, 12, "",                         0x07, 0x03, 0x07, 0x40, 0, 24, 0x70, 3},
    {"STATA",    7,  28, 28, 9,  "",                         0x71, 0x04, 0x70, 0x17, 0, 24, 0x70, 0},
    {"STATN",    8,  35, 28, 9,  "",                         0x70, 0x30, 0x70, 0x17, 0, 24, 0x70, 0},
    {"MSG02",    9,  15, 50, 6,  "",                         0x70, 0x30, 0x70, 0x70, 0, 24, 0x70, 0},
    {"ERROR",    13, 15, 50, 3,  " Error Message ",          0x70, 0x30, 0x70, 0x70, 0, 24, 0x70, 0},
    {"QUIT01",   9,  10, 60, 5,  "",                         0x70, 0x03, 0x70, 0x17, 0, 24, 0x70, 0},
    {"VIEW",     3,  0,  78, 20, " View the Manual ",        0x07, 0x03, 0x07, 0x17, 0, 0,  0x00, 0},
    {"HELP01",   7,  10, 60, 12, " Help Message ",           0x70, 0x03, 0x70, 0x70, 0, 24, 0x70, 0},
    {"HELP02",   5,  0,  78, 15, " Help Message ",           0x70, 0x03, 0x70, 0x70, 0, 24, 0x70, 0},
    {"MANUAL01", 8,  15, 50, 6,  " Print VKLM User Manual ", 0x70, 0x03, 0x70, 0x17, 0, 24, 0x70, 0},
    {"PRINT04",  15, 17, 46, 1,  "",                         0x70, 0x03, 0x70, 0x17, 0, 0,  0x00, 0},
    {"PRERR01",  13, 15, 50, 3,  " Printer error ",          0x70, 0x30, 0x70, 0x70, 0, 24, 0x70, 0},
    {"OPTION",   6,  8,  62, 14, " Options ",                0x70, 0x03, 0x70, 0x17, 0, 24, 0x70, 0},
};
// clang-format on

// Draws every window over a patterned screen, checks frame, title, interior and the copied
// attributes, writes into it and closes it: the screen and the cursor must be as before.
// Items go only to a window of the table, found as win_find finds it, and stay attached
// across windows_reset; the end marker is not a window.
TEST_F(Windows, AttachingItemsRefusesAnUnknownNameAndKeepsThemAcrossReset)
{
    // This array lives on the stack while the table stores just its address, so it must be
    // detached before the test returns.
    const MenuItem items[] = {{-1}};
    for (const char* name : {"NOSUCH", "END", "", "All", "QUIT011"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(win_attach_items(name, items), WIN_UNKNOWN);
    }
    // None of these windows owns a menu, so a refused name that had landed on one of them would
    // show here.
    for (const LookupCase& c : LOOKUP_CASES) {
        if (c.found == nullptr)
            continue;
        EXPECT_EQ(win_find(c.found)->items, nullptr) << c.found;
    }
    // The name goes through the same token rules as a lookup: it ends at the comma and its case is
    // folded, giving STATA.
    EXPECT_EQ(win_attach_items("stata, and more", items), WIN_OK);
    EXPECT_EQ(win_find("STATA")->items, items);
    windows_reset();
    EXPECT_EQ(win_find("STATA")->items, items);
    // Detaching is needed for cleanup as well: windows_reset keeps items, so the table would
    // otherwise go on pointing at the dead local array.
    EXPECT_EQ(win_attach_items("STATA", nullptr), WIN_OK);
    EXPECT_EQ(win_find("STATA")->items, nullptr);
}

TEST_F(Windows, EveryWindowOpensFramedAndClosesRestoringTheScreen)
{
    for (const WindowCase& c : WINDOW_CASES) {
        SCOPED_TRACE(c.name);
        // The pattern is laid down anew for each window, and the cursor is put at a known place,
        // because window_create saves both and closing must bring both back.
        fill_pattern();
        cursor_move(2, 3);
        Machine before = g_machine;
        ASSERT_EQ(win_open(c.name), WIN_OK);
        const WindowDef* def = win_find(c.name);
        ASSERT_NE(def->open, nullptr);
        const Window* w = def->open;
        EXPECT_EQ(def->flags, c.flags);
        // Compared as std::string because two char pointers would compare addresses, not text.
        EXPECT_EQ(def->items, std::string(c.name) == "LSNMEN" ? LESSON_MENU_ITEMS : nullptr);
        EXPECT_EQ(w->highlight_attr, c.highlight);
        EXPECT_EQ(w->desc_row, c.desc_row);
        EXPECT_EQ(w->desc_col, c.desc_col);
        EXPECT_EQ(w->desc_attr, c.desc_attr);
        // The frame adds one cell on each side: QUIT01 at row 9, column 10 with a 60 x 5 interior
        // ends at row 15, column 71.
        int bottom = c.top + c.height + 1, right = c.left + c.width + 1;
        EXPECT_EQ(virtual_char(c.top, c.left), TOP_LEFT);
        EXPECT_EQ(virtual_char(c.top, right), TOP_RIGHT);
        EXPECT_EQ(virtual_char(bottom, c.left), BOTTOM_LEFT);
        EXPECT_EQ(virtual_char(bottom, right), BOTTOM_RIGHT);
        EXPECT_EQ(virtual_char(bottom, c.left + 1), HORIZONTAL);
        EXPECT_EQ(virtual_char(c.top + 1, c.left), VERTICAL);
        EXPECT_EQ(virtual_char(c.top + c.height, right), VERTICAL);
        EXPECT_EQ(attr_at(c.top, c.left), c.border);
        EXPECT_EQ(attr_at(bottom, right), c.border);
        std::string title = c.title;
        // Same formula as the drawing code, with integer division. For ERROR the title has 15
        // characters: 15 + (50 - 15) / 2 + 1 = 33.
        int title_col = c.left + (c.width - static_cast<int>(title.size())) / 2 + 1;
        if (!title.empty()) {
            EXPECT_EQ(virtual_text(c.top, title_col, static_cast<int>(title.size())), title);
            EXPECT_EQ(attr_at(c.top, title_col), c.title_attr);
        }
        for (const std::string& line : window_interior(c.name))
            EXPECT_EQ(line, std::string(static_cast<std::size_t>(c.width), ' '));
        EXPECT_EQ(attr_at(c.top + 1, c.left + 1), c.text);
        EXPECT_EQ(attr_at(c.top + c.height, c.left + c.width), c.text);
        // Clearing the interior sets the shared fill attribute to the window's text attribute and
        // leaves it so.
        EXPECT_EQ(g_video.fill_attr, c.text);

        // Opening leaves the window's cursor at row 0, column 0, so the first line lands in the
        // interior's top left cell.
        EXPECT_EQ(win_puts(c.name, "hello"), WIN_OK);
        EXPECT_EQ(virtual_text(c.top + 1, c.left + 1, 5), "hello");
        EXPECT_EQ(attr_at(c.top + 1, c.left + 1), c.text);
        EXPECT_EQ(win_close(c.name), WIN_OK);
        EXPECT_EQ(def->open, nullptr);
        EXPECT_TRUE(same_screen(g_machine, before));
        EXPECT_EQ(g_machine.cursor_row, 2);
        EXPECT_EQ(g_machine.cursor_col, 3);
        EXPECT_EQ(win_close(c.name), WIN_OK); // closing a closed window does nothing
    }
}

TEST_F(Windows, TitlesAreCentredOnlyWhenShorterThanTheWidth)
{
    win_open("HELP01");
    // The 14 characters are centred in 60 columns: 10 + (60 - 14) / 2 + 1 = 34, which leaves
    // column 33 to the border.
    EXPECT_EQ(row_text(7).substr(34, 14), " Help Message ");
    EXPECT_EQ(virtual_char(7, 33), HORIZONTAL);

    // Width 10: a title of 10 is not drawn, one of 9 starts in the first interior column.
    Window* w = window_create(2, 5, "0123456789", 10, 2, 0x70, 0x30, 0x71, 0x17, 0, 24, 0x70);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(virtual_text(2, 5, 12), std::string("\xC9") + std::string(10, '\xCD') + "\xBB");
    // Nine characters in ten columns give an offset of (10 - 9) / 2 = 0, so the title starts right
    // after the corner and one bar remains at its right.
    window_set_title(w, "012345678");
    EXPECT_EQ(virtual_text(2, 6, 9), "012345678");
    EXPECT_EQ(attr_at(2, 6), 0x71);
    EXPECT_EQ(attr_at(2, 5), 0x30);
    window_set_footer(w, "end");
    // The footer row is 2 + 2 + 1 = 5, and (10 - 3) / 2 = 3 bars precede the text. "end" is a
    // literal of its own because 'e' is a hex digit and would be read as part of the \xCD escape.
    EXPECT_EQ(virtual_text(5, 5, 12),
              std::string("\xC8\xCD\xCD\xCD") + "end" + std::string("\xCD\xCD\xCD\xCD\xBC"));
    window_set_footer(w, "0123456789"); // too long: the footer stays
    EXPECT_EQ(virtual_text(5, 9, 3), "end");
    // This window was made directly and is not in the table, so windows_reset would not release
    // it.
    window_destroy(w);
}

TEST_F(Windows, TheSeventhLineOfMsg02ScrollsTheFirstAway)
{
    // MSG02 has six interior rows. The sixth line leaves the cursor at row 6, below the interior,
    // and nothing scrolls yet; the seventh call sees that, scrolls by one and writes on row 5.
    win_open("MSG02");
    for (int i = 1; i <= 7; ++i)
        win_puts("MSG02", ("line " + std::to_string(i)).c_str());
    std::vector<std::string> rows = window_interior("MSG02");
    ASSERT_EQ(rows.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rows[i].substr(0, 6), "line " + std::to_string(i + 2)) << "row " << i;
    EXPECT_EQ(virtual_char(9, 16), HORIZONTAL); // the frame did not move
    EXPECT_EQ(virtual_char(16, 16), HORIZONTAL);
}

// One text printed at interior row 1 and what must then be visible there.
struct PlacementCase {
    const char* what;
    int col;
    const char* text;
    const char* shown; // interior row 1, trailing blanks removed
};

// A negative column drops leading characters: -3 leaves "def" of "abcdef", and -6 leaves nothing.
// At column 55 of 60 the text is cut after 60 - 55 = 5 characters.
constexpr PlacementCase PLACEMENT_CASES[] = {
    {"plain",                       0,  "abc",           "abc"    },
    {"from a column",               4,  "abc",           "    abc"},
    {"negative column shifts left", -3, "abcdef",        "def"    },
    {"shifted past its end",        -6, "abcdef",        ""       },
    {"cut at a line feed",          0,  "before\nafter", "before" },
    {"cut at the right edge",       55, "0123456789",    "     "  }, // only 5 of 60 columns remain
};

TEST_F(Windows, PrintAtPlacesShiftsCutsAndClips)
{
    win_open("QUIT01"); // interior 60 x 5 at row 10, column 11
    for (const PlacementCase& c : PLACEMENT_CASES) {
        SCOPED_TRACE(c.what);
        // Text overwrites just the cells it covers, so without this the remains of the case before
        // would be read as part of the row.
        win_clear("QUIT01");
        EXPECT_EQ(win_print_at("QUIT01", 1, c.col, c.text), WIN_OK);
        std::string row = virtual_text(11, 11, 60);
        // The clipped case is checked by position: columns 55 to 59 hold the first five digits,
        // and the border at screen column 10 + 60 + 1 = 71 must survive.
        if (c.col == 55) {
            EXPECT_EQ(row.substr(55), "01234");
            EXPECT_EQ(virtual_char(11, 71), VERTICAL);
        } else {
            std::size_t end = row.find_last_not_of(' ');
            EXPECT_EQ(end == std::string::npos ? "" : row.substr(0, end + 1), c.shown);
        }
    }
}

TEST_F(Windows, CursorWrapsByHeightAndWidth)
{
    win_open("QUIT01");
    Window* w = win_find("QUIT01")->open;
    // In a 60 x 5 interior, row 7 wraps to 7 % 5 = 2 and column 65 to 65 % 60 = 5.
    win_goto("QUIT01", 7, 65);
    EXPECT_EQ(w->cursor_row, 2);
    EXPECT_EQ(w->cursor_col, 5);
    EXPECT_EQ(g_machine.cursor_row, 9 + 2 + 1);
    EXPECT_EQ(g_machine.cursor_col, 10 + 5 + 1);
    // A negative column is kept in the window, since the next line written uses it to skip
    // characters; the hardware cursor cannot follow and stops at the interior's edge.
    win_goto("QUIT01", 1, -4);
    EXPECT_EQ(w->cursor_col, -4);
    EXPECT_EQ(g_machine.cursor_col, 11); // the interior's first column
    // Centring replaces the kept -4 by (60 - 3) / 2 = 28 and writes on the current row, 1.
    win_center("QUIT01", "mid");
    EXPECT_EQ(virtual_text(10 + 1, 11 + 28, 3), "mid");
}

TEST_F(Windows, ScrollPrintAddsLinesAtTheBottomOrTop)
{
    win_open("QUIT01");
    win_puts("QUIT01", "first");
    win_puts("QUIT01", "second");
    // The interior moves up one row, so "first" is lost and "second" becomes row 0, although the
    // rows below it were still empty.
    win_scroll_print_bottom("QUIT01", 2, "last");
    std::vector<std::string> rows = window_interior("QUIT01");
    EXPECT_EQ(rows[0].substr(0, 6), "second");
    EXPECT_EQ(rows[4].substr(0, 6), "  last");
    win_scroll_print_top("QUIT01", 0, "top");
    rows = window_interior("QUIT01");
    EXPECT_EQ(rows[0].substr(0, 3), "top");
    EXPECT_EQ(rows[1].substr(0, 6), "second");
    EXPECT_EQ(rows[4].substr(0, 6), std::string(6, ' ')); // "last" went out at the bottom
}

TEST_F(Windows, ReopeningGivesAnEmptyWindowOverTheFirstScreen)
{
    fill_pattern();
    Machine before = g_machine;
    win_open("QUIT01");
    win_puts("QUIT01", "old text");
    // The open window is closed before the new one saves the screen. Were the order reversed, the
    // new window would save the old one's cells and closing would bring "old text" back.
    win_open("QUIT01");
    for (const std::string& line : window_interior("QUIT01"))
        EXPECT_EQ(line, std::string(60, ' '));
    win_close("QUIT01");
    EXPECT_TRUE(same_screen(g_machine, before));
}

TEST_F(Windows, CloseAllIsExactAndGoesInTableOrder)
{
    fill_pattern();
    Machine before = g_machine;
    // The three frames overlap, so the order of closing matters. They are opened in the reverse of
    // table order, which makes closing in table order undo the newest first.
    win_open("HELP01");
    win_open("QUIT01");
    win_open("ERROR");
    EXPECT_EQ(win_close("All"), WIN_UNKNOWN);
    EXPECT_NE(win_find("QUIT01")->open, nullptr);
    EXPECT_EQ(win_close("ALL"), WIN_OK);
    for (const char* name : {"HELP01", "QUIT01", "ERROR"})
        EXPECT_EQ(win_find(name)->open, nullptr) << name;
    // Table order (ERROR, QUIT01, HELP01) restores the first-opened window's cells last.
    EXPECT_TRUE(same_screen(g_machine, before));

    win_open("MSG02");
    // Just the first three characters are compared, so any argument beginning with "all" closes
    // everything.
    EXPECT_EQ(win_close("all of them"), WIN_OK);
    EXPECT_EQ(win_find("MSG02")->open, nullptr);
}

TEST_F(Windows, WithoutMemoryNothingIsDrawnAndOutputIsIgnored)
{
    fill_pattern();
    Machine before = g_machine;
    g_machine.fail_allocations = true;
    // The name is known, so the result is WIN_OK although no window exists. The calls that follow
    // find no open window and do nothing, with the same result.
    EXPECT_EQ(win_open("ERROR"), WIN_OK);
    EXPECT_EQ(win_find("ERROR")->open, nullptr);
    EXPECT_EQ(win_puts("ERROR", "text"), WIN_OK);
    EXPECT_EQ(win_title("ERROR", "t"), WIN_OK);
    EXPECT_EQ(win_scroll_print_bottom("ERROR", 0, "x"), WIN_OK);
    EXPECT_EQ(win_close("ERROR"), WIN_OK);
    before.fail_allocations = true;
    EXPECT_TRUE(same_screen(g_machine, before));

    // Only the save buffer is too big: the record obtained first is given back.
    g_machine.fail_allocations = false;
    // The save buffer needs (20 + 2) * (5 + 2) * 2 = 308 bytes on top of the record. Both are
    // requested before the frame is drawn, so the failure leaves the screen untouched.
    g_machine.free_memory = static_cast<long>(sizeof(Window));
    EXPECT_EQ(window_create(1, 1, "", 20, 5, 7, 7, 7, 7, 0, 0, 0), nullptr);
    EXPECT_TRUE(same_screen(g_machine, before));
}

TEST_F(Windows, PaletteIsSharedByTheTable)
{
    // The table points at the palette variables and win_open reads them at that moment, so a
    // change reaches windows opened afterwards; an open window keeps the values copied into it.
    ATTR_BLACK_ON_GREY = 0x1E;
    win_open("ERROR");
    EXPECT_EQ(attr_at(14, 16), 0x1E);
    windows_reset();
    EXPECT_EQ(ATTR_BLACK_ON_GREY, 0x70);
    EXPECT_EQ(win_find("ERROR")->open, nullptr);
}

} // namespace
