// Fuzz target for the lesson runner: the input's lesson file is written as VKLM.LSN and its
// first section is played as Next Lesson plays it, with keys taken from the input and a tail of
// Enter keys that answers every pause and statistics box. Every command runs with whatever
// numbers, key lists, drill blocks and chains the file holds; nothing may read or write outside
// the lesson area, the line buffers or the screen.
// Input: an options byte (bit 0 monochrome scheme, bit 1 keypad first, the rest the lesson
// index), the number of key bytes, the key bytes, then the lesson file.
// Layer: lessons. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/lesson_file.h"
#include "lessons/runner.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/fuzz_support.h"
#include "toolkit/settings.h"

namespace {

constexpr int FUZZ_CHAINS = 8;      // saves (L commands and the end) before the file goes away
constexpr int FUZZ_ENTER_TAIL = 48; // Enter keys after the input's own
constexpr int FUZZ_LESSON_SLOTS = 12;

int g_fuzz_saves = 0;

// Every L command records (and so saves) before it chains: after a few chains the lesson file
// is removed, so that a section chaining to itself ends with the missing-file notice.
void fuzz_count_save()
{
    if (++g_fuzz_saves == FUZZ_CHAINS)
        std::remove(LESSON_FILE_NAME);
}

// The name of the first section header ("@@" at the start of a line), cut to the lesson name.
bool fuzz_first_section(const FuzzInput& file, char* name)
{
    const char* text = reinterpret_cast<const char*>(file.data);
    for (std::size_t pos = 0; pos + 1 < file.size;) {
        const char* end = static_cast<const char*>(std::memchr(text + pos, '\n', file.size - pos));
        std::size_t line_end = end == nullptr ? file.size : static_cast<std::size_t>(end - text);
        if (text[pos] == '@' && text[pos + 1] == '@') {
            std::size_t n = 0;
            for (std::size_t i = pos + 2; i < line_end && n < LESSON_NAME_SIZE; ++i) {
                if (text[i] == '\r')
                    break;
                name[n++] = text[i];
            }
            name[n] = '\0';
            return true;
        }
        pos = line_end + 1;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in{data, size};
    std::uint8_t options = fuzz_take(&in);
    std::size_t key_count = fuzz_take(&in);
    if (key_count > in.size)
        key_count = in.size;
    const std::uint8_t* keys = in.data;
    in.data += key_count;
    in.size -= key_count;

    fuzz_enter_directory();
    reset_program_state();
    install_colour_scheme((options & 1) != 0 ? 7 : 3);
    bind_draw_routines();
    init_student_record(g_program.student_record);
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "fuzz.pro");
    g_student.before_replace = fuzz_count_save;
    g_fuzz_saves = 0;
    select_keyboard((options & 2) != 0 ? 'N' : 'A');
    g_virtual.poll_step = 5;  // a five-second box passes in 100 empty polls
    g_virtual.idle_cap = 400; // a wait longer than the script ends the input

    fuzz_write_file(LESSON_FILE_NAME, in.data, in.size);
    if (!fuzz_first_section(in, g_lesson.name))
        return 0;
    // Recorded as the course records, so that every chain saves (see fuzz_count_save).
    g_lesson.index = static_cast<std::int16_t>((options >> 2) % FUZZ_LESSON_SLOTS);
    if (load_lesson_section() != 0)
        return 0;
    fuzz_push_keys(keys, key_count);
    for (int i = 0; i < FUZZ_ENTER_TAIL; ++i)
        virtual_push(13, 28);
    try {
        run_lesson();
    } catch (const ScriptExhausted&) {
        // the lesson waited for more keys than the script holds
    }
    return 0;
}
