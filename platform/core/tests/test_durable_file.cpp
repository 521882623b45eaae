#include "durable_file.h"
#include "file_bytes.h"
#include "file_errors.h"
#include "refused_rename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

class TestDurableFile : public QObject {
    Q_OBJECT
private slots:
    void replacesTheFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("задача.tsk"));
        PutFile(path, QByteArray(5000, 'o'));
        QString error;
        QVERIFY(WriteFileDurably(path, "new", &error));
        QCOMPARE(FileBytes(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("задача.tsk")}));
    }

    // The last step, putting the new file in the old one's place, fails: the save fails with the
    // system's reason, the old file is as it was, and the new one is not left beside it.
    void aRefusedReplacementKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tiklo.ini"));
        PutFile(path, "[Global options]\nTime_Mins=1\n");
        QString error;
        {
            const RefusedRename refused(EIO);
            QVERIFY(!WriteFileDurably(path, "[Global options]\nTime_Mins=2\n", &error));
            QVERIFY(refused.refusals() > 0);
        }
        QCOMPARE(error, FileError::FromSystem(EIO));
        QCOMPARE(FileBytes(path), QByteArray("[Global options]\nTime_Mins=1\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("tiklo.ini")}));
    }

    void failuresGiveTheirReasons_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("no such folder") << "missing folder" << FileError::FromSystem(ENOENT);
        QTest::addRow("a folder in the file's place") << "folder" << FileError::NotRegularFile();
    }
    void failuresGiveTheirReasons()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("task.tsk"));
        if (kind == u"missing folder")
            path = dir.filePath(QStringLiteral("no such folder/task.tsk"));
        else
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("task.tsk")));
        QString error;
        QVERIFY(!WriteFileDurably(path, "new", &error));
        QCOMPARE(error, reason);
    }
};

QTEST_APPLESS_MAIN(TestDurableFile)
#include "test_durable_file.moc"
