// Weak-key drills. The words come from the word list, and only those typed with taught keys
// alone are used. A key is carried by the words in one of a few ways: a letter by the words
// that hold it, the space bar by the blanks between words, Shift by capitalised words, and a
// punctuation mark by its place in ordinary English (after a word, between two, around one).
// Keys no word carries (digits, brackets, Tab, Backspace, Enter) are never chosen.
//
// A line is filled word by word, the chosen keys taking turns, each line starting with another
// key; for each turn a few words that carry the key are drawn and the one holding most of the
// chosen letters is kept, so the weak keys come thick. A word drawn before loses to one that
// was not, and the word just drawn to any other, so that the few words of the first lessons
// still take turns. The draws come from a small generator of our own, so a seed gives
// the same drill on every machine.
// Layer: coach. Uses coach/weakness.h, coach/taught_keys.h, coach/word_list.h,
// coach/history.h, student/record.h, keyboard/keys.h.
#include "coach/weak_drill.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "keyboard/keys.h"

namespace {

constexpr int WEAK_DRAWS = 6;       // words drawn for a turn; the one with most weak letters wins
constexpr int WEAK_LINE_MISSES = 4; // tokens that did not fit before a line is taken as full
constexpr int WEAK_LETTERS = 26;

// Where a mark goes: after a word, between two words, or around one.
enum class MarkPlace { AFTER, BETWEEN, AROUND };

// A punctuation mark as words carry it; AROUND marks have an opening and a closing character.
struct WeakMark {
    const char* chars; // every character the mark needs
    MarkPlace place;
};

// Columns: characters, place. The first row a key's characters appear in carries the key.
constexpr WeakMark WEAK_MARKS[] = {
    {",",    MarkPlace::AFTER  },
    {".",    MarkPlace::AFTER  },
    {";",    MarkPlace::AFTER  },
    {":",    MarkPlace::AFTER  },
    {"?",    MarkPlace::AFTER  },
    {"!",    MarkPlace::AFTER  },
    {"-",    MarkPlace::BETWEEN},
    {"/",    MarkPlace::BETWEEN},
    {"''",   MarkPlace::AROUND },
    {"\"\"", MarkPlace::AROUND },
    {"()",   MarkPlace::AROUND },
};

// A generator of our own (splitmix64): the same seed, the same drill, wherever it runs.
struct WeakRandom {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
};

// The words made of taught keys, and which of them hold each letter or may be capitalised.
struct WeakPool {
    const WordList* list = nullptr;
    std::vector<int> usable;
    std::array<std::vector<int>, WEAK_LETTERS> holding;
    std::vector<int> capital; // usable words whose capital first letter is taught as well
};

// How one chosen key is carried: the letter, or the mark.
struct WeakCarrier {
    WeakCarry how = WeakCarry::NONE;
    char letter = 0;
    const WeakMark* mark = nullptr;
};

// Where a drill is being made.
struct WeakMaker {
    const WeakPool* pool;
    WeakRandom random;
    std::vector<WeakCarrier> carriers;
    std::array<bool, WEAK_LETTERS> weak_letters{};
    std::vector<int> uses; // times each word of the list was drawn
    int last = -1;         // the word drawn last
};

bool weak_is_letter(std::uint8_t c)
{
    return c >= 'a' && c <= 'z';
}

char weak_upper(char c)
{
    return static_cast<char>(c - 'a' + 'A');
}

WeakPool weak_pool(const TaughtKeys& taught, const WordList& words)
{
    WeakPool pool;
    pool.list = &words;
    for (std::size_t i = 0; i < words.words.size(); ++i) {
        const std::string& w = words.words[i];
        bool typed = !w.empty();
        for (char c : w)
            typed = typed && weak_is_letter(static_cast<std::uint8_t>(c)) &&
                    taught.chars.test(static_cast<std::uint8_t>(c));
        if (!typed)
            continue;
        int index = static_cast<int>(i);
        pool.usable.push_back(index);
        std::array<bool, WEAK_LETTERS> seen{};
        for (char c : w)
            if (!seen[c - 'a']) {
                seen[c - 'a'] = true;
                pool.holding[c - 'a'].push_back(index);
            }
        if (taught.chars.test(static_cast<std::uint8_t>(weak_upper(w[0]))))
            pool.capital.push_back(index);
    }
    return pool;
}

bool weak_mark_taught(const WeakMark& mark, const TaughtKeys& taught)
{
    for (const char* c = mark.chars; *c != '\0'; ++c)
        if (!taught.chars.test(static_cast<std::uint8_t>(*c)))
            return false;
    return true;
}

// The first mark row holding a character the key types, when all its characters are taught.
const WeakMark* weak_mark_of(const KeyEntry& key, const TaughtKeys& taught)
{
    for (const WeakMark& mark : WEAK_MARKS) {
        bool typed = std::strchr(mark.chars, key.unshifted) != nullptr ||
                     std::strchr(mark.chars, key.shifted) != nullptr;
        if (typed && key.unshifted != 0 && weak_mark_taught(mark, taught))
            return &mark;
    }
    return nullptr;
}

WeakCarrier weak_carrier(int key, const TaughtKeys& taught, const WeakPool& pool)
{
    WeakCarrier carrier;
    if (key < 0 || key >= MAIN_KEY_COUNT - 1 || !taught.keys.test(static_cast<std::size_t>(key)) ||
        pool.usable.empty())
        return carrier;
    const KeyEntry& entry = g_main_keys[key];
    if (weak_is_letter(entry.unshifted)) {
        if (!pool.holding[entry.unshifted - 'a'].empty())
            carrier = {WeakCarry::LETTER, static_cast<char>(entry.unshifted), nullptr};
    } else if (entry.kind == KIND_SPACE) {
        carrier.how = WeakCarry::SPACE;
    } else if (entry.kind == KIND_SHIFT) {
        if (!pool.capital.empty())
            carrier.how = WeakCarry::SHIFT;
    } else if (const WeakMark* mark = weak_mark_of(entry, taught); mark != nullptr) {
        carrier = {WeakCarry::MARK, 0, mark};
    }
    return carrier;
}

std::uint32_t weak_strokes(const std::vector<KeyFigures>& figures, int key)
{
    return key >= 0 && static_cast<std::size_t>(key) < figures.size() ? figures[key].strokes : 0;
}

// A home key's place in the home row, or the row's length for any other key.
int weak_home_place(int key)
{
    const char* found = std::strchr(TAUGHT_HOME_ROW, g_main_keys[key].unshifted);
    int length = static_cast<int>(std::strlen(TAUGHT_HOME_ROW));
    return found != nullptr && g_main_keys[key].unshifted != 0
               ? static_cast<int>(found - TAUGHT_HOME_ROW)
               : length;
}

std::vector<int> weak_choose(const std::vector<KeyFigures>& figures, const TaughtKeys& taught,
                             const WeakPool& pool)
{
    std::vector<int> chosen;
    auto carried = [&](int key) {
        return weak_carrier(key, taught, pool).how != WeakCarry::NONE &&
               std::find(chosen.begin(), chosen.end(), key) == chosen.end();
    };
    for (const WeakKey& w : weakness_rank(figures))
        if (static_cast<int>(chosen.size()) < WEAK_DRILL_KEYS && carried(w.figures.key))
            chosen.push_back(w.figures.key);
    // Too few keys ranked: the least practised of the rest, home keys first.
    std::vector<int> rest;
    for (int key = 0; key < MAIN_KEY_COUNT - 1; ++key)
        if (carried(key))
            rest.push_back(key);
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
        std::uint32_t sa = weak_strokes(figures, a);
        std::uint32_t sb = weak_strokes(figures, b);
        return sa != sb ? sa < sb : weak_home_place(a) < weak_home_place(b);
    });
    for (int key : rest)
        if (static_cast<int>(chosen.size()) < WEAK_DRILL_KEYS)
            chosen.push_back(key);
    return chosen;
}

