// Guided practice's key order. The home row's letters come first, the keys the board frames as
// home keys before the rest of that row, index fingers before middle, ring and little fingers.
// Where the home keys hold fewer than two vowels (one on the PC keyboard, none on the French),
// the language's vowels that most words hold follow them at once, from the rows above and
// below, so that the first lines can be words that are said, as a teacher brings in e early.
// The other letter keys follow by how many words of the list hold them (each word counts once
// for each key it needs), so that the words made of the keys in grow fastest; when the next two
// are within a quarter of each other, the one nearer the fingers' rest comes first, as a teacher
// would have it. Shift, the full stop and the comma come after the twelfth letter at the
// latest, so that capitals and sentences come early; the rest of the letters, then the marks
// the language's words carry in prose (the hyphen, the apostrophe), close the order.
// Layer: coach. Uses keyboard/keys.h, keyboard/keyboards.h, platform/code_page.h.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "coach/guided.h"
#include "keyboard/keyboards.h"
#include "platform/code_page.h"

namespace {

constexpr int ORDER_KEYS = MAIN_KEY_COUNT - 1; // the main table's keys, its end entry left out
constexpr int ORDER_HOME_ROW = 2;              // the row the fingers rest on
constexpr int ORDER_SHIFT_AFTER = 12;          // letters before Shift, the full stop and comma
constexpr int ORDER_START_FEWEST = 4;          // the first lines need this many letters
constexpr double ORDER_CLOSE = 0.75;           // within a quarter: the shorter reach wins
constexpr int ORDER_START_VOWELS = 2;          // vowels the first keys hold at the fewest

// The small vowels of code page 437: a e i o u y, then u-umlaut, e-acute, a-circumflex,
// a-umlaut, a-grave, a-ring, e-circumflex, e-umlaut, e-grave, i-umlaut, i-circumflex, i-grave,
// ae, o-circumflex, o-umlaut, o-grave, u-circumflex, u-grave, y-umlaut, a-, i-, o-, u-acute.
constexpr const char ORDER_VOWELS[] = "aeiouy\x81\x82\x83\x84\x85\x86\x88\x89\x8A\x8B\x8C\x8D"
                                      "\x91\x93\x94\x95\x96\x97\x98\xA0\xA1\xA2\xA3";

// Columns: language, the marks its words carry in prose after the full stop and the comma.
struct OrderMarks {
    const char* language;
    const char* marks;
};

constexpr OrderMarks ORDER_MARKS[] = {
    {"en", "-'"},
    {"fr", "-'"},
    {"de", "-" },
};

// Which finger comes first among the home keys: index, middle, ring, little (0-3 left, 6-9
// right; the thumbs rest on the space bar).
int order_finger_rank(std::uint16_t finger)
{
    return finger <= 3 ? 3 - finger : finger >= 6 ? finger - 6 : 4;
}

bool order_is_letter_key(int key)
{
    return g_main_keys[key].kind != KIND_SHIFT && code_page_is_letter(g_main_keys[key].unshifted);
}

// The column each finger rests on, from the home keys; -1 for a finger without one.
std::array<int, 10> order_rest_columns()
{
    std::array<int, 10> rest;
    rest.fill(-1);
    for (int key = 0; key < ORDER_KEYS; ++key)
        if (g_keyboard.main[key].home && g_main_keys[key].finger < 10)
            rest[g_main_keys[key].finger] = g_main_keys[key].col;
    return rest;
}

// How far a key lies from its finger's rest: rows count double, the bottom row a little more
// (the fingers curl), a column aside once.
int order_reach(int key, const std::array<int, 10>& rest)
{
    const KeyEntry& k = g_main_keys[key];
    int rows = std::abs(k.row - ORDER_HOME_ROW);
    int rest_col = k.finger < 10 ? rest[k.finger] : -1;
    int cols = rest_col < 0 ? 1 : std::abs(k.col - rest_col);
    return 2 * rows + (k.row > ORDER_HOME_ROW ? 1 : 0) + cols;
}

// The main key typing c with Shift or without, -1 for none.
int order_key_of(std::uint8_t c)
{
    if (c == LAYOUT_NO_CHAR)
        return -1;
    for (int key = 0; key < ORDER_KEYS; ++key)
        if (g_main_keys[key].unshifted == c || g_main_keys[key].shifted == c)
            return key;
    return -1;
}

// How many words hold each key.
std::array<int, ORDER_KEYS> order_word_counts(const WordList& words)
{
    std::array<int, 256> key_of{};
    for (int c = 0; c < 256; ++c)
        key_of[c] = order_key_of(static_cast<std::uint8_t>(c));
    std::array<int, ORDER_KEYS> counts{};
    for (const std::string& w : words.words) {
        std::array<bool, ORDER_KEYS> seen{};
        for (char ch : w) {
            int key = key_of[static_cast<std::uint8_t>(ch)];
            if (key >= 0 && !seen[key]) {
                seen[key] = true;
                ++counts[key];
            }
        }
    }
    return counts;
}

// The home row's letters: framed home keys by finger, then the rest of the row from the left.
std::vector<int> order_home_letters()
{
    std::vector<int> framed, rest;
    for (int key = 0; key < ORDER_KEYS; ++key) {
        if (!order_is_letter_key(key) || g_main_keys[key].row != ORDER_HOME_ROW)
            continue;
        (g_keyboard.main[key].home ? framed : rest).push_back(key);
    }
    std::stable_sort(framed.begin(), framed.end(), [](int a, int b) {
        int ra = order_finger_rank(g_main_keys[a].finger);
        int rb = order_finger_rank(g_main_keys[b].finger);
        return ra != rb ? ra < rb : g_main_keys[a].col < g_main_keys[b].col;
    });
    std::stable_sort(rest.begin(), rest.end(),
                     [](int a, int b) { return g_main_keys[a].col < g_main_keys[b].col; });
    framed.insert(framed.end(), rest.begin(), rest.end());
    return framed;
}

// The other letters: the most words first, the shorter reach among close ones.
std::vector<int> order_other_letters(const std::vector<int>& taken, const WordList& words)
{
    std::array<int, ORDER_KEYS> counts = order_word_counts(words);
    std::array<int, 10> rest = order_rest_columns();
    std::vector<int> left;
    for (int key = 0; key < ORDER_KEYS; ++key)
        if (order_is_letter_key(key) && std::find(taken.begin(), taken.end(), key) == taken.end())
            left.push_back(key);
    std::vector<int> out;
    while (!left.empty()) {
        int most = 0;
        for (int key : left)
            most = std::max(most, counts[key]);
        auto best = left.end();
        for (auto it = left.begin(); it != left.end(); ++it) {
            if (counts[*it] < most * ORDER_CLOSE)
                continue;
            if (best == left.end()) {
                best = it;
                continue;
            }
            int ra = order_reach(*it, rest);
            int rb = order_reach(*best, rest);
            if (ra < rb || (ra == rb && counts[*it] > counts[*best]))
                best = it;
        }
        out.push_back(*best);
        left.erase(best);
    }
    return out;
}

// The main key of a mark, when a key of the main table types it and is not in out yet.
void order_add_mark(std::uint8_t mark, std::vector<int>* out)
{
    int key = order_key_of(mark);
    if (key >= 0 && std::find(out->begin(), out->end(), key) == out->end())
        out->push_back(key);
}

const char* order_language_marks()
{
    for (const OrderMarks& m : ORDER_MARKS)
        if (std::strcmp(m.language, keyboard_language()) == 0)
            return m.marks;
    return "";
}

int order_shift_key()
{
    for (int key = 0; key < ORDER_KEYS; ++key)
        if (g_main_keys[key].kind == KIND_SHIFT)
            return key;
    return -1;
}

bool order_is_vowel_key(int key)
{
    return order_is_letter_key(key) && guided_is_vowel(g_main_keys[key].unshifted);
}

int order_framed_vowels(const std::vector<int>& order, std::size_t framed)
{
    return static_cast<int>(
        std::count_if(order.begin(), order.begin() + static_cast<long>(framed), order_is_vowel_key));
}

// The vowels off the home row that the start needs after the home keys: those most words hold.
std::vector<int> order_start_vowels(const std::vector<int>& home, std::size_t framed,
                                    const WordList& words)
{
    int wanted = ORDER_START_VOWELS - order_framed_vowels(home, framed);
    if (wanted <= 0)
        return {};
    std::array<int, ORDER_KEYS> counts = order_word_counts(words);
    std::vector<int> vowels;
    for (int key = 0; key < ORDER_KEYS; ++key)
        if (order_is_vowel_key(key) && g_main_keys[key].row != ORDER_HOME_ROW)
            vowels.push_back(key);
    std::stable_sort(vowels.begin(), vowels.end(),
                     [&](int a, int b) { return counts[a] > counts[b]; });
    if (vowels.size() > static_cast<std::size_t>(wanted))
        vowels.resize(static_cast<std::size_t>(wanted));
    return vowels;
}

std::size_t order_framed_count(const std::vector<int>& order)
{
    std::size_t framed = 0;
    while (framed < order.size() && order[framed] >= 0 && order[framed] < ORDER_KEYS &&
           g_keyboard.main[order[framed]].home && order_is_letter_key(order[framed]))
        ++framed;
    return framed;
}

} // namespace

