// Weak keys. The median is taken over the ranked keys only: a key attempted twice says too
// little about the student to move the measure every other key is held against.
#include "coach/weakness.h"

#include <algorithm>
#include <functional>

#include "keyboard/keys.h"
#include "student/record.h"

namespace {

constexpr int KEYPAD_KEY_BASE = 64; // history key numbers from here on are keypad keys

// Returns the entry for a key, growing the table to reach it. Entries added only to fill the gap
// keep key 0 and zero attempts. The pointer holds only until the next growth, since a resize may
// move the table.
KeyFigures* weakness_slot(std::vector<KeyFigures>* totals, int key)
{
    // The range is checked before the resize, so a bad key number in a record can neither index
    // below the table nor grow it past HISTORY_KEY_MAX.
    if (key < 0 || key >= HISTORY_KEY_MAX)
        return nullptr;
    if (totals->size() <= static_cast<std::size_t>(key))
        totals->resize(key + 1);
    KeyFigures& f = (*totals)[key];
    f.key = key;
    return &f;
}

void weakness_add_figure(std::vector<KeyFigures>* totals, const HistoryFigure& h)
{
    KeyFigures* f = weakness_slot(totals, h.key);
    if (f == nullptr || h.attempts == 0)
        return;
    f->attempts += h.attempts;
    // Capped figure by figure, so that hits(), an unsigned subtraction, cannot wrap: 7 misses in 5
    // attempts count as 5.
    f->misses += std::min(h.misses, h.attempts);
    f->timed_hits += h.timed_hits;
    f->hit_hundredths += h.hit_hundredths;
}

// Strokes and errors as the Statistics screen counts them, read as attempts and misses: never
// more misses than strokes, and every stroke's time as a hit's.
void weakness_add_strokes(std::vector<KeyFigures>* totals, int key, std::uint32_t strokes,
                          std::uint32_t errors, std::uint32_t hundredths)
{
    // The sum is widened to 64 bits so that two large counts cannot wrap to 0 and pass for an
    // empty entry. An entry with errors but no strokes still gets its slot.
    KeyFigures* f = key < 0 || strokes + std::uint64_t{errors} == 0 ? nullptr
                                                                     : weakness_slot(totals, key);
    if (f == nullptr)
        return;
    f->attempts += strokes;
    // The cap is on the running total, so the strokes must be added first. With 10 strokes and 2
    // errors held, 5 strokes and 9 errors more give min(11, 15) = 11. Errors above the total are
    // dropped, not carried to a later call.
    f->misses = std::min(f->misses + errors, f->attempts);
    f->timed_hits += strokes;
    f->hit_hundredths += hundredths;
    f->older = true;
}

// Takes a copy to sort: weakness_rank still needs its miss rates in the order of its ranked keys.
// An even count gives the mean of the middle two, so 1, 2, 4, 9 gives 3.
double weakness_median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Days from a fixed day to a date (the proleptic Gregorian calendar), to count a window in.
long weakness_day(const HistoryRecord& r)
{
    // The year is counted from March, which puts a leap day at its end; January and February
    // belong to the year before.
    long y = r.year - (r.month <= 2 ? 1 : 0);
    long era = y / 400;
    long yoe = y - era * 400;
    // Days since 1 March: 22 March gives 0 + 21 = 21, and 20 February, month 11 of this count,
    // gives 337 + 19 = 356.
    long doy = (153 * (r.month + (r.month > 2 ? -3 : 9)) + 2) / 5 + r.day - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

bool weakness_has_figures(const HistoryRecord& r)
{
    return !r.older && !r.figures.empty();
}

// Walks the window weakness_window ranks, newest record first, adding each figure it takes in
// to the totals it returns; visit, when given, sees every figure taken in with its record.
std::vector<KeyFigures> weakness_walk_window(
    const std::vector<HistoryRecord>& records,
    const std::function<void(const HistoryRecord&, const HistoryFigure&)>& visit)
{
    std::vector<KeyFigures> totals;
    long latest = 0;
    bool any = false;
    // The latest day is found by date over all the records with figures, before any is added,
    // because the window is measured back from it.
    for (const HistoryRecord& r : records)
        if (weakness_has_figures(r)) {
            latest = any ? std::max(latest, weakness_day(r)) : weakness_day(r);
            any = true;
        }
    // Newest first, because whether an older figure is taken depends on the attempts already
    // gathered from later ones. This relies on the records being stored oldest first.
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        if (!weakness_has_figures(*r))
            continue;
        // The day exactly WEAKNESS_WINDOW_DAYS back is out: with 22 March 2026 the latest, 20
        // February is 30 days earlier and not recent, while 21 February is.
        bool recent = weakness_day(*r) > latest - WEAKNESS_WINDOW_DAYS;
        for (const HistoryFigure& f : r->figures) {
            // A key not yet in the totals counts as short. A figure is taken whole, so a key at
            // 299 attempts that meets an older figure of 400 ends at 699.
            bool short_of = f.key < 0 || static_cast<std::size_t>(f.key) >= totals.size() ||
                            totals[f.key].attempts < WEAKNESS_WINDOW_ATTEMPTS;
            if (!recent && !short_of)
                continue;
            weakness_add_figure(&totals, f);
            // The same conditions under which weakness_add_figure counts a figure, so visit sees
            // none that the totals refused and may index by its key.
            if (visit && f.key >= 0 && f.key < HISTORY_KEY_MAX && f.attempts > 0)
                visit(*r, f);
        }
    }
    return totals;
}

// Adds count strikes of struck to a key's list, never wrapping.
void weakness_add_confusion(std::vector<KeyConfusion>* list, int struck, std::uint64_t count)
{
    for (KeyConfusion& c : *list)
        if (c.struck == struck) {
            c.count += count; // 32-bit counts from a line each: 64 bits never wrap
            return;
        }
    list->push_back(KeyConfusion{struck, count});
}

} // namespace

