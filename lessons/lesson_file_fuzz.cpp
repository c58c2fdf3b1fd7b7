// Fuzz target for the lesson file: the first line of the input names the section, the rest is
// written as VKLM.LSN and loaded; every line of the loaded body then goes through the number
// reader and, as a key list, through the keyboard diagram. Nothing may read or write outside
// the lesson area, the line buffer or the screen.
// Layer: lessons. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/lesson_file.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "tests/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_enter_directory();
    reset_program_state();
    bind_draw_routines();
    const char* text = reinterpret_cast<const char*>(data);
    const void* line_end = std::memchr(text, '\n', size);
    std::size_t name_length = line_end == nullptr ? 0 : static_cast<const char*>(line_end) - text;
    if (name_length > LESSON_NAME_SIZE)
        name_length = LESSON_NAME_SIZE;
    std::memcpy(g_lesson.name, text, name_length);
    g_lesson.name[name_length] = '\0';
    std::size_t skip = line_end == nullptr ? 0 : static_cast<const char*>(line_end) - text + 1;

    std::FILE* out = std::fopen(LESSON_FILE_NAME, "wb");
    if (out == nullptr)
        return 0;
    std::fwrite(data + skip, 1, size - skip, out);
    std::fclose(out);
    if (load_lesson_section() != 0)
        return 0;

    char line[LESSON_LINE_SIZE];
    std::int16_t first = 0;
    std::int16_t second = 0;
    select_keyboard(size % 2 == 0 ? 'A' : 'N');
    while (next_lesson_line(line) == 0) {
        if (std::strlen(line) > 81)
            std::abort(); // a body line is at most 80 characters and its break
        read_command_numbers(line, &first, &second);
        show_key_list(line);
    }
    return 0;
}
