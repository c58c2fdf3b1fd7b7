// Weak-key drills. The words come from the word list of the keyboard's language, and only
// those typed with taught keys alone are used. A key is carried by the words in one of a few
// ways: a letter by the words that hold it, the space bar by the blanks between words, Shift by
// capitalised words (a word of the list with its capital, as German writes nouns, or one given
// a capital first letter), and a punctuation mark by its place in ordinary prose (after a word,
// between two, around one). Keys no word carries (digits, brackets, Tab, Backspace, Enter) are
// never chosen.
//
// Letters are those of the code page (a to z, the accented letters, ß), and a letter's capital
// is whatever its key types with Shift, so that each keyboard has the capitals it can type:
// the German u-umlaut key's is U-umlaut, the French e-acute key types a digit with Shift and
// gives e-acute no capital. A capital is typed once its key and Shift are taught.
//
// A line is filled word by word, the chosen keys taking turns, each line starting with another
// key; for each turn a few words that carry the key are drawn and the one holding most of the
// chosen letters is kept, so the weak keys come thick. A word drawn before loses to one that
// was not, and the word just drawn to any other, so that the few words of the first lessons
// still take turns. The draws come from a small generator of our own, so a seed gives
// the same drill on every machine.
// Layer: coach. Uses coach/weakness.h, coach/taught_keys.h, coach/word_list.h,
// coach/history.h, student/record.h, keyboard/keys.h, platform/code_page.h.
#include "coach/weak_drill.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>

#include "coach/seeded_random.h"
#include "keyboard/keys.h"
#include "platform/code_page.h"

