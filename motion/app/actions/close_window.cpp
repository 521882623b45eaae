#include "actions/close_window.h"

#include <QScreen>

TCloseWindow::TCloseWindow(QWidget *window) : TTimerAction(30, 30), fWindow(window) {}

void TCloseWindow::Start()
{
    if (fWindow)
        StepPx = fWindow->height() / Steps;
}

void TCloseWindow::Step(int32_t k)
{
    if (!fWindow)
        return;
    // The slide counts from the top of the screen, where the window stands over the whole of it.
    const QScreen *screen = fWindow->screen();
    const int screenTop = screen ? screen->geometry().top() : 0;
    fWindow->move(fWindow->x(), screenTop + k * StepPx);
    if (k >= Steps)
        fWindow->close();
}
