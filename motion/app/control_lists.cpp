#include "control_lists.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

void ShowControls(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls)
        if (control)
            control->show();
}

void HideControls(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls) {
        if (!control)
            continue;
        // The focus of a control that goes stays with its window, as a form keeps it: Qt would
        // hand it on to the next control, and the next mode would open with a field selected.
        const QWidget *focused = QApplication::focusWidget();
        if (focused && (focused == control || control->isAncestorOf(focused)))
            control->window()->setFocus();
        control->hide();
    }
}

void SetEditable(const QList<QWidget *> &controls, bool editable)
{
    for (QWidget *control : controls) {
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setReadOnly(!editable);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            memo->setReadOnly(!editable);
        else if (control)
            control->setEnabled(editable);
    }
}

bool PointInControl(int x, int y, const QWidget *control)
{
    if (!control)
        return false;
    // Subtraction in 64 bits: a point far out must not wrap around into the control.
    const int64_t dx = int64_t(x) - control->x();
    const int64_t dy = int64_t(y) - control->y();
    return dx >= 0 && dx < control->width() && dy >= 0 && dy < control->height();
}
