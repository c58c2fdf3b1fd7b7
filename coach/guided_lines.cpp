// Guided practice's lines. A line is words of the keyboard's language typed with the keys let
// in alone, in turns: two words holding the focus and one of any kind (review), or, once every
// key is in, three on the focus and one on the second weakest. A word carries a letter key by
// holding its letter, Shift by a capital first letter, the full stop and the comma by
// following it, the hyphen by joining two words, the apostrophe as the language writes it
// ("cat's", "l'eau"). Besides the focus, words take a capital, and a full stop or a comma
// after them, now and then once their keys are in, a capital after a full stop.
//
// While few real words carry the focus, made-up ones fill in: drawn letter by letter from a
// model of the language (how often each letter follows two others in the list's words),
// among the letters of keys let in only, 3 to 7 letters, each holding the focus and none holding
// a blocked word anywhere. A real word is left out when it is a blocked word or begins with a
// blocked stem. The draws come from a generator of our own: a seed gives the same line on every
// machine.
// Layer: coach. Uses coach/word_list.h, keyboard/keys.h, keyboard/keyboards.h,
// platform/code_page.h, platform/files.h.
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "coach/guided.h"
#include "coach/seeded_random.h"
#include "keyboard/keyboards.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace {

constexpr const char* BLOCKED_FILE = "words-blocked.txt";
constexpr std::size_t BLOCKED_FILE_MAX = 262144;
constexpr int LINE_KEYS = MAIN_KEY_COUNT - 1;
constexpr std::uint64_t WORD_UNTYPED = 1ull << 63; // a character no main key types
constexpr std::uint8_t WORD_NEEDS_SHIFT = 1;       // a capital in it (a German noun)
constexpr std::uint8_t WORD_BLOCKED = 2;
constexpr int LINE_REAL_ENOUGH = 30; // real words on the focus that need no made-up ones
constexpr int LINE_DRAWS = 4;        // draws for a word not used in the line yet
constexpr int LINE_MISSES = 6;       // words that did not fit before the line is full
constexpr int MADE_SHORTEST = 3;
constexpr int MADE_LONGEST = 7;
constexpr int MADE_TRIES = 48;
constexpr int MADE_CONSONANTS_MOST = 2; // in a row in a made-up word
// One in this many words, besides the focus's, takes a capital, a full stop, a comma, a mark.
constexpr int LINE_CAPITAL_EVERY = 6;
constexpr int LINE_STOP_EVERY = 8;
constexpr int LINE_COMMA_EVERY = 8;
constexpr int LINE_MARK_EVERY = 16;

// Columns: language, what a word is followed by to carry the apostrophe, or put before it.
struct LineApostrophe {
    const char* language;
    const char* after;  // "'s": the possessive
    const char* before; // "l'": the elision, before a vowel
};

constexpr LineApostrophe LINE_APOSTROPHES[] = {
    {"en", "'s",    nullptr},
    {"fr", nullptr, "l'"   },
};

using LineRandom = SeededRandom; // the same seed, the same line

// How a key is carried by the words of a line.
enum class Carry { ANY, LETTER, SHIFT, STOP, COMMA, HYPHEN, APOSTROPHE };

// What the keys let in type, and the words they type.
struct LineMaker {
    const GuidedWords* words = nullptr;
    LineRandom random{0};
    std::uint64_t keys_in = 0; // a bit a main key let in
    bool shift_in = false;
    std::uint8_t stop = 0, comma = 0, hyphen = 0, apostrophe = 0; // 0 while not in
    std::vector<int> usable;                                      // words typed with the keys in
    std::vector<int> capitalised;  // of them, those with a capital or that can take one
    std::vector<int> used;         // words of the line so far
    std::vector<std::string> made; // made-up words of the line so far
    bool capital_next = false;     // a full stop went before
    std::vector<std::pair<int, std::vector<int>>> holding; // usable words holding a key
    // What the keyboard says of each character, looked up once a line.
    std::array<int, 256> key_of{};              // the main key typing it, -1 for none
    std::array<bool, 256> shifted_of{};         // ... with Shift
    std::array<std::uint8_t, 256> capital_of{}; // a small letter's capital on its key, or 0
};

