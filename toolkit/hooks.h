// What the toolkit asks of the floors above it, handed down at start-up: the help that F1
// opens in a field or a menu, and the critical-error text an error box shows. Unset (as the
// toolkit's own tests see it), F1 opens nothing and an error box tells no critical error.
// Layer: toolkit. Uses nothing above the standard library.
#pragma once

// The hook record; any routine may be left unset.
struct ToolkitHooks {
    // Shows help for key in window (nullptr: the topic's own window).
    void (*help)(const char* key, const char* window) = nullptr;
    // The critical-error text waiting to be shown, nullptr for none.
    const char* (*critical_text)() = nullptr;
    // Marks the waiting critical-error text shown.
    void (*critical_shown)() = nullptr;
};

extern ToolkitHooks g_toolkit_hooks;

// Takes the hooks away (tests).
void toolkit_hooks_reset();
// Opens the help for key in window, when a help hook is set.
void toolkit_help(const char* key, const char* window);
// The critical-error text waiting to be shown, nullptr for none or when no hook is set.
const char* toolkit_critical_text();
// Marks the waiting critical-error text shown, when a hook is set.
void toolkit_critical_shown();
