#include "actions/callback.h"

TCallback::TCallback(std::function<void()> proc) : TTimerAction(10, 1), Proc(std::move(proc)) {}

void TCallback::Step(int32_t)
{
    // The procedure may clear the queue, which releases this action: call a copy, and touch
    // nothing of this action afterwards.
    const std::function<void()> proc = Proc;
    if (proc)
        proc();
}
