#include "timer_window.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>

bool TfrmTimer::showHint(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::StatusTip)
        return false;
    const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
    // A menu is a window of its own, so its items' hints stop there; they belong in this
    // window's status bar, as the controls' do.
    if (watched == mnTimerPopup || watched == mn_CountType || watched == N2) {
        statusbarHints->showMessage(tip);
        return true;
    }
    // A control the mouse leaves clears the hint, though the mouse may now be over a part of
    // the box around it (a label, a margin) that the box's hint covers. What is under the
    // mouse, or the nearest box around it with a hint, gives the hint then.
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!tip.isEmpty() || !widget || widget->window() != this)
        return false;
    for (const QWidget *under = QApplication::widgetAt(QCursor::pos());
         under && under->window() == this; under = under->parentWidget()) {
        if (!under->statusTip().isEmpty()) {
            statusbarHints->showMessage(under->statusTip());
            return true;
        }
    }
    return false;
}
