#include "file_errors.h"
#include "ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kFixture =
    "; settings\r\n"
    "[Roads]\r\n"
    "Road=road.bmp\r\n"
    "  road = \"river.bmp\"  \r\n"
    "\r\n"
    "[units]\r\n"
    "Count=0x1F\r\n"
    "Bad=12abc\r\n"
    "Empty=\r\n"
    "Name=\xCF\xE5\xF8\xE5\xF5\xEE\xE4\r\n";
}

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void readsSectionsAndKeysInFileOrder()
    {
        IniFile ini;
        ini.loadFromBytes(kFixture);
        QCOMPARE(ini.sectionNames(), QStringList({"Roads", "units"}));
        QCOMPARE(ini.sectionKeys("ROADS"), QStringList({"Road", "road"}));
        QCOMPARE(ini.sectionEntries("roads").at(1).second, QStringLiteral("river.bmp"));
        QCOMPARE(ini.readString("Units", "NAME", "x"), QStringLiteral("Пешеход"));
        QCOMPARE(ini.readString("Roads", "road", "x"), QStringLiteral("road.bmp"));
    }
    void valueForms_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("integer");
        QTest::addColumn<QString>("text");
        QTest::addRow("hex") << "Count" << 31 << "0x1F";
        QTest::addRow("no number") << "Bad" << -7 << "12abc";
        QTest::addRow("present empty") << "Empty" << -7 << "";
        QTest::addRow("missing") << "Nothing" << -7 << "default";
    }
    void valueForms()
    {
        QFETCH(QString, key);
        QFETCH(int, integer);
        QFETCH(QString, text);
        IniFile ini;
        ini.loadFromBytes(kFixture);
        QCOMPARE(ini.readInteger("units", key, -7), integer);
        QCOMPARE(ini.readString("units", key, "default"), text);
    }
    void integerParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::addRow("decimal") << "11158560" << true << 11158560;
        QTest::addRow("negative") << "-5" << true << -5;
        QTest::addRow("hex upper") << "0XFF" << true << 255;
        QTest::addRow("hex wraps") << "0xFFFFFFFF" << true << -1;
        QTest::addRow("hex too long") << "0x100000000" << false << 0;
        QTest::addRow("bare 0x") << "0x" << false << 0;
        QTest::addRow("overflow") << "99999999999" << false << 0;
        QTest::addRow("float") << "1.5" << false << 0;
    }
    void integerParsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const auto parsed = IniFile::parseInteger(text);
        QCOMPARE(parsed.has_value(), ok);
        if (ok)
            QCOMPARE(*parsed, value);
    }
    void longTextsAreCut()
    {
        IniFile ini;
        ini.writeString("S", "K", QString(3000, u'a'));
        QCOMPARE(ini.readString("S", "K", {}).size(), 2047);
    }
    void writingKeepsEverythingElse()
    {
        IniFile ini;
        ini.loadFromBytes(kFixture);
        ini.writeString("roads", "ROAD", "rail.bmp");  // first occurrence, in place
        ini.writeInteger("Roads", "Added", 7);          // end of its section, before the blank
        ini.writeBool("New", "Flag", true);             // new section at the end
        QCOMPARE(ini.toBytes(),
                 QByteArray("; settings\r\n[Roads]\r\nROAD=rail.bmp\r\n  road = \"river.bmp\"  \r\nAdded=7\r\n\r\n"
                            "[units]\r\nCount=0x1F\r\nBad=12abc\r\nEmpty=\r\nName=\xCF\xE5\xF8\xE5\xF5\xEE\xE4\r\n"
                            "[New]\r\nFlag=1\r\n"));
    }
    // A file comes back byte for byte; what a write adds takes the file's own line ending.
    void writingKeepsTheFilesBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written");
        QTest::addRow("line feeds") << QByteArray("[A]\nb=1\n") << QByteArray("[A]\nb=1\nc=2\n");
        QTest::addRow("CR LF") << QByteArray("[A]\r\nb=1\r\n") << QByteArray("[A]\r\nb=1\r\nc=2\r\n");
        // What fuzzing found: a line ending in two carriage returns lost one at every save.
        QTest::addRow("two carriage returns")
            << QByteArray("[A]\r\n;x\r\r\nb=1\r\n") << QByteArray("[A]\r\n;x\r\r\nb=1\r\nc=2\r\n");
        QTest::addRow("no line ending at the end")
            << QByteArray("[A]\r\nb=1") << QByteArray("[A]\r\nb=1\r\nc=2\r\n");
        QTest::addRow("lone carriage returns stay in their line")
            << QByteArray("[A]\n;a\rb\nb=1\r\r\n") << QByteArray("[A]\n;a\rb\nb=1\r\r\nc=2\n");
        QTest::addRow("empty file") << QByteArray() << QByteArray("[a]\nc=2\n");
    }
    void writingKeepsTheFilesBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        IniFile ini;
        ini.loadFromBytes(file);
        QCOMPARE(ini.toBytes(), file);
        ini.writeInteger("a", "c", 2);
        QCOMPARE(ini.toBytes(), written);
        QCOMPARE(ini.readInteger("A", "C", 0), 2);
    }
    void theLastWriteOfAKeyCounts()
    {
        IniFile ini;
        ini.loadFromBytes("[A]\nb=1\n");
        ini.writeInteger("A", "c", 1);
        ini.writeInteger("A", "b", 5);
        ini.writeInteger("a", "C", 2);
        QCOMPARE(ini.toBytes(), QByteArray("[A]\nb=5\nC=2\n"));
    }
    // A pipe, device or folder in the file's place neither blocks the reader nor is replaced.
    void onlyARegularFileIsReadOrReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("pipe") << "pipe";
        QTest::addRow("folder") << "folder";
    }
    void onlyARegularFileIsReadOrReplaced()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.ini");
        if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(path));
        IniFile ini(path);
        QCOMPARE(ini.loadStatus(), IniFile::LoadStatus::NotReadable);
        QVERIFY(ini.sectionNames().isEmpty());
        ini.writeString("A", "b", "1");
        QString error;
        QVERIFY(!ini.save(&error));
        QCOMPARE(error, FileError::NotRegularFile());
        QVERIFY(!QFileInfo(path).isFile());
    }
    // A regular file that exists but could not be read is not replaced by what little was read.
    void anUnreadableFileIsNotReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("larger than the reader takes") << "large" << FileError::TooLarge();
        QTest::addRow("no read permission") << "permission" << FileError::FromSystem(EACCES);
    }
    void anUnreadableFileIsNotReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        if (kind == u"permission" && ::geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir dir;
        const QString path = dir.filePath("t.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[A]\nb=1\n");
        // Sparse: it takes no room on the disk.
        const qint64 size = kind == u"large" ? IniFile::kMaxFileSize + 1 : f.size();
        QVERIFY(f.resize(size));
        f.close();
        if (kind == u"permission")
            QFile::setPermissions(path, QFile::WriteOwner);
        IniFile ini(path);
        QCOMPARE(ini.loadStatus(), IniFile::LoadStatus::NotReadable);
        ini.writeString("A", "c", "2");
        QString error;
        QVERIFY(!ini.save(&error));
        QCOMPARE(error, reason);
        QCOMPARE(QFileInfo(path).size(), size);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(8), QByteArray("[A]\nb=1\n"));
    }
    void missingFileIsEmptyAndSaveCreatesIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("t.ini");
        IniFile ini(path);
        QVERIFY(ini.sectionNames().isEmpty());
        ini.writeString("A", "b", "Ёлка");
        QVERIFY(ini.save());
        IniFile again(path);
        QCOMPARE(again.readString("a", "B", {}), QStringLiteral("Ёлка"));
    }
    void readOnlyFileIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ro.ini");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[A]\nb=1\n");
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        IniFile ini(path);
        ini.writeString("A", "b", "2");
        QString error;
        QVERIFY(!ini.save(&error));
        QCOMPARE(error, FileError::ReadOnlyFile());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[A]\nb=1\n"));
    }
};

QTEST_APPLESS_MAIN(TestIniFile)
#include "test_ini_file.moc"
