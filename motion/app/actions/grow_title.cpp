#include "actions/grow_title.h"

TGrowTitle::TGrowTitle(QLabel *title) : TTimerAction(15, 14), fTitle(title) {}

int TGrowTitle::SizeAt(int32_t k)
{
    if (k >= 1 && k <= 5)
        return k + 7;
    if (k >= 6 && k <= 11)
        return 2 * k + 2;
    if (k >= 12 && k <= 14)
        return 4 * k - 20;
    return 0;
}

int TGrowTitle::PointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}

void TGrowTitle::Step(int32_t k)
{
    const int points = SizeAt(k);
    if (points == 0 || !fTitle)
        return;
    QFont font = fTitle->font();
    font.setPixelSize(PointsToPixels(points));
    fTitle->setFont(font);
}