// How many of the chosen letters a word holds, each counted once.
int weak_letter_count(const WeakMaker& m, const std::string& word)
{
    std::array<bool, WEAK_LETTERS> seen{};
    int count = 0;
    for (char c : word) {
        int i = c - 'a';
        if (m.weak_letters[i] && !seen[i]) {
            seen[i] = true;
            ++count;
        }
    }
    return count;
}

// A few draws from the candidates: an unused word with the most chosen letters wins; when every
// draw was used before, the one used least, and the word just drawn only when nothing else came.
const std::string& weak_draw(WeakMaker& m, const std::vector<int>& candidates)
{
    const std::vector<std::string>& words = m.pool->list->words;
    int best = -1;
    int best_score = 0;
    for (int d = 0; d < WEAK_DRAWS; ++d) {
        int index = candidates[m.random.below(candidates.size())];
        int uses = m.uses[index];
        int score = index == m.last ? -WEAK_DRAWS * WEAK_LETTERS
                    : uses > 0      ? -uses
                                    : 1 + weak_letter_count(m, words[index]);
        if (best < 0 || score > best_score) {
            best = index;
            best_score = score;
        }
    }
    ++m.uses[best];
    m.last = best;
    return words[best];
}

// One token carrying the carrier's key: a word, with a capital or a mark as the key asks.
std::string weak_token(WeakMaker& m, const WeakCarrier& carrier)
{
    const WeakPool& pool = *m.pool;
    switch (carrier.how) {
    case WeakCarry::LETTER:
        return weak_draw(m, pool.holding[carrier.letter - 'a']);
    case WeakCarry::SHIFT: {
        std::string word = weak_draw(m, pool.capital);
        word[0] = weak_upper(word[0]);
        return word;
    }
    case WeakCarry::MARK: {
        const WeakMark& mark = *carrier.mark;
        std::string word = weak_draw(m, pool.usable);
        if (mark.place == MarkPlace::AFTER)
            return word + mark.chars[0];
        if (mark.place == MarkPlace::BETWEEN)
            return word + mark.chars[0] + weak_draw(m, pool.usable);
        return mark.chars[0] + word + mark.chars[1];
    }
    case WeakCarry::SPACE:
    case WeakCarry::NONE:
        break;
    }
    return weak_draw(m, pool.usable);
}

