#pragma once
#include "timer_action.h"

#include <QLabel>
#include <QPointer>

// Grows the title's font from 8 to 36 points in 14 steps of 15 ms.
class TGrowTitle final : public TTimerAction {
public:
    explicit TGrowTitle(QLabel *title);

    void Step(int32_t k) override;

    // The title's size in points at step k; 0 for a step that changes nothing.
    static int SizeAt(int32_t k);
    // A size in points as pixels at 96 dots an inch, whatever the screen says.
    static int PointsToPixels(int points);

private:
    QPointer<QLabel> fTitle;
};
