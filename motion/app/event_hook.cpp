#include "event_hook.h"

#include <QFocusEvent>
#include <QObject>
#include <QWidget>

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject *watched, std::function<bool(QEvent *)> hook) : QObject(watched), fHook(std::move(hook))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == parent() && fHook(event);
    }

private:
    std::function<bool(QEvent *)> fHook;
};

} // namespace

void InstallEventHook(QObject *watched, std::function<bool(QEvent *)> hook)
{
    if (watched && hook)
        new EventHook(watched, std::move(hook));
}

void InstallEnterLeaveHook(QWidget *field, std::function<void()> enter, std::function<void()> leave)
{
    // The field stays the window's current control while the window is inactive or a popup is
    // open; only focus that comes from or goes to another control enters or leaves it.
    InstallEventHook(field, [enter = std::move(enter), leave = std::move(leave), entered = false](QEvent *e) mutable {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        const bool away = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (e->type() == QEvent::FocusIn && !entered) {
            entered = true;
            if (enter)
                enter();
        } else if (e->type() == QEvent::FocusOut && entered && !away) {
            entered = false;
            if (leave)
                leave();
        }
        return false;
    });
}
