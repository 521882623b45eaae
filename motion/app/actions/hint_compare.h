#pragma once
#include "timer_action.h"

#include <QLabel>
#include <QPointer>

// The short verdict on a hint answer: the label shows "Верно!" on light green or "Неверно" on
// light red the moment the action is made, and is hidden 1000 ms after the action starts.
class THintCompare final : public TTimerAction {
public:
    THintCompare(QLabel *label, bool correct);

    void Step(int32_t k) override;

    QPointer<QLabel> Control;
};
