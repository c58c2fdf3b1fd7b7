// Tests of the screen and keyboard services: key translation, the clock arithmetic, the status
// line, clearing, scrolling, teletype output and the cursor shapes, on the virtual machine.
#include "toolkit/screen.h"

#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "tests/support/test_support.h"

namespace {

// Base of the tests here. The code under test keeps its state in globals such as g_video,
// g_machine and key_poll_state, so a fresh fixture object alone would not separate the tests; the
// resets in SetUp do.
class Screen : public ::testing::Test {
  protected:
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        // The query has to come after screen_reset, which puts segment and crt_port back to 0 and
        // the fill attribute to its default; the query then derives them from the machine's mode.
        screen_mode_query();
    }
};

// Fills the whole grid with a pattern that any clear or scroll visibly disturbs.
void screen_fill_pattern()
{
    // Each row gets its own letter, 'A' for row 0 up to 'Y' for row 24, so an expected letter
    // tells which row a cell came from. The attribute 0x1E differs from the default fill 7, so a
    // blanked cell also shows by its colour.
    for (int r = 0; r < MACHINE_ROWS; ++r)
        for (int c = 0; c < MACHINE_COLS; ++c)
            g_machine.cells[r][c] = MachineCell{static_cast<std::uint8_t>('A' + r), 0x1E};
}

// ---------------------------------------------------------------------------------------------
// Key translation

// Every scan code the translation table knows and its key code.
const std::map<int, int> EXTENDED_CODES = {
    {15,  25 },
    {77,  28 },
    {75,  29 },
    {72,  30 },
    {80,  31 },
    {71,  200},
    {79,  201},
    {73,  202},
    {81,  203},
    {119, 204},
    {117, 205},
    {82,  206},
    {83,  207},
    {116, 208},
    {115, 209},
    {59,  210},
    {60,  211},
    {61,  212},
    {62,  213},
    {63,  214},
    {64,  215},
    {65,  216},
    {66,  217},
    {67,  218},
    {68,  219},
    {84,  220},
    {85,  221},
    {86,  222},
    {87,  223},
    {88,  224},
    {89,  225},
    {90,  226},
    {91,  227},
    {92,  228},
    {93,  229},
    {94,  230},
    {95,  231},
    {96,  232},
    {97,  233},
    {98,  234},
    {99,  235},
    {100, 236},
    {101, 237},
    {102, 238},
    {103, 239},
    {104, 240},
    {105, 241},
    {106, 242},
    {107, 243},
    {108, 244},
    {109, 245},
    {110, 246},
    {111, 247},
    {112, 248},
    {113, 249},
};

TEST_F(Screen, EveryExtendedKeyTranslatesByItsScanCodeAndAllOthersAre255)
{
    // The counter is an int because a std::uint8_t could never reach 256. Scan code 0 is included:
    // it stops at the table's end entry and so expects KEY_OTHER.
    for (int scan = 0; scan < 256; ++scan) {
        SCOPED_TRACE(scan);
        auto known = EXTENDED_CODES.find(scan);
        // The expected codes are plain numbers rather than the KEY_ constants, so a changed
        // constant fails here just as a changed table entry does.
        int expected = known == EXTENDED_CODES.end() ? KEY_OTHER : known->second;
        EXPECT_EQ(key_translate(0, static_cast<std::uint8_t>(scan)), expected);
    }
}

struct CharCase {
    const char* what;
    std::uint8_t ch;
    std::uint8_t scan;
    KeyCode code;
};

// key_translate returns a non-zero character before it looks at the table. Scan code 59 with
// character 0 would give 210, but with 'x' it gives 'x'; some control characters therefore share a
// code with an extended key.
constexpr CharCase CHAR_CASES[] = {
    {"a letter",                          'a', 30, 'a'          },
    {"Enter keeps its byte",              13,  28, KEY_ENTER    },
    {"Backspace",                         8,   14, KEY_BACKSPACE},
    {"Esc",                               27,  1,  KEY_ESC      },
    {"Ctrl-Y is 25 like Shift-Tab",       25,  21, KEY_SHIFT_TAB},
    {"Ctrl-\\ is 28 like Right",          28,  43, KEY_RIGHT    },
    {"Alt-200 on the keypad is Home",     200, 0,  KEY_HOME     },
    {"a character byte wins over a scan", 'x', 59, 'x'          },
};

