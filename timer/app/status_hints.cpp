#include "status_hints.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

QString hintUnderMouse(const QWidget *window)
{
    for (const QWidget *under = QApplication::widgetAt(QCursor::pos()); under && under->window() == window;
         under = under->parentWidget()) {
        if (!under->statusTip().isEmpty())
            return under->statusTip();
    }
    return QString();
}
