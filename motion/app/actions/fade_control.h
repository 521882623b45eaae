#pragma once
#include "tcolor.h"
#include "timer_action.h"

#include <QPointer>
#include <QWidget>

// Blends a memo's font colour from one colour to another in 10 steps of 20 ms. The colours'
// fixed red, green and blue are blended (a system colour counts by its low three bytes), and
// the memo is left in the fixed colour of the last step. Any other control is left alone.
class TFadeControl final : public TTimerAction {
public:
    TFadeControl(QWidget *control, TColor first, TColor second);

    void SetColors(TColor first, TColor second, int32_t steps);
    TColor ColorAt(int32_t k) const;

    void Step(int32_t k) override;

    QPointer<QWidget> Control;
    int32_t R1 = 0, G1 = 0, B1 = 0;
    int32_t R2 = 0, G2 = 0, B2 = 0;
    int32_t FadeSteps = 0;
};
