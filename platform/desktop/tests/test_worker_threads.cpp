#include "font_preload.h"
#include "worker_threads.h"

#include <QFontDatabase>
#include <QTest>

#include <atomic>
#include <thread>

class TestWorkerThreads : public QObject {
    Q_OBJECT
private slots:
    void workRunsOnAWorkerOrOnTheWaitingThread_data();
    void workRunsOnAWorkerOrOnTheWaitingThread();
    void aThreadThatCannotStartRunsNothing();
    void fontsPreloadWithoutThreads();
};

void TestWorkerThreads::workRunsOnAWorkerOrOnTheWaitingThread_data()
{
    QTest::addColumn<bool>("threadsStart");
    QTest::newRow("a thread starts") << true;
    QTest::newRow("no thread to start") << false;
}

// The result is the same either way; without a thread the work waits for the one who asks.
void TestWorkerThreads::workRunsOnAWorkerOrOnTheWaitingThread()
{
    QFETCH(bool, threadsStart);
    std::optional<ThreadStartsFail> noThreads;
    if (!threadsStart)
        noThreads.emplace();
    std::atomic<bool> ran = false;
    std::future<std::thread::id> worker = RunOnWorker([&ran] {
        ran = true;
        return std::this_thread::get_id();
    });
    if (!threadsStart)
        QVERIFY(!ran);
    const std::thread::id ranOn = worker.get();
    QVERIFY(ran);
    QCOMPARE(ranOn == std::this_thread::get_id(), !threadsStart);
}

void TestWorkerThreads::aThreadThatCannotStartRunsNothing()
{
    bool ran = false;
    {
        const ThreadStartsFail noThreads;
        QVERIFY(!TryStartThread([&ran] { ran = true; }));
    }
    QVERIFY(!ran);
    std::optional<std::thread> thread = TryStartThread([&ran] { ran = true; });
    QVERIFY(thread);
    thread->join();
    QVERIFY(ran);
}

// The font set-up of a start without threads is done when the preload ends, on this thread.
void TestWorkerThreads::fontsPreloadWithoutThreads()
{
    const ThreadStartsFail noThreads;
    {
        const FontListPreload fontList(StartFontconfig());
    }
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}

QTEST_MAIN(TestWorkerThreads)
#include "test_worker_threads.moc"
