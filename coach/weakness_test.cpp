// Tests of the weak keys: the keys a student is slow or inaccurate on come first, an even
// student has none far from the median, a key attempted too seldom is not ranked unless never
// hit; the window of recent results; the older figures of a history without keystroke ones.
#include "coach/weakness.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/files.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

constexpr int KEY_A = 19, KEY_E = 23, KEY_J = 28, KEY_F = 24, KEY_D = 22, KEY_K = 29;

struct KeyRow {
    int key;
    std::uint32_t attempts, misses, hundredths; // every hit timed
};

std::vector<KeyFigures> figures_of(const std::vector<KeyRow>& rows)
{
    std::vector<KeyFigures> out;
    for (const KeyRow& r : rows)
        out.push_back(KeyFigures{r.key, r.attempts, r.misses, r.attempts - r.misses, r.hundredths});
    return out;
}

struct WeaknessCase {
    const char* name;
    std::vector<KeyRow> keys;
    std::vector<int> weakest;  // these, in any order, are the first ranked
    int never_ranked;          // a key that must not be ranked (-1: none)
    double largest_score;      // no key hit at all scores above this
};

const WeaknessCase CASES[] = {
    {"slow on one key, inaccurate on another",
     {{KEY_A, 10, 0, 200}, {KEY_E, 10, 4, 120}, {KEY_J, 10, 0, 600},
      {KEY_F, 10, 0, 200}, {KEY_D, 10, 0, 200}, {KEY_K, 10, 0, 210}},
     {KEY_E, KEY_J}, -1, 100},
    {"an even student",
     {{KEY_A, 40, 1, 800}, {KEY_E, 42, 1, 830}, {KEY_J, 38, 1, 770},
      {KEY_F, 41, 0, 810}, {KEY_D, 39, 1, 790}, {KEY_K, 40, 0, 820}},
     {}, -1, 0.6},
    {"a key attempted too seldom and hit once",
     {{KEY_A, 4, 3, 400}, {KEY_E, 10, 0, 200}, {KEY_J, 10, 1, 260},
      {KEY_F, 10, 0, 200}, {KEY_D, 10, 0, 200}},
     {KEY_J}, KEY_A, 100},
    // j typed as h every time: never hit, so weakest, ahead of a slow key and of any score
    {"a key never hit, however few its attempts",
     {{KEY_J, 3, 3, 0}, {KEY_E, 10, 0, 200}, {KEY_A, 10, 0, 900},
      {KEY_F, 10, 0, 200}, {KEY_D, 10, 0, 200}},
     {KEY_J}, -1, 100},
};

TEST(Weakness, RanksWeakestFirst)
{
    for (const WeaknessCase& c : CASES) {
        SCOPED_TRACE(c.name);
        std::vector<WeakKey> ranked = weakness_rank(figures_of(c.keys));
        ASSERT_GE(ranked.size(), c.weakest.size());
        for (std::size_t i = 0; i < c.weakest.size(); ++i) {
            bool found = false;
            for (int key : c.weakest)
                found = found || ranked[i].figures.key == key;
            EXPECT_TRUE(found) << "place " << i << " holds key " << ranked[i].figures.key;
        }
        for (std::size_t i = 1; i < ranked.size(); ++i) {
            if (!ranked[i - 1].no_hits) {
                EXPECT_GE(ranked[i - 1].score, ranked[i].score);
            }
        }
        for (const WeakKey& w : ranked) {
            EXPECT_TRUE(w.figures.attempts >= WEAKNESS_MIN_ATTEMPTS || w.no_hits);
            EXPECT_EQ(w.no_hits, w.figures.hits() == 0);
            if (!w.no_hits) {
                EXPECT_LE(std::fabs(w.score), c.largest_score) << "key " << w.figures.key;
            }
            EXPECT_NE(w.figures.key, c.never_ranked);
        }
    }
}

TEST(Weakness, NothingToRankWithoutEnoughAttempts)
{
    EXPECT_TRUE(weakness_rank(figures_of({{KEY_A, 4, 0, 80}, {KEY_E, 1, 0, 20}})).empty());
    EXPECT_TRUE(weakness_rank({}).empty());
}

