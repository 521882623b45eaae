#include "cp1251.h"

#include <QTest>

class TestCp1251 : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesARoundTrip()
    {
        QByteArray all;
        for (int b = 1; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(cp1251::Encode(cp1251::Decode(all)), all);
    }
    void knownCharacters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("ascii") << QByteArray("Road 1") << QStringLiteral("Road 1");
        QTest::addRow("capitals") << QByteArray("\xC0\xC1\xDF") << QStringLiteral("АБЯ");
        QTest::addRow("small") << QByteArray("\xE0\xFF") << QStringLiteral("ая");
        QTest::addRow("yo") << QByteArray("\xA8\xB8") << QStringLiteral("Ёё");
        QTest::addRow("numero and dash") << QByteArray("\xB9\x96") << QStringLiteral("№–");
        QTest::addRow("word") << QByteArray("\xCF\xF3\xED\xEA\xF2 \xC0") << QStringLiteral("Пункт А");
    }
    void knownCharacters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(cp1251::Decode(bytes), text);
        QCOMPARE(cp1251::Encode(text), bytes);
    }
    void missingCharactersBecomeQuestionMarks()
    {
        QCOMPARE(cp1251::Encode(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    }
};

QTEST_APPLESS_MAIN(TestCp1251)
#include "test_cp1251.moc"
