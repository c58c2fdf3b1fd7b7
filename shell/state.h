// Puts every program-wide record back to its start values with one call (tests).
// Layer: shell. Uses every subsystem's reset.
#pragma once

// Resets every subsystem's state and attaches a fresh virtual machine.
void reset_program_state();
