// Tests of guided practice's mastery: a key is learned on speed and accuracy together over
// enough recent attempts, stays learned, the next key comes only once every key in is learned,
// and the focus stays on the newest key until then; once every key is in, the weakest leads.
#include "coach/guided.h"

#include <gtest/gtest.h>
#include <vector>

#include "keyboard/keys.h"
#include "shell/state.h"

namespace {

// A line's figures for one key: attempts, misses, timed hits, their hundredths.
struct LineFigures {
    std::uint32_t attempts, misses, timed, hundredths;
};

constexpr LineFigures PERFECT = {15, 0, 14, 280}; // 20 hundredths a hit: 60 wpm, no miss
constexpr LineFigures MASHED = {15, 3, 12, 240};  // 60 wpm, 80 % right
constexpr LineFigures SLOW = {15, 0, 14, 1400};   // 12 wpm, no miss

KeystrokeFigures figures_for(const std::vector<int>& keys, const LineFigures& f)
{
    KeystrokeFigures figures{};
    for (int key : keys)
        figures.keys[key] = KeystrokeKey{f.attempts, f.misses, f.timed, f.hundredths};
    return figures;
}

std::vector<int> keys_in(const GuidedState& state)
{
    std::vector<int> keys;
    for (const GuidedKey& k : state.keys)
        keys.push_back(k.key);
    return keys;
}

class GuidedMastery : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        for (const char* c = "qwertyui"; *c != '\0'; ++c)
            order.push_back(static_cast<int>(find_key(static_cast<std::uint8_t>(*c)) - g_main_keys));
    }
    // Eight keys of the top row of the PC keyboard: four to start with (no home key among them).
    std::vector<int> order;
    GuidedTargets targets{35, 97};
};

struct ProgressCase {
    const char* what;
    std::vector<LineFigures> lines; // oldest first
    int wpm_tenths, accuracy_tenths;
    bool learned;
};

const ProgressCase PROGRESS_CASES[] = {
    {"speed met, accuracy not", {MASHED, MASHED}, 600, 800, false},
    {"speed and accuracy met", {PERFECT, PERFECT}, 600, 1000, true},
    {"too few attempts", {PERFECT}, 600, 1000, false},
    {"accurate but slow", {SLOW, SLOW}, 120, 1000, false},
    {"just at both targets", {{100, 3, 35, 1200}}, 350, 970, true},
    {"just under the accuracy", {{1000, 31, 900, 1000}}, 10800, 969, false},
    {"old misses beyond the recent attempts", {MASHED, MASHED, PERFECT, PERFECT}, 600, 1000,
     true},
    {"a recent line of misses counts", {PERFECT, MASHED}, 600, 900, false},
};

TEST_F(GuidedMastery, AKeyIsLearnedOnSpeedAndAccuracyOverEnoughRecentAttempts)
{
    for (const ProgressCase& c : PROGRESS_CASES) {
        SCOPED_TRACE(c.what);
        GuidedState state = guided_begin(order);
        int key = state.focus;
        for (const LineFigures& line : c.lines)
            guided_take_line(&state, order, figures_for({key}, line), targets);
        const GuidedKey& k = state.keys[0];
        ASSERT_EQ(k.key, key);
        GuidedProgress p = guided_progress(k, targets);
        EXPECT_EQ(p.wpm_tenths, c.wpm_tenths);
        EXPECT_EQ(p.accuracy_tenths, c.accuracy_tenths);
        EXPECT_EQ(k.learned, c.learned);
        EXPECT_EQ(p.percent == 100, c.learned);
        EXPECT_EQ(k.sample_count, static_cast<int>(c.lines.size()));
    }
}

TEST_F(GuidedMastery, SamplesAreKeptNewestFirstUpToTheirNumber)
{
    GuidedState state = guided_begin(order);
    int key = state.focus;
    for (std::uint32_t i = 1; i <= GUIDED_SAMPLES + 3; ++i)
        guided_take_line(&state, order, figures_for({key}, {i, 0, 0, 0}), targets);
    const GuidedKey& k = state.keys[0];
    ASSERT_EQ(k.sample_count, GUIDED_SAMPLES);
    EXPECT_EQ(k.samples[0].attempts, GUIDED_SAMPLES + 3u);
    EXPECT_EQ(k.samples[GUIDED_SAMPLES - 1].attempts, 4u);
    EXPECT_EQ(state.lines, GUIDED_SAMPLES + 3u);
    // A line that did not have the key typed leaves its samples as they were.
    guided_take_line(&state, order, KeystrokeFigures{}, targets);
    EXPECT_EQ(state.keys[0].samples[0].attempts, GUIDED_SAMPLES + 3u);
}

TEST_F(GuidedMastery, ALearnedKeyStaysLearnedWhenItsFiguresFall)
{
    GuidedState state = guided_begin(order);
    std::vector<int> start = keys_in(state);
    GuidedNews news = guided_take_line(&state, order, figures_for({start[0]}, PERFECT), targets);
    news = guided_take_line(&state, order, figures_for({start[0]}, PERFECT), targets);
    ASSERT_EQ(news.learned, std::vector<int>{start[0]});
    for (int i = 0; i < 5; ++i) {
        news = guided_take_line(&state, order, figures_for({start[0]}, MASHED), targets);
        EXPECT_TRUE(news.learned.empty());
    }
    EXPECT_TRUE(state.keys[0].learned);
    EXPECT_LT(guided_progress(state.keys[0], targets).percent, 100);
    EXPECT_EQ(state.focus, start[1]) << "the focus moves on to the next key not learned";
}

