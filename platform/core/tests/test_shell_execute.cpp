#include "shell_execute.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestShellExecute : public QObject {
    Q_OBJECT

private:
    // A script that writes its working folder and its arguments, one a line, to out.txt
    // beside itself.
    static QString makeRecorder(const QTemporaryDir &dir)
    {
        QString path = dir.filePath(QStringLiteral("recorder.sh"));
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return {};
        script.write("#!/bin/sh\n"
                     "out=\"$(dirname \"$0\")/out.txt\"\n"
                     "pwd > \"$out.tmp\"\n"
                     "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                     "mv \"$out.tmp\" \"$out\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        return path;
    }

    static QStringList waitForLines(const QString &path)
    {
        QFile out(path);
        // Polls for the program's file; the deadline is only for a program that never writes it.
        for (QDeadlineTimer deadline(30000); !out.exists() && !deadline.hasExpired();)
            QTest::qWait(10);
        if (!out.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(out.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private slots:
    void startsProgramWithSplitParametersInItsFolder()
    {
        QTemporaryDir dir;
        QTemporaryDir work;
        const QString recorder = makeRecorder(dir);
        QVERIFY(ShellExecute(recorder, QStringLiteral("one \"two words\" $HOME;touch x `id`"),
                             work.path(), ShowMode::kShowNormal));
        const QStringList lines = waitForLines(dir.filePath(QStringLiteral("out.txt")));
        // No shell ran the parameters: nothing was expanded, nothing chained.
        const QStringList expected{QDir(work.path()).canonicalPath(), QStringLiteral("one"),
                                   QStringLiteral("two words"), QStringLiteral("$HOME;touch"),
                                   QStringLiteral("x"), QStringLiteral("`id`")};
        QCOMPARE(lines, expected);
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("x"))));
    }

    void commandFor_data()
    {
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<bool>("viaXdgOpen");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("program") << true << "-a b" << false << QStringList{"-a", "b"};
        QTest::newRow("program, no parameters") << true << "" << false << QStringList{};
        QTest::newRow("document") << false << "-a b" << true << QStringList{};
    }

    void commandFor()
    {
        QFETCH(bool, executable);
        QFETCH(QString, parameters);
        QFETCH(bool, viaXdgOpen);
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("target"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);

        const ShellCommand command = ShellCommandFor(file, parameters);
        if (viaXdgOpen) {
            QCOMPARE(command.program, QStringLiteral("xdg-open"));
            QCOMPARE(command.arguments, QStringList{file});
        } else {
            QCOMPARE(command.program, file);
            QCOMPARE(command.arguments, arguments);
        }
    }

    void bareNameIsFoundOnPath()
    {
        const ShellCommand command = ShellCommandFor(QStringLiteral("sh"), QStringLiteral("-c x"));
        QVERIFY(command.program.endsWith(QStringLiteral("/sh")));
        QCOMPARE(command.arguments, (QStringList{"-c", "x"}));
    }

    void emptyNameStartsNothing()
    {
        QVERIFY(!ShellExecute(QString(), QString(), QString(), ShowMode::kShowNormal));
    }

    // Nothing is started for what could only fail, so the caller can say so at once.
    void startProblems_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("withXdgOpen");
        QTest::addColumn<int>("problem");
        QTest::newRow("empty") << QString() << true << int(StartProblem::NoSuchFile);
        QTest::newRow("missing document") << "/no/such/folder/a.pdf" << true << int(StartProblem::NoSuchFile);
        QTest::newRow("missing bare name") << "no-such-program-here" << true << int(StartProblem::NoSuchFile);
        QTest::newRow("URL without xdg-open") << "https://example.org/" << false << int(StartProblem::NoXdgOpen);
        QTest::newRow("URL") << "https://example.org/" << true << int(StartProblem::None);
    }
    void startProblems()
    {
        QFETCH(QString, file);
        QFETCH(bool, withXdgOpen);
        QFETCH(int, problem);
        if (withXdgOpen && QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            QSKIP("xdg-open is not installed");
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        if (!withXdgOpen)
            qputenv("PATH", empty.path().toLocal8Bit());
        const StartProblem found = FindStartProblem(file, QString());
        const bool started = problem != int(StartProblem::None) && ShellExecute(file, QString(), QString(), ShowMode::kShowNormal);
        qputenv("PATH", path);
        QCOMPARE(int(found), problem);
        QVERIFY(!started);
    }

    void missingWorkingFolderFails()
    {
        QTemporaryDir dir;
        const QString recorder = makeRecorder(dir);
        QVERIFY(!ShellExecute(recorder, QString(), dir.filePath(QStringLiteral("missing")),
                              ShowMode::kShowNormal));
    }
};

QTEST_GUILESS_MAIN(TestShellExecute)
#include "test_shell_execute.moc"
