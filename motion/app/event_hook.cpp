#include "event_hook.h"

#include <QObject>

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
