// Tests of the machine record over the virtual backend: scripted keys and their delays, the
// virtual clock and its calendar, the end of a script, memory that tests can take away, the
// shutdown request, and the mode set.
#include "platform/virtual_backend.h"

#include <gtest/gtest.h>

#include "platform/machine.h"

namespace {

// Each test starts from virtual_reset(), which replaces the whole of g_virtual, so a poll step,
// cap or colour set by one test does not reach the next. A shutdown request is cleared on the way
// out, even when a test ends early.
class Virtual : public ::testing::Test {
  protected:
    void SetUp() override { virtual_reset(); }
    void TearDown() override { machine_clear_shutdown(); }
};

TEST_F(Virtual, KeysArriveInOrderAfterTheirDelaysWhileTheClockAdvances)
{
    virtual_push('a');
    virtual_push(0, 59, 30); // 0.3 s after 'a' was taken
    EXPECT_TRUE(machine_key_waiting(10));
    EXPECT_TRUE(machine_key_waiting(10)); // still the same key: waiting does not consume it
    EXPECT_EQ(machine_key_read().ch, 'a');
    std::uint64_t before = g_virtual.clock;
    MachineKey f1 = machine_key_read();
    EXPECT_EQ(f1.ch, 0);
    EXPECT_EQ(f1.scan, 59);
    // Taking 'a' sets the waited time back to 0. With the default step of 1, thirty empty polls
    // bring it to 30, and the poll that then delivers the key leaves the clock alone, so the
    // difference is exactly 30.
    EXPECT_EQ(g_virtual.clock - before, 30u);
    EXPECT_TRUE(virtual_script_done());
}

TEST_F(Virtual, AnEmptyPollAdvancesTheClockByTheStep)
{
    g_virtual.poll_step = 3;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(machine_key_waiting(10));
    EXPECT_EQ(g_virtual.clock, 15u);
}

TEST_F(Virtual, WaitingAfterTheScriptRanOutEndsTheFlow)
{
    virtual_push('x');
    EXPECT_EQ(machine_key_read().ch, 'x');
    // The throw does not come on the first empty poll: the blocking read goes on polling until the
    // idle count passes idle_cap, 200000 by default.
    EXPECT_THROW(machine_key_read(), ScriptExhausted);
}

TEST_F(Virtual, PollingForeverAfterTheScriptIsCappedButAFlushIsNot)
{
    g_virtual.idle_cap = 50;
    for (int i = 0; i < 100; ++i)
        machine_key_flush(); // a flush does not wait: it never counts against the cap
    int polls = 0;
    EXPECT_THROW(
        while (true) {
            machine_key_waiting(10);
            ++polls;
        },
        ScriptExhausted);
    // Polls 1 to 50 return false and are counted here; the 51st takes idle_polls to 51, past the
    // cap of 50, and throws before polls is raised.
    EXPECT_EQ(polls, 50);
}

struct ClockCase {
    const char* what;
    MachineDateTime start;
    std::uint64_t clock;
    MachineDateTime expected;
};

// The clock column is in hundredths: 12345 is 2 min 3.45 s, 360000 an hour, 4320000 half a day and
// 8640000 a whole day. The start's own hundredths are added before the division, so 99 + 1 carries
// through to the next day.
const ClockCase CLOCK_CASES[] = {
    {"hundredths into seconds",    {2026, 1, 1, 9, 0, 0, 0},     12345,   {2026, 1, 1, 9, 2, 3, 45}},
    {"over midnight",              {2026, 1, 1, 23, 59, 59, 99}, 1,       {2026, 1, 2, 0, 0, 0, 0} },
    {"end of a month",             {2026, 4, 30, 23, 0, 0, 0},   360000,  {2026, 5, 1, 0, 0, 0, 0} },
    {"end of the year",            {2026, 12, 31, 12, 0, 0, 0},  4320000, {2027, 1, 1, 0, 0, 0, 0} },
    {"29 February in a leap year", {2028, 2, 28, 12, 0, 0, 0},   4320000, {2028, 2, 29, 0, 0, 0, 0}},
    {"no 29 February otherwise",   {2027, 2, 28, 12, 0, 0, 0},   4320000, {2027, 3, 1, 0, 0, 0, 0} },
    {"2100 is no leap year",       {2100, 2, 28, 0, 0, 0, 0},    8640000, {2100, 3, 1, 0, 0, 0, 0} },
};

TEST_F(Virtual, TheClockKeepsTheCalendar)
{
    for (const ClockCase& c : CLOCK_CASES) {
        SCOPED_TRACE(c.what);
        g_virtual.start = c.start;
        g_virtual.clock = c.clock;
        MachineDateTime now = machine_now();
        EXPECT_EQ(now.year, c.expected.year);
        EXPECT_EQ(now.month, c.expected.month);
        EXPECT_EQ(now.day, c.expected.day);
        EXPECT_EQ(now.hour, c.expected.hour);
        EXPECT_EQ(now.minute, c.expected.minute);
        EXPECT_EQ(now.second, c.expected.second);
        EXPECT_EQ(now.hundredths, c.expected.hundredths);
    }
}

TEST_F(Virtual, AllocationFailsWhenTestsSayOrWhenMemoryIsShort)
{
    void* block = machine_alloc(1000);
    EXPECT_NE(block, nullptr);
    machine_free(block);
    g_machine.free_memory = 500;
    EXPECT_EQ(machine_alloc(1000), nullptr);
    EXPECT_EQ(machine_free_memory(), 500);
    // One byte would still fit in the 500 left, so this failure comes from the flag alone, which
    // also makes the free memory read 0.
    g_machine.fail_allocations = true;
    EXPECT_EQ(machine_alloc(1), nullptr);
    EXPECT_EQ(machine_free_memory(), 0);
}

TEST_F(Virtual, AShutdownRequestEndsTheNextWaitForAKey)
{
    virtual_push('a');
    machine_request_shutdown(15);
    try {
        machine_key_read();
        // A read that returned normally would skip the catch block, and without this line the test
        // would pass.
        ADD_FAILURE() << "the wait went on";
    } catch (const ShutdownRequest& request) {
        EXPECT_EQ(request.signal, 15);
    }
    machine_clear_shutdown();
    EXPECT_EQ(machine_key_read().ch, 'a'); // the key was not taken by the request
}

TEST_F(Virtual, SettingAModeBlanksTheGridAndHonoursColour)
{
    // Both the character and the attribute differ from a blank cell's, so the checks below show
    // that both are reset.
    g_machine.cells[3][4] = MachineCell{'x', 0x1F};
    EXPECT_EQ(machine_set_mode(3), 3);
    EXPECT_EQ(virtual_char(3, 4), ' ');
    EXPECT_EQ(virtual_attr(3, 4), 0x07);
    // Without colour a request for mode 3 gives 7, while mode 2 is kept as asked.
    g_virtual.colour = false;
    EXPECT_EQ(machine_set_mode(3), 7);
    EXPECT_EQ(machine_set_mode(2), 2);
}

TEST_F(Virtual, TheBellAndPresentsAreCounted)
{
    machine_bell();
    machine_present();
    machine_key_waiting(0); // every wait presents first
    EXPECT_EQ(g_virtual.bells, 1);
    EXPECT_EQ(g_virtual.presents, 2);
}

} // namespace