TEST_F(Screen, CharacterKeysPassThroughWhateverTheirScanCode)
{
    for (const CharCase& c : CHAR_CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(key_translate(c.ch, c.scan), c.code);
    }
}

TEST_F(Screen, KeyPollAnswersZeroWithoutConsumingAndThenDeliversInOrder)
{
    EXPECT_EQ(key_poll(), KEY_NONE);
    push_key('q');
    push_scan(scan::F1);
    push_scan(30); // Alt-A
    EXPECT_EQ(key_poll(), 'q');
    EXPECT_EQ(key_poll(), KEY_F1);
    // Scan code 30 is not in the translation table, so the search ends at its last entry and gives
    // 255. key_get takes its key from the same queue as key_poll, so the order holds across both.
    EXPECT_EQ(key_get(), KEY_OTHER);
    EXPECT_EQ(key_poll(), KEY_NONE);
    EXPECT_TRUE(virtual_script_done());
}

TEST_F(Screen, KeyPollLeavesADelayedKeyWaitingUntilItArrives)
{
    push_key('z', 5);
    EXPECT_EQ(key_poll(), KEY_NONE);
    EXPECT_FALSE(virtual_script_done());
    // Starts at 1 for the empty poll above, so a final count over 1 means that at least one more
    // poll came back empty before the key arrived. Those later polls find nothing changed and ask
    // for an unlimited wait.
    int polls = 1;
    while (key_poll() == KEY_NONE)
        ++polls;
    EXPECT_GT(polls, 1);
    EXPECT_TRUE(virtual_script_done());
}

TEST_F(Screen, KeyPollNowLooksWithoutWaiting)
{
    g_virtual.idle_cap = 0; // the first poll that waits after the script would end the test
    EXPECT_EQ(key_poll_now(), KEY_NONE);
    push_key('q');
    EXPECT_EQ(key_poll_now(), 'q');
    EXPECT_EQ(key_poll_now(), KEY_NONE);
    // key_poll_now passes a wait of 0 and leaves key_poll_state alone, so this is still the first
    // key_poll since the reset. It asks for 10 ms, and that wait is what trips the cap.
    EXPECT_THROW(key_poll(), ScriptExhausted);
}

TEST_F(Screen, KeyPollSleepsUntilAKeyWhenOnlyAKeyIsAwaitedAndUntilTheCallersNextEventOtherwise)
{
    struct WaitCase {
        const char* what;
        // A plain function pointer, so the lambdas below capture nothing and act only through the
        // global screen, clock and poll state.
        void (*between)(); // what the caller does between two empty polls
        int wait_ms;
    };
    static const WaitCase WAIT_CASES[] = {
        {"nothing: only a key is awaited", [] {}, MACHINE_WAIT_FOREVER},
        {"the clock read", [] { clock_stamp(TimeStamp{}); }, 10},
        {"a cell changed", [] { text_put(3, 3, 0x07, "x"); }, 10},
        {"the cursor moved", [] { cursor_move(5, 6); }, 10},
        {"next event in 7 hundredths", [] {
             // The clock read alone would mean 10 ms. A given wake time is tested first, so 7
             // hundredths become 7 * 10 = 70 ms.
             clock_stamp(TimeStamp{});
             key_poll_wake_within(7);
         }, 70},
        {"the soonest of two events", [] {
             // Only a smaller value replaces the stored one: 20, then 4, and 9 is ignored, which
             // leaves 40 ms. The order of the calls does not matter.
             key_poll_wake_within(20);
             key_poll_wake_within(4);
             key_poll_wake_within(9);
         }, 40},
        {"an event due now still waits a hundredth", [] { key_poll_wake_within(0); }, 10},
        {"a far event: as long as that", [] { key_poll_wake_within(3000); }, 30000},
        {"nothing due, said", [] {
             clock_stamp(TimeStamp{});
             key_poll_wake_within(KEY_POLL_NOTHING_DUE);
         }, MACHINE_WAIT_FOREVER},
        {"nothing due, but an event sooner", [] {
             // KEY_POLL_NOTHING_DUE is the largest 16-bit value, so the rule that the smallest
             // call counts lets 12 replace it without a special case.
             key_poll_wake_within(KEY_POLL_NOTHING_DUE);
             key_poll_wake_within(12);
         }, 120},
    };
    for (const WaitCase& c : WAIT_CASES) {
        SCOPED_TRACE(c.what);
        // This poll sets the starting point of the case: it notes that nothing was found, copies
        // the cells and cursor, and clears the clock and wake marks. Changes left by earlier cases
        // therefore do not count as changes in this one.
        EXPECT_EQ(key_poll(), KEY_NONE);
        c.between();
        EXPECT_EQ(key_poll(), KEY_NONE);
        // The last recorded wait belongs to the second poll, the one that follows the caller's
        // action.
        EXPECT_EQ(g_virtual.waits.back(), c.wait_ms);
    }
    // A poll forgets what it was told: with the clock read again it looks every hundredth.
    key_poll_wake_within(30);
    key_poll();
    // Without this clock read the next poll would count as idle and wait for a key without limit,
    // instead of showing that the 30 hundredths are forgotten.
    clock_stamp(TimeStamp{});
    key_poll();
    EXPECT_EQ(g_virtual.waits.back(), 10);
}

