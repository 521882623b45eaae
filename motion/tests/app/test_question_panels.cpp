// The question panels of the questions box: what a new panel holds, and the walk through a
// question's hint lines, written by the author in the editor and answered by the pupil.
#include "editor_fixture.h"

#include "actions/pause.h"
#include "font_color.h"
#include "number_format.h"
#include "question_panel.h"
#include "speed_button.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

using EditorFixture::Editor;
using EditorFixture::TypeInto;

namespace {

QString textOf(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        return memo->toPlainText();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return QString();
}

QStringList listLines(const QuestionPanel *panel)
{
    QStringList lines;
    const auto *list = panel->child<QListWidget>("list");
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The questions tab of the editor, with its three panels.
QuestionPanel *editorPanel(TfrmMain &w, int number = 1)
{
    QTest::mouseClick(Control<PictureBox>(w, "tabQuestions"), Qt::LeftButton);
    return FindQuestionPanel(Control<QScrollArea>(w, "boxQuestions"), number);
}

// The pupil's question 1 with these hint lines, in the shown questions box of a window started
// in problem solving.
QuestionPanel *pupilPanel(TfrmMain &w, const QStringList &lines)
{
    w.DestroyQuestionPanels();
    QuestionPanel *panel = w.AddQuestionPanel(1);
    panel->child<QListWidget>("list")->addItems(lines);
    QTest::mouseClick(Control<PictureBox>(w, "tabQuestions"), Qt::LeftButton);
    return panel;
}

void drain(Editor &e)
{
    for (int i = 0; i < 100 && !e.window->timerQueue()->isEmpty(); ++i)
        e.timer->tick();
}

} // namespace

class TestQuestionPanels : public QObject {
    Q_OBJECT
private slots:
    void panelHasTheTemplatesChildren_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("place"); // a label sizes itself: its width and height are -1
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, const char *kind, QRect place, bool shown, const QString &text) {
            QTest::newRow(name) << QString(name) << QString(kind) << place << shown << text;
        };
        row("imgIconQuesion", "PictureBox", {6, 8, 22, 20}, true, "");
        row("boxQuestion", "QPlainTextEdit", {28, 8, 400, 32}, true, "(2 вопрос)");
        row("imgIconAnswer", "PictureBox", {6, 40, 22, 20}, true, "");
        row("boxAnswer", "QLineEdit", {28, 44, 121, 22}, true, "(ответ)");
        row("boxAnswerMeasure", "QComboBox", {153, 44, 69, 22}, true, "");
        row("lblAnswerMeasure", "QLabel", {153, 48, -1, -1}, false, "");
        row("btnHints", "SpeedButton", {250, 44, 178, 22}, true, "Включить подсказки");
        row("imgIconHint", "PictureBox", {28, 70, 25, 18}, false, "");
        row("boxHintQuestion", "QLineEdit", {52, 70, 376, 22}, false, "(вспомогательный вопрос)");
        row("boxHintAnswer", "QLineEdit", {52, 96, 97, 22}, false, "(ответ)");
        row("boxHintMeasure", "QComboBox", {153, 96, 69, 22}, false, "");
        row("lblHintMeasure", "QLabel", {153, 100, -1, -1}, false, "");
        row("btnHintPrev", "SpeedButton", {250, 96, 87, 22}, false, "Назад");
        row("btnHintNext", "SpeedButton", {341, 96, 87, 22}, false, "Далее");
        row("lblCompare", "QLabel", {250, 96, 87, 22}, false, "Верно!");
        row("list", "QListWidget", {6, 93, 25, 25}, false, "");
    }
    void panelHasTheTemplatesChildren()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, place);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        Editor e;
        QuestionPanel *panel = editorPanel(*e.window, 2);
        QVERIFY(panel);
        QCOMPARE(panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 16);
        QWidget *control = panel->child(name);
        QVERIFY(control);
        QCOMPARE(QString(control->metaObject()->className()), kind);
        if (place.width() < 0)
            QCOMPARE(control->pos(), place.topLeft());
        else
            QCOMPARE(control->geometry(), place);
        QCOMPARE(!control->isHidden(), shown);
        QCOMPARE(textOf(control), text);
    }

    void panelsStandInTheQuestionsBox()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxQuestions = Control<QScrollArea>(w, "boxQuestions");
        QWidget *content = boxQuestions->widget();
        for (int number = 1; number <= 3; ++number) {
            QuestionPanel *panel = editorPanel(w, number);
            QVERIFY(panel);
            QCOMPARE(panel->objectName(), QStringLiteral("pnlQuestion%1").arg(number));
            QCOMPARE(panel->tag, number);
            QCOMPARE(panel->parentWidget(), content);
            QCOMPARE(panel->geometry(), QRect(0, 80 * (number - 1), boxQuestions->width(), 80));
            QVERIFY(panel->isVisible());
        }
        QuestionPanel *first = FindQuestionPanel(boxQuestions, 1);
        QCOMPARE(first->child<SpeedButton>("btnHintPrev")->tag, -1);
        QVERIFY(!first->child<SpeedButton>("btnHintPrev")->isEnabled());
        QCOMPARE(first->child<SpeedButton>("btnHintNext")->tag, 1);
        QVERIFY(first->child<SpeedButton>("btnHints")->isCheckable());
        QVERIFY(!first->child<SpeedButton>("btnHints")->isChecked());
        for (const char *button : {"btnHints", "btnHintPrev", "btnHintNext"})
            QCOMPARE(FontColour(first->child(button)), TColor::fromRgb(128, 96, 64));
        auto *units = first->child<QComboBox>("boxHintMeasure");
        QVERIFY(units->isEditable());
        QCOMPARE(units->count(), 9);
        QCOMPARE(units->itemText(5), QStringLiteral("км/ч"));
        QCOMPARE(units->maxVisibleItems(), 12);
        QCOMPARE(units->palette().color(QPalette::Base), QColor(221, 221, 176));
        auto *verdict = first->child<QLabel>("lblCompare");
        QCOMPARE(verdict->alignment(), Qt::AlignCenter);
        QVERIFY(verdict->font().bold());

        // A panel opened for its hints pushes the ones under it down; the box scrolls.
        first->child<SpeedButton>("btnHints")->click();
        QCOMPARE(first->height(), 130);
        QCOMPARE(FindQuestionPanel(boxQuestions, 2)->y(), 130);
        QCOMPARE(FindQuestionPanel(boxQuestions, 3)->y(), 210);
        QCOMPARE(content->height(), 290);
        QVERIFY(FindQuestionPanel(boxQuestions, 3)->width() < boxQuestions->width());
        QVERIFY(boxQuestions->verticalScrollBar()->maximum() > 0);

        // The last panel's hints scroll into view; a hidden panel leaves no gap.
        first->child<SpeedButton>("btnHints")->click();
        QuestionPanel *third = FindQuestionPanel(boxQuestions, 3);
        third->child<SpeedButton>("btnHints")->click();
        QCOMPARE(boxQuestions->verticalScrollBar()->value(), 160 + 96 + 22 - boxQuestions->height());
        FindQuestionPanel(boxQuestions, 2)->hide();
        QCOMPARE(third->y(), 80);
        QCOMPARE(content->height(), 210);

        w.DestroyQuestionPanels();
        QVERIFY(content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        QVERIFY(!FindQuestionPanel(boxQuestions, 1));
    }

    // Each field of a panel that shows a placeholder empties when entered and gets it back when
    // left empty; a typed text stays.
    void placeholdersInEveryField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("question") << "boxQuestion" << "(3 вопрос)";
        QTest::newRow("answer") << "boxAnswer" << "(ответ)";
        QTest::newRow("hint question") << "boxHintQuestion" << "(1 вспомогательный вопрос)";
        QTest::newRow("hint answer") << "boxHintAnswer" << "(ответ)";
    }
    void placeholdersInEveryField()
    {
        QFETCH(QString, name);
        QFETCH(QString, placeholder);
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxTs = Control<QLineEdit>(w, "boxTs");
        QuestionPanel *panel = editorPanel(w, 3);
        panel->child<SpeedButton>("btnHints")->click();
        QWidget *field = panel->child(name);
        QCOMPARE(textOf(field), placeholder);
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(textOf(field), QString());
        QTest::mouseClick(boxTs, Qt::LeftButton);
        QCOMPARE(textOf(field), placeholder);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, "12");
        QTest::mouseClick(boxTs, Qt::LeftButton);
        QCOMPARE(textOf(field), QStringLiteral("12"));
    }

    // The answer takes a full stop as the decimal comma; Enter in it steps no hint.
    void answerTakesTheDecimalComma()
    {
        Editor e(1024, QStringLiteral("2"));
        TfrmMain &w = *e.window;
        QuestionPanel *panel = pupilPanel(w, {"a|1|м", "b|2|м"});
        panel->child<SpeedButton>("btnHints")->click();
        auto *answer = panel->child<QLineEdit>("boxAnswer");
        TypeInto(answer, "1.5");
        QCOMPARE(answer->text(), QStringLiteral("1,5"));
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(panel->child<QListWidget>("list")->currentRow(), 0);
        QVERIFY(panel->child("lblCompare")->isHidden());
    }

    // A full stop is the decimal comma in every number field, whichever way it came in.
    void fullStopIsTheCommaHoweverItComesIn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        for (const char *field : {"boxAnswer", "boxHintAnswer", "boxSs", "boxS1", "boxVs", "boxV"})
            for (const char *way : {"typed", "pasted", "set"})
                QTest::addRow("%s %s", field, way) << field << way;
    }
    void fullStopIsTheCommaHoweverItComesIn()
    {
        QFETCH(QString, field);
        QFETCH(QString, way);
        Editor e;
        TfrmMain &w = *e.window;
        QuestionPanel *panel = editorPanel(w);
        panel->child<SpeedButton>("btnHints")->click();
        QLineEdit *edit = panel->findChild<QLineEdit *>(field);
        if (!edit)
            edit = w.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        if (way == u"typed") {
            QTest::keyClicks(edit, "3.25");
        } else if (way == u"pasted") {
            QApplication::clipboard()->setText(QStringLiteral("3.25"));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            edit->setText(QStringLiteral("3.25"));
        }
        QCOMPARE(edit->text(), QStringLiteral("3,25"));
        QCOMPARE(ParseNumber(edit->text()), 3.25);
    }

    void editorStepsThroughHintLines()
    {
        Editor e;
        TfrmMain &w = *e.window;
        QuestionPanel *panel = editorPanel(w);
        auto *hints = panel->child<SpeedButton>("btnHints");
        auto *question = panel->child<QLineEdit>("boxHintQuestion");
        auto *answer = panel->child<QLineEdit>("boxHintAnswer");
        auto *measure = panel->child<QComboBox>("boxHintMeasure");
        auto *prev = panel->child<SpeedButton>("btnHintPrev");
        auto *next = panel->child<SpeedButton>("btnHintNext");
        auto *list = panel->child<QListWidget>("list");

        // Opening without lines appends line 1 and shows it; Назад is disabled on it.
        hints->click();
        QVERIFY(hints->isChecked());
        QCOMPARE(listLines(panel), QStringList{"(1 вспомогательный вопрос)|(ответ)|"});
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(question->text(), QStringLiteral("(1 вспомогательный вопрос)"));
        QCOMPARE(answer->text(), QStringLiteral("(ответ)"));
        QCOMPARE(measure->currentText(), QString());
        QVERIFY(!prev->isEnabled());
        for (const char *name : {"imgIconHint", "boxHintQuestion", "boxHintAnswer", "boxHintMeasure", "btnHintPrev",
                                 "btnHintNext"})
            QVERIFY2(!panel->child(name)->isHidden(), name);
        QVERIFY(panel->child("lblHintMeasure")->isHidden());

        // The fields are written back as they are typed, the placeholder handling included.
        QTest::mouseClick(question, Qt::LeftButton);
        QCOMPARE(listLines(panel).value(0), QStringLiteral("|(ответ)|"));
        QTest::keyClicks(question, "t = ?");
        TypeInto(answer, "2.5");
        measure->setEditText("ч");
        QCOMPARE(listLines(panel), QStringList{"t = ?|2,5|ч"});

        // Далее past the last line appends the next placeholder line.
        next->click();
        QCOMPARE(listLines(panel), (QStringList{"t = ?|2,5|ч", "(2 вспомогательный вопрос)|(ответ)|"}));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(question->text(), QStringLiteral("(2 вспомогательный вопрос)"));
        QCOMPARE(measure->currentText(), QString());
        QVERIFY(prev->isEnabled());

        prev->click();
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(question->text(), QStringLiteral("t = ?"));
        QCOMPARE(answer->text(), QStringLiteral("2,5"));
        QCOMPARE(measure->currentText(), QStringLiteral("ч"));
        QVERIFY(!prev->isEnabled());
        prev->click(); // disabled: nothing below the first line
        QCOMPARE(list->currentRow(), 0);
        prev->setEnabled(true); // Назад itself keeps below the first line, enabled or not
        prev->click();
        QCOMPARE(list->currentRow(), 0);

        next->click();
        QCOMPARE(list->count(), 2); // an existing line is shown, not appended
        QCOMPARE(list->currentRow(), 1);

        // Closing deletes the lines; opening again starts with a new line 1.
        hints->click();
        QCOMPARE(list->count(), 0);
        QCOMPARE(panel->height(), 80);
        for (const char *name : {"imgIconHint", "boxHintQuestion", "boxHintAnswer", "boxHintMeasure", "lblHintMeasure",
                                 "btnHintPrev", "btnHintNext"})
            QVERIFY2(panel->child(name)->isHidden(), name);
        hints->click();
        QCOMPARE(listLines(panel), QStringList{"(1 вспомогательный вопрос)|(ответ)|"});
        QVERIFY(w.hintsUsed());
    }

    // Closing the hints while a hint field is being edited: the field takes its leave before
    // the lines go, nothing is written to a line that no longer exists, and the focus moves
    // into no other field, whose placeholder would go.
    void editorClosesTheHintsWhileAFieldIsEdited()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxQuestions = Control<QScrollArea>(w, "boxQuestions");
        QuestionPanel *panel = editorPanel(w);
        QuestionPanel *second = FindQuestionPanel(boxQuestions, 2);
        panel->child<SpeedButton>("btnHints")->click();
        auto *question = panel->child<QLineEdit>("boxHintQuestion");
        QTest::mouseClick(question, Qt::LeftButton);
        QCOMPARE(question->text(), QString());
        panel->child<SpeedButton>("btnHints")->click();
        QCOMPARE(panel->child<QListWidget>("list")->count(), 0);
        QCOMPARE(question->text(), QStringLiteral("(1 вспомогательный вопрос)"));
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(!boxQuestions->widget()->isAncestorOf(focused));
        QCOMPARE(second->child<QPlainTextEdit>("boxQuestion")->toPlainText(), QStringLiteral("(2 вопрос)"));
        QCOMPARE(panel->child<QLineEdit>("boxAnswer")->text(), QStringLiteral("(ответ)"));

        // A change with no line chosen writes nothing.
        question->setText(QStringLiteral("s = ?"));
        QCOMPARE(panel->child<QListWidget>("list")->count(), 0);
    }

    // The pupil opens the hints of a question and answers them one after another. Each step
    // types an answer and clicks Далее, or presses Enter where it ends in "⏎"; after it the
    // panel shows "verdict|hint question|unit|Далее enabled".
    void pupilStepsAndJudges_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("right to the last hint, Enter after it")
            << QStringList{"Сколько часов?|2|ч", "Какой путь?|12,5|км"} << "Сколько часов?|ч|1"
            << QStringList{"2", "12.5⏎", "⏎"}
            << QStringList{"Верно!|Какой путь?|км|1", "Верно!|Какой путь?|км|0", "Верно!|Какой путь?|км|0"};
        QTest::newRow("tolerance on both sides")
            << QStringList{"a|2|ч", "b|2|ч"} << "a|ч|1" << QStringList{"2,002", "1,998⏎", "2,0005", "1.9995"}
            << QStringList{"Неверно|a|ч|1", "Неверно|a|ч|1", "Верно!|b|ч|1", "Верно!|b|ч|0"};
        QTest::newRow("exactly 0.001 away, then 0.0009")
            << QStringList{"a|2|ч"} << "a|ч|1" << QStringList{"2,001", "1,999", "2,0009"}
            << QStringList{"Неверно|a|ч|1", "Неверно|a|ч|1", "Верно!|a|ч|0"};
        QTest::newRow("a wrong answer after the last hint")
            << QStringList{"q|3|м"} << "q|м|1" << QStringList{"3", "4⏎", "3⏎"}
            << QStringList{"Верно!|q|м|0", "Неверно|q|м|0", "Верно!|q|м|0"};
        // With one bar the answer is empty and reads as 0; the unit is the whole line.
        QTest::newRow("one bar") << QStringList{"Сколько км?|5"} << "Сколько км?|Сколько км?|5|1"
                                 << QStringList{"5", ""}
                                 << QStringList{"Неверно|Сколько км?|Сколько км?|5|1",
                                                "Верно!|Сколько км?|Сколько км?|5|0"};
        QTest::newRow("no bar") << QStringList{"Сколько?"} << "|Сколько?|1" << QStringList{"five", "1⏎"}
                                << QStringList{"Верно!||Сколько?|0", "Неверно||Сколько?|0"};
        QTest::newRow("no hint lines") << QStringList{} << "(вспомогательный вопрос)||0" << QStringList{"⏎"}
                                       << QStringList{"|(вспомогательный вопрос)||0"};
    }
    void pupilStepsAndJudges()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, opened);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        Editor e(1024, QStringLiteral("2"));
        TfrmMain &w = *e.window;
        QuestionPanel *panel = pupilPanel(w, lines);
        auto *question = panel->child<QLineEdit>("boxHintQuestion");
        auto *answer = panel->child<QLineEdit>("boxHintAnswer");
        auto *unit = panel->child<QLabel>("lblHintMeasure");
        auto *next = panel->child<SpeedButton>("btnHintNext");
        auto *verdict = panel->child<QLabel>("lblCompare");
        const auto screen = [&] {
            return QStringList{question->text(), unit->text(), next->isEnabled() ? "1" : "0"}.join('|');
        };

        panel->child<SpeedButton>("btnHints")->click();
        QCOMPARE(screen(), opened);
        QCOMPARE(answer->text(), QStringLiteral("(ответ)"));
        for (const char *name : {"imgIconHint", "boxHintQuestion", "boxHintAnswer", "lblHintMeasure", "btnHintNext"})
            QVERIFY2(!panel->child(name)->isHidden(), name);
        for (const char *name : {"boxHintMeasure", "btnHintPrev"})
            QVERIFY2(panel->child(name)->isHidden(), name);
        if (!lines.isEmpty()) {
            QVERIFY(question->isReadOnly());
            QVERIFY(!question->hasFrame());
            QCOMPARE(question->y(), answer->y() - 22);
        }

        for (int i = 0; i < steps.size(); ++i) {
            QString step = steps[i];
            const bool enter = step.endsWith(u'⏎');
            if (enter)
                step.chop(1);
            if (!step.isEmpty() || !enter)
                TypeInto(answer, step);
            if (enter)
                QTest::keyClick(answer, Qt::Key_Return);
            else
                next->click();
            const QString seen = (verdict->isHidden() ? QString() : verdict->text()) + '|' + screen();
            QCOMPARE(seen, shown[i]);
            if (!verdict->isHidden()) {
                const QColor back = verdict->palette().color(QPalette::Window);
                QCOMPARE(back, verdict->text() == "Верно!" ? QColor(204, 255, 204) : QColor(255, 204, 204));
            }
            drain(e);
            QVERIFY(verdict->isHidden());
        }
    }

    void pupilReopensAtTheFirstHint()
    {
        Editor e(1024, QStringLiteral("2"));
        TfrmMain &w = *e.window;
        QuestionPanel *panel = pupilPanel(w, {"a|1|м", "b|2|м"});
        auto *hints = panel->child<SpeedButton>("btnHints");
        auto *next = panel->child<SpeedButton>("btnHintNext");
        auto *list = panel->child<QListWidget>("list");
        hints->click();
        QVERIFY(w.hintsUsed());
        for (const char *typed : {"1", "2"}) {
            TypeInto(panel->child<QLineEdit>("boxHintAnswer"), typed);
            next->click();
        }
        QVERIFY(!next->isEnabled());
        w.setHintsUsed(false);
        hints->click();
        QVERIFY(w.hintsUsed()); // closing sets it too
        QCOMPARE(panel->height(), 80);
        QCOMPARE(list->count(), 2); // the pupil's hint lines stay
        hints->click();
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(panel->child<QLineEdit>("boxHintQuestion")->text(), QStringLiteral("a"));
        QVERIFY(next->isEnabled());
    }

    // A verdict queued behind a run shows at once and goes one second after its turn; when the
    // panels are destroyed meanwhile (a task opened), it touches nothing of them.
    void verdictBehindOtherActions()
    {
        Editor e(1024, QStringLiteral("2"));
        TfrmMain &w = *e.window;
        QuestionPanel *panel = pupilPanel(w, {"a|1|м", "b|2|м"});
        panel->child<SpeedButton>("btnHints")->click();
        auto *verdict = panel->child<QLabel>("lblCompare");
        w.timerQueue()->Add(std::make_unique<TPause>(5000));
        TypeInto(panel->child<QLineEdit>("boxHintAnswer"), "1");
        panel->child<SpeedButton>("btnHintNext")->click();
        QVERIFY(!verdict->isHidden());
        QCOMPARE(verdict->text(), QStringLiteral("Верно!"));
        e.timer->tick(); // the pause ends, the verdict's second begins
        QVERIFY(!verdict->isHidden());
        e.timer->tick();
        QVERIFY(verdict->isHidden());

        // A second verdict within the first one's second goes when that second ends.
        TypeInto(panel->child<QLineEdit>("boxHintAnswer"), "5");
        panel->child<SpeedButton>("btnHintNext")->click();
        TypeInto(panel->child<QLineEdit>("boxHintAnswer"), "6");
        panel->child<SpeedButton>("btnHintNext")->click();
        QVERIFY(!verdict->isHidden());
        e.timer->tick();
        QVERIFY(verdict->isHidden());
        QVERIFY(!w.timerQueue()->isEmpty()); // the second one's turn has only begun
        drain(e);

        w.timerQueue()->Add(std::make_unique<TPause>(5000));
        TypeInto(panel->child<QLineEdit>("boxHintAnswer"), "3");
        panel->child<SpeedButton>("btnHintNext")->click();
        QCOMPARE(verdict->text(), QStringLiteral("Неверно"));
        w.DestroyQuestionPanels();
        drain(e);
        QVERIFY(w.timerQueue()->isEmpty());
        QVERIFY(!FindQuestionPanel(Control<QScrollArea>(w, "boxQuestions"), 1));
    }

    // The panels go while a field of theirs is being edited: its leaving runs no handler.
    void panelsDestroyedWhileAFieldIsEdited()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxQuestions = Control<QScrollArea>(w, "boxQuestions");
        QuestionPanel *panel = editorPanel(w);
        panel->child<SpeedButton>("btnHints")->click();
        QTest::mouseClick(panel->child("boxHintAnswer"), Qt::LeftButton);
        QTest::keyClicks(panel->child("boxHintAnswer"), "7");
        w.DestroyQuestionPanels();
        QVERIFY(!FindQuestionPanel(boxQuestions, 1));
        Control<QAction>(w, "mnuStartEditor")->trigger();
        e.runQueue();
        QCOMPARE(FindQuestionPanel(boxQuestions, 1)->child<QPlainTextEdit>("boxQuestion")->toPlainText(),
                 QStringLiteral("(1 вопрос)"));
    }

    void helpKeywordIsOneProperty()
    {
        Editor e;
        QuestionPanel *panel = editorPanel(*e.window);
        QWidget *question = panel->child("boxQuestion");
        QCOMPARE(HelpKeyword(question), QString());
        SetHelpKeyword(question, "12,5");
        QCOMPARE(HelpKeyword(question), QStringLiteral("12,5"));
        QCOMPARE(question->property("HelpKeyword").toString(), QStringLiteral("12,5"));
        PictureBox *picture = panel->child<PictureBox>("imgIconQuesion");
        SetHelpKeyword(picture, "car");
        QCOMPARE(picture->helpKeyword, QStringLiteral("car"));
        QCOMPARE(HelpKeyword(picture), QStringLiteral("car"));
    }
};

QTEST_MAIN(TestQuestionPanels)
#include "test_question_panels.moc"
