#include "file_errors.h"

#include <QRegularExpression>
#include <QTest>

#include <cerrno>

class TestFileErrors : public QObject {
    Q_OBJECT
private slots:
    void commonFailuresHaveTheirOwnTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addRow("no space") << ENOSPC << "на диске нет места";
        QTest::addRow("quota") << EDQUOT << "на диске нет места";
        QTest::addRow("read-only disk") << EROFS << "диск доступен только для чтения";
        QTest::addRow("no permission") << EACCES << "нет прав доступа";
        QTest::addRow("not permitted") << EPERM << "нет прав доступа";
        QTest::addRow("not found") << ENOENT << "файл или папка не найдены";
        QTest::addRow("a file where a folder is wanted") << ENOTDIR << "файл или папка не найдены";
        QTest::addRow("a folder") << EISDIR << "это не обычный файл";
        QTest::addRow("too large") << EFBIG << "файл слишком велик";
        QTest::addRow("disk failure") << EIO << "ошибка чтения или записи на диске";
        QTest::addRow("name too long") << ENAMETOOLONG << "слишком длинное имя файла";
        QTest::addRow("too many files") << EMFILE << "открыто слишком много файлов";
        QTest::addRow("busy") << EBUSY << "файл занят";
        QTest::addRow("anything else") << EXDEV << QStringLiteral("системная ошибка %1").arg(EXDEV);
    }
    void commonFailuresHaveTheirOwnTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(FileError::FromSystem(code), text);
    }
    // Whatever the system reports, the user reads Russian.
    void noReasonIsInTheSystemsEnglish()
    {
        const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        for (int code = 0; code < 200; ++code)
            QVERIFY2(!FileError::FromSystem(code).contains(latin), qPrintable(FileError::FromSystem(code)));
        for (const QString &text : {FileError::NotRegularFile(), FileError::ReadOnlyFile(), FileError::TooLarge()})
            QVERIFY(!text.isEmpty() && !text.contains(latin));
    }
};

QTEST_APPLESS_MAIN(TestFileErrors)
#include "test_file_errors.moc"
