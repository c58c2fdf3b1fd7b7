// Guided practice's state file, beside the profile and named after it:
//
//   Vantorel Keyloom guided practice, format 1
//   keyboard pc
//   order 33
//   lines 120
//   focus 17 e
//   second -1
//   key 24 1 22/0/21/310 20/1/18/290
//   key 30 0 25/2/22/400
//
// One part a keyboard: its name, the size of its order, the lines typed, the focus key (main key
// table index and, for readers without the keyboard, the character it types in UTF-8; none for
// Shift) and the second weakest, then a line for each key let in, in the order they came: its
// index, 1 when learned, and its samples newest first, each attempts/misses/timed hits/their
// hundredths. The reader takes nothing it would not write: any line out of place, a number out
// of its range, a key twice or one beyond the table, too many samples, a sample that does not
// add up, or more than GUIDED_MAX_BYTES make the file unreadable, and then it is never written
// over; so is a file of a later format or one that is not ours. A save keeps the other
// keyboards' parts and replaces the file through a new temporary file, as the options file is.
// Layer: coach. Uses platform/files.h, platform/text_lines.h, platform/code_page.h,
// student/record.h, keyboard/keys.h, keyboard/keyboards.h.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "coach/guided.h"
#include "keyboard/keyboards.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text_lines.h"
#include "student/record.h"

namespace {

constexpr const char* GUIDED_EXTENSION = ".gdp";
constexpr int FILE_KEYS = MAIN_KEY_COUNT - 1; // key indices 0-51
constexpr std::uint32_t FILE_NUMBER_MAX = 4000000000u;

constexpr const char* WHY_NOT_PLAIN = "%s is not a plain file: guided practice not kept";
constexpr const char* WHY_NOT_OURS = "Keyloom does not write over %s";
constexpr const char* WHY_LATER = "%s is from a later Keyloom: guided practice not kept";
constexpr const char* WHY_DAMAGED = "%s could not be read: guided practice not kept";
constexpr const char* WHY_UNSAVED = "Unable to save %s";

// How a text was taken.
enum class FileRead { READ, DAMAGED, LATER, FOREIGN };

std::string file_note(const char* format, const std::string& file_name)
{
    char note[256];
    std::snprintf(note, sizeof note, format, file_name.c_str());
    return note;
}

// A keyboard's name as the file can hold it: 1 to LAYOUT_NAME_MAX printable ASCII, no blank.
bool file_name_ok(const std::string& name)
{
    if (name.empty() || name.size() > LAYOUT_NAME_MAX)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
}

// A whole number of digits (a leading '-' allowed where negative is), within [low, high].
bool file_number(std::string_view text, long long low, long long high, long long* out)
{
    bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || text.size() > 10)
        return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < low || value > high)
        return false;
    *out = value;
    return true;
}

// The words of a line between single blanks; false for a blank at either end or two together.
bool file_words(std::string_view line, std::vector<std::string_view>* words)
{
    words->clear();
    std::size_t at = 0;
    while (at <= line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos)
            end = line.size();
        if (end == at)
            return false;
        words->push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return !words->empty();
}

bool file_sample(std::string_view text, GuidedSample* s)
{
    long long n[4];
    for (long long& v : n) {
        std::size_t slash = text.find('/');
        std::string_view part = text.substr(0, slash);
        if (!file_number(part, 0, FILE_NUMBER_MAX, &v))
            return false;
        text = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
        if (&v != &n[3] && slash == std::string_view::npos)
            return false;
        if (&v == &n[3] && slash != std::string_view::npos)
            return false;
    }
    *s = GuidedSample{static_cast<std::uint32_t>(n[0]), static_cast<std::uint32_t>(n[1]),
                      static_cast<std::uint32_t>(n[2]), static_cast<std::uint32_t>(n[3])};
    // Every timed hit is a hit, and no key is missed more often than it is attempted.
    return s->misses <= s->attempts && s->timed_hits <= s->attempts - s->misses;
}

bool file_has_key(const GuidedState& state, int key)
{
    return std::any_of(state.keys.begin(), state.keys.end(),
                       [key](const GuidedKey& k) { return k.key == key; });
}

