#include "screen_saver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// A stand-in for the desktop's screen-saver service that records what it was asked.
class FakeScreenSaver final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList inhibitedBy;
    QList<uint> released;

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        inhibitedBy << application + u'|' + reason;
        return 40 + uint(inhibitedBy.size());
    }
    void UnInhibit(uint cookie) { released << cookie; }
};

} // namespace

// The inhibitor against a bus of the test's own, with and without the service on it.
class TestScreenSaver : public QObject {
    Q_OBJECT

    QProcess fDaemon;
    QString fAddress;
    int fConnections = 0;
    std::unique_ptr<FakeScreenSaver> fService;
    QString fServiceConnection;

    QDBusConnection connect()
    {
        const QString name = QStringLiteral("test%1").arg(++fConnections);
        return QDBusConnection::connectToBus(fAddress, name);
    }

private slots:
    void initTestCase()
    {
        fDaemon.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(fDaemon.waitForStarted(), "dbus-daemon (Debian package dbus-daemon) is needed");
        QTRY_VERIFY(fDaemon.canReadLine());
        fAddress = QString::fromUtf8(fDaemon.readLine()).trimmed();
        QVERIFY(!fAddress.isEmpty());
    }

    void cleanupTestCase()
    {
        fDaemon.terminate();
        fDaemon.waitForFinished();
    }

    void init()
    {
        fService = std::make_unique<FakeScreenSaver>();
        QDBusConnection bus = connect();
        fServiceConnection = bus.name();
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), fService.get(),
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    }

    void cleanup()
    {
        QDBusConnection::disconnectFromBus(fServiceConnection);
        fService.reset();
    }

    void inhibitsOnceAndGivesItBack()
    {
        ScreenSaverInhibitor inhibitor(connect());
        QSignalSpy answered(&inhibitor, &ScreenSaverInhibitor::answered);
        inhibitor.inhibit(QStringLiteral("tiklo"), QStringLiteral("full screen"));
        inhibitor.inhibit(QStringLiteral("tiklo"), QStringLiteral("full screen"));
        QVERIFY(answered.wait());
        QVERIFY(inhibitor.isHeld());
        inhibitor.inhibit(QStringLiteral("tiklo"), QStringLiteral("full screen"));
        QCOMPARE(fService->inhibitedBy, QStringList{QStringLiteral("tiklo|full screen")});

        inhibitor.uninhibit();
        QVERIFY(!inhibitor.isHeld());
        QTRY_COMPARE(fService->released, QList<uint>{41});
    }

    // Full screen left before the service answered: what it grants late is given back.
    void leftBeforeTheAnswer()
    {
        ScreenSaverInhibitor inhibitor(connect());
        QSignalSpy answered(&inhibitor, &ScreenSaverInhibitor::answered);
        inhibitor.inhibit(QStringLiteral("tiklo"), QString());
        inhibitor.uninhibit();
        QVERIFY(answered.wait());
        QVERIFY(!inhibitor.isHeld());
        QTRY_COMPARE(fService->released, QList<uint>{41});
    }

    // Full screen left and entered again before the service answered: the one request still
    // on its way serves, and its cookie is the one given back at the end.
    void leftAndEnteredAgainBeforeTheAnswer()
    {
        ScreenSaverInhibitor inhibitor(connect());
        QSignalSpy answered(&inhibitor, &ScreenSaverInhibitor::answered);
        inhibitor.inhibit(QStringLiteral("tiklo"), QString());
        inhibitor.uninhibit();
        inhibitor.inhibit(QStringLiteral("tiklo"), QString());
        QVERIFY(answered.wait());
        QVERIFY(inhibitor.isHeld());
        QVERIFY(fService->released.isEmpty());

        inhibitor.uninhibit();
        QTRY_COMPARE(fService->released, QList<uint>{41});
        // A second request, had one gone out, reached the service before the release did.
        QCOMPARE(fService->inhibitedBy.size(), 1);
    }

    void destroyedWhileHeldGivesItBack()
    {
        {
            ScreenSaverInhibitor inhibitor(connect());
            QSignalSpy answered(&inhibitor, &ScreenSaverInhibitor::answered);
            inhibitor.inhibit(QStringLiteral("tiklo"), QString());
            QVERIFY(answered.wait());
        }
        QTRY_COMPARE(fService->released, QList<uint>{41});
    }

    void noServiceIsNoError()
    {
        cleanup();
        ScreenSaverInhibitor inhibitor(connect());
        QSignalSpy answered(&inhibitor, &ScreenSaverInhibitor::answered);
        inhibitor.inhibit(QStringLiteral("tiklo"), QString());
        QVERIFY(answered.wait());
        QVERIFY(!inhibitor.isHeld());
        inhibitor.uninhibit();
        // Asked again later, when a service may have come: it is asked again.
        init();
        inhibitor.inhibit(QStringLiteral("tiklo"), QString());
        QVERIFY(answered.wait());
        QVERIFY(inhibitor.isHeld());
    }

    void noBusIsNoError()
    {
        ScreenSaverInhibitor inhibitor(QDBusConnection(QStringLiteral("no such connection")));
        inhibitor.inhibit(QStringLiteral("tiklo"), QString());
        QVERIFY(inhibitor.isInhibiting());
        QVERIFY(!inhibitor.isHeld());
        inhibitor.uninhibit();
        QVERIFY(!inhibitor.isInhibiting());
    }
};

QTEST_GUILESS_MAIN(TestScreenSaver)
#include "test_screen_saver.moc"
