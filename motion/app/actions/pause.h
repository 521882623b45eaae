#pragma once
#include "timer_action.h"

// Waits the given time between the action before it and the action after it.
class TPause final : public TTimerAction {
public:
    explicit TPause(int32_t milliseconds);

    void Step(int32_t) override {}
};