TEST_F(Screen, KeyFlushDiscardsAllTypeAhead)
{
    push_text("abc");
    EXPECT_TRUE(machine_key_waiting(0)); // one key read ahead by the test
    // The flush has to drop the key already read ahead as well as those still queued, or the poll
    // below would deliver one of them.
    key_flush();
    EXPECT_EQ(key_poll(), KEY_NONE);
    EXPECT_TRUE(virtual_script_done());
}

// ---------------------------------------------------------------------------------------------
// Clock

struct ClockCase {
    const char* what;
    TimeStamp start;
    TimeStamp now;
    std::uint16_t elapsed;
};

// Minutes that differ count 6000 hundredths each, cut to 16 bits before the start is subtracted.
// Eleven minutes give 66000, which becomes 464, less 100 is 364. Over midnight, -1439 * 6000 +
// 1000 becomes 17752, less 5000 is 12752. A result below the start's hundredths gives 0.
constexpr ClockCase CLOCK_CASES[] = {
    {"same minute",                                   {600, 1000},  {600, 1500}, 500  },
    {"next minute",                                   {600, 5900},  {601, 100},  200  },
    {"two minutes on",                                {1, 50},      {3, 50},     12000},
    {"start later in the same minute",                {600, 3000},  {600, 2000}, 0    },
    {"start at the same instant",                     {600, 3000},  {600, 3000}, 0    },
    {"no start stamp",                                {0, 0},       {600, 1500}, 0    },
    {"minute 0 is a stamp when hundredths are not 0", {0, 100},     {0, 350},    250  },
    {"past 655.35 s the low 16 bits",                 {0, 100},     {11, 0},     364  },
    {"over midnight the value wraps",                 {1439, 5000}, {0, 1000},   12752},
};

TEST_F(Screen, ClockElapsedIsSixteenBitArithmeticOnMinutesAndHundredths)
{
    for (const ClockCase& c : CLOCK_CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clock_elapsed(c.start, c.now), c.elapsed);
    }
}

TEST_F(Screen, ClockStampReadsTheClockIntoTheLastStampEvenWithoutAStart)
{
    g_virtual.clock = 12345; // 09:02:03.45
    // An empty start gives 0, yet the stamp is stored first, which is how a caller obtains its
    // first start time.
    EXPECT_EQ(clock_stamp(TimeStamp{}), 0);
    EXPECT_EQ(g_last_stamp.minutes, 9 * 60 + 2);
    EXPECT_EQ(g_last_stamp.hundredths, 345);
    TimeStamp start = g_last_stamp;
    g_virtual.clock += 6000 + 250; // a minute and 2.5 s later
    // One minute further on, 6000 + 595 - 345 = 6250.
    EXPECT_EQ(clock_stamp(start), 6250);
    EXPECT_EQ(g_last_stamp.minutes, 9 * 60 + 3);
    EXPECT_EQ(g_last_stamp.hundredths, 595);
}