bool file_key_line(const std::vector<std::string_view>& w, GuidedState* state)
{
    long long key = 0, learned = 0;
    if (w.size() < 3 || w.size() > 3 + GUIDED_SAMPLES || w[0] != "key" ||
        !file_number(w[1], 0, FILE_KEYS - 1, &key) || !file_number(w[2], 0, 1, &learned) ||
        file_has_key(*state, static_cast<int>(key)) ||
        static_cast<int>(state->keys.size()) >= state->order_size)
        return false;
    GuidedKey k = guided_key_of(static_cast<int>(key));
    k.learned = learned == 1;
    for (std::size_t i = 3; i < w.size(); ++i)
        if (!file_sample(w[i], &k.samples[k.sample_count++]))
            return false;
    state->keys.push_back(k);
    return true;
}

// The focus line: "focus K C", the character in UTF-8 (one code page character), or "focus K"
// for a key without one, "focus -1" before any.
bool file_focus_line(const std::vector<std::string_view>& w, GuidedState* state)
{
    long long key = 0;
    if (w.size() < 2 || w.size() > 3 || w[0] != "focus" ||
        !file_number(w[1], -1, FILE_KEYS - 1, &key))
        return false;
    state->focus = static_cast<int>(key);
    if (w.size() == 2)
        return true;
    std::string c;
    if (key < 0 || !code_page_from_utf8(w[2], &c) || c.size() != 1 ||
        static_cast<std::uint8_t>(c[0]) <= ' ' || c[0] == 127)
        return false;
    state->focus_char = static_cast<std::uint8_t>(c[0]);
    return true;
}

// The head of a part, its lines in their order; false at the first that is not as written.
bool file_part_head(const std::vector<std::string_view>& lines, std::size_t* at, GuidedState* state)
{
    std::vector<std::string_view> w;
    long long n = 0;
    auto next = [&](const char* word) {
        return *at < lines.size() && file_words(lines[(*at)++], &w) && w[0] == word;
    };
    if (!next("keyboard") || w.size() != 2 || !file_name_ok(std::string(w[1])))
        return false;
    state->keyboard = std::string(w[1]);
    if (!next("order") || w.size() != 2 || !file_number(w[1], 0, FILE_KEYS, &n))
        return false;
    state->order_size = static_cast<int>(n);
    if (!next("lines") || w.size() != 2 || !file_number(w[1], 0, FILE_NUMBER_MAX, &n))
        return false;
    state->lines = static_cast<std::uint32_t>(n);
    if (*at >= lines.size() || !file_words(lines[(*at)++], &w) || !file_focus_line(w, state))
        return false;
    if (!next("second") || w.size() != 2 || !file_number(w[1], -1, FILE_KEYS - 1, &n))
        return false;
    state->second = static_cast<int>(n);
    return true;
}

// The focus and the second are keys let in, or none.
bool file_part_whole(const GuidedState& state)
{
    return (state.focus < 0 || file_has_key(state, state.focus)) &&
           (state.second < 0 || file_has_key(state, state.second)) &&
           (state.focus >= 0 || state.focus_char == 0);
}

FileRead file_parse(const std::string& text, std::vector<GuidedState>* states)
{
    states->clear();
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    for (TextLine line; text_next_line(text, &at, &line);)
        lines.push_back(line.text);
    std::size_t stem = std::strlen(GUIDED_HEADER_STEM);
    if (lines.empty() || lines[0].substr(0, stem) != GUIDED_HEADER_STEM)
        return FileRead::FOREIGN;
    if (lines[0] != GUIDED_HEADER) {
        long long format = 0;
        return file_number(lines[0].substr(stem), 2, 999999, &format) ? FileRead::LATER
                                                                      : FileRead::FOREIGN;
    }
    if (text.size() > GUIDED_MAX_BYTES || text.find('\0') != std::string::npos)
        return FileRead::DAMAGED;
    std::vector<GuidedState> read;
    std::vector<std::string_view> w;
    for (std::size_t i = 1; i < lines.size();) {
        GuidedState state;
        if (!file_part_head(lines, &i, &state))
            return FileRead::DAMAGED;
        for (; i < lines.size() && lines[i].substr(0, 4) == "key "; ++i)
            if (!file_words(lines[i], &w) || !file_key_line(w, &state))
                return FileRead::DAMAGED;
        bool twice = std::any_of(read.begin(), read.end(), [&](const GuidedState& s) {
            return s.keyboard == state.keyboard;
        });
        if (twice || !file_part_whole(state))
            return FileRead::DAMAGED;
        read.push_back(state);
    }
    *states = read;
    return FileRead::READ;
}

