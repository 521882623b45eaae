// Time from the start of a process to the first painted frame of its window: the trainer's
// main window beside an empty Qt window. Each measurement starts this program again as a child
// ("--child motion" or "--child empty") that prints the steady clock at its first paint.
#include "motion_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Prints the time of the first paint of any window and ends the child.
class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            std::printf("%lld\n", static_cast<long long>(steadyNowNs()));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

void installProbe()
{
    if (qEnvironmentVariableIsSet("DELMIRA_FIRST_PAINT_PROBE"))
        QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}
Q_COREAPP_STARTUP_FUNCTION(installProbe)

int runEmptyWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1016, 732);
    window.show();
    return app.exec();
}

QString selfPath;

void startupToFirstPaint(benchmark::State &state, const char *child)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DELMIRA_FIRST_PAINT_PROBE", "1");
    if (env.value("DISPLAY").isEmpty() && env.value("WAYLAND_DISPLAY").isEmpty())
        env.insert("QT_QPA_PLATFORM", "offscreen");
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        const int64_t started = steadyNowNs();
        process.start(selfPath, {"--child", child, "2"});
        if (!process.waitForFinished(30000)) {
            process.kill();
            state.SkipWithError("the child did not paint within 30 s");
            return;
        }
        const int64_t painted = process.readAllStandardOutput().trimmed().toLongLong();
        if (painted <= started) {
            state.SkipWithError("the child printed no paint time");
            return;
        }
        state.SetIterationTime(double(painted - started) / 1e9);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "empty") == 0)
            return runEmptyWindow(argc, argv);
        // The trainer as its users start it, in problem solving ("2").
        char *childArgv[] = {argv[0], argv[3], nullptr};
        return runMotion(2, childArgv);
    }
    QCoreApplication core(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    benchmark::RegisterBenchmark("startup_to_first_paint/empty_qt_window", startupToFirstPaint, "empty")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("startup_to_first_paint/motion_main_window", startupToFirstPaint, "motion")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