// ---------------------------------------------------------------------------------------------
// Status line, clearing, scrolling

TEST_F(Screen, StatusLineClipsAtColumn80AndKeepsTheFillAttribute)
{
    screen_fill_pattern();
    g_video.fill_attr = 0x1F;
    // The room is 80 - 70 = 10, so the text is cut to its first ten characters before text_put,
    // which by itself would run on into row 4.
    status_line_put(3, 70, 0x4E, "abcdefghijklmnopqrstuvwxyz0123"); // 30 characters
    EXPECT_EQ(virtual_text(3, 70, 10), "abcdefghij");
    for (int c = 70; c < 80; ++c)
        EXPECT_EQ(attr_at(3, c), 0x4E) << c;
    EXPECT_EQ(virtual_text(3, 0, 70), std::string(70, 'D')); // left of it untouched
    EXPECT_EQ(virtual_row(4), std::string(80, 'E'));         // nothing ran on into row 4
    EXPECT_EQ(g_video.fill_attr, 0x1F);
}

TEST_F(Screen, StatusLineBlanksTheRestOfTheRowInItsAttribute)
{
    screen_fill_pattern();
    status_line_put(5, 10, 0x70, "abc");
    EXPECT_EQ(virtual_text(5, 0, 13), "FFFFFFFFFFabc");
    EXPECT_EQ(virtual_text(5, 13, 67), std::string(67, ' '));
    EXPECT_EQ(attr_at(5, 79), 0x70);
    EXPECT_EQ(attr_at(5, 9), 0x1E);
    EXPECT_EQ(g_video.fill_attr, 7);
}

// A negative column lets 80 - col characters through: more than a screen row, starting in the
// row above as video memory runs on. None of them may be lost or written anywhere else.
TEST_F(Screen, StatusLineAtANegativeColumnWritesEightyMinusColCharacters)
{
    screen_fill_pattern();
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += static_cast<char>('a' + i % 26);
    // Column -4 of row 6 is offset 6 * 80 - 4 = 476, which is row 5, column 76. The room is 80 + 4
    // = 84, so 4 characters land in row 5 and 80 fill row 6; the last 16 of the 100 are dropped.
    status_line_put(6, -4, 0x4E, text.c_str());
    EXPECT_EQ(virtual_text(5, 0, 76), std::string(76, 'F'));
    EXPECT_EQ(virtual_text(5, 76, 4), text.substr(0, 4));
    EXPECT_EQ(virtual_row(6), text.substr(4, 80));
    EXPECT_EQ(attr_at(5, 76), 0x4E);
    EXPECT_EQ(attr_at(6, 79), 0x4E);
    EXPECT_EQ(virtual_row(7), std::string(80, 'H')); // the 84 characters end with row 6
    EXPECT_EQ(g_video.fill_attr, 7);
}

TEST_F(Screen, ClearBelowOnTheLastRowClearsOnlyTheRestOfThatRow)
{
    screen_fill_pattern();
    g_video.fill_attr = 0x17;
    // On row 24 screen_clear_below must skip its scroll. A top row of 25 would be clamped back to
    // 24, and the scroll would then blank the whole row, including the ten cells left of the
    // cursor.
    cursor_move(24, 10);
    screen_clear_below();
    EXPECT_EQ(virtual_text(24, 0, 10), std::string(10, 'Y'));
    EXPECT_EQ(virtual_text(24, 10, 70), std::string(70, ' '));
    EXPECT_EQ(attr_at(24, 10), 0x17);
    EXPECT_EQ(virtual_row(23), std::string(80, 'X'));
    EXPECT_EQ(cursor_get(0), 24 * 256 + 10); // the cursor stays
}

