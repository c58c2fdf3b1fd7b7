// Tests of the weak keys: the keys a student is slow or inaccurate on come first, an even
// student has none far from the median, a key struck too seldom is never ranked; the profile's
// slots and the history's keys are summed alike.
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
    std::uint32_t strokes, errors, hundredths;
};

std::vector<KeyFigures> figures_of(const std::vector<KeyRow>& rows)
{
    std::vector<KeyFigures> out;
    for (const KeyRow& r : rows)
        out.push_back(KeyFigures{r.key, r.strokes, r.errors, r.hundredths});
    return out;
}

struct WeaknessCase {
    const char* name;
    std::vector<KeyRow> keys;
    std::vector<int> weakest;  // these, in any order, are the first ranked
    int never_first;           // a key that must not come first (-1: none)
    double largest_score;      // no ranked key scores above this
};

// Ten strokes a key at 20 hundredths each unless the row says otherwise.
const WeaknessCase CASES[] = {
    {"slow on one key, inaccurate on another",
     {{KEY_A, 10, 0, 200}, {KEY_E, 10, 4, 200}, {KEY_J, 10, 0, 600},
      {KEY_F, 10, 0, 200}, {KEY_D, 10, 0, 200}, {KEY_K, 10, 0, 210}},
     {KEY_E, KEY_J}, -1, 100},
    {"an even student",
     {{KEY_A, 40, 1, 800}, {KEY_E, 42, 1, 830}, {KEY_J, 38, 1, 770},
      {KEY_F, 41, 0, 810}, {KEY_D, 39, 1, 790}, {KEY_K, 40, 0, 820}},
     {}, -1, 0.6},
    {"a key struck too seldom, however badly",
     {{KEY_A, 4, 4, 4000}, {KEY_E, 10, 0, 200}, {KEY_J, 10, 1, 260},
      {KEY_F, 10, 0, 200}, {KEY_D, 10, 0, 200}},
     {KEY_J}, KEY_A, 100},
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
        for (std::size_t i = 1; i < ranked.size(); ++i)
            EXPECT_GE(ranked[i - 1].score, ranked[i].score);
        for (const WeakKey& w : ranked) {
            EXPECT_GE(w.figures.strokes, WEAKNESS_MIN_STROKES);
            EXPECT_LE(std::fabs(w.score), c.largest_score) << "key " << w.figures.key;
        }
        if (c.never_first >= 0 && !ranked.empty()) {
            EXPECT_NE(ranked.front().figures.key, c.never_first);
        }
    }
}

TEST(Weakness, NothingToRankWithoutEnoughStrokes)
{
    EXPECT_TRUE(weakness_rank(figures_of({{KEY_A, 4, 0, 80}, {KEY_E, 1, 1, 20}})).empty());
    EXPECT_TRUE(weakness_rank({}).empty());
}

TEST(Weakness, HistoryAndProfileSumPerKey)
{
    HistoryRecord r;
    r.keys = {HistoryKey{KEY_E, 3, 1, 60}, HistoryKey{KEY_A, 2, 0, 40}};
    std::vector<KeyFigures> from_history;
    weakness_add_history({r, r}, &from_history);
    ASSERT_GT(from_history.size(), static_cast<std::size_t>(KEY_E));
    EXPECT_EQ(from_history[KEY_E].strokes, 6u);
    EXPECT_EQ(from_history[KEY_E].errors, 2u);
    EXPECT_EQ(from_history[KEY_E].hundredths, 120u);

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
    EXPECT_EQ(from_profile[KEY_E].strokes, 6u);
    EXPECT_EQ(from_profile[KEY_E].errors, 2u);
    EXPECT_EQ(from_profile[KEY_E].hundredths, 120u);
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

// The history and the profile count the same lesson strokes: each key is taken from the one
// that counted more on it, never from both added.
TEST(WeaknessFigures, EachKeyFromTheSourceThatCountedMore)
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
    r.keys = {HistoryKey{KEY_A, 100, 3, 2000}, HistoryKey{KEY_F, 10, 0, 200},
              HistoryKey{KEY_J, 30, 1, 600}};
    std::vector<KeyFigures> figures = weakness_figures({r}, stats);
    struct Want {
        int key;
        std::uint32_t strokes, errors, hundredths;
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
        EXPECT_EQ(figures[w.key].strokes, w.strokes);
        EXPECT_EQ(figures[w.key].errors, w.errors);
        EXPECT_EQ(figures[w.key].hundredths, w.hundredths);
    }
    EXPECT_EQ(weakness_figures({r}, nullptr)[KEY_F].strokes, 10u) << "no profile: the history's";
}

} // namespace
