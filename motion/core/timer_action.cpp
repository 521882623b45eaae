#include "timer_action.h"

#include <stdexcept>

TTimerAction::TTimerAction(int32_t interval, int32_t steps) : Interval(interval), Steps(steps)
{
    if (interval < 1)
        throw std::invalid_argument("timer action interval must be at least 1 ms");
}
