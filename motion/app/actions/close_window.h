#pragma once
#include "timer_action.h"

#include <QPointer>
#include <QWidget>

// Slides the main window down off the screen in 30 steps of 30 ms and closes it at the last.
// The window's close must not destroy it at once (a window that deletes itself on close
// does so later, from the event loop), since the window's queue is running this step.
class TCloseWindow final : public TTimerAction {
public:
    explicit TCloseWindow(QWidget *window);

    void Start() override;
    void Step(int32_t k) override;

    int32_t StepPx = 0; // pixels per step

private:
    QPointer<QWidget> fWindow;
};