void weakness_add_history(const std::vector<HistoryRecord>& records,
                          std::vector<KeyFigures>* totals)
{
    for (const HistoryRecord& r : records)
        for (const HistoryFigure& f : r.figures)
            weakness_add_figure(totals, f);
}

void weakness_add_older(const std::vector<HistoryRecord>& records, std::vector<KeyFigures>* totals)
{
    for (const HistoryRecord& r : records)
        for (const HistoryKey& k : r.keys)
            weakness_add_strokes(totals, k.key, k.strokes, k.errors, k.hundredths);
}

void weakness_add_profile(const std::uint8_t* stats, std::vector<KeyFigures>* totals)
{
    for (int slot = 0; slot < LESSON_SLOTS; ++slot)
        for (int key = 0; key < MAIN_KEY_COUNT - 1; ++key) { // the end entry holds nothing
            KeyRecord k = record_key(stats, slot, key);
            weakness_add_strokes(totals, key, std::uint32_t{k.shifted_strokes} + k.unshifted_strokes,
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
        // The whole entry comes from one source, so misses and times stay matched to the strokes
        // they were counted with. On a tie the history's is kept.
        merged[key] = p.attempts > h.attempts ? p : h;
        merged[key].key = static_cast<int>(key);
        merged[key].older = true;
    }
    return merged;
}

std::vector<KeyFigures> weakness_window(const std::vector<HistoryRecord>& records)
{
    return weakness_walk_window(records, nullptr);
}

std::vector<std::vector<KeyConfusion>> weakness_window_confusions(
    const std::vector<HistoryRecord>& records)
{
    std::vector<std::vector<KeyConfusion>> by_key(HISTORY_KEY_MAX);
    // Sharing the walk with weakness_window ties the confusions to the figures counted: a record's
    // confusions for a key are read only when its figure for that key is taken in.
    weakness_walk_window(records, [&](const HistoryRecord& r, const HistoryFigure& f) {
        for (const HistoryConfusion& c : r.confusions)
            if (c.expected == f.key && c.struck >= 0 && c.struck < HISTORY_KEY_MAX &&
                c.struck != c.expected)
                weakness_add_confusion(&by_key[f.key], c.struck, c.count);
    });
    for (std::vector<KeyConfusion>& list : by_key)
        std::stable_sort(list.begin(), list.end(), [](const KeyConfusion& a, const KeyConfusion& b) {
            return a.count != b.count ? a.count > b.count : a.struck < b.struck;
        });
    return by_key;
}

std::vector<KeyFigures> weakness_figures(const std::vector<HistoryRecord>& records,
                                         const std::vector<KeyFigures>& profile)
{
    // One record with keystroke figures is enough to leave the older ones out for every key.
    if (std::any_of(records.begin(), records.end(), weakness_has_figures))
        return weakness_window(records);
    std::vector<KeyFigures> history;
    weakness_add_older(records, &history);
    return weakness_merge(history, profile);
}

std::vector<KeyFigures> weakness_figures(const std::vector<HistoryRecord>& records,
                                         const std::uint8_t* stats)
{
    std::vector<KeyFigures> profile;
    if (stats != nullptr)
        weakness_add_profile(stats, &profile);
    return weakness_figures(records, profile);
}

bool weakness_older(const std::vector<KeyFigures>& figures)
{
    return std::any_of(figures.begin(), figures.end(),
                       [](const KeyFigures& f) { return f.older && f.attempts > 0; });
}

std::vector<WeakKey> weakness_rank(const std::vector<KeyFigures>& totals)
{
    std::vector<WeakKey> ranked;
    std::vector<double> miss_rates, paces;
    for (const KeyFigures& f : totals) {
        // Older figures charge errors beyond the strokes: only keystroke figures tell a key
        // never hit.
        bool no_hits = !f.older && f.attempts > 0 && f.hits() == 0;
        // A key with no attempts never passes, so the division for the miss rate below cannot be
        // by zero.
        if (f.attempts < WEAKNESS_MIN_ATTEMPTS && !no_hits)
            continue;
        WeakKey w;
        w.figures = f;
        w.no_hits = no_hits;
        ranked.push_back(w);
        // miss_rates keeps one entry for each ranked key, at the same index; paces does not, as it
        // skips keys without a timed hit.
        miss_rates.push_back(static_cast<double>(f.misses) / static_cast<double>(f.attempts));
        if (f.timed_hits > 0)
            paces.push_back(static_cast<double>(f.hit_hundredths) /
                            static_cast<double>(f.timed_hits));
    }
    if (ranked.empty())
        return ranked;
    double median_misses = weakness_median(miss_rates);
    // With a median of 0.02, a key missed at 0.12 scores (0.12 - 0.02) / 0.05 = 2, where dividing
    // by the median itself would give 5.
    double miss_scale = std::max(median_misses, WEAKNESS_ERROR_FLOOR);
    // At least one hundredth, so that the division below holds when no key has a timed hit and the
    // median is 0.
    double median_pace = std::max(weakness_median(paces), 1.0);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const KeyFigures& f = ranked[i].figures;
        ranked[i].error_part = (miss_rates[i] - median_misses) / miss_scale;
        // A key without timed hits keeps a pace part of 0, as if it were at the median.
        if (f.timed_hits > 0)
            ranked[i].pace_part = (static_cast<double>(f.hit_hundredths) /
                                       static_cast<double>(f.timed_hits) -
                                   median_pace) /
                                  median_pace;
        // The parts may be negative and offset each other: a faultless key against a median miss
        // rate of 0.1 has -1, and at 30 hundredths against 20 it has 0.5, in all -0.5.
        ranked[i].score = ranked[i].error_part + ranked[i].pace_part;
    }
    // Sorting comes last, since the loop above matches ranked and miss_rates by index. Being
    // stable, it leaves ties in the order of totals. Among keys never hit, the one with more
    // attempts comes first.
    std::stable_sort(ranked.begin(), ranked.end(), [](const WeakKey& a, const WeakKey& b) {
        if (a.no_hits != b.no_hits)
            return a.no_hits;
        if (a.no_hits)
            return a.figures.attempts > b.figures.attempts;
        return a.score > b.score;
    });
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
    // c is still 0 when no table entry was found; that name is returned at once, without the
    // keypad prefix.
    switch (c) {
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