bool guided_is_vowel(std::uint8_t c)
{
    return c != 0 && std::strchr(ORDER_VOWELS, static_cast<char>(c)) != nullptr;
}

std::vector<int> guided_key_order(const WordList& words)
{
    std::vector<int> home = order_home_letters();
    std::size_t framed = order_framed_count(home);
    std::vector<int> letters(home.begin(), home.begin() + static_cast<long>(framed));
    std::vector<int> vowels = order_start_vowels(home, framed, words);
    letters.insert(letters.end(), vowels.begin(), vowels.end());
    letters.insert(letters.end(), home.begin() + static_cast<long>(framed), home.end());
    std::vector<int> others = order_other_letters(letters, words);
    letters.insert(letters.end(), others.begin(), others.end());
    std::size_t early = std::min<std::size_t>(letters.size(), ORDER_SHIFT_AFTER);
    std::vector<int> out(letters.begin(), letters.begin() + static_cast<long>(early));
    if (int shift = order_shift_key(); shift >= 0)
        out.push_back(shift);
    order_add_mark('.', &out);
    order_add_mark(',', &out);
    out.insert(out.end(), letters.begin() + static_cast<long>(early), letters.end());
    for (const char* m = order_language_marks(); *m != '\0'; ++m)
        order_add_mark(static_cast<std::uint8_t>(*m), &out);
    return out;
}

int guided_start_count(const std::vector<int>& order)
{
    std::size_t framed = order_framed_count(order);
    std::size_t home = framed;
    int wanted = ORDER_START_VOWELS - order_framed_vowels(order, framed);
    for (; wanted > 0 && home < order.size() && order[home] >= 0 && order[home] < ORDER_KEYS &&
           order_is_vowel_key(order[home]) && g_main_keys[order[home]].row != ORDER_HOME_ROW;
         --wanted)
        ++home;
    int count = std::max(static_cast<int>(home), ORDER_START_FEWEST);
    return std::min(count, static_cast<int>(order.size()));
}