void file_append_part(const GuidedState& s, std::string* text)
{
    char line[96];
    std::snprintf(line, sizeof line, "keyboard %s\norder %d\nlines %u\n", s.keyboard.c_str(),
                  s.order_size, static_cast<unsigned>(s.lines));
    *text += line;
    std::string focus_char;
    if (s.focus >= 0 && s.focus_char > ' ' && s.focus_char != 127)
        focus_char = " " + code_page_to_utf8(std::string(1, static_cast<char>(s.focus_char)));
    std::snprintf(line, sizeof line, "focus %d%s\nsecond %d\n", s.focus, focus_char.c_str(),
                  s.second);
    *text += line;
    for (const GuidedKey& k : s.keys) {
        std::snprintf(line, sizeof line, "key %d %d", k.key, k.learned ? 1 : 0);
        *text += line;
        for (int i = 0; i < k.sample_count && i < GUIDED_SAMPLES; ++i) {
            const GuidedSample& m = k.samples[i];
            std::snprintf(line, sizeof line, " %u/%u/%u/%u", static_cast<unsigned>(m.attempts),
                          static_cast<unsigned>(m.misses), static_cast<unsigned>(m.timed_hits),
                          static_cast<unsigned>(m.hit_hundredths));
            *text += line;
        }
        *text += '\n';
    }
}

// A state as the file can hold it: keys in the table once each, figures that add up and stay
// within the numbers the reader takes, the focus and second among the keys.
GuidedState file_fit(const GuidedState& state)
{
    GuidedState s = state;
    s.keys.clear();
    for (const GuidedKey& k : state.keys) {
        if (k.key < 0 || k.key >= FILE_KEYS || file_has_key(s, k.key))
            continue;
        GuidedKey fitted = k;
        fitted.sample_count = std::clamp(k.sample_count, 0, GUIDED_SAMPLES);
        for (int i = 0; i < fitted.sample_count; ++i) {
            GuidedSample& m = fitted.samples[i];
            m.attempts = std::min(m.attempts, FILE_NUMBER_MAX);
            m.misses = std::min(m.misses, m.attempts);
            m.timed_hits = std::min(m.timed_hits, m.attempts - m.misses);
            m.hit_hundredths = std::min(m.hit_hundredths, FILE_NUMBER_MAX);
        }
        for (int i = fitted.sample_count; i < GUIDED_SAMPLES; ++i)
            fitted.samples[i] = GuidedSample{};
        s.keys.push_back(fitted);
    }
    s.order_size =
        std::clamp(std::max(s.order_size, static_cast<int>(s.keys.size())), 0, FILE_KEYS);
    s.lines = std::min(s.lines, FILE_NUMBER_MAX);
    if (!file_has_key(s, s.focus))
        s.focus = -1;
    if (!file_has_key(s, s.second))
        s.second = -1;
    if (s.focus < 0 || s.focus_char <= ' ' || s.focus_char == 127)
        s.focus_char = 0;
    return s;
}

std::string file_path()
{
    return student_path(guided_file_name(g_student.name).c_str());
}

// Reads at most one byte more than a state file may hold; false when it cannot be opened.
bool file_read(const std::string& path, std::string* text)
{
    DosFile* file = dos_open(path.c_str(), DosMode::READ_BINARY);
    if (file == nullptr)
        return false;
    dos_read_small(file, GUIDED_MAX_BYTES + 1, text);
    return true;
}

// What is in the file at path: 0 with its parts (none when there is no file), or -1 with why.
int file_take(const std::string& path, const std::string& file_name,
              std::vector<GuidedState>* states, std::string* why)
{
    states->clear();
    if (dos_exists_not_regular(path.c_str())) {
        *why = file_note(WHY_NOT_PLAIN, file_name);
        return -1;
    }
    std::string text;
    if (!file_read(path, &text)) {
        bool missing = errno == ENOENT;
        errno = 0;
        if (missing)
            return 0;
        *why = file_note(WHY_DAMAGED, file_name);
        return -1;
    }
    switch (file_parse(text, states)) {
    case FileRead::READ:
        return 0;
    case FileRead::DAMAGED:
        *why = file_note(WHY_DAMAGED, file_name);
        break;
    case FileRead::LATER:
        *why = file_note(WHY_LATER, file_name);
        break;
    case FileRead::FOREIGN:
        *why = file_note(WHY_NOT_OURS, file_name);
        break;
    }
    return -1;
}

