// The virtual backend: keys come from a script, time from a virtual clock that moves only
// while the program polls an empty keyboard, so timed boxes and drills end on their own.
// Layer: platform. Uses platform/machine.h.
#include "platform/virtual_backend.h"

VirtualMachine g_virtual;

namespace {

void virtual_present()
{
    ++g_virtual.presents;
    if (g_virtual.on_present != nullptr)
        g_virtual.on_present();
}

// Delivers the next scripted key once its delay has passed; an empty poll advances the clock.
bool virtual_read_key(int wait_ms, MachineKey* key)
{
    // The wait itself is not taken: an empty poll advances the clock by the poll step.
    g_virtual.waits.push_back(wait_ms);
    if (g_virtual.next < g_virtual.script.size()) {
        const ScriptKey& next = g_virtual.script[g_virtual.next];
        if (g_virtual.waited >= next.delay) {
            key->ch = next.ch;
            key->scan = next.scan;
            ++g_virtual.next;
            g_virtual.waited = 0;
            return true;
        }
        g_virtual.waited += g_virtual.poll_step;
        g_virtual.clock += g_virtual.poll_step;
        return false;
    }
    g_virtual.clock += g_virtual.poll_step;
    if (wait_ms != 0 && ++g_virtual.idle_polls > g_virtual.idle_cap)
        throw ScriptExhausted{};
    return false;
}

void virtual_bell()
{
    ++g_virtual.bells;
}

int virtual_days_in_month(int year, int month)
{
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

void virtual_now(MachineDateTime* now)
{
    const MachineDateTime& s = g_virtual.start;
    std::uint64_t t = g_virtual.clock + s.hundredths +
                      100ULL * (s.second + 60ULL * (s.minute + 60ULL * s.hour));
    std::uint64_t days = t / 8640000;
    t %= 8640000;
    *now = s;
    now->hundredths = static_cast<std::uint8_t>(t % 100);
    now->second = static_cast<std::uint8_t>(t / 100 % 60);
    now->minute = static_cast<std::uint8_t>(t / 6000 % 60);
    now->hour = static_cast<std::uint8_t>(t / 360000);
    while (days-- > 0) {
        if (++now->day > virtual_days_in_month(now->year, now->month)) {
            now->day = 1;
            if (++now->month > 12) {
                now->month = 1;
                ++now->year;
            }
        }
    }
}

bool virtual_has_colour()
{
    return g_virtual.colour;
}

} // namespace

const MachineBackend VIRTUAL_BACKEND = {
    "virtual", virtual_present, virtual_read_key, virtual_bell, virtual_now, virtual_has_colour,
};

void virtual_reset()
{
    g_virtual = VirtualMachine{};
    g_virtual.start.year = 2026;
    g_virtual.start.month = 1;
    g_virtual.start.day = 1;
    g_virtual.start.hour = 9;
    machine_reset();
    machine_attach(&VIRTUAL_BACKEND);
}

void virtual_push(std::uint8_t ch, std::uint8_t scan, std::uint32_t delay)
{
    g_virtual.script.push_back(ScriptKey{ch, scan, delay});
    g_virtual.idle_polls = 0;
}

void virtual_type(const std::string& text, std::uint32_t delay)
{
    for (char c : text)
        virtual_push(static_cast<std::uint8_t>(c), 0, delay);
}

void virtual_push_scan(std::uint8_t scan, std::uint32_t delay)
{
    virtual_push(0, scan, delay);
}

bool virtual_script_done()
{
    return g_virtual.next >= g_virtual.script.size();
}

std::string virtual_row(int row)
{
    return virtual_text(row, 0, MACHINE_COLS);
}

std::string virtual_text(int row, int col, int width)
{
    std::string text;
    for (int c = col; c < col + width && c < MACHINE_COLS; ++c)
        text += static_cast<char>(g_machine.cells[row][c].ch);
    return text;
}

std::uint8_t virtual_attr(int row, int col)
{
    return g_machine.cells[row][col].attr;
}

std::uint8_t virtual_char(int row, int col)
{
    return g_machine.cells[row][col].ch;
}