// The main key typing c, and whether with Shift; -1 for none.
int line_key_of(std::uint8_t c, bool* shifted)
{
    if (c == LAYOUT_NO_CHAR)
        return -1;
    for (int key = 0; key < LINE_KEYS; ++key) {
        if (g_main_keys[key].unshifted == c) {
            *shifted = false;
            return key;
        }
    }
    for (int key = 0; key < LINE_KEYS; ++key) {
        if (g_main_keys[key].shifted == c) {
            *shifted = true;
            return key;
        }
    }
    return -1;
}

// The capital the key of a small letter types with Shift, 0 when it types none.
std::uint8_t line_capital(std::uint8_t c)
{
    bool shifted = false;
    int key = line_key_of(c, &shifted);
    if (key < 0 || shifted)
        return 0;
    std::uint8_t upper = g_main_keys[key].shifted;
    return upper != c && code_page_is_letter(upper) ? upper : 0;
}

std::string line_lower(std::string_view word)
{
    std::string out(word);
    for (char& c : out)
        c = static_cast<char>(code_page_lower(static_cast<std::uint8_t>(c)));
    return out;
}

// A real word is blocked when it is a blocked word, or begins with a blocked stem.
bool line_real_blocked(const std::string& lower, const std::vector<std::string>& blocked)
{
    for (const std::string& b : blocked) {
        bool stem = !b.empty() && b.back() == '*';
        std::string_view body(b.data(), stem ? b.size() - 1 : b.size());
        if (body.empty())
            continue;
        if (stem ? lower.compare(0, body.size(), body) == 0 : lower == body)
            return true;
    }
    return false;
}

// A made-up word is refused when a blocked word or stem is anywhere in it.
bool line_made_blocked(const std::string& word, const std::vector<std::string>& blocked)
{
    for (const std::string& b : blocked) {
        std::string_view body(b);
        if (!body.empty() && body.back() == '*')
            body.remove_suffix(1);
        if (!body.empty() && word.find(body) != std::string::npos)
            return true;
    }
    return false;
}

// The model's tables: counts of a letter after two (boundary 0), then after one.
std::size_t model_side(const GuidedWords& w)
{
    return static_cast<std::size_t>(w.letters) + 1;
}

std::size_t model_tri(const GuidedWords& w, int a, int b, int c)
{
    std::size_t n = model_side(w);
    return (static_cast<std::size_t>(a) * n + static_cast<std::size_t>(b)) * n +
           static_cast<std::size_t>(c);
}

std::size_t model_bi(const GuidedWords& w, int b, int c)
{
    std::size_t n = model_side(w);
    return n * n * n + static_cast<std::size_t>(b) * n + static_cast<std::size_t>(c);
}

void model_build(GuidedWords* w)
{
    std::memset(w->letter_of, 0, sizeof w->letter_of);
    std::memset(w->letter_at, 0, sizeof w->letter_at);
    w->letters = 0;
    auto know = [w](std::uint8_t c) {
        if (w->letter_of[c] == 0 && w->letters < 250 && code_page_is_letter(c)) {
            w->letter_of[c] = static_cast<std::uint8_t>(++w->letters);
            w->letter_at[w->letters] = c;
        }
    };
    for (const std::string& word : w->words.words)
        for (char ch : line_lower(word))
            know(static_cast<std::uint8_t>(ch));
    // The keyboard's letters the list lacks (or all of them without a list): drawn alike.
    for (int key = 0; key < LINE_KEYS; ++key)
        if (g_main_keys[key].kind != KIND_SHIFT)
            know(g_main_keys[key].unshifted);
    std::size_t n = model_side(*w);
    w->model.assign(n * n * n + n * n, 0);
    for (const std::string& word : w->words.words) {
        int a = 0, b = 0;
        std::string lower = line_lower(word);
        for (std::size_t i = 0; i <= lower.size(); ++i) {
            int c = i < lower.size() ? w->letter_of[static_cast<std::uint8_t>(lower[i])] : 0;
            ++w->model[model_tri(*w, a, b, c)];
            ++w->model[model_bi(*w, b, c)];
            a = b;
            b = c;
        }
    }
}