// The keystroke figures of records are summed per key in 64 bits; the older figures of the
// history and the profile likewise, their errors never counted above their strokes.
TEST(Weakness, HistoryAndProfileSumPerKey)
{
    HistoryRecord r;
    r.figures = {HistoryFigure{KEY_E, 4000000000u, 3, 2, 60}, HistoryFigure{KEY_A, 2, 0, 2, 40}};
    r.keys = {HistoryKey{KEY_E, 3, 1, 60}, HistoryKey{KEY_J, 0, 102, 0}};
    std::vector<KeyFigures> from_history;
    weakness_add_history({r, r}, &from_history);
    ASSERT_GT(from_history.size(), static_cast<std::size_t>(KEY_E));
    EXPECT_EQ(from_history[KEY_E].attempts, 8000000000u);
    EXPECT_EQ(from_history[KEY_E].misses, 6u);
    EXPECT_EQ(from_history[KEY_E].timed_hits, 4u);
    EXPECT_EQ(from_history[KEY_E].hit_hundredths, 120u);
    EXPECT_FALSE(from_history[KEY_E].older);

    std::vector<KeyFigures> older;
    weakness_add_older({r, r}, &older);
    ASSERT_GT(older.size(), static_cast<std::size_t>(KEY_J));
    EXPECT_EQ(older[KEY_E].attempts, 6u);
    EXPECT_EQ(older[KEY_E].misses, 2u);
    EXPECT_TRUE(older[KEY_E].older);
    EXPECT_EQ(older[KEY_J].attempts, 0u) << "errors charged to a key never struck";
    EXPECT_EQ(older[KEY_J].misses, 0u);

    std::vector<std::uint8_t> stats(STUDENT_RECORD_SIZE - RECORD_STATS);
    KeyRecord k;
    k.shifted_strokes = 1;
    k.unshifted_strokes = 2;
    k.shifted_time = 30;
    k.unshifted_time = 30;
    k.errors = 1;
    record_set_key(stats.data(), 0, KEY_E, k);
    record_set_key(stats.data(), 11, KEY_E, k);
    std::vector<KeyFigures> from_profile;
    weakness_add_profile(stats.data(), &from_profile);
    ASSERT_GT(from_profile.size(), static_cast<std::size_t>(KEY_E));
    EXPECT_EQ(from_profile[KEY_E].attempts, 6u);
    EXPECT_EQ(from_profile[KEY_E].misses, 2u);
    EXPECT_EQ(from_profile[KEY_E].hit_hundredths, 120u);
}

HistoryRecord dated(int year, int month, int day, std::vector<HistoryFigure> figures)
{
    HistoryRecord r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.figures = std::move(figures);
    return r;
}

// The window: the 30 days up to the latest result, and further back for a key short of 300
// attempts in them. Records are in the order of the history, oldest first.
TEST(Weakness, RanksARecentWindow)
{
    std::vector<HistoryRecord> records = {
        dated(2026, 1, 10, {{KEY_E, 400, 400, 0, 0}, {KEY_A, 50, 50, 0, 0}}), // long ago: bad
        dated(2026, 2, 20, {{KEY_E, 200, 0, 200, 4000}}), // 30 days before the latest: out
        dated(2026, 3, 1, {{KEY_E, 100, 0, 100, 2000}}),
        dated(2026, 3, 22, {{KEY_E, 250, 0, 250, 5000}, {KEY_A, 20, 0, 20, 400}}),
    };
    std::vector<KeyFigures> window = weakness_window(records);
    ASSERT_GT(window.size(), static_cast<std::size_t>(KEY_E));
    // e: 250 and 100 in the 30 days make 350, past 300: nothing before them counts.
    EXPECT_EQ(window[KEY_E].attempts, 350u);
    EXPECT_EQ(window[KEY_E].misses, 0u);
    // a: 20 recent attempts, so its older ones are taken back to the first result.
    EXPECT_EQ(window[KEY_A].attempts, 70u);
    EXPECT_EQ(window[KEY_A].misses, 50u);

    // Within 30 days of the latest, a key's figures all count, however many.
    std::vector<HistoryRecord> recent = {dated(2026, 3, 1, {{KEY_E, 500, 100, 0, 0}}),
                                         dated(2026, 3, 2, {{KEY_E, 500, 0, 500, 9000}})};
    EXPECT_EQ(weakness_window(recent)[KEY_E].attempts, 1000u);
}

// The keys struck in place of a key are summed over the records its figures are taken from:
// a record outside that key's window adds nothing, another key's window notwithstanding.
TEST(Weakness, ConfusionsFollowEachKeysWindow)
{
    constexpr int KEY_H = 27, KEY_G = 25, KEY_R = 38;
    auto with = [](HistoryRecord r, std::vector<HistoryConfusion> c) {
        r.confusions = std::move(c);
        return r;
    };
    std::vector<HistoryRecord> records = {
        // Long ago: outside e's window (e has 350 recent attempts), inside j's (j has few).
        with(dated(2026, 1, 10, {{KEY_E, 400, 40, 0, 0}, {KEY_J, 20, 9, 0, 0}}),
             {{KEY_E, KEY_D, 40}, {KEY_J, KEY_H, 9}}),
        with(dated(2026, 3, 1, {{KEY_E, 100, 2, 98, 2000}, {KEY_J, 10, 6, 4, 80}}),
             {{KEY_E, KEY_R, 2}, {KEY_J, KEY_H, 3}, {KEY_J, KEY_G, 3}}),
        with(dated(2026, 3, 22, {{KEY_E, 250, 1, 249, 5000}}),
             {{KEY_E, KEY_R, 1}, {KEY_E, KEY_E, 5}, {KEY_J, KEY_K, 7}}), // no j figure: not taken
    };
    std::vector<std::vector<KeyConfusion>> by_key = weakness_window_confusions(records);
    ASSERT_EQ(by_key.size(), static_cast<std::size_t>(HISTORY_KEY_MAX));
    // e: only the recent r; the old d and a key "struck for itself" are left out.
    EXPECT_EQ(by_key[KEY_E], (std::vector<KeyConfusion>{KeyConfusion{KEY_R, 3}}));
    // j: h summed over both its records, before g (most often first).
    EXPECT_EQ(by_key[KEY_J], (std::vector<KeyConfusion>{KeyConfusion{KEY_H, 12}, KeyConfusion{KEY_G, 3}}));
    EXPECT_TRUE(by_key[KEY_K].empty());
}

