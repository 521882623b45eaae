// Loaded into a program by the start-up benchmark (LD_PRELOAD), so that the program itself runs
// as users start it: prints the steady clock at the first paint of any of its windows and ends
// the process there.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

// Runs as the library loads, before the program's main(): the probe goes in as soon as the
// program makes its application object.
const bool registered = (qAddPreRoutine(installProbe), true);

} // namespace
