// The coach's keys on the statistics screen. Letters are taken in either case; from the heat
// map W goes on to the weak-key drill.
#include "coach/statistics_keys.h"

#include "coach/heat_map.h"
#include "coach/progress_chart.h"
#include "coach/drill_screen.h"
#include "student/statistics.h"

void statistics_keys_install()
{
    g_statistics_hooks.hint = STATISTICS_COACH_HINT;
    g_statistics_hooks.key = statistics_coach_key;
}

bool statistics_coach_key(std::uint8_t key)
{
    switch (key) {
    case 'P':
    case 'p':
        show_progress_chart();
        return true;
    case 'K':
    case 'k':
        if (show_heat_map() == HEAT_DRILL)
            run_weak_key_drill();
        return true;
    case 'W':
    case 'w':
        run_weak_key_drill();
        return true;
    default:
        return false;
    }
}
