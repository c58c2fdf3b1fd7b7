// The screen watch: a backend record whose read_key notes the screen, then asks the virtual
// backend as usual, so the program runs exactly as it would on the virtual machine.
// Layer: tests. Uses platform/virtual_backend.h.
#include "tests/support/screen_watch.h"

#include "platform/machine.h"
#include "platform/virtual_backend.h"

namespace {

std::vector<std::string> watch_screens;

std::string watch_screen_text()
{
    std::string text;
    for (int row = 0; row < MACHINE_ROWS; ++row) {
        text += virtual_row(row);
        text += '\n';
    }
    return text;
}

bool watch_read_key(int wait_ms, MachineKey* key)
{
    std::string now = watch_screen_text();
    if (watch_screens.empty() || watch_screens.back() != now)
        watch_screens.push_back(now);
    return VIRTUAL_BACKEND.read_key(wait_ms, key);
}

void watch_present()
{
    VIRTUAL_BACKEND.present();
}

void watch_bell()
{
    VIRTUAL_BACKEND.bell();
}

void watch_now(MachineDateTime* now)
{
    VIRTUAL_BACKEND.now(now);
}

bool watch_has_colour()
{
    return VIRTUAL_BACKEND.has_colour();
}

const MachineBackend WATCH_BACKEND = {
    "watch", watch_present, watch_read_key, watch_bell, watch_now, watch_has_colour,
};

} // namespace

void screen_watch_start()
{
    watch_screens.clear();
    machine_attach(&WATCH_BACKEND);
}

const std::vector<std::string>& screen_watch_screens()
{
    return watch_screens;
}

bool screen_watch_saw(const std::string& text)
{
    for (const std::string& screen : watch_screens)
        if (screen.find(text) != std::string::npos)
            return true;
    return false;
}