TEST_F(GuidedMastery, EveryKeyLearnedLetsInExactlyTheNextKeyOfTheOrder)
{
    GuidedState state = guided_begin(order);
    std::vector<int> start = keys_in(state);
    ASSERT_EQ(start, std::vector<int>(order.begin(), order.begin() + 4));
    EXPECT_EQ(state.focus, order[0]);
    GuidedNews news = guided_take_line(&state, order, figures_for(start, PERFECT), targets);
    EXPECT_EQ(news.unlocked, -1) << "too few attempts yet";
    news = guided_take_line(&state, order, figures_for(start, PERFECT), targets);
    EXPECT_EQ(news.learned, start);
    EXPECT_EQ(news.unlocked, order[4]);
    EXPECT_EQ(state.focus, order[4]);
    EXPECT_EQ(state.second, -1);
    ASSERT_EQ(state.keys.size(), 5u);
    EXPECT_FALSE(state.keys[4].learned);
    // The next line lets in nothing more while the newest key is not learned.
    news = guided_take_line(&state, order, figures_for(start, PERFECT), targets);
    EXPECT_EQ(news.unlocked, -1);
    EXPECT_EQ(state.keys.size(), 5u);
}

TEST_F(GuidedMastery, TheFocusTypedWrongLetsNothingInAndStays)
{
    GuidedState state = guided_begin(order);
    std::vector<int> start = keys_in(state);
    for (int i = 0; i < 20; ++i) {
        KeystrokeFigures figures = figures_for(start, PERFECT);
        figures.keys[start[0]] = KeystrokeKey{15, 15, 0, 0};
        GuidedNews news = guided_take_line(&state, order, figures, targets);
        EXPECT_EQ(news.unlocked, -1);
        EXPECT_EQ(state.focus, start[0]);
    }
    EXPECT_EQ(keys_in(state), start);
    EXPECT_FALSE(state.keys[0].learned);
    for (std::size_t i = 1; i < start.size(); ++i)
        EXPECT_TRUE(state.keys[i].learned);
}

// With every key in, the weakest (the lowest percent, then the lowest accuracy) is the focus and
// the next weakest the second.
TEST_F(GuidedMastery, WithEveryKeyInTheWeakestLeads)
{
    std::vector<int> small(order.begin(), order.begin() + 4);
    GuidedState state = guided_begin(small);
    ASSERT_EQ(state.keys.size(), 4u);
    KeystrokeFigures figures = figures_for(small, PERFECT);
    figures.keys[small[2]] = KeystrokeKey{15, 0, 14, 700};  // 24 wpm: 68 %
    figures.keys[small[1]] = KeystrokeKey{15, 1, 14, 420};  // 40 wpm, 93.3 %: 96 %
    figures.keys[small[3]] = KeystrokeKey{15, 0, 14, 280};
    for (int i = 0; i < 2; ++i)
        guided_take_line(&state, small, figures, targets);
    EXPECT_EQ(state.focus, small[2]);
    EXPECT_EQ(state.second, small[1]);
    // The same percent: the lower accuracy is weaker.
    figures.keys[small[2]] = KeystrokeKey{15, 0, 14, 280};
    figures.keys[small[1]] = KeystrokeKey{15, 0, 14, 280};
    figures.keys[small[0]] = KeystrokeKey{15, 0, 14, 280};
    figures.keys[small[3]] = KeystrokeKey{50, 1, 49, 980}; // 98 %: learned, and the least right
    for (int i = 0; i < 2; ++i)
        guided_take_line(&state, small, figures, targets);
    EXPECT_EQ(state.focus, small[3]);
}

} // namespace

namespace {

// Shift is judged on the characters typed with it, not on the letters' own figures: a line of
// capitals typed well teaches it, and letters typed well with Shift forgotten do not.
TEST_F(GuidedMastery, ShiftIsJudgedOnTheCharactersTypedWithIt)
{
    int shift = -1;
    for (int key = 0; key < MAIN_KEY_COUNT - 1; ++key)
        if (g_main_keys[key].kind == KIND_SHIFT)
            shift = key;
    ASSERT_GE(shift, 0);
    std::vector<int> with_shift = {order[0], order[1], order[2], shift, order[3]};
    GuidedState state = guided_begin(with_shift);
    for (GuidedKey& k : state.keys)
        k.learned = k.key != shift;
    state.focus = shift;
    KeystrokeFigures forgotten = figures_for({order[0], order[1], order[2]}, PERFECT);
    forgotten.shifted = KeystrokeKey{15, 15, 0, 0};
    for (int line = 0; line < 4; ++line)
        guided_take_line(&state, with_shift, forgotten, targets);
    EXPECT_EQ(state.focus, shift) << "Shift forgotten every time is not learned";
    KeystrokeFigures capitals = forgotten;
    capitals.shifted = KeystrokeKey{PERFECT.attempts, 0, PERFECT.timed, PERFECT.hundredths};
    for (int line = 0; line < 4; ++line)
        guided_take_line(&state, with_shift, capitals, targets);
    EXPECT_EQ(state.focus, order[3]) << "Shift learned, the next key let in";
}

} // namespace