void words_note_keys(GuidedWords* w)
{
    std::size_t count = w->words.words.size();
    w->word_keys.assign(count, 0);
    w->word_flags.assign(count, 0);
    int key_of[256];
    bool shifted_of[256];
    for (int c = 0; c < 256; ++c) {
        shifted_of[c] = false;
        key_of[c] = line_key_of(static_cast<std::uint8_t>(c), &shifted_of[c]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& word = w->words.words[i];
        for (char ch : word) {
            auto c = static_cast<std::uint8_t>(ch);
            if (key_of[c] < 0) {
                w->word_keys[i] |= WORD_UNTYPED;
                continue;
            }
            w->word_keys[i] |= 1ull << key_of[c];
            if (shifted_of[c])
                w->word_flags[i] |= WORD_NEEDS_SHIFT;
        }
        if (line_real_blocked(line_lower(word), w->blocked))
            w->word_flags[i] |= WORD_BLOCKED;
    }
}

void maker_tables(LineMaker* m)
{
    for (int c = 0; c < 256; ++c) {
        auto ch = static_cast<std::uint8_t>(c);
        m->key_of[c] = line_key_of(ch, &m->shifted_of[c]);
        m->capital_of[c] = line_capital(ch);
    }
}

bool maker_typed(const LineMaker& m, std::uint8_t c)
{
    int key = m.key_of[c];
    return key >= 0 && (m.keys_in & (1ull << key)) != 0 && (!m.shifted_of[c] || m.shift_in);
}

// The character of a mark when its key is in (and Shift, when the key types it with Shift).
std::uint8_t maker_mark(const LineMaker& m, std::uint8_t mark)
{
    return maker_typed(m, mark) ? mark : 0;
}

void maker_setup(LineMaker* m, const GuidedState& state, const GuidedWords& words)
{
    m->words = &words;
    maker_tables(m);
    for (const GuidedKey& k : state.keys)
        if (k.key >= 0 && k.key < LINE_KEYS) {
            m->keys_in |= 1ull << k.key;
            m->shift_in = m->shift_in || g_main_keys[k.key].kind == KIND_SHIFT;
        }
    m->stop = maker_mark(*m, '.');
    m->comma = maker_mark(*m, ',');
    m->hyphen = maker_mark(*m, '-');
    m->apostrophe = maker_mark(*m, '\'');
    std::size_t count = std::min(words.words.words.size(), words.word_keys.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t flags = words.word_flags[i];
        if ((words.word_keys[i] & ~m->keys_in) != 0 || (flags & WORD_BLOCKED) != 0 ||
            ((flags & WORD_NEEDS_SHIFT) != 0 && !m->shift_in))
            continue;
        m->usable.push_back(static_cast<int>(i));
        const std::string& word = words.words.words[i];
        auto first = static_cast<std::uint8_t>(word[0]);
        if (m->shift_in &&
            ((flags & WORD_NEEDS_SHIFT) != 0 || maker_typed(*m, m->capital_of[first])))
            m->capitalised.push_back(static_cast<int>(i));
    }
}

Carry line_carry_of(const LineMaker& m, int key)
{
    if (key < 0 || key >= LINE_KEYS)
        return Carry::ANY;
    const KeyEntry& k = g_main_keys[key];
    if (k.kind == KIND_SHIFT)
        return Carry::SHIFT;
    if (code_page_is_letter(k.unshifted))
        return Carry::LETTER;
    auto types = [&k](std::uint8_t c) { return c != 0 && (k.unshifted == c || k.shifted == c); };
    if (types(m.stop))
        return Carry::STOP;
    if (types(m.comma))
        return Carry::COMMA;
    if (types(m.hyphen))
        return Carry::HYPHEN;
    if (types(m.apostrophe))
        return Carry::APOSTROPHE;
    return Carry::ANY;
}

// The letters a made-up word may hold: small letters typed by keys let in without Shift.
std::vector<int> made_letters(const LineMaker& m)
{
    std::vector<int> out;
    for (int i = 1; i <= m.words->letters; ++i) {
        std::uint8_t c = m.words->letter_at[i];
        if (maker_typed(m, c) && !m.shifted_of[c])
            out.push_back(i);
    }
    return out;
}

// One letter after a and b, or the end (0); from the counts of three letters, else of two,
// else any letter alike.
int made_next(LineMaker& m, const std::vector<int>& letters, int a, int b, int length)
{
    const GuidedWords& w = *m.words;
    bool may_end = length >= MADE_SHORTEST;
    for (int level = 0; level < 3; ++level) {
        std::uint64_t total = 0;
        auto weight = [&](int c) -> std::uint64_t {
            if (level == 2)
                return 1;
            if (w.model.empty())
                return 0;
            return level == 0 ? w.model[model_tri(w, a, b, c)] : w.model[model_bi(w, b, c)];
        };
        for (int c : letters)
            total += weight(c);
        std::uint64_t end = may_end && level < 2 ? weight(0) : 0;
        total += end;
        if (total == 0)
            continue;
        std::uint64_t pick = m.random.next() % total;
        if (pick < end)
            return 0;
        pick -= end;
        for (int c : letters) {
            if (pick < weight(c))
                return c;
            pick -= weight(c);
        }
    }
    return letters.empty() ? 0 : letters[m.random.below(letters.size())];
}

std::string made_draw(LineMaker& m, const std::vector<int>& letters)
{
    std::string word;
    int a = 0, b = 0;
    while (static_cast<int>(word.size()) < MADE_LONGEST) {
        int c = made_next(m, letters, a, b, static_cast<int>(word.size()));
        if (c == 0)
            break;
        word += static_cast<char>(m.words->letter_at[c]);
        a = b;
        b = c;
    }
    return word;
}

// Whether a made-up word can be said: a vowel in it, never three consonants in a row nor a
// letter three times running. Without a vowel among the letters every word passes.
bool made_sayable(const std::string& word, bool vowels)
{
    if (!vowels)
        return true;
    int consonants = 0;
    bool vowel_seen = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        bool vowel = guided_is_vowel(static_cast<std::uint8_t>(word[i]));
        vowel_seen = vowel_seen || vowel;
        consonants = vowel ? 0 : consonants + 1;
        if (consonants >= MADE_CONSONANTS_MOST + 1)
            return false;
        if (i >= 2 && word[i] == word[i - 1] && word[i] == word[i - 2])
            return false;
    }
    return vowel_seen;
}

