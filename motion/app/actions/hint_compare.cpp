#include "actions/hint_compare.h"

#include "tcolor.h"

THintCompare::THintCompare(QLabel *label, bool correct) : TTimerAction(1000, 1), Control(label)
{
    if (!Control)
        return;
    const TColor colour(correct ? 13434828 : 13421823);
    QPalette palette = Control->palette();
    palette.setColor(QPalette::Window, colour.toQColor(palette));
    Control->setPalette(palette);
    Control->setAutoFillBackground(true);
    Control->setText(correct ? QStringLiteral("Верно!") : QStringLiteral("Неверно"));
    Control->show();
}

void THintCompare::Step(int32_t)
{
    // The label may have gone with its question panel while the action waited.
    if (Control)
        Control->hide();
}
