// The keys taught so far. The course itself says what it has taught: the lesson checker plays
// the lesson text as the runner would and hands back every drill that runs, with the section
// it stands in and the keyboard selected for it. The drills of the sections up to the student's
// place in the course (and of the sections those chain to with L) give the characters; a drill
// on the numeric keypad teaches keypad keys, which the main keyboard's drills never ask for,
// so it adds nothing. Another course, for another layout, teaches by its own lesson file.
//
// The tutorial's one drill is on F and J alone, and no word is made of those: the home row is
// always counted as taught, as it is the first thing every lesson builds on.
// Layer: coach. Uses lessons/lesson_check.h, lessons/lesson_file.h, keyboard/keys.h,
// platform/files.h, platform/text_lines.h.
#include "coach/taught_keys.h"

#include <cerrno>
#include <iterator>
#include <string>
#include <vector>

#include "lessons/lesson_check.h"
#include "lessons/lesson_file.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace {

// The lesson file is read no further than this; the course's file is about 100 kB.
constexpr std::size_t TAUGHT_FILE_MOST = 4 * 1024 * 1024;

// One section header of the text and the sections its L commands name.
struct TaughtSection {
    std::string header; // the header line after "@@"
    std::vector<std::string> links;
};

// The headers of the text in order, each with the names after its L commands (cut to the
// lesson name's size, as the runner cuts them).
std::vector<TaughtSection> taught_sections(std::string_view text)
{
    std::vector<TaughtSection> sections;
    std::size_t at = 0;
    for (TextLine next; text_next_line(text, &at, &next);) {
        std::string_view line = next.text;
        if (line.substr(0, 2) == "@@")
            sections.push_back({std::string(line.substr(2)), {}});
        else if (!sections.empty() && line.size() > 2 && line[0] == '>' &&
                 (line[1] == 'L' || line[1] == 'l'))
            sections.back().links.emplace_back(line.substr(2, LESSON_NAME_SIZE));
    }
    return sections;
}

// The first section whose header begins with name, as the loader finds it; -1 when none.
int taught_find(const std::vector<TaughtSection>& sections, const std::string& name)
{
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (!name.empty() && sections[i].header.compare(0, name.size(), name) == 0)
            return static_cast<int>(i);
    return -1;
}

// Marks the section found for name and every section it chains to.
void taught_play(const std::vector<TaughtSection>& sections, const std::string& name,
                 std::vector<bool>* played)
{
    int i = taught_find(sections, name);
    if (i < 0 || (*played)[i])
        return;
    (*played)[i] = true;
    for (const std::string& link : sections[i].links)
        taught_play(sections, link, played);
}

// The name the lesson checker gives a section: its header up to the first blank.
std::string taught_checker_name(const std::string& header)
{
    return header.substr(0, header.find(' '));
}

} // namespace

int taught_shift_key()
{
    for (int i = 0; i < MAIN_KEY_COUNT - 1; ++i)
        if (g_main_keys[i].kind == KIND_SHIFT)
            return i;
    return MAIN_KEY_COUNT - 1; // no Shift key: the end entry, which no drill names
}

// Each home key by the character it types without Shift, so that a keyboard whose home keys
// type other characters (Dvorak's o on the PC's s) is taught its own.
TaughtKeys taught_home_row()
{
    TaughtKeys taught;
    for (int i = 0; i < MAIN_KEY_COUNT - 1; ++i)
        if (g_keyboard.main[i].home)
            taught_add(&taught, g_main_keys[i].unshifted);
    taught_add(&taught, ' ');
    return taught;
}

void taught_add(TaughtKeys* taught, std::uint8_t c)
{
    if (c == '\t')
        c = ' ';
    if (c == LAYOUT_NO_CHAR)
        return; // what a key holds where it types nothing
    for (int i = 0; i < MAIN_KEY_COUNT - 1; ++i) {
        const KeyEntry& key = g_main_keys[i];
        if (key.unshifted != c && key.shifted != c)
            continue;
        taught->chars.set(c);
        taught->keys.set(static_cast<std::size_t>(i));
        if (key.unshifted != c)
            taught->keys.set(static_cast<std::size_t>(taught_shift_key()));
        return;
    }
    for (const KeyEntry* e = g_main_extra_keys; e->kind != KIND_END; ++e)
        if (e->unshifted == c || e->shifted == c) {
            taught->chars.set(c);
            if (e->unshifted != c)
                taught->keys.set(static_cast<std::size_t>(taught_shift_key()));
            return;
        }
}

TaughtKeys taught_keys_of_text(std::string_view text, int position)
{
    TaughtKeys taught = taught_home_row();
    if (position < 0)
        return taught;
    std::vector<TaughtSection> sections = taught_sections(text);
    std::vector<bool> played(sections.size(), false);
    for (int p = 0; p <= position && p + 1 < static_cast<int>(std::size(SECTION_NAMES)); ++p)
        taught_play(sections, SECTION_NAMES[p + 1], &played);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (played[i])
            names.push_back(taught_checker_name(sections[i].header));
    for (const LessonDrill& drill : check_lesson_text(text).drills) {
        if (drill.keyboard != 'A')
            continue;
        bool counted = false;
        for (const std::string& name : names)
            counted = counted || name == drill.section;
        if (!counted)
            continue;
        for (const std::string& line : drill.lines)
            for (char c : line)
                taught_add(&taught, static_cast<std::uint8_t>(c));
    }
    return taught;
}

bool taught_keys_load(int position, TaughtKeys* out)
{
    DosFile* file = dos_open_data(lesson_file_name().c_str(), DosMode::READ_BINARY);
    if (file == nullptr) {
        errno = 0;
        *out = taught_home_row();
        return false;
    }
    std::string text;
    dos_read_small(file, TAUGHT_FILE_MOST, &text);
    errno = 0;
    *out = taught_keys_of_text(text, position);
    return true;
}
