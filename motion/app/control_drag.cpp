#include "control_drag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

ControlDrag::ControlDrag(QWidget *window) : QObject(window), fWindow(window) {}

ControlDrag::~ControlDrag()
{
    if (active()) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
}

void ControlDrag::begin(QWidget *dragged, Qt::CursorShape cursor)
{
    if (active() || !dragged)
        return;
    fDragged = dragged;
    fTarget = nullptr;
    fAccepted = false;
    // The window is searched under the mouse with the dragged control looked through.
    fWasTransparent = dragged->testAttribute(Qt::WA_TransparentForMouseEvents);
    dragged->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QApplication::setOverrideCursor(QCursor(cursor));
    qApp->installEventFilter(this);
}

bool ControlDrag::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse events reach the window object first and then the widget; only the widget's are
    // taken, so the window's own bookkeeping of the press stays intact.
    if (!active() || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        dragOver(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        dragOver(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        finish(true);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            finish(false);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void ControlDrag::dragOver(QPoint globalPos)
{
    if (!fDragged)
        return;
    const QPoint inWindow = fWindow->mapFromGlobal(globalPos);
    if (!fWindow->rect().contains(inWindow)) {
        fAccepted = false;
        return;
    }
    QWidget *under = fWindow->childAt(inWindow);
    QWidget *w = under;
    while (w && !fTargets.contains(w))
        w = w->parentWidget() == fWindow ? nullptr : w->parentWidget();
    if (under && !w) {
        // Over a control that takes no part in the drag: the picture stands still there and a
        // drop would be refused.
        fAccepted = false;
        fTarget = nullptr;
        return;
    }
    QWidget *target = w ? w : fWindow;
    fAccepted = fDragOver && fDragOver(fDragged, target, target->mapFromGlobal(globalPos));
    fTarget = fAccepted ? target : nullptr;
}

void ControlDrag::finish(bool dropped)
{
    QWidget *dragged = fDragged;
    QWidget *target = dropped && fAccepted ? fTarget.data() : nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    fDragged = nullptr;
    fTarget = nullptr;
    fAccepted = false;
    if (!dragged)
        return;
    dragged->setAttribute(Qt::WA_TransparentForMouseEvents, fWasTransparent);
    if (fEndDrag)
        fEndDrag(dragged, target);
}