// A made-up word holding the letter need (0 for none), never one holding a blocked word.
std::string made_word(LineMaker& m, std::uint8_t need)
{
    std::vector<int> letters = made_letters(m);
    if (letters.empty())
        return need != 0 ? std::string(MADE_SHORTEST, static_cast<char>(need)) : "";
    bool vowels = std::any_of(letters.begin(), letters.end(), [&](int i) {
        return guided_is_vowel(m.words->letter_at[i]);
    });
    std::string word;
    for (int t = 0; t < MADE_TRIES; ++t) {
        word = made_draw(m, letters);
        bool holds = need == 0 || word.find(static_cast<char>(need)) != std::string::npos;
        bool again =
            t < MADE_TRIES / 2 && std::find(m.made.begin(), m.made.end(), word) != m.made.end();
        if (holds && !again && static_cast<int>(word.size()) >= MADE_SHORTEST &&
            made_sayable(word, vowels) && !line_made_blocked(word, m.words->blocked)) {
            m.made.push_back(word);
            return word;
        }
    }
    // The model never led to the letter: put it in a word drawn, where it reads best, the start.
    for (int t = 0; t < MADE_TRIES; ++t) {
        word = made_draw(m, letters);
        while (static_cast<int>(word.size()) < MADE_SHORTEST)
            word += static_cast<char>(m.words->letter_at[letters[m.random.below(letters.size())]]);
        if (need != 0)
            word[m.random.below(word.size())] = static_cast<char>(need);
        bool sayable = t >= MADE_TRIES / 2 || made_sayable(word, vowels);
        if (sayable && !line_made_blocked(word, m.words->blocked))
            return word;
    }
    return need != 0 ? std::string(MADE_SHORTEST, static_cast<char>(need)) : "";
}

