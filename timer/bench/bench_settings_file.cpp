// Reading and saving a settings file that has grown to hundreds of megabytes (a hand-edited or
// damaged one) takes time in proportion to its size and a few times its size in memory: the
// time per byte stays the same from 4 MB to 256 MB.
#include "ini_file.h"
#include "settings_file.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// The timer's own sections with the file's bulk in one of them, as lines of unknown keys.
QByteArray bigFile(qsizetype size)
{
    QByteArray file = "[Global options]\r\nTime_Mins=5\r\n[Colors_Clock]\r\n";
    file.reserve(size + 64);
    for (int i = 0; file.size() < size; ++i)
        file += "Unknown" + QByteArray::number(i) + "=some value\r\n";
    file += "[Actions]\r\nCloseTimer=1\r\n";
    return file;
}

long peakMemoryMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void BM_ReadAndPatchBigSettingsFile(benchmark::State &state)
{
    const QByteArray file = bigFile(qsizetype(state.range(0)) << 20);
    for (auto _ : state) {
        IniFile ini;
        ini.loadFromBytes(file);
        StoredSettings settings = ReadSettings(ini);
        benchmark::DoNotOptimize(settings);
        PatchSettings(ini, settings, false);
        benchmark::DoNotOptimize(ini.toBytes().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * file.size());
    state.counters["peak_MB"] = double(peakMemoryMb());
    state.counters["file_MB"] = double(file.size() >> 20);
}
BENCHMARK(BM_ReadAndPatchBigSettingsFile)->Arg(4)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
