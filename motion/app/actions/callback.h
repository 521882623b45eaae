#pragma once
#include "timer_action.h"

#include <functional>

// Calls a procedure one tick (10 ms) after the action before it has ended.
class TCallback final : public TTimerAction {
public:
    explicit TCallback(std::function<void()> proc);

    void Step(int32_t k) override;

    std::function<void()> Proc;
};
