#include "timer_window.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// X11 key symbols of the two Ctrl keys, which Qt itself does not tell apart.
constexpr quint32 XK_Control_L = 0xffe3;
constexpr quint32 XK_Control_R = 0xffe4;
// The key code of the F key (evdev code 33 + 8), the same under every keyboard layout.
constexpr quint32 KeyCodeF = 41;

bool isCtrlF(const QKeyEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    return event->key() == Qt::Key_F || event->nativeScanCode() == KeyCodeF;
}

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

bool TfrmTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        trackCtrlKeys(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::ApplicationDeactivate)
        fLeftCtrlDown = fRightCtrlDown = false;
    if (showHint(watched, event))
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only keys of this window's own controls: its menus and other windows keep theirs.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    return FormKeyDown(static_cast<QKeyEvent *>(event));
}

void TfrmTimer::trackCtrlKeys(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    const bool down = event->type() == QEvent::KeyPress;
    if (event->nativeVirtualKey() == XK_Control_L)
        fLeftCtrlDown = down;
    else if (event->nativeVirtualKey() == XK_Control_R)
        fRightCtrlDown = down;
}

bool TfrmTimer::FormKeyDown(QKeyEvent *event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    const int key = event->key();
    if (key == Qt::Key_Space) {
        btnCtrlClick(btnFreeze);
    } else if (isEnter(event) && !alt) {
        btnCtrlClick(btnStart);
    } else if (key == Qt::Key_Pause) {
        btnCtrlClick(btnReset);
    } else if (key == Qt::Key_Menu) {
        const QPoint mouse = QCursor::pos();
        QWidget *under = childAt(mapFromGlobal(mouse));
        if (!under || !under->isEnabled() || !(under == pnTimer || pnTimer->isAncestorOf(under)))
            return false;
        showPopup(mouse);
    } else if (key == Qt::Key_F1) {
        btnCtrlClick(btnHelp);
    } else if (key == Qt::Key_Escape && FFullScreen) {
        ToggleFullScreen();
    } else if (isEnter(event) && alt) {
        ToggleFullScreen();
    } else if (isCtrlF(event)) {
        ToggleFullScreen();
    } else {
        return false;
    }
    return true;
}
