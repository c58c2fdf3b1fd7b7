// Program-wide settings and the two screen clears every screen of the program uses.
// Layer: toolkit. Uses platform/machine.h (memory) and toolkit/screen.h.
#include "toolkit/settings.h"

#include <cstring>

#include "platform/machine.h"
#include "toolkit/screen.h"

// Keeps the one settings record and the memory block it points into. Reserving allocates the block
// once, and a reset reuses it and derives the inner addresses again.
ProgramSettings g_program;

bool work_area_reserve()
{
    if (g_program.work_area == nullptr) {
        void* block = machine_alloc(WORK_AREA_SIZE);
        if (block == nullptr)
            return false;
        g_program.work_area = static_cast<std::uint8_t*>(block);
    }
    // Also runs when the block is already held, so a repeated call wipes the student record and
    // lesson area.
    std::memset(g_program.work_area, 0, WORK_AREA_SIZE);
    g_program.student_record = g_program.work_area;
    g_program.stats_table = g_program.work_area + STATISTICS_OFFSET;
    g_program.lesson_area = reinterpret_cast<char*>(g_program.work_area + STUDENT_RECORD_SIZE);
    return true;
}

void work_area_release()
{
    machine_free(g_program.work_area);
    g_program.work_area = nullptr;
    g_program.student_record = nullptr;
    g_program.stats_table = nullptr;
    g_program.lesson_area = nullptr;
}

void settings_reset()
{
    std::uint8_t* area = g_program.work_area;
    // Nulls the pointers too, so the block's address is saved first or the block would be lost.
    g_program = ProgramSettings{};
    g_program.work_area = area;
    if (area != nullptr)
        work_area_reserve();
}

void clear_screen()
{
    // Window clears and scrolls leave their own attribute here, so it is set before each blanking.
    g_video.fill_attr = static_cast<std::uint8_t>(g_program.screen_attr);
    screen_clear();
}

void clear_bottom_row(int attr)
{
    // Row and column come packed as row * 256 + column: 2565 splits into row 10, column 5.
    int position = cursor_get(0);
    cursor_move(g_video.rows - 1, 0);
    line_clear_attr(attr);
    cursor_move(position / 256, position % 256);
}
