// Time from the start of a process to the first painted frame of its window, for both programs
// beside an empty Qt window, in one run and on one display (./dev bench gives it an Xvfb
// screen). Each measurement starts this program again as a child ("--child empty", "motion" or
// "tiklo") that prints the steady clock at its first paint; the trainer starts as users start
// it, with no mode given (the lesson), the timer with the settings of a first start.
#include "motion_app.h"
#include "tiklo_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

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
std::map<std::string, std::vector<double>> timesMs;

void startupToFirstPaint(benchmark::State &state, const char *child)
{
    static QTemporaryDir settingsHome; // the timer's settings file, as at a first start
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DELMIRA_FIRST_PAINT_PROBE", "1");
    env.insert("XDG_CONFIG_HOME", settingsHome.path());
    env.insert("SDL_AUDIODRIVER", "dummy");
    if (env.value("DISPLAY").isEmpty() && env.value("WAYLAND_DISPLAY").isEmpty())
        env.insert("QT_QPA_PLATFORM", "offscreen");
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        const int64_t started = steadyNowNs();
        process.start(selfPath, {"--child", child});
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
        timesMs[child].push_back(double(painted - started) / 1e6);
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        char *childArgv[] = {argv[0], nullptr};
        if (std::strcmp(argv[2], "empty") == 0)
            return runEmptyWindow(1, childArgv);
        if (std::strcmp(argv[2], "tiklo") == 0)
            return runTiklo(1, childArgv);
        return runMotion(1, childArgv);
    }
    QCoreApplication core(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    // Taken in turns, so that a busy moment of the machine falls on all three alike.
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round)
        for (const char *child : {"empty", "motion", "tiklo"})
            benchmark::RegisterBenchmark(("startup_to_first_paint/" + std::string(child)).c_str(),
                                         startupToFirstPaint, child)
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double empty = median(timesMs["empty"]);
    if (empty > 0)
        std::printf("start-up to first paint, median: empty window %.1f ms, motion %.1f ms (%.2fx), "
                    "tiklo %.1f ms (%.2fx)\n",
                    empty, median(timesMs["motion"]), median(timesMs["motion"]) / empty,
                    median(timesMs["tiklo"]), median(timesMs["tiklo"]) / empty);
    return 0;
}
