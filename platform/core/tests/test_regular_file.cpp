#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestRegularFile : public QObject {
    Q_OBJECT
private slots:
    void readsARegularFileWhole();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
};

void TestRegularFile::readsARegularFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("задача.tsk"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes(200000, 'x'); // more than one read's buffer
    file.write(bytes);
    file.close();
    QString error;
    QCOMPARE(ReadRegularFile(path, 200000, &error).value_or(QByteArray()), bytes);
    QVERIFY(!ReadRegularFile(path, 199999, &error));
    QCOMPARE(error, QStringLiteral("файл слишком велик"));
}

void TestRegularFile::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("fifo without a writer") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("link to a fifo") << "link";
}

void TestRegularFile::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(kind);
    if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(kind));
    else if (kind == u"fifo" || kind == u"link")
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    if (kind == u"device")
        path = QStringLiteral("/dev/zero");
    if (kind == u"link")
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("fifo")), path));
    QString error;
    QVERIFY(!ReadRegularFile(path, 1 << 20, &error)); // returns at once, never blocks
    QVERIFY(!error.isEmpty());
}

QTEST_APPLESS_MAIN(TestRegularFile)
#include "test_regular_file.moc"
