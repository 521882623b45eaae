#pragma once
#include <functional>

class QEvent;
class QObject;

// Runs `hook` on every event of `watched` before the object itself sees it; a hook that returns
// true takes the event, so the object never gets it. The hook lives as long as the object.
void InstallEventHook(QObject *watched, std::function<bool(QEvent *)> hook);
