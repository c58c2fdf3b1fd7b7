// The machine record and the operations that do not depend on the backend: mode, keyboard
// buffer, memory figure and the shutdown request.
// Layer: platform. Uses platform/machine.h only.
#include "platform/machine.h"

#include <csignal>
#include <cstdlib>

Machine g_machine;

namespace {

volatile std::sig_atomic_t machine_pending_signal = 0;

void machine_blank()
{
    for (auto& row : g_machine.cells)
        for (auto& cell : row)
            cell = MachineCell{};
}

// A key that the host asked to end the program turns into the shutdown exception here, the
// one place every wait of the program passes through.
void machine_check_shutdown()
{
    if (machine_pending_signal != 0)
        throw ShutdownRequest{static_cast<int>(machine_pending_signal)};
}

} // namespace

void machine_attach(const MachineBackend* backend)
{
    g_machine.backend = backend;
    machine_blank();
}

void machine_reset()
{
    const MachineBackend* backend = g_machine.backend;
    g_machine = Machine{};
    g_machine.backend = backend;
}

int machine_set_mode(int mode)
{
    // Modes 2 and 7 are shown in black and white; a screen without colours turns a colour
    // request into the monochrome adapter's mode 7.
    if (mode == 3 && g_machine.backend != nullptr && !g_machine.backend->has_colour())
        mode = 7;
    g_machine.mode = static_cast<std::uint8_t>(mode);
    machine_blank();
    return g_machine.mode;
}

bool machine_key_waiting(int wait_ms)
{
    machine_check_shutdown();
    if (g_machine.have_key)
        return true;
    if (g_machine.backend == nullptr)
        return false;
    g_machine.backend->present();
    g_machine.have_key = g_machine.backend->read_key(wait_ms, &g_machine.key);
    machine_check_shutdown();
    return g_machine.have_key;
}

MachineKey machine_key_read()
{
    // A backend may end even an endless wait without a key (the virtual one does at every empty
    // poll, so that its clock moves): the wait is then taken up again. A request to end the
    // program throws out of it.
    while (!machine_key_waiting(MACHINE_WAIT_FOREVER)) {
    }
    g_machine.have_key = false;
    return g_machine.key;
}

void machine_key_flush()
{
    g_machine.have_key = false;
    if (g_machine.backend == nullptr)
        return;
    MachineKey key;
    while (g_machine.backend->read_key(0, &key)) {
    }
}

void machine_present()
{
    if (g_machine.backend != nullptr)
        g_machine.backend->present();
}

void machine_bell()
{
    if (g_machine.backend != nullptr)
        g_machine.backend->bell();
}

MachineDateTime machine_now()
{
    MachineDateTime now;
    if (g_machine.backend != nullptr)
        g_machine.backend->now(&now);
    return now;
}

void* machine_alloc(std::size_t size)
{
    if (g_machine.fail_allocations || static_cast<long>(size) > g_machine.free_memory)
        return nullptr;
    return std::malloc(size);
}

void machine_free(void* block)
{
    std::free(block);
}

long machine_free_memory()
{
    return g_machine.fail_allocations ? 0 : g_machine.free_memory;
}

void machine_request_shutdown(int signal)
{
    machine_pending_signal = signal;
}

int machine_shutdown_signal()
{
    return static_cast<int>(machine_pending_signal);
}

void machine_clear_shutdown()
{
    machine_pending_signal = 0;
}
