#pragma once
#include <functional>

class QEvent;
class QObject;
class QWidget;

// Runs `hook` on every event of `watched` before the object itself sees it; a hook that returns
// true takes the event, so the object never gets it. The hook lives as long as the object.
void InstallEventHook(QObject *watched, std::function<bool(QEvent *)> hook);

// Runs `enter` when the focus comes into `field` and `leave` when it goes out to another
// control, as a form's controls see it: the window losing and regaining activation, or a popup
// menu opening over the field and closing again, neither leaves nor enters it.
void InstallEnterLeaveHook(QWidget *field, std::function<void()> enter, std::function<void()> leave);