// A real word of the candidates, one not in the line yet where the draws find one.
std::string real_word(LineMaker& m, const std::vector<int>& candidates)
{
    int pick = candidates[m.random.below(candidates.size())];
    for (int d = 1; d < LINE_DRAWS && std::find(m.used.begin(), m.used.end(), pick) != m.used.end();
         ++d)
        pick = candidates[m.random.below(candidates.size())];
    m.used.push_back(pick);
    return m.words->words.words[pick];
}

// A word of candidates, or a made-up one holding need: made-up ones the more often the fewer
// real ones there are.
std::string line_word(LineMaker& m, const std::vector<int>& candidates, std::uint8_t need)
{
    int real = static_cast<int>(candidates.size());
    bool made = real == 0 || (real < LINE_REAL_ENOUGH &&
                              static_cast<int>(m.random.below(LINE_REAL_ENOUGH)) >= real);
    return made ? made_word(m, need) : real_word(m, candidates);
}

// The usable words holding a key, found once a line for each key asked (the focus, the second).
const std::vector<int>& line_holding(LineMaker& m, int key)
{
    for (const auto& [held, words] : m.holding)
        if (held == key)
            return words;
    std::vector<int> out;
    for (int i : m.usable)
        if ((m.words->word_keys[i] & (1ull << key)) != 0)
            out.push_back(i);
    m.holding.emplace_back(key, std::move(out));
    return m.holding.back().second;
}

// The word with a capital first letter, where its key types one.
void line_capitalise(const LineMaker& m, std::string* word)
{
    if (word->empty())
        return;
    std::uint8_t upper = m.capital_of[static_cast<std::uint8_t>((*word)[0])];
    if (upper != 0 && maker_typed(m, upper))
        (*word)[0] = static_cast<char>(upper);
}

// The apostrophe as the language writes it, else around the word as a quotation; empty when
// the word cannot take it as the language writes it and quotes are not allowed.
std::string line_apostrophe(const LineMaker& m, const std::string& word, bool quotes = true)
{
    for (const LineApostrophe& a : LINE_APOSTROPHES) {
        if (std::strcmp(a.language, keyboard_language()) != 0)
            continue;
        const char* with = a.after != nullptr ? a.after : a.before;
        bool typed = true;
        for (const char* c = with; *c != '\0'; ++c)
            typed = typed && (*c == '\'' || maker_typed(m, static_cast<std::uint8_t>(*c)));
        bool vowel = !word.empty() && std::strchr("aeiouh\x82\x8A\x85", word[0]) != nullptr;
        if (typed && a.after != nullptr)
            return word + a.after;
        if (typed && vowel)
            return a.before + word;
    }
    return quotes ? "'" + word + "'" : "";
}

// The word a slot carrying key is drawn from: one holding its letter, or one that can take a
// capital for Shift (a few draws for one whose first letter has a capital on the keyboard).
std::string line_slot_word(LineMaker& m, int key, Carry carry)
{
    if (carry == Carry::LETTER)
        return line_word(m, line_holding(m, key), g_main_keys[key].unshifted);
    if (carry != Carry::SHIFT)
        return line_word(m, m.usable, 0);
    std::string word;
    for (int d = 0; d < LINE_DRAWS * 4; ++d) {
        word = line_word(m, m.capitalised, 0);
        line_capitalise(m, &word);
        auto first = static_cast<std::uint8_t>(word.empty() ? 0 : word[0]);
        if (!word.empty() && code_page_is_letter(first) && m.shifted_of[first])
            return word;
    }
    return word;
}

// The word with the mark a slot carries, or now and then one as a writer puts it.
std::string line_with_mark(LineMaker& m, std::string word, Carry carry)
{
    switch (carry) {
    case Carry::STOP:
        return word + static_cast<char>(m.stop);
    case Carry::COMMA:
        return word + static_cast<char>(m.comma);
    case Carry::HYPHEN:
        return word + static_cast<char>(m.hyphen) + line_word(m, m.usable, 0);
    case Carry::APOSTROPHE:
        // A few more words for one the language writes with it ("l'eau" wants a vowel).
        for (int d = 0; d < LINE_DRAWS * 4; ++d) {
            if (std::string with = line_apostrophe(m, word, false); !with.empty())
                return with;
            word = line_word(m, m.usable, 0);
        }
        return line_apostrophe(m, word);
    default:
        break;
    }
    if (m.stop != 0 && m.random.one_in(LINE_STOP_EVERY))
        return word + static_cast<char>(m.stop);
    if (m.comma != 0 && m.random.one_in(LINE_COMMA_EVERY))
        return word + static_cast<char>(m.comma);
    if (m.hyphen != 0 && m.random.one_in(LINE_MARK_EVERY))
        return word + static_cast<char>(m.hyphen) + line_word(m, m.usable, 0);
    if (m.apostrophe != 0 && m.random.one_in(LINE_MARK_EVERY))
        return line_apostrophe(m, word);
    return word;
}

