#include "durable_file.h"
#include "stray_copies.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestStrayCopies : public QObject {
    Q_OBJECT
private slots:
    void copyNames_data();
    void copyNames();
    void aSaveRemovesTheCopiesOfItsFile();
};

void TestStrayCopies::copyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copy");
    QTest::newRow("a copy") << "Встреча.tsk.ndvuBP" << true;
    QTest::newRow("extension in capitals") << "a.TSK.ndvuBP" << true;
    QTest::newRow("the task itself") << "a.tsk" << false;
    QTest::newRow("five letters") << "a.tsk.ndvuB" << false;
    QTest::newRow("seven letters") << "a.tsk.ndvuBPx" << false;
    QTest::newRow("a digit") << "a.tsk.ndv1BP" << false;
    QTest::newRow("a user's own word") << "a.tsk.backup" << false;
    QTest::newRow("a user's own word in capitals") << "a.tsk.BACKUP" << false;
    QTest::newRow("another kind of file") << "a.txt.ndvuBP" << false;
    QTest::newRow("no name before the extension") << ".tsk.ndvuBP" << false;
}

void TestStrayCopies::copyNames()
{
    QFETCH(QString, name);
    QFETCH(bool, copy);
    QCOMPARE(IsStrayCopyName(name, QStringLiteral("tsk")), copy);
}

// A save cut off before its rename left a whole copy; the next save of that file removes it and
// leaves everything else.
void TestStrayCopies::aSaveRemovesTheCopiesOfItsFile()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString path = folder.filePath(QStringLiteral("задача.tsk"));
    writeFile(path, "old");
    writeFile(path + QStringLiteral(".ndvuBP"), "new");
    writeFile(path + QStringLiteral(".QwErTy"), "newer");
    writeFile(folder.filePath(QStringLiteral("другая.tsk.ndvuBP")), "other");
    writeFile(path + QStringLiteral(".bak"), "backup");
    writeFile(path + QStringLiteral(".backup"), "backup");
    QVERIFY(folder.mkdir(QStringLiteral("задача.tsk.AbCdEf")));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("другая.tsk.ndvuBP")), path + QStringLiteral(".LiNkEd")));

    QString error;
    QVERIFY2(WriteFileDurably(path, "saved", &error), qPrintable(error));
    QStringList left = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    left.sort();
    QStringList expected{"другая.tsk.ndvuBP", "задача.tsk", "задача.tsk.AbCdEf", "задача.tsk.bak", "задача.tsk.backup", "задача.tsk.LiNkEd"};
    expected.sort();
    QCOMPARE(left, expected);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("saved"));
}

QTEST_APPLESS_MAIN(TestStrayCopies)
#include "test_stray_copies.moc"
