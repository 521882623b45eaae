#include "actions/show_subtitle.h"

TShowSubtitle::TShowSubtitle(QLabel *subtitle, const QString &text) : TTimerAction(30, 30), fSubtitle(subtitle)
{
    if (fSubtitle)
        fSubtitle->setText(text);
}

void TShowSubtitle::Start()
{
    if (!fSubtitle)
        return;
    // The strip keeps its bounds (the full width it was laid out with) and only moves.
    const QWidget *client = fSubtitle->parentWidget();
    const int clientWidth = client ? client->width() : fSubtitle->width();
    fSubtitle->show();
    fSubtitle->move(clientWidth, fSubtitle->y());
    Speed = clientWidth / Steps;
}

void TShowSubtitle::Step(int32_t k)
{
    if (fSubtitle)
        fSubtitle->move((Steps - k) * Speed, fSubtitle->y());
}
