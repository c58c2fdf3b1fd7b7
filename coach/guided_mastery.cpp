// Guided practice's mastery: each line typed leaves a sample of every key it had the student
// attempt, newest first, and a key is judged over its newest samples that hold enough attempts.
// Speed alone never makes a key learned (fast mashing has poor accuracy), and a key once learned
// stays learned whatever its later lines say, so keys never come and go. Shift's sample is
// the line's characters typed with it (a capital counts for its letter's key as well).
// Layer: coach. Uses lessons/keystroke_figures.h, keyboard/keys.h.
#include <algorithm>

#include "coach/guided.h"

namespace {

constexpr int MASTERY_KEYS = MAIN_KEY_COUNT - 1;

bool mastery_is_shift(int key)
{
    return key >= 0 && key < MASTERY_KEYS && g_main_keys[key].kind == KIND_SHIFT;
}

// The figures of a line for one key: its own, or for Shift those of the characters typed with it.
GuidedSample mastery_sample_of(int key, const KeystrokeFigures& figures)
{
    GuidedSample s;
    auto add = [&s](const KeystrokeKey& k) {
        s.attempts += k.attempts;
        s.misses += k.misses;
        s.timed_hits += k.timed_hits;
        s.hit_hundredths += k.hit_hundredths;
    };
    if (mastery_is_shift(key))
        add(figures.shifted);
    else if (key >= 0 && key < KEYSTROKE_KEY_MAX)
        add(figures.keys[key]);
    return s;
}

void mastery_push(GuidedKey* key, const GuidedSample& sample)
{
    int kept = std::min(key->sample_count, GUIDED_SAMPLES - 1);
    for (int i = kept; i > 0; --i)
        key->samples[i] = key->samples[i - 1];
    key->samples[0] = sample;
    key->sample_count = kept + 1;
}

bool mastery_has(const GuidedState& state, int key)
{
    return std::any_of(state.keys.begin(), state.keys.end(),
                       [key](const GuidedKey& k) { return k.key == key; });
}

// Weaker first: the lower percent, then the lower accuracy, then the lower speed.
bool mastery_weaker(const GuidedProgress& a, const GuidedProgress& b)
{
    if (a.percent != b.percent)
        return a.percent < b.percent;
    if (a.accuracy_tenths != b.accuracy_tenths)
        return a.accuracy_tenths < b.accuracy_tenths;
    return a.wpm_tenths < b.wpm_tenths;
}

// The focus: the first key of the order in and not learned; once every key is in, the weakest
// and the second weakest.
void mastery_choose_focus(GuidedState* state, const std::vector<int>& order,
                          const GuidedTargets& targets)
{
    state->focus = -1;
    state->second = -1;
    bool all_in = true;
    for (int key : order) {
        auto it = std::find_if(state->keys.begin(), state->keys.end(),
                               [key](const GuidedKey& k) { return k.key == key; });
        if (it == state->keys.end())
            all_in = false;
        else if (!it->learned && state->focus < 0)
            state->focus = key;
    }
    if (!all_in && state->focus >= 0)
        return;
    if (!all_in && state->focus < 0) {
        // Every key in is learned and the next waits (a state read back): the newest key in.
        if (!state->keys.empty())
            state->focus = state->keys.back().key;
        return;
    }
    std::vector<std::pair<GuidedProgress, int>> ranked;
    for (const GuidedKey& k : state->keys)
        ranked.emplace_back(guided_progress(k, targets), k.key);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return mastery_weaker(a.first, b.first); });
    state->focus = ranked.empty() ? -1 : ranked[0].second;
    state->second = ranked.size() < 2 ? -1 : ranked[1].second;
}

} // namespace

GuidedKey guided_key_of(int key)
{
    GuidedKey k;
    k.key = key;
    return k;
}

GuidedProgress guided_progress(const GuidedKey& key, const GuidedTargets& targets)
{
    GuidedProgress p;
    std::uint64_t misses = 0, timed = 0, hundredths = 0, attempts = 0;
    for (int i = 0; i < key.sample_count && i < GUIDED_SAMPLES; ++i) {
        if (attempts >= static_cast<std::uint64_t>(GUIDED_RECENT_FEWEST))
            break;
        const GuidedSample& s = key.samples[i];
        attempts += s.attempts;
        misses += std::min(s.misses, s.attempts);
        timed += s.timed_hits;
        hundredths += s.hit_hundredths;
    }
    p.attempts = static_cast<std::uint32_t>(std::min<std::uint64_t>(attempts, UINT32_MAX));
    if (timed > 0)
        // wpm = 1200 / hundredths a hit (five characters a word); at least a hundredth in all
        p.wpm_tenths = static_cast<int>(
            std::min<std::uint64_t>(12000 * timed / std::max<std::uint64_t>(hundredths, 1), 99999));
    if (attempts > 0)
        p.accuracy_tenths = static_cast<int>(1000 * (attempts - misses) / attempts);
    p.enough = attempts >= static_cast<std::uint64_t>(GUIDED_RECENT_FEWEST);
    p.speed_met = timed > 0 && p.wpm_tenths >= 10 * targets.wpm;
    p.accuracy_met = attempts > 0 && p.accuracy_tenths >= 10 * targets.accuracy;
    int speed = targets.wpm <= 0 ? 100 : std::min(100, p.wpm_tenths * 10 / targets.wpm);
    int accuracy =
        targets.accuracy <= 0 ? 100 : std::min(100, p.accuracy_tenths * 10 / targets.accuracy);
    p.percent = std::min(speed, accuracy);
    if (!p.enough)
        p.percent = std::min(p.percent, static_cast<int>(attempts * 100 / GUIDED_RECENT_FEWEST));
    if (!(p.enough && p.speed_met && p.accuracy_met))
        p.percent = std::min(p.percent, 99); // 100 only for a key that is learned by its figures
    return p;
}

GuidedState guided_begin(const std::vector<int>& order)
{
    GuidedState state;
    state.order_size = static_cast<int>(order.size());
    int start = guided_start_count(order);
    for (int i = 0; i < start; ++i)
        state.keys.push_back(guided_key_of(order[i]));
    state.focus = state.keys.empty() ? -1 : state.keys.front().key;
    return state;
}

GuidedNews guided_take_line(GuidedState* state, const std::vector<int>& order,
                            const KeystrokeFigures& figures, const GuidedTargets& targets)
{
    GuidedNews news;
    ++state->lines;
    state->order_size = static_cast<int>(order.size());
    bool all_learned = true;
    for (GuidedKey& k : state->keys) {
        GuidedSample s = mastery_sample_of(k.key, figures);
        if (s.attempts > 0)
            mastery_push(&k, s);
        if (!k.learned) {
            GuidedProgress p = guided_progress(k, targets);
            k.learned = p.enough && p.speed_met && p.accuracy_met;
            if (k.learned)
                news.learned.push_back(k.key);
        }
        all_learned = all_learned && k.learned;
    }
    if (all_learned) {
        for (int key : order) {
            if (!mastery_has(*state, key)) {
                state->keys.push_back(guided_key_of(key));
                news.unlocked = key;
                break;
            }
        }
    }
    mastery_choose_focus(state, order, targets);
    return news;
}