// One line: tokens for the keys in turn from first, until no more fit.
std::string weak_line(WeakMaker& m, std::size_t first)
{
    std::string line;
    std::size_t turn = first;
    for (int misses = 0; misses < WEAK_LINE_MISSES;) {
        std::string token = weak_token(m, m.carriers[turn % m.carriers.size()]);
        std::size_t length = line.size() + (line.empty() ? 0 : 1) + token.size();
        if (length > WEAK_DRILL_WIDTH) {
            ++misses;
            continue;
        }
        if (!line.empty())
            line += ' ';
        line += token;
        ++turn;
    }
    return line;
}

std::vector<std::string> weak_lines(const std::vector<int>& keys, const TaughtKeys& taught,
                                    const WeakPool& pool, std::uint64_t seed)
{
    WeakMaker m{&pool, WeakRandom{seed}, {}, {}, std::vector<int>(pool.list->words.size())};
    for (int key : keys) {
        WeakCarrier carrier = weak_carrier(key, taught, pool);
        if (carrier.how == WeakCarry::NONE)
            continue;
        m.carriers.push_back(carrier);
        if (carrier.how == WeakCarry::LETTER)
            m.weak_letters[carrier.letter - 'a'] = true;
    }
    std::vector<std::string> lines;
    if (m.carriers.empty())
        return lines; // no word of the list is made of the taught keys
    std::size_t first = m.random.below(m.carriers.size());
    for (int i = 0; i < WEAK_DRILL_LINES; ++i)
        lines.push_back(weak_line(m, first + static_cast<std::size_t>(i)));
    return lines;
}

} // namespace

WeakCarry weak_drill_carry(int key, const TaughtKeys& taught, const WordList& words)
{
    return weak_carrier(key, taught, weak_pool(taught, words)).how;
}

std::vector<int> weak_drill_choose(const std::vector<KeyFigures>& figures,
                                   const TaughtKeys& taught, const WordList& words)
{
    return weak_choose(figures, taught, weak_pool(taught, words));
}

std::vector<std::string> weak_drill_lines(const std::vector<int>& keys, const TaughtKeys& taught,
                                          const WordList& words, std::uint64_t seed)
{
    return weak_lines(keys, taught, weak_pool(taught, words), seed);
}

WeakDrill weak_drill_build(const std::vector<KeyFigures>& figures, const TaughtKeys& taught,
                           const WordList& words, std::uint64_t seed)
{
    WeakPool pool = weak_pool(taught, words);
    WeakDrill drill;
    drill.keys = weak_choose(figures, taught, pool);
    drill.lines = weak_lines(drill.keys, taught, pool, seed);
    return drill;
}
