#pragma once
#include "timer_action.h"

#include <QString>

#include <functional>
#include <memory>

class WindowTimer;

// The queue of timed actions that one window timer drives: the head runs, the rest wait.
// The queue owns its actions. A step may clear the queue and add new actions; the action
// whose step is running is then released only after that step returns.
//
// An error (exception) in an action's Start or Step stops the timer, drops that action,
// is reported once through onError, and the queue goes on with the next action.
class TTimerQueue {
public:
    explicit TTimerQueue(WindowTimer &timer);
    ~TTimerQueue();

    TTimerQueue(const TTimerQueue &) = delete;
    TTimerQueue &operator=(const TTimerQueue &) = delete;

    void Clear();
    void Add(std::unique_ptr<TTimerAction> action);
    void Tick();

    // The handler of the timer: finds the queue through the timer's tag.
    static void TimerTick(WindowTimer &timer);

    TTimerAction *head() const { return Head.get(); }
    bool isEmpty() const { return !Head; }
    int32_t count() const { return Count; }

    std::function<void(const QString &message)> onError;

private:
    void Pop();
    void StartHead();
    // Starts the head; a head whose Start fails is dropped and the next one started.
    void StartHeadSafely();
    void dropFailedHead(const QString &message);

    WindowTimer &Timer;
    int32_t Count = 0;
    std::unique_ptr<TTimerAction> Head;
    TTimerAction *fStepping = nullptr;               // the action whose Step runs now
    std::unique_ptr<TTimerAction> fReleasedWhileStepping;
};
