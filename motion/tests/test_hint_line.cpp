#include "answer_check.h"
#include "hint_line.h"

#include <QTest>

class TestHintLine : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("measure");
        QTest::newRow("two bars") << "Скорость?|12,5|км/ч" << "Скорость?" << "12,5" << "км/ч";
        QTest::newRow("empty fields") << "||" << "" << "" << "";
        QTest::newRow("no unit") << "(1 вспомогательный вопрос)|(ответ)|" << "(1 вспомогательный вопрос)"
                                 << "(ответ)" << "";
        // A typed bar shifts the fields: the third field takes the rest of the line.
        QTest::newRow("three bars") << "a|b|c|d" << "a" << "b" << "c|d";
        QTest::newRow("one bar") << "Сколько?|5" << "Сколько?" << "" << "Сколько?|5";
        QTest::newRow("one bar at the end") << "Сколько?|" << "Сколько?" << "" << "Сколько?|";
        QTest::newRow("no bar") << "Сколько?" << "" << "" << "Сколько?";
        QTest::newRow("empty line") << "" << "" << "" << "";
        QTest::newRow("long unit") << "q|a|" + QString(300, u'x') << "q" << "a" << QString(255, u'x');
        QTest::newRow("long line without a bar") << QString(300, u'y') << "" << "" << QString(255, u'y');
    }
    void split()
    {
        QFETCH(QString, line);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, measure);
        QCOMPARE(SplitHintLine(line), (THintLine{question, answer, measure}));
    }

    void joinAndPlaceholder()
    {
        QCOMPARE(JoinHintLine("Сколько?", "5", "км"), QStringLiteral("Сколько?|5|км"));
        QCOMPARE(PlaceholderHintLine(3), QStringLiteral("(3 вспомогательный вопрос)|(ответ)|"));
        const QString line = JoinHintLine("q", "a", "u");
        QCOMPARE(SplitHintLine(line), (THintLine{"q", "a", "u"}));
    }

    void answersAgree_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("agree");
        QTest::newRow("same") << "12,5" << "12,5" << true;
        QTest::newRow("0.0005 above") << "2" << "2,0005" << true;
        QTest::newRow("0.0005 below") << "2" << "1,9995" << true;
        QTest::newRow("0.002 above") << "2" << "2,002" << false;
        QTest::newRow("0.002 below") << "2" << "1,998" << false;
        QTest::newRow("just inside") << "0" << "0,00099" << true;
        QTest::newRow("just outside") << "0" << "0,00101" << false;
        QTest::newRow("written otherwise") << "1,5E1" << "15" << true;
        QTest::newRow("empty reads as 0") << "0" << "" << true;
        QTest::newRow("text reads as 0") << "0" << "пять" << true;
        QTest::newRow("empty against 5") << "5" << "" << false;
        QTest::newRow("placeholder against 5") << "5" << "(ответ)" << false;
        QTest::newRow("full stop is not a separator") << "2,5" << "2.5" << false;
        QTest::newRow("negative") << "-3" << "-3,0004" << true;
    }
    void answersAgree()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, agree);
        QCOMPARE(AnswersAgree(expected, typed), agree);
    }
};

QTEST_APPLESS_MAIN(TestHintLine)
#include "test_hint_line.moc"
