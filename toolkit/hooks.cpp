// The hooks the floors above hand the toolkit. Layer: toolkit. Uses toolkit/hooks.h only.
#include "toolkit/hooks.h"

ToolkitHooks g_toolkit_hooks;

void toolkit_hooks_reset()
{
    g_toolkit_hooks = ToolkitHooks{};
}

void toolkit_help(const char* key, const char* window)
{
    if (g_toolkit_hooks.help != nullptr)
        g_toolkit_hooks.help(key, window);
}

const char* toolkit_critical_text()
{
    return g_toolkit_hooks.critical_text != nullptr ? g_toolkit_hooks.critical_text() : nullptr;
}

void toolkit_critical_shown()
{
    if (g_toolkit_hooks.critical_shown != nullptr)
        g_toolkit_hooks.critical_shown();
}