TEST(Weakness, KeysAreNamedByTheirCharacter)
{
    EXPECT_EQ(weakness_key_name(KEY_E), "e");
    EXPECT_EQ(weakness_key_name(KEY_A), "a");
    EXPECT_EQ(weakness_key_name(64 + 1), "pad 1");
    EXPECT_EQ(weakness_key_name(120), "#120");
    // The German keyboard: a-umlaut in the code page, and the dead key right of the sharp s,
    // which types nothing without Shift, by its grave accent.
    reset_program_state();
    dos_set_data_directory((source_path("data") + "/").c_str());
    ASSERT_EQ(keyboard_choose("de"), 0);
    EXPECT_EQ(weakness_key_name(3), "\x84");
    EXPECT_EQ(weakness_key_name(1), "`");
    keys_reset();
    dos_set_data_directory("");
}

} // namespace

namespace {

// A history without keystroke figures is ranked on the older ones: the history and the
// profile count the same lesson strokes, so each key is taken from the one that counted more on
// it, never from both added. Once a record has keystroke figures, only those are ranked.
TEST(WeaknessFigures, OlderFiguresFromTheSourceThatCountedMore)
{
    constexpr int KEY_Z = 46;
    std::vector<std::uint8_t> record(STUDENT_RECORD_SIZE);
    init_student_record(record.data());
    std::uint8_t* stats = record.data() + RECORD_STATS;
    auto profile_key = [&](int slot, int key, std::uint16_t strokes, std::uint16_t errors,
                           std::uint32_t time) {
        KeyRecord k = record_key(stats, slot, key);
        k.unshifted_strokes = strokes;
        k.errors = errors;
        k.unshifted_time = time;
        record_set_key(stats, slot, key, k);
    };
    profile_key(0, KEY_A, 40, 5, 1000); // 60 in all, over two slots
    profile_key(3, KEY_A, 20, 4, 500);
    profile_key(2, KEY_F, 80, 8, 1600);
    profile_key(1, KEY_Z, 12, 2, 480);
    HistoryRecord r;
    r.older = true;
    r.keys = {HistoryKey{KEY_A, 100, 3, 2000}, HistoryKey{KEY_F, 10, 0, 200},
              HistoryKey{KEY_J, 30, 1, 600}};
    std::vector<KeyFigures> figures = weakness_figures({r}, stats);
    struct Want {
        int key;
        std::uint64_t attempts, misses, hundredths;
    };
    for (Want w : {
             Want{KEY_A, 100, 3, 2000}, // more in the history
             Want{KEY_F, 80,  8, 1600}, // more in the profile
             Want{KEY_J, 30,  1, 600 }, // the history's alone
             Want{KEY_Z, 12,  2, 480 }, // the profile's alone
             Want{KEY_E, 0,   0, 0   },
    }) {
        SCOPED_TRACE(w.key);
        ASSERT_LT(static_cast<std::size_t>(w.key), figures.size());
        EXPECT_EQ(figures[w.key].key, w.key);
        EXPECT_EQ(figures[w.key].attempts, w.attempts);
        EXPECT_EQ(figures[w.key].misses, w.misses);
        EXPECT_EQ(figures[w.key].hit_hundredths, w.hundredths);
    }
    EXPECT_TRUE(weakness_older(figures));
    EXPECT_EQ(weakness_figures({r}, nullptr)[KEY_F].attempts, 10u) << "no profile: the history's";

    HistoryRecord now;
    now.figures = {HistoryFigure{KEY_J, 20, 20, 0, 0}};
    std::vector<KeyFigures> mixed = weakness_figures({r, now}, stats);
    EXPECT_FALSE(weakness_older(mixed));
    ASSERT_GT(mixed.size(), static_cast<std::size_t>(KEY_J));
    EXPECT_EQ(mixed[KEY_J].attempts, 20u);
    EXPECT_EQ(mixed[KEY_J].misses, 20u);
    EXPECT_TRUE(mixed.size() <= static_cast<std::size_t>(KEY_A) || mixed[KEY_A].attempts == 0)
        << "the older figures are left out";
}

} // namespace