// One token of a line: the slot's word, its mark, and a capital at its start after a full stop
// or now and then.
std::string line_token(LineMaker& m, int key, Carry carry)
{
    std::string word = line_slot_word(m, key, carry);
    if (word.empty())
        return word;
    bool capital = m.capital_next || (m.shift_in && m.random.one_in(LINE_CAPITAL_EVERY));
    m.capital_next = false;
    std::string token = line_with_mark(m, word, carry);
    if (capital) {
        // The first letter: "L'eau", and the quotation's word.
        std::size_t first = token.find_first_not_of('\'');
        if (first != std::string::npos) {
            std::string rest = token.substr(first);
            line_capitalise(m, &rest);
            token = token.substr(0, first) + rest;
        }
    }
    return token;
}

// The key a slot of the line carries: the focus in two of three, any word in the third; with a
// second weakest, the focus in three of four and the second in the third, so that a line of any
// length has the focus in two words of three at least and a short one the second as well.
int line_slot_key(const GuidedState& state, int slot)
{
    if (state.second >= 0)
        return slot % 4 == 2 ? state.second : state.focus;
    return slot % 3 == 2 ? -1 : state.focus;
}

} // namespace

void guided_blocked_parse(std::string_view text, const char* language,
                          std::vector<std::string>* out)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::size_t blank = line.find(' ');
        if (line.empty() || line[0] == '#' || blank == std::string_view::npos ||
            line.substr(0, blank) != language)
            continue;
        std::string_view word = line.substr(blank + 1);
        word = word.substr(0, word.find(' '));
        std::string cp;
        if (!word.empty() && word != "*" && code_page_from_utf8(word, &cp))
            out->push_back(line_lower(cp));
    }
}

void guided_words_prepare(GuidedWords* words)
{
    model_build(words);
    words_note_keys(words);
}

bool guided_words_load(GuidedWords* words)
{
    *words = GuidedWords{};
    bool found = word_list_load(word_list_current_name().c_str(), &words->words);
    if (DosFile* file = dos_open_data(BLOCKED_FILE, DosMode::READ_BINARY); file != nullptr) {
        std::string text;
        dos_read_small(file, BLOCKED_FILE_MAX, &text);
        guided_blocked_parse(text, keyboard_language(), &words->blocked);
    }
    guided_words_prepare(words);
    return found;
}

std::string guided_line(const GuidedState& given, const GuidedWords& words, std::uint64_t seed)
{
    LineMaker m;
    maker_setup(&m, given, words);
    m.random = LineRandom{seed};
    // A focus or second that is not let in (a state from elsewhere) is no key of the line.
    GuidedState state = given;
    auto in = [&m](int key) { return key >= 0 && key < LINE_KEYS && (m.keys_in & (1ull << key)); };
    if (!in(state.focus))
        state.focus = -1;
    if (!in(state.second))
        state.second = -1;
    std::string line;
    int misses = 0;
    for (int slot = 0; misses < LINE_MISSES;) {
        int key = line_slot_key(state, slot);
        std::string token = line_token(m, key, line_carry_of(m, key));
        if (token.empty())
            break; // no key of the line types a word
        std::size_t length = line.size() + (line.empty() ? 0 : 1) + token.size();
        if (length > GUIDED_LINE_WIDTH) {
            ++misses;
            continue;
        }
        if (!line.empty())
            line += ' ';
        line += token;
        m.capital_next = m.stop != 0 && token.back() == static_cast<char>(m.stop);
        ++slot;
    }
    return line;
}
