// The practice session: free typing with every keystroke echoed and lit, then the figures.
// Layer: lessons. Uses lessons/drill.h, lessons/drill_stats.h, keyboard/*, toolkit/screen.h.
#pragma once

// The main menu's Practice command; returns 0.
int practice_from_menu();
// One session in the current typing area; returns 0.
int run_practice_session();
