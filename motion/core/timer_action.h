#pragma once
#include <cstdint>
#include <memory>

// One timed animation action: Start when it becomes the head of its queue, then one Step a
// tick, k = 1..Steps, Interval ms apart. An action ends itself early by lowering Steps to k
// during its step k.
class TTimerAction {
public:
    // An interval below 1 ms is refused (std::invalid_argument): it would tick without pause.
    TTimerAction(int32_t interval, int32_t steps);
    virtual ~TTimerAction() = default;

    TTimerAction(const TTimerAction &) = delete;
    TTimerAction &operator=(const TTimerAction &) = delete;

    virtual void Start() {}
    virtual void Step(int32_t k) = 0;

    std::unique_ptr<TTimerAction> Next;
    int32_t Interval;
    int32_t Steps;
};