TEST_F(Screen, ClearBelowClearsTheRowsUnderTheCursorFullWidth)
{
    screen_fill_pattern();
    cursor_move(5, 40);
    screen_clear_below();
    EXPECT_EQ(virtual_row(4), std::string(80, 'E'));
    EXPECT_EQ(virtual_text(5, 0, 40), std::string(40, 'F'));
    for (int r = 6; r < 25; ++r)
        EXPECT_EQ(row_text(r), "") << r;
    EXPECT_EQ(attr_at(24, 0), 7);
}

TEST_F(Screen, ScrollingMovesOnlyTheRectangleAndFillsWithTheFillAttribute)
{
    screen_fill_pattern();
    g_video.fill_attr = 0x30;
    // Rows 2 to 4 move up by one inside columns 10 to 19: row 2 takes the 'D' of row 3, row 3 the
    // 'E' of row 4, and row 4 is filled.
    rect_scroll_up(1, 2, 10, 4, 19);
    EXPECT_EQ(virtual_text(2, 10, 10), std::string(10, 'D'));
    EXPECT_EQ(virtual_text(3, 10, 10), std::string(10, 'E'));
    EXPECT_EQ(virtual_text(4, 10, 10), std::string(10, ' '));
    EXPECT_EQ(attr_at(4, 10), 0x30);
    EXPECT_EQ(virtual_text(2, 9, 1) + virtual_text(2, 20, 1), "CC"); // beside it untouched
    EXPECT_EQ(virtual_text(5, 10, 10), std::string(10, 'F'));        // below it untouched

    // Row 14 takes row 12 and row 12 takes row 10, while rows 10 and 11 are blanked. A downward
    // scroll copies from the bottom row up, so no source row is overwritten before it is read.
    rect_scroll_down(2, 10, 0, 14, 79);
    EXPECT_EQ(row_text(10) + row_text(11), "");
    EXPECT_EQ(virtual_row(12), std::string(80, 'K'));
    EXPECT_EQ(virtual_row(14), std::string(80, 'M'));

    rect_scroll_up(0, 20, 0, 21, 79); // 0 lines clears
    EXPECT_EQ(row_text(20) + row_text(21), "");
    EXPECT_EQ(virtual_row(22), std::string(80, 'W'));
}

TEST_F(Screen, ScreenClearBlanksEveryCellWithTheFillAttribute)
{
    screen_fill_pattern();
    g_video.fill_attr = 0x1F;
    screen_clear();
    for (int r = 0; r < MACHINE_ROWS; ++r) {
        EXPECT_EQ(row_text(r), "") << r;
        // The last column shows that the inclusive right edge, columns - 1, is reached.
        EXPECT_EQ(attr_at(r, 79), 0x1F) << r;
    }
}

// ---------------------------------------------------------------------------------------------
// Writing text

TEST_F(Screen, TextPutRunsOnIntoTheNextRowAndStopsAtTheEndOfTheScreen)
{
    // Offsets 78 to 81 cover the end of row 0 and the start of row 1. The cursor does not follow
    // the text there: it is sent to column 82 of row 0 and held at 79.
    text_put(0, 78, 0x1F, "abcd");
    EXPECT_EQ(virtual_text(0, 78, 2), "ab");
    EXPECT_EQ(virtual_text(1, 0, 2), "cd");
    EXPECT_EQ(attr_at(1, 1), 0x1F);
    text_put(24, 78, 0x07, "xyz"); // the third character has no cell
    EXPECT_EQ(virtual_text(24, 78, 2), "xy");
    EXPECT_EQ(virtual_row(0).substr(0, 2), "  ");
    EXPECT_EQ(cursor_get(0), 24 * 256 + 79); // the cursor is kept on the screen
}

TEST_F(Screen, TextPutSavesTheCursorForCursorBack)
{
    cursor_move(7, 3);
    // text_put ends with cursor_move, which saves the position it leaves. The saved slot thus
    // holds (7, 3), not where the text began, and cursor_back returns there.
    text_put(2, 5, 7, "hello");
    EXPECT_EQ(cursor_get(0), 2 * 256 + 10);
    cursor_back();
    EXPECT_EQ(cursor_get(0), 7 * 256 + 3);
}

