// Start-up without memory for the work area: the error box says so, and the program ends with
// status 255 before the opening screen, having written nothing.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

bool directory_empty(const std::string& path)
{
    return std::filesystem::directory_iterator(path) == std::filesystem::directory_iterator();
}

TEST(StartupMemory, TooLittleMemoryShowsTheMessageAndExits255)
{
    reset_program_state();
    work_area_release();
    TempDir tmp;
    // Room for the error box's window, not for the 26216-byte work area.
    g_machine.free_memory = 20000;
    screen_watch_start();
    EXPECT_EQ(run_program(nullptr), 255);
    EXPECT_TRUE(screen_watch_saw("Not enough memory available"));
    EXPECT_TRUE(screen_watch_saw(" Error Message "));
    EXPECT_FALSE(screen_watch_saw("Enter your first name")); // no opening screen
    EXPECT_EQ(g_virtual.bells, 1);
    EXPECT_GT(g_virtual.clock, 500u); // the box stayed its five seconds
    EXPECT_EQ(g_program.work_area, nullptr);
    EXPECT_TRUE(directory_empty(tmp.path()));
    reset_program_state();
}

TEST(StartupMemory, WithNoMemoryAtAllTheBoxIsSilentButTheProgramStillEnds)
{
    reset_program_state();
    work_area_release();
    TempDir tmp;
    g_machine.fail_allocations = true;
    screen_watch_start();
    EXPECT_EQ(run_program(nullptr), 255);
    EXPECT_FALSE(screen_watch_saw(" Error Message "));
    EXPECT_EQ(g_virtual.bells, 1);
    EXPECT_EQ(g_program.work_area, nullptr);
    EXPECT_TRUE(directory_empty(tmp.path()));
    reset_program_state();
}

} // namespace