namespace {

constexpr int WEAK_DRAWS = 6;       // words drawn for a turn; the one with most weak letters wins
constexpr int WEAK_LINE_MISSES = 4; // tokens that did not fit before a line is taken as full
constexpr int WEAK_KEYS = MAIN_KEY_COUNT - 1; // the main table's keys, its end entry left out
constexpr int WEAK_CHARS = 256;
constexpr int WEAK_NO_KEY = -1;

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

using WeakRandom = SeededRandom; // the same seed, the same drill

// The words made of taught keys, which of them hold each letter key or may be capitalised, and
// what the key table says of every character.
struct WeakPool {
    const WordList* list = nullptr;
    std::array<int, WEAK_CHARS> key_of{};           // the main key typing a character, or -1
    std::array<std::uint8_t, WEAK_CHARS> capital{}; // a letter's capital on its key, or 0
    std::bitset<WEAK_CHARS> typed;                  // the characters the taught keys type
    std::vector<int> usable;
    std::array<std::vector<int>, WEAK_KEYS> holding; // usable words typed with each letter key
    std::vector<int> capitals; // usable words with a capital first letter, or that can take one
};

// How one chosen key is carried: the letter key, or the mark.
struct WeakCarrier {
    WeakCarry how = WeakCarry::NONE;
    int key = WEAK_NO_KEY;
    const WeakMark* mark = nullptr;
};

// Where a drill is being made.
struct WeakMaker {
    const WeakPool* pool;
    WeakRandom random;
    std::vector<WeakCarrier> carriers;
    std::array<bool, WEAK_KEYS> weak_letters{}; // the chosen letter keys
    std::vector<int> uses;                      // times each word of the list was drawn
    int last = -1;                              // the word drawn last
};

bool weak_is_letter(std::uint8_t c)
{
    return code_page_is_letter(c);
}

// The capital of a letter on the current keyboard: what the letter's key types with Shift, when
// that is another letter; 0 when the key has none (the German sharp s, the French e-acute).
std::uint8_t weak_upper(std::uint8_t c)
{
    if (!weak_is_letter(c))
        return 0;
    for (int i = 0; i < WEAK_KEYS; ++i) {
        const KeyEntry& key = g_main_keys[i];
        if (key.unshifted == c)
            return key.shifted != c && weak_is_letter(key.shifted) ? key.shifted : 0;
    }
    return 0;
}

// A character is typed with the taught keys when the course has had the student type it, and
// a capital letter as well once its key and Shift are taught.
bool weak_typed(const TaughtKeys& taught, const WeakPool& pool, std::uint8_t c)
{
    if (taught.chars.test(c))
        return true;
    int key = pool.key_of[c];
    return key != WEAK_NO_KEY && weak_is_letter(c) && g_main_keys[key].shifted == c &&
           weak_is_letter(g_main_keys[key].unshifted) &&
           taught.keys.test(static_cast<std::size_t>(key)) &&
           taught.keys.test(static_cast<std::size_t>(taught_shift_key()));
}

// What the key table says of every character: its key, its capital, and whether it is typed.
void weak_pool_chars(const TaughtKeys& taught, WeakPool* pool)
{
    pool->key_of.fill(WEAK_NO_KEY);
    for (int c = WEAK_CHARS - 1; c > 0; --c) {
        auto ch = static_cast<std::uint8_t>(c);
        // The first key of the table that types it, as find_key would find it.
        for (int i = WEAK_KEYS - 1; i >= 0; --i)
            if (g_main_keys[i].unshifted == ch || g_main_keys[i].shifted == ch)
                pool->key_of[c] = i;
        pool->capital[c] = weak_upper(ch);
    }
    for (int c = 1; c < WEAK_CHARS; ++c)
        if (find_key(static_cast<std::uint8_t>(c)) != nullptr &&
            weak_typed(taught, *pool, static_cast<std::uint8_t>(c)))
            pool->typed.set(static_cast<std::size_t>(c));
}

// A word of letters that the taught keys type: lower case, or with a capital first letter.
bool weak_word_typed(const std::string& w, const WeakPool& pool)
{
    if (w.empty())
        return false;
    for (char c : w) {
        auto ch = static_cast<std::uint8_t>(c);
        if (!weak_is_letter(ch) || !pool.typed.test(ch) || pool.key_of[ch] == WEAK_NO_KEY)
            return false;
    }
    return true;
}

// A word's first letter is a capital: it is typed with Shift.
bool weak_starts_capital(const std::string& w, const WeakPool& pool)
{
    auto first = static_cast<std::uint8_t>(w[0]);
    return g_main_keys[pool.key_of[first]].shifted == first &&
           g_main_keys[pool.key_of[first]].unshifted != first;
}

WeakPool weak_pool(const TaughtKeys& taught, const WordList& words)
{
    WeakPool pool;
    pool.list = &words;
    weak_pool_chars(taught, &pool);
    for (std::size_t i = 0; i < words.words.size(); ++i) {
        const std::string& w = words.words[i];
        if (!weak_word_typed(w, pool))
            continue;
        int index = static_cast<int>(i);
        pool.usable.push_back(index);
        std::array<bool, WEAK_KEYS> seen{};
        for (char c : w) {
            int key = pool.key_of[static_cast<std::uint8_t>(c)];
            if (!seen[key]) {
                seen[key] = true;
                pool.holding[key].push_back(index);
            }
        }
        std::uint8_t capital = pool.capital[static_cast<std::uint8_t>(w[0])];
        if (weak_starts_capital(w, pool) || (capital != 0 && pool.typed.test(capital)))
            pool.capitals.push_back(index);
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

// A character of the mark; never the nothing (0) a key types where it types nothing.
bool weak_mark_has(const WeakMark& mark, std::uint8_t c)
{
    return c != LAYOUT_NO_CHAR && std::strchr(mark.chars, c) != nullptr;
}

// The first mark row holding a character the key types, when all its characters are taught.
const WeakMark* weak_mark_of(const KeyEntry& key, const TaughtKeys& taught)
{
    for (const WeakMark& mark : WEAK_MARKS) {
        bool typed = weak_mark_has(mark, key.unshifted) || weak_mark_has(mark, key.shifted);
        if (typed && weak_mark_taught(mark, taught))
            return &mark;
    }
    return nullptr;
}

WeakCarrier weak_carrier(int key, const TaughtKeys& taught, const WeakPool& pool)
{
    WeakCarrier carrier;
    if (key < 0 || key >= WEAK_KEYS || !taught.keys.test(static_cast<std::size_t>(key)) ||
        pool.usable.empty())
        return carrier;
    const KeyEntry& entry = g_main_keys[key];
    if (weak_is_letter(entry.unshifted)) {
        if (!pool.holding[key].empty())
            carrier = {WeakCarry::LETTER, key, nullptr};
    } else if (entry.kind == KIND_SPACE) {
        carrier.how = WeakCarry::SPACE;
    } else if (entry.kind == KIND_SHIFT) {
        if (!pool.capitals.empty())
            carrier.how = WeakCarry::SHIFT;
    } else if (const WeakMark* mark = weak_mark_of(entry, taught); mark != nullptr) {
        carrier = {WeakCarry::MARK, WEAK_NO_KEY, mark};
    }
    return carrier;
}

std::uint64_t weak_attempts(const std::vector<KeyFigures>& figures, int key)
{
    return key >= 0 && static_cast<std::size_t>(key) < figures.size() ? figures[key].attempts : 0;
}

// The order keys are offered in when their attempts tie: the home keys from left to right
// (their columns), then the space bar, then every other key.
int weak_home_place(int key)
{
    constexpr int SPACE_PLACE = 100; // after every column of the home row
    if (g_keyboard.main[key].home)
        return g_main_keys[key].col;
    return g_main_keys[key].kind == KIND_SPACE ? SPACE_PLACE : SPACE_PLACE + 1;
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
    for (int key = 0; key < WEAK_KEYS; ++key)
        if (carried(key))
            rest.push_back(key);
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
        std::uint64_t sa = weak_attempts(figures, a);
        std::uint64_t sb = weak_attempts(figures, b);
        return sa != sb ? sa < sb : weak_home_place(a) < weak_home_place(b);
    });
    for (int key : rest)
        if (static_cast<int>(chosen.size()) < WEAK_DRILL_KEYS)
            chosen.push_back(key);
    return chosen;
}

// How many of the chosen letter keys a word is typed with, each counted once.
int weak_letter_count(const WeakMaker& m, const std::string& word)
{
    std::array<bool, WEAK_KEYS> seen{};
    int count = 0;
    for (char c : word) {
        int key = m.pool->key_of[static_cast<std::uint8_t>(c)];
        if (m.weak_letters[key] && !seen[key]) {
            seen[key] = true;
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
        int score = index == m.last ? -WEAK_DRAWS * WEAK_KEYS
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
        return weak_draw(m, pool.holding[carrier.key]);
    case WeakCarry::SHIFT: {
        std::string word = weak_draw(m, pool.capitals);
        if (!weak_starts_capital(word, pool))
            word[0] = static_cast<char>(pool.capital[static_cast<std::uint8_t>(word[0])]);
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
            m.weak_letters[carrier.key] = true;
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
