#pragma once
#include "timer_action.h"

#include <QLabel>
#include <QPointer>

// Slides the subtitle strip in from the right edge of its window to the left edge,
// 30 steps of 30 ms. The caption is set when the action is made.
class TShowSubtitle final : public TTimerAction {
public:
    TShowSubtitle(QLabel *subtitle, const QString &text);

    void Start() override;
    void Step(int32_t k) override;

    int32_t Speed = 0; // pixels per step

private:
    QPointer<QLabel> fSubtitle;
};
