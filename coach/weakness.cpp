// Weak keys. The median is taken over the ranked keys only: a key struck twice says too little
// about the student to move the measure every other key is held against.
#include "coach/weakness.h"

#include <algorithm>

#include "keyboard/keys.h"
#include "student/record.h"

namespace {

// Strokes, errors and time are gathered from the history records and from a profile's statistics
// table into two vectors indexed by key number, then merged into one entry per key. Ranking is a
// separate step on such a vector: it drops the seldom struck keys, takes the medians of the rest
// and sorts by the excess over them. Naming a key looks it up in the current keyboard tables, so
// the same number can give another name after a change of keyboard.
constexpr int KEYPAD_KEY_BASE = 64; // history key numbers from here on are keypad keys

void weakness_add(std::vector<KeyFigures>* totals, int key, std::uint32_t strokes,
                  std::uint32_t errors, std::uint32_t hundredths)
{
    // The range is checked before the resize below, where a negative key would turn into a huge
    // index. A key with errors but no strokes still gets through.
    if (key < 0 || key >= HISTORY_KEY_MAX || strokes + errors == 0)
        return;
    if (totals->size() <= static_cast<std::size_t>(key))
        totals->resize(key + 1);
    KeyFigures& f = (*totals)[key];
    f.key = key;
    f.strokes += strokes;
    f.errors += errors;
    f.hundredths += hundredths;
}

// Takes a copy because weakness_rank still needs its rates in the order of its ranked keys after
// the sort here. The values must not be empty: n / 2 - 1 would wrap around.
double weakness_median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

void weakness_add_history(const std::vector<HistoryRecord>& records,
                          std::vector<KeyFigures>* totals)
{
    for (const HistoryRecord& r : records)
        for (const HistoryKey& k : r.keys)
            weakness_add(totals, k.key, k.strokes, k.errors, k.hundredths);
}

void weakness_add_profile(const std::uint8_t* stats, std::vector<KeyFigures>* totals)
{
    for (int slot = 0; slot < LESSON_SLOTS; ++slot)
        for (int key = 0; key < MAIN_KEY_COUNT - 1; ++key) { // the end entry holds nothing
            KeyRecord k = record_key(stats, slot, key);
            weakness_add(totals, key, std::uint32_t{k.shifted_strokes} + k.unshifted_strokes,
                         k.errors, k.shifted_time + k.unshifted_time);
        }
}

std::vector<KeyFigures> weakness_merge(const std::vector<KeyFigures>& history,
                                       const std::vector<KeyFigures>& profile)
{
    std::vector<KeyFigures> merged(std::max(history.size(), profile.size()));
    for (std::size_t key = 0; key < merged.size(); ++key) {
        KeyFigures h = key < history.size() ? history[key] : KeyFigures{};
        KeyFigures p = key < profile.size() ? profile[key] : KeyFigures{};
        // The figures are taken whole, so errors and time stay those of the strokes they came
        // with. Equal counts go to the history.
        merged[key] = p.strokes > h.strokes ? p : h;
        // Gaps left by a resize, and keys past the end of the shorter vector, still carry key 0
        // until this sets it.
        merged[key].key = static_cast<int>(key);
    }
    return merged;
}

std::vector<KeyFigures> weakness_figures(const std::vector<HistoryRecord>& records,
                                         const std::uint8_t* stats)
{
    std::vector<KeyFigures> history;
    weakness_add_history(records, &history);
    std::vector<KeyFigures> profile;
    if (stats != nullptr)
        weakness_add_profile(stats, &profile);
    return weakness_merge(history, profile);
}

std::vector<WeakKey> weakness_rank(const std::vector<KeyFigures>& totals)
{
    std::vector<WeakKey> ranked;
    std::vector<double> error_rates, paces;
    for (const KeyFigures& f : totals) {
        // This also keeps a zero stroke count out of the divisions below.
        if (f.strokes < WEAKNESS_MIN_STROKES)
            continue;
        WeakKey w;
        w.figures = f;
        ranked.push_back(w);
        error_rates.push_back(static_cast<double>(f.errors) / f.strokes);
        paces.push_back(static_cast<double>(f.hundredths) / f.strokes);
    }
    if (ranked.empty())
        return ranked;
    double median_errors = weakness_median(error_rates);
    // With a median of 0 and 4 errors in 10 strokes, the error part is (0.4 - 0) / 0.05 = 8.
    double error_scale = std::max(median_errors, WEAKNESS_ERROR_FLOOR);
    // The floor of 1 keeps the divisor above zero when no time was recorded. At a median of 20, a
    // key at 60 gets (60 - 20) / 20 = 2.
    double median_pace = std::max(weakness_median(paces), 1.0);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        ranked[i].error_part = (error_rates[i] - median_errors) / error_scale;
        ranked[i].pace_part = (paces[i] - median_pace) / median_pace;
        ranked[i].score = ranked[i].error_part + ranked[i].pace_part;
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const WeakKey& a, const WeakKey& b) { return a.score > b.score; });
    return ranked;
}

std::string weakness_key_name(int key)
{
    bool keypad = key >= KEYPAD_KEY_BASE && key < KEYPAD_KEY_BASE + KEYPAD_KEY_COUNT - 1;
    const KeyEntry* entry = nullptr;
    if (key >= 0 && key < MAIN_KEY_COUNT - 1)
        entry = &g_main_keys[key];
    else if (keypad)
        entry = &g_keypad_keys[key - KEYPAD_KEY_BASE];
    // A key that types nothing without Shift (the German dead key right of the sharp s) goes by
    // what it types with it.
    std::uint8_t c = 0;
    if (entry != nullptr)
        c = entry->unshifted != LAYOUT_NO_CHAR ? entry->unshifted : entry->shifted;
    std::string name;
    switch (c) {
    // Returns before the keypad prefix is added, so a keypad key without a character is also just
    // "#n".
    case 0: return "#" + std::to_string(key);
    case ' ': name = "space"; break;
    case '\t': name = "tab"; break;
    case '\n': name = "shift"; break;
    case '\b': name = "backspace"; break;
    case '\r': name = "enter"; break;
    default: name = std::string(1, static_cast<char>(c)); break;
    }
    // The keypad's digits and signs are the main keyboard's too.
    return keypad ? "pad " + name : name;
}