// A state read back for the order of today's keyboard: keys that are no longer in it left out,
// the first keys let in, the focus among them.
void file_match_order(const std::vector<int>& order, GuidedState* state)
{
    std::vector<GuidedKey> kept;
    for (const GuidedKey& k : state->keys)
        if (std::find(order.begin(), order.end(), k.key) != order.end())
            kept.push_back(k);
    state->keys = kept;
    int start = guided_start_count(order);
    for (int i = 0; i < start; ++i)
        if (!file_has_key(*state, order[i]))
            state->keys.push_back(guided_key_of(order[i]));
    state->order_size = static_cast<int>(order.size());
    if (file_has_key(*state, state->focus))
        return;
    state->focus = -1;
    state->second = -1;
    for (int key : order)
        for (const GuidedKey& k : state->keys)
            if (k.key == key && !k.learned && state->focus < 0)
                state->focus = key;
    if (state->focus < 0 && !state->keys.empty())
        state->focus = state->keys.back().key;
}

} // namespace

std::string guided_file_name(const char* name)
{
    return std::string(name) + GUIDED_EXTENSION;
}

std::string guided_format(const std::vector<GuidedState>& states)
{
    std::string text = std::string(GUIDED_HEADER) + "\n";
    std::vector<std::string> names;
    for (const GuidedState& state : states) {
        if (!file_name_ok(state.keyboard) ||
            std::find(names.begin(), names.end(), state.keyboard) != names.end())
            continue; // a part the reader could not take back
        names.push_back(state.keyboard);
        file_append_part(file_fit(state), &text);
    }
    return text;
}

bool guided_parse(const std::string& text, std::vector<GuidedState>* states)
{
    return file_parse(text, states) == FileRead::READ;
}

int guided_load(const char* keyboard, const std::vector<int>& order, GuidedState* state,
                std::string* why)
{
    why->clear();
    *state = guided_begin(order);
    state->keyboard = keyboard;
    std::vector<GuidedState> states;
    if (file_take(file_path(), guided_file_name(g_student.name), &states, why) != 0)
        return -1;
    for (const GuidedState& s : states) {
        if (s.keyboard == keyboard) {
            *state = s;
            file_match_order(order, state);
        }
    }
    return 0;
}

int guided_save(const GuidedState& state, std::string* why)
{
    why->clear();
    std::string file_name = guided_file_name(g_student.name);
    std::string path = file_path();
    std::vector<GuidedState> states;
    // Looked at again now: the file may have been put there since it was read.
    if (file_take(path, file_name, &states, why) != 0)
        return -1;
    GuidedState saved = state;
    if (saved.keyboard.empty())
        saved.keyboard = keyboard_current();
    saved.focus_char = 0;
    if (saved.focus >= 0 && saved.focus < FILE_KEYS)
        saved.focus_char = g_main_keys[saved.focus].unshifted;
    auto same = std::find_if(states.begin(), states.end(),
                             [&](const GuidedState& s) { return s.keyboard == saved.keyboard; });
    if (same != states.end())
        *same = saved;
    else
        states.push_back(saved);
    std::string text = guided_format(states);
    // Too long with every keyboard: the other keyboards' parts give way, the first read first.
    for (std::size_t i = 0; text.size() > GUIDED_MAX_BYTES && i < states.size();) {
        if (states[i].keyboard == saved.keyboard) {
            ++i;
            continue;
        }
        states.erase(states.begin() + static_cast<long>(i));
        text = guided_format(states);
    }
    if (text.size() > GUIDED_MAX_BYTES || !dos_replace_whole(path.c_str(), text)) {
        *why = file_note(WHY_UNSAVED, file_name);
        return -1;
    }
    return 0;
}

bool guided_summary_at(const std::string& path, const char* keyboard, GuidedSummary* summary)
{
    *summary = GuidedSummary{};
    std::string text;
    std::vector<GuidedState> states;
    bool read = !dos_exists_not_regular(path.c_str()) && file_read(path, &text) &&
                guided_parse(text, &states);
    errno = 0;
    if (!read)
        return false;
    for (const GuidedState& s : states) {
        if (s.keyboard != keyboard)
            continue;
        for (const GuidedKey& k : s.keys)
            summary->learned += k.learned ? 1 : 0;
        summary->order_size = s.order_size;
        summary->focus = s.focus_char;
        return true;
    }
    return false;
}