TEST_F(Screen, StandardOutputTabsWrapsAndScrollsKeepingAttributes)
{
    screen_fill_pattern();
    cursor_move(24, 0);
    // 'a' takes column 0, the tab writes spaces through column 7, and 'b' lands in column 8, so
    // column 9 keeps its 'Y'. The line feed past row 24 then scrolls the screen up.
    stdout_write("a\tb\n");
    // The row was scrolled up by the line feed: what was typed is now on row 23.
    EXPECT_EQ(virtual_text(23, 0, 10), "a       bY");
    EXPECT_EQ(attr_at(23, 0), 0x1E);
    EXPECT_EQ(virtual_row(22), std::string(80, 'X'));
    EXPECT_EQ(row_text(24), "");
    EXPECT_EQ(cursor_get(0), 24 * 256);

    cursor_move(3, 78);
    stdout_write("xyz\rQ");
    EXPECT_EQ(virtual_text(3, 78, 2), "xy");
    EXPECT_EQ(virtual_text(4, 0, 1), "Q"); // z wrapped to row 4, then CR took it back
}

TEST_F(Screen, SavedRectanglesComeBackCellForCell)
{
    screen_fill_pattern();
    text_put(10, 20, 0x4F, "xyz");
    // Three cells by two rows, two bytes a cell: 12 bytes, the character before its attribute. The
    // caller must size the buffer, as rect_save is given no length.
    std::uint8_t saved[3 * 2 * 2];
    rect_save(10, 20, 3, 2, saved);
    EXPECT_EQ(saved[0], 'x');
    EXPECT_EQ(saved[1], 0x4F);
    EXPECT_EQ(saved[6], 'L'); // the second row follows the first without a gap
    screen_clear();
    // The saved bytes carry neither position nor size, so they can go back elsewhere, but the
    // width and height must be the same.
    rect_restore(12, 0, 3, 2, saved);
    EXPECT_EQ(virtual_text(12, 0, 3), "xyz");
    EXPECT_EQ(virtual_text(13, 0, 3), "LLL");
    EXPECT_EQ(attr_at(12, 2), 0x4F);
    EXPECT_EQ(row_text(11) + row_text(14), "");
}

// ---------------------------------------------------------------------------------------------
// Mode and cursor

struct ModeCase {
    int mode;
    int fill;             // fill attribute after the query
    std::uint16_t hidden; // cursor shape after cursor_hide (from 0x1234)
    std::uint16_t shown;  // after cursor_show (from 0x1234)
    std::uint16_t segment;
};

constexpr ModeCase MODE_CASES[] =
    {
        {3,  7, 0x0F00, 0x0607, 0xB800},
        {2,  7, 0x0F00, 0x0607, 0xB800},
        {0,  7, 0x0F00, 0x0607, 0xB800},
        {7,  7, 0x0F00, 0x0C0D, 0xB000},
        {4,  0, 0x1234, 0x1234, 0xB800}, // graphics: the cursor is left alone
        {19, 0, 0x1234, 0x1234, 0xB800},
};

TEST_F(Screen, CursorShapesAndFillAttributeFollowTheMode)
{
    for (const ModeCase& c : MODE_CASES) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(screen_mode_set(c.mode), c.mode);
        EXPECT_EQ(g_video.fill_attr, c.fill);
        EXPECT_EQ(g_video.segment, c.segment);
        // A marker that neither call writes, set again before each one, so that a shape left alone
        // can be told from a shape set.
        g_machine.cursor_shape = 0x1234;
        cursor_hide();
        EXPECT_EQ(g_machine.cursor_shape, c.hidden);
        g_machine.cursor_shape = 0x1234;
        cursor_show();
        EXPECT_EQ(g_machine.cursor_shape, c.shown);
    }
}

TEST_F(Screen, AColourRequestWithoutColoursComesBackAsTheMonochromeMode)
{
    g_virtual.colour = false;
    EXPECT_EQ(screen_mode_set(3), 7);
    // The port follows the mode the machine reports after the change, 7, not the 3 that was asked
    // for.
    EXPECT_EQ(g_video.crt_port, 0x3B4);
    EXPECT_EQ(screen_mode_set(2), 2);
}

} // namespace
