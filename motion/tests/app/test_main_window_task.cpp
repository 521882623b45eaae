#include "editor_fixture.h"
#include "font_color.h"
#include "question_panel.h"
#include "refused_rename.h"
#include "result_form.h"
#include "speed_button.h"
#include "task_file.h"
#include "value_field.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

#include <cmath>

using EditorFixture::Editor;

namespace {

// Two objects facing each other, the second one turned, a middle stop, two questions with
// hints and an empty third one.
TaskData meetingTask()
{
    TaskData task;
    task.RoadIndex = 0;
    task.MeasureIndex = 0;
    task.Text = QStringLiteral("Из двух городов навстречу друг другу\nвыехали два автомобиля.");
    task.Stops = {QStringLiteral("Город"), QStringLiteral("Место встречи"), QStringLiteral("(нет пункта)")};
    task.MiddleFlagPlace = 614;
    task.Units[0] = TUnitRec{{60, true}, {}, {}, {}, 130, 250, 1, };
    task.Units[1] = TUnitRec{{40, true}, {2, false}, {80, false}, {}, 860, 260, -1};
    task.Pictures[0] = {QStringLiteral("unit_car.bmp"), QStringLiteral("Автомобиль")};
    task.Pictures[1] = {QStringLiteral("UNIT_BUS.bmp"), QStringLiteral("Автобус")};
    task.Ss = {200, true};
    task.S1 = {120, false};
    task.S2 = {80, false};
    task.Questions[0] = {QStringLiteral("Через сколько часов они встретятся?"), QStringLiteral("2"),
                         QStringLiteral("ч"), {QStringLiteral("Скорость сближения?|100|км/ч"), QStringLiteral("Время?|2|ч")}};
    task.Questions[1] = {QStringLiteral("Сколько проедет первый?"), QStringLiteral("120"), QStringLiteral("км"), {}};
    task.Questions[2] = {QStringLiteral("(3 вопрос)"), QStringLiteral("(ответ)"), QString(), {}};
    return task;
}

QuestionPanel *questionPanel(const Editor &e, int number)
{
    return FindQuestionPanel(Control<QScrollArea>(*e.window, "boxQuestions"), number);
}

} // namespace

class TestMainWindowTask : public QObject {
    Q_OBJECT
private slots:
    void openedForSolvingShowsTheTask();
    void openedInTheEditorOpensTheHints();
    void savedTaskReadsBackAsShown();
    void badFilesLeaveTheTaskShown_data();
    void badFilesLeaveTheTaskShown();
    void failedSaveSaysSo_data();
    void failedSaveSaysSo();
    void textsSurviveOpenAndSave();
    void taskThatWouldNotReadBackIsNotSaved_data();
    void taskThatWouldNotReadBackIsNotSaved();
    void openingStopsARunGoingOn();
    void fileDialogsCloseTheirPopupsAsTheyGo();
    void readyChecksUpToTheFirstHiddenQuestion_data();
    void fileDialogsLeaveOutCopiesOfCutOffSaves();
    void readyChecksUpToTheFirstHiddenQuestion();
    void editingAfterASaveKeepsTheHintLines();
    void solvingShowsOnlyWhatTheTaskGives();
    void pictureOutsideThePaletteOpens();
    void textsFromTheFileShowAsTheyAre();
    void fileDialogsNameAndListAllFiles();
    void objectShowsTheHandUntilDragged();
};

void TestMainWindowTask::openedForSolvingShowsTheTask()
{
    Editor e(1024, QStringLiteral("2"));
    TfrmMain &w = *e.window;
    auto *imgFlag1 = Control<PictureBox>(w, "imgFlag1");
    auto *imgFlag3 = Control<PictureBox>(w, "imgFlag3");
    auto *imgFlag2 = Control<PictureBox>(w, "imgFlag2");
    auto *boxSs = Control<QLineEdit>(w, "boxSs");
    auto *imgUnit2 = Control<PictureBox>(w, "imgUnit2");
    QVERIFY(w.LoadTask(e.writeTask("meeting.tsk", EncodeTask(meetingTask()))));
    QVERIFY(e.errors.isEmpty());
    // Place 614 of 1024 between the outer flags at 124 and 896.
    QCOMPARE(imgFlag1->x(), 124);
    QCOMPARE(imgFlag3->x(), 896);
    QCOMPARE(imgFlag2->x(), 586);
    QCOMPARE(Control<QComboBox>(w, "boxStop2")->x(), imgFlag2->x() + 12);
    // Named stops show their flags; the third is none.
    QVERIFY(imgFlag1->isVisible() && Control<QLabel>(w, "lblStop1")->isVisible() && imgFlag2->isVisible());
    QVERIFY(!imgFlag3->isVisible());
    QCOMPARE(Control<QLabel>(w, "lblStop2")->text(), QStringLiteral("Место встречи"));
    // The given distance shows; the calculated part distances do not.
    QVERIFY(boxSs->isVisible() && Control<QLabel>(w, "lblSu")->isVisible());
    QVERIFY(!Control<QLineEdit>(w, "boxS1")->isVisible());
    QCOMPARE(FontColour(boxSs), kGivenColour);
    // The second object is turned to face left, its picture found whatever its name's case.
    QCOMPARE(imgUnit2->geometry(), QRect(860, 260, 25, 25));
    QCOMPARE(imgUnit2->helpContext, -1);
    QCOMPARE(imgUnit2->picture().pixel(5, 10), qRgb(0, 160, 0));
    QVERIFY(!Control<SpeedButton>(w, "btnPlus1")->isVisible()); // properties buttons only in the editor
    QVERIFY(!Control<PictureBox>(w, "imgUnit3")->isVisible());
    QVERIFY(Control<SpeedButton>(w, "btnStart")->isVisible() && Control<SpeedButton>(w, "btnReady")->isVisible());
    QVERIFY(!w.hintsUsed());
    // Questions: the expected answer unseen, the empty third one hidden, no hints button without hints.
    auto *question = questionPanel(e, 1)->child<QPlainTextEdit>("boxQuestion");
    QCOMPARE(HelpKeyword(question), QStringLiteral("2"));
    QVERIFY(question->isReadOnly());
    QCOMPARE(questionPanel(e, 1)->child<QLabel>("lblAnswerMeasure")->text(), QStringLiteral("ч"));
    QVERIFY(questionPanel(e, 1)->child<QWidget>("btnHints")->isVisibleTo(questionPanel(e, 1)));
    QVERIFY(!questionPanel(e, 2)->child<QWidget>("btnHints")->isVisibleTo(questionPanel(e, 2)));
    QVERIFY(questionPanel(e, 2)->child<QLineEdit>("boxAnswer")->text() != QStringLiteral("120"));
    QVERIFY(questionPanel(e, 3)->isHidden());
}

void TestMainWindowTask::openedInTheEditorOpensTheHints()
{
    Editor e;
    TfrmMain &w = *e.window;
    auto *btnPlus1 = Control<SpeedButton>(w, "btnPlus1");
    auto *btnPlus2 = Control<SpeedButton>(w, "btnPlus2");
    auto *boxStop2 = Control<QComboBox>(w, "boxStop2");
    QVERIFY(w.LoadTask(e.writeTask("meeting.tsk", EncodeTask(meetingTask()))));
    QuestionPanel *first = questionPanel(e, 1);
    QCOMPARE(first->height(), QuestionPanel::kOpenHeight);
    QCOMPARE(first->child<QLineEdit>("boxHintQuestion")->text(), QStringLiteral("Скорость сближения?"));
    QCOMPARE(first->child<QLineEdit>("boxHintAnswer")->text(), QStringLiteral("100"));
    QCOMPARE(questionPanel(e, 2)->height(), QuestionPanel::kClosedHeight);
    QCOMPARE(questionPanel(e, 2)->child<QLineEdit>("boxAnswer")->text(), QStringLiteral("120"));
    // Properties buttons under the objects, "«" under a left-facing one, coloured by completeness.
    QVERIFY(btnPlus1->isVisible() && btnPlus2->isVisible());
    QCOMPARE(btnPlus2->text(), QStringLiteral("«"));
    QCOMPARE(btnPlus2->x(), Control<PictureBox>(w, "imgUnit2")->x());
    QCOMPARE(FontColour(btnPlus1), TColor::fromRgb(160, 0, 0));
    QCOMPARE(FontColour(btnPlus2), TColor::fromRgb(0, 64, 0));
    // "Место встречи" is wider than its box: it shows from its first letter, as read and also
    // once the author has typed in the box and left it.
    QCOMPARE(boxStop2->lineEdit()->cursorPosition(), 0);
    boxStop2->setFocus();
    QTest::keyClick(boxStop2, Qt::Key_End);
    QVERIFY(boxStop2->lineEdit()->cursorPosition() > 0);
    Control<QPlainTextEdit>(w, "boxText")->setFocus();
    QCOMPARE(boxStop2->lineEdit()->cursorPosition(), 0);
}

void TestMainWindowTask::savedTaskReadsBackAsShown()
{
    Editor e;
    TfrmMain &w = *e.window;
    TaskData task = meetingTask();
    QVERIFY(w.LoadTask(e.writeTask("meeting.tsk", EncodeTask(task))));
    // An unfilled hint line and all after it go, from the window as from the file.
    QListWidget *hints = questionPanel(e, 1)->child<QListWidget>("list");
    hints->insertItem(1, QStringLiteral("(2 вспомогательный вопрос)|(ответ)|"));
    const QString saved = e.folder.filePath("tasks/saved.tsk");
    QVERIFY(w.SaveTask(saved));
    QCOMPARE(hints->count(), 1);

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<TaskData> back = DecodeTask(file.readAll(), 1, nullptr);
    QVERIFY(back);
    task.Pictures[1].FileName = QStringLiteral("UNIT_BUS.bmp");
    task.Questions[0].HintLines.resize(1);
    // The flag shown at 586 of 124..896 is place 612: whole pixels lose a little of 614.
    task.MiddleFlagPlace = 612;
    QCOMPARE(back->Pictures, task.Pictures);
    QCOMPARE(back->Units, task.Units);
    QCOMPARE(back->Questions, task.Questions);
    QCOMPARE(back->Stops, task.Stops);
    QCOMPARE(back->Text, task.Text);
    QCOMPARE(back->Ss, task.Ss);
    QCOMPARE(back->MiddleFlagPlace, task.MiddleFlagPlace);
}

void TestMainWindowTask::badFilesLeaveTheTaskShown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing" << "не найден";
    QTest::newRow("cut") << "cut" << "обрывается";
    QTest::newRow("road of another data folder") << "road" << "дороги";
    QTest::newRow("picture outside the data folder") << "path" << "не именем файла";
    QTest::newRow("picture with a folder") << "subfolder" << "не именем файла";
    QTest::newRow("picture by an absolute path") << "absolute" << "не именем файла";
    QTest::newRow("picture missing") << "nopicture" << "не найден";
    QTest::newRow("picture a folder") << "picturefolder" << "не обычный файл";
    QTest::newRow("picture no bitmap") << "notbitmap" << "не рисунок BMP";
    QTest::newRow("folder") << "folder" << "не обычный файл";
    QTest::newRow("fifo") << "fifo" << "не обычный файл";
    QTest::newRow("text far beyond its box") << "long" << "длиннее 4096 знаков";
    QTest::newRow("larger than any task") << "huge" << "слишком велик";
}

void TestMainWindowTask::badFilesLeaveTheTaskShown()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Editor e(1024, QStringLiteral("2"));
    TfrmMain &w = *e.window;
    QVERIFY(w.LoadTask(e.writeTask("meeting.tsk", EncodeTask(meetingTask()))));
    const TaskData before = w.TaskOnScreen();
    QuestionPanel *panel = questionPanel(e, 1);

    TaskData bad = meetingTask();
    QByteArray bytes = EncodeTask(bad);
    if (kind == u"cut")
        bytes.chop(1);
    if (kind == u"road")
        bad.RoadIndex = 1;
    if (kind == u"path")
        bad.Pictures[0].FileName = QStringLiteral("../data/unit_car.bmp");
    if (kind == u"subfolder")
        bad.Pictures[0].FileName = QStringLiteral("units/unit_car.bmp");
    if (kind == u"absolute")
        bad.Pictures[0].FileName = e.folder.filePath("data/unit_car.bmp");
    if (kind == u"nopicture")
        bad.Pictures[0].FileName = QStringLiteral("unit_ufo.bmp");
    if (kind == u"picturefolder") {
        QVERIFY(QDir(e.folder.filePath("data")).mkdir("unit_dir.bmp"));
        bad.Pictures[0].FileName = QStringLiteral("unit_dir.bmp");
    }
    if (kind == u"notbitmap") {
        e.write("unit_text.bmp", "это текст");
        bad.Pictures[0].FileName = QStringLiteral("unit_text.bmp");
    }
    if (kind == u"long")
        bad.Questions[1].Question = QString(5000, u'ж');
    if (kind == u"huge")
        bad.Text = QString(int(kTaskFileLimit), u'ж');
    if (kind != u"cut")
        bytes = EncodeTask(bad);
    const QString path = e.folder.filePath("tasks/bad.tsk");
    if (kind == u"folder")
        QVERIFY(QDir(e.folder.filePath("tasks")).mkdir("bad.tsk"));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind != u"missing")
        e.writeTask("bad.tsk", bytes);

    QVERIFY(!w.LoadTask(path));
    QCOMPARE(e.errors.size(), 1);
    QVERIFY2(e.errors.first().contains(path) && e.errors.first().contains(reason), qPrintable(e.errors.first()));
    QCOMPARE(w.TaskOnScreen(), before);
    QCOMPARE(questionPanel(e, 1), panel); // the same panels, not new ones
}

void TestMainWindowTask::failedSaveSaysSo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "missing folder" << "файл или папка не найдены";
    QTest::newRow("a folder in its place") << "folder" << "это не обычный файл";
    QTest::newRow("replacing the old file refused") << "rename" << "на диске нет места";
}

// The message names the file and says why, in Russian; an old file keeps its bytes.
void TestMainWindowTask::failedSaveSaysSo()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Editor e;
    QString path = e.folder.filePath("tasks/task.tsk");
    const QByteArray old = EncodeTask(meetingTask());
    if (kind == u"missing folder")
        path = e.folder.filePath("no such folder/task.tsk");
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    else
        e.writeTask("task.tsk", old);
    std::optional<RefusedRename> refused;
    if (kind == u"rename")
        refused.emplace(ENOSPC);
    QVERIFY(!e.window->SaveTask(path));
    refused.reset();
    QCOMPARE(e.errors, QStringList(QStringLiteral("Задача \"%1\" не сохранена: %2.").arg(path, reason)));
    if (kind == u"rename") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
}

// Qt's own plain text of a memo makes blanks of no-break spaces and a line break of a lone
// carriage return.
void TestMainWindowTask::textsSurviveOpenAndSave()
{
    Editor e;
    TfrmMain &w = *e.window;
    auto *boxText = Control<QPlainTextEdit>(w, "boxText");
    TaskData task = meetingTask();
    task.Text = QStringLiteral("Из А в\u00A0Б выехал\rавтобус.\r\nЧерез 2\u00A0ч\nприехал.");
    task.Questions[0].Question = QStringLiteral("150\u00A0·\u00A020 =\u00A03000\u00A0(м)\r");
    task.Questions[1].Question = QStringLiteral("\rСколько?");
    const QString path = e.writeTask("texts.tsk", EncodeTask(task));
    QVERIFY(w.LoadTask(path));
    // A line the author adds with Shift+Enter is an ordinary line break.
    boxText->setFocus();
    boxText->moveCursor(QTextCursor::End);
    QTest::keyClick(boxText, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(boxText, QStringLiteral("End."));
    QVERIFY(w.SaveTask(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<TaskData> back = DecodeTask(file.readAll(), 1, nullptr);
    QVERIFY(back);
    QCOMPARE(back->Text, task.Text + QStringLiteral("\nEnd."));
    QCOMPARE(back->Questions[0].Question, task.Questions[0].Question);
    QCOMPARE(back->Questions[1].Question, task.Questions[1].Question);
    QVERIFY(e.errors.isEmpty());
}

void TestMainWindowTask::taskThatWouldNotReadBackIsNotSaved_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named"); // empty: the task saves and opens again
    QTest::newRow("speed and duration 1e300") << "1e300" << "путь объекта «Автомобиль» — не конечное число";
    QTest::newRow("problem text far too long") << "long text" << "условие задачи длиннее 4096 знаков";
    QTest::newRow("hint line far too long") << "long hint" << "подсказки к 1-му вопросу длиннее";
    QTest::newRow("an infinite number left in a free slot") << "free slot" << "";
}

// No file is written that Open would refuse: the old file stays, and one message names what to change.
void TestMainWindowTask::taskThatWouldNotReadBackIsNotSaved()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    Editor e;
    TfrmMain &w = *e.window;
    const QByteArray old = EncodeTask(meetingTask());
    const QString path = e.writeTask("meeting.tsk", old);
    QVERIFY(w.LoadTask(path));
    if (kind == u"1e300") {
        e.fillProperties(1, {{"boxV", "1e300"}});
        ShowValue(Control<QLineEdit>(w, "boxTs"), {1e300, true});
        Control<SpeedButton>(w, "btnStart")->click();
        QVERIFY(Control<SpeedButton>(w, "btnStop")->isVisible());
        QVERIFY(std::isinf(w.unitRecs()[0].S.Value));
    }
    if (kind == u"long text")
        Control<QPlainTextEdit>(w, "boxText")->setPlainText(QString(5000, u'ж'));
    if (kind == u"long hint")
        questionPanel(e, 1)->child<QListWidget>("list")->item(0)->setText(QString(4100, u'ж') + QStringLiteral("|1|"));
    if (kind == u"free slot") {
        // Speed and time beyond a double's range make the distance infinite; the object then
        // leaves the road and its record stays.
        e.fillProperties(2, {{"boxV", "1e300"}, {"boxT", "1e300"}, {"boxS", ""}});
        QVERIFY(std::isinf(w.unitRecs()[1].S.Value));
        e.dragPlaced(Control<PictureBox>(w, "imgUnit2"), {QPoint(300, 100)});
    }
    const bool saved = w.SaveTask(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (named.isEmpty()) {
        QVERIFY(saved);
        QVERIFY(e.errors.isEmpty());
        QVERIFY(w.LoadTask(path));
        QVERIFY(e.errors.isEmpty());
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(e.errors.size(), 1);
    QVERIFY2(e.errors.first().contains(QStringLiteral("не сохранена")) && e.errors.first().contains(named),
             qPrintable(e.errors.first()));
    QCOMPARE(file.readAll(), old);
}

void TestMainWindowTask::openingStopsARunGoingOn()
{
    Editor e(1024, QStringLiteral("2"));
    TfrmMain &w = *e.window;
    auto *btnStart = Control<SpeedButton>(w, "btnStart");
    auto *btnStop = Control<SpeedButton>(w, "btnStop");
    const QString path = e.writeTask("meeting.tsk", EncodeTask(meetingTask()));
    QVERIFY(w.LoadTask(path));
    btnStart->click();
    QVERIFY(btnStop->isVisible());
    e.timer->tick();
    e.timer->tick();
    QVERIFY(w.LoadTask(path));
    // The run is gone with the old task: Start alone shows, and the objects stand at their places.
    QVERIFY(btnStart->isVisible());
    QVERIFY(!btnStop->isVisible());
    QVERIFY(w.timerQueue()->isEmpty());
    QCOMPARE(Control<PictureBox>(w, "imgUnit1")->pos(), QPoint(130, 250));
}

// A name list still open as the dialog goes keeps the main window from getting the focus back.
void TestMainWindowTask::fileDialogsCloseTheirPopupsAsTheyGo()
{
    Editor e;
    e.window->CreateDialogs();
    for (QFileDialog *dialog : Controls<QFileDialog>(*e.window, {"dlgOpen", "dlgSave"})) {
        dialog->show();
        QMenu names(dialog);
        names.addAction(QStringLiteral("встреча.tsk"));
        names.popup(dialog->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(QApplication::activePopupWidget(), &names);
        dialog->hide();
        QVERIFY(!QApplication::activePopupWidget());
    }
}

// What a save killed before its rename left beside a task is no task to open.
void TestMainWindowTask::fileDialogsLeaveOutCopiesOfCutOffSaves()
{
    Editor e;
    e.writeTask("встреча.tsk", EncodeTask(meetingTask()));
    e.writeTask("встреча.tsk.ndvuBP", EncodeTask(meetingTask()));
    e.writeTask("заметки.txt", "notes");
    e.window->CreateDialogs();
    for (QFileDialog *dialog : Controls<QFileDialog>(*e.window, {"dlgOpen", "dlgSave"})) {
        dialog->selectNameFilter(QStringLiteral("Все файлы (*.*)")); // as the list of kinds names it
        dialog->show();
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(list);
        const auto names = [list] {
            QStringList shown;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                shown << list->model()->index(row, 0, list->rootIndex()).data().toString();
            return shown;
        };
        QTRY_VERIFY2(names().contains(QStringLiteral("заметки.txt")), qPrintable(names().join(", ")));
        QVERIFY(names().contains(QStringLiteral("встреча.tsk")));
        QVERIFY2(!names().contains(QStringLiteral("встреча.tsk.ndvuBP")), qPrintable(names().join(", ")));
        dialog->hide();
    }
}

void TestMainWindowTask::readyChecksUpToTheFirstHiddenQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("mistakes");
    QTest::addColumn<QColor>("background");
    QTest::newRow("right") << QStringLiteral("2,0005") << QStringLiteral("1 из 1") << QColor(204, 255, 204);
    QTest::newRow("wrong") << QStringLiteral("3") << QStringLiteral("0 из 1") << QColor(255, 204, 204);
}

void TestMainWindowTask::readyChecksUpToTheFirstHiddenQuestion()
{
    QFETCH(QString, answer);
    QFETCH(QString, mistakes);
    QFETCH(QColor, background);
    Editor e(1024, QStringLiteral("2"));
    TfrmMain &w = *e.window;
    TfrmResult result(&w);
    w.frmResult = [&result] { return &result; };
    TaskData task = meetingTask();
    task.Questions[2] = {QStringLiteral("Сколько проедет второй?"), QStringLiteral("80"), QStringLiteral("км"), {}};
    task.Questions[1].Question.clear(); // hidden: the check ends before the third
    QVERIFY(w.LoadTask(e.writeTask("meeting.tsk", EncodeTask(task))));
    questionPanel(e, 1)->child<QLineEdit>("boxAnswer")->setText(answer);
    questionPanel(e, 3)->child<QLineEdit>("boxAnswer")->setText(QStringLiteral("80"));
    questionPanel(e, 1)->child<SpeedButton>("btnHints")->click();
    QTimer::singleShot(0, &result, &QDialog::accept);
    Control<SpeedButton>(w, "btnReady")->click();
    QCOMPARE(result.lblMistakes->text(), mistakes);
    QCOMPARE(result.lblTime->text(), QStringLiteral("00:00"));
    QCOMPARE(result.lblHints->text(), QStringLiteral("да"));
    auto *first = questionPanel(e, 1)->child<QLineEdit>("boxAnswer");
    QVERIFY(first->isReadOnly());
    QCOMPARE(first->palette().color(QPalette::Base), background);
    QVERIFY(!questionPanel(e, 3)->child<QLineEdit>("boxAnswer")->isReadOnly());
}

// Saving cuts the unfilled hint line shown in the hint fields: the fields then show the line
// now current, so the next edit changes that line and the next save keeps every line.
void TestMainWindowTask::editingAfterASaveKeepsTheHintLines()
{
    Editor e;
    TfrmMain &w = *e.window;
    TaskData task = meetingTask();
    task.Questions[0].HintLines = {QStringLiteral("A?|1|км"), QStringLiteral("B?|2|ч")};
    QVERIFY(w.LoadTask(e.writeTask("hints.tsk", EncodeTask(task))));
    QTest::mouseClick(Control<PictureBox>(w, "tabQuestions"), Qt::LeftButton);
    QuestionPanel *first = questionPanel(e, 1);
    auto *question = first->child<QLineEdit>("boxHintQuestion");
    auto *answer = first->child<QLineEdit>("boxHintAnswer");
    auto *next = first->child<SpeedButton>("btnHintNext");
    next->click();
    next->click(); // past the last line: the placeholder line 3
    QCOMPARE(question->text(), QStringLiteral("(3 вспомогательный вопрос)"));
    // Question 2 has its hints opened on the placeholder line alone.
    auto *secondHints = questionPanel(e, 2)->child<SpeedButton>("btnHints");
    secondHints->click();
    QCOMPARE(questionPanel(e, 2)->child<QListWidget>("list")->count(), 1);

    const QString saved = e.folder.filePath("tasks/saved.tsk");
    QVERIFY(w.SaveTask(saved));
    QCOMPARE(first->child<QListWidget>("list")->currentRow(), 1);
    QCOMPARE(question->text(), QStringLiteral("B?"));
    QCOMPARE(answer->text(), QStringLiteral("2"));
    QCOMPARE(first->child<QComboBox>("boxHintMeasure")->currentText(), QStringLiteral("ч"));
    QVERIFY(first->child<SpeedButton>("btnHintPrev")->isEnabled());
    // No line is left to show in question 2: its hint area closes.
    QVERIFY(!secondHints->isChecked());
    QCOMPARE(questionPanel(e, 2)->height(), QuestionPanel::kClosedHeight);
    QVERIFY(!questionPanel(e, 2)->child<QLineEdit>("boxHintQuestion")->isVisible());

    QTest::mouseClick(answer, Qt::LeftButton);
    answer->selectAll();
    QTest::keyClicks(answer, "2,5");
    QTest::mouseClick(question, Qt::LeftButton);
    QTest::keyClick(question, Qt::Key_End);
    QTest::keyClicks(question, "!");
    QVERIFY(w.SaveTask(saved));

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<TaskData> back = DecodeTask(file.readAll(), 1, nullptr);
    QVERIFY(back);
    QCOMPARE(back->Questions[0].HintLines, (QStringList{QStringLiteral("A?|1|км"), QStringLiteral("B?!|2,5|ч")}));
    QCOMPARE(back->Questions[1].HintLines, QStringList());
}

// A task opened after another shows only its own stops and given distances: what the earlier
// task showed goes, and the solver's results stay out of sight.
void TestMainWindowTask::solvingShowsOnlyWhatTheTaskGives()
{
    Editor e(1024, QStringLiteral("2"));
    TfrmMain &w = *e.window;
    auto *imgFlag1 = Control<PictureBox>(w, "imgFlag1");
    auto *imgFlag2 = Control<PictureBox>(w, "imgFlag2");
    auto *imgFlag3 = Control<PictureBox>(w, "imgFlag3");
    auto *lblStop1 = Control<QLabel>(w, "lblStop1");
    auto *lblStop2 = Control<QLabel>(w, "lblStop2");
    auto *lblStop3 = Control<QLabel>(w, "lblStop3");
    auto *boxSs = Control<QLineEdit>(w, "boxSs");
    auto *boxS1 = Control<QLineEdit>(w, "boxS1");
    auto *boxS2 = Control<QLineEdit>(w, "boxS2");
    auto *lblSu = Control<QLabel>(w, "lblSu");
    auto *lblSu1 = Control<QLabel>(w, "lblSu1");
    auto *lblSu2 = Control<QLabel>(w, "lblSu2");
    TaskData full = meetingTask();
    full.Stops[2] = QStringLiteral("Село");
    full.S1 = {120, true};
    full.S2 = {80, true};
    QVERIFY(w.LoadTask(e.writeTask("full.tsk", EncodeTask(full))));
    for (QWidget *shown : std::initializer_list<QWidget *>{imgFlag1, imgFlag2, imgFlag3, lblStop1, lblStop2, lblStop3,
                                                           boxSs, boxS1, boxS2, lblSu, lblSu1, lblSu2})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));

    TaskData bare = meetingTask();
    bare.Stops = {QStringLiteral("(нет пункта)"), QStringLiteral("(нет пункта)"), QStringLiteral("(нет пункта)")};
    bare.Ss = {};
    bare.S1 = {};
    bare.S2 = {};
    bare.Ts = {2, true};
    QVERIFY(w.LoadTask(e.writeTask("bare.tsk", EncodeTask(bare))));
    const auto hidden = std::initializer_list<QWidget *>{imgFlag1, imgFlag2, imgFlag3, lblStop1, lblStop2, lblStop3,
                                                         boxSs,    boxS1,    boxS2,    lblSu,    lblSu1,   lblSu2};
    for (QWidget *gone : hidden)
        QVERIFY2(!gone->isVisible(), qPrintable(gone->objectName()));
    // Start finds the total distance, 60 · 2 + 40 · 2, the answer the task may ask for.
    Control<SpeedButton>(w, "btnStart")->click();
    QCOMPARE(boxSs->text(), QStringLiteral("200"));
    for (QWidget *gone : hidden)
        QVERIFY2(!gone->isVisible(), qPrintable(gone->objectName()));
}

// A plain bitmap of the data folder that the palette does not list still opens.
void TestMainWindowTask::pictureOutsideThePaletteOpens()
{
    Editor e(1024, QStringLiteral("2"));
    TfrmMain &w = *e.window;
    auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
    e.saveUnit("unit_ufo.bmp");
    TaskData task = meetingTask();
    task.Pictures[0] = {QStringLiteral("UNIT_UFO.BMP"), QStringLiteral("НЛО")};
    QVERIFY(w.LoadTask(e.writeTask("ufo.tsk", EncodeTask(task))));
    QVERIFY(e.errors.isEmpty());
    QVERIFY(imgUnit1->isVisible());
    QCOMPARE(imgUnit1->geometry(), QRect(130, 250, 25, 25));
    QCOMPARE(imgUnit1->picture().pixel(5, 10), qRgb(0, 0, 0)); // facing right, as drawn
    QCOMPARE(imgUnit1->helpKeyword, QStringLiteral("UNIT_UFO.BMP"));
}

// Markup in a task's texts shows as the characters it is made of.
void TestMainWindowTask::textsFromTheFileShowAsTheyAre()
{
    Editor e(1024, QStringLiteral("2"));
    TfrmMain &w = *e.window;
    TaskData task = meetingTask();
    task.Stops[0] = QStringLiteral("<b>Город</b>");
    task.Questions[0].AnswerMeasure = QStringLiteral("<b>ч</b>");
    task.Questions[0].HintLines = {QStringLiteral("Скорость?|100|<i>км/ч</i>")};
    QVERIFY(w.LoadTask(e.writeTask("markup.tsk", EncodeTask(task))));
    QTest::mouseClick(Control<PictureBox>(w, "tabQuestions"), Qt::LeftButton);
    questionPanel(e, 1)->child<SpeedButton>("btnHints")->click();
    const QLabel *labels[] = {Control<QLabel>(w, "lblStop1"), questionPanel(e, 1)->child<QLabel>("lblAnswerMeasure"),
                              questionPanel(e, 1)->child<QLabel>("lblHintMeasure")};
    const QString texts[] = {task.Stops[0], QStringLiteral("<b>ч</b>"), QStringLiteral("<i>км/ч</i>")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(labels[i]->text(), texts[i]);
        // Shown as rich text, "<b>ч</b>" would take the width of a bold "ч" alone.
        QVERIFY2(labels[i]->sizeHint().width() >= labels[i]->fontMetrics().horizontalAdvance(texts[i]),
                 qPrintable(labels[i]->objectName()));
    }
}

// The kinds read "Зельвара (*.tsk)" and "Все файлы (*.*)"; the second lists every file, also
// one without a dot in its name, and leaves the name typed for saving as it is.
void TestMainWindowTask::fileDialogsNameAndListAllFiles()
{
    Editor e;
    TfrmMain &w = *e.window;
    w.CreateDialogs();
    e.writeTask("без точки", QByteArray("x"));
    e.writeTask("встреча.tsk", QByteArray("x"));
    for (QFileDialog *dialog : Controls<QFileDialog>(w, {"dlgOpen", "dlgSave"})) {
        auto *kinds = dialog->findChild<QComboBox *>("fileTypeCombo");
        QVERIFY(kinds);
        QCOMPARE(kinds->count(), 2);
        QCOMPARE(kinds->itemText(0), QStringLiteral("Зельвара (*.tsk)"));
        QCOMPARE(kinds->itemText(1), QStringLiteral("Все файлы (*.*)"));
        dialog->show();
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        name->setText(QStringLiteral("задача.tsk"));
        kinds->setCurrentIndex(1);
        emit kinds->activated(1);
        emit kinds->textActivated(kinds->itemText(1));
        QCOMPARE(name->text(), QStringLiteral("задача.tsk"));
        auto *list = dialog->findChild<QAbstractItemView *>("listView");
        QVERIFY(list);
        const auto listed = [list] {
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                names << list->model()->index(row, 0, list->rootIndex()).data().toString();
            return names;
        };
        QTRY_VERIFY(listed().contains(QStringLiteral("без точки")));
        QVERIFY(listed().contains(QStringLiteral("встреча.tsk")));
        dialog->hide();
    }
}

// An object on the road shows the hand under the mouse; the four-way cursor is the drag's.
void TestMainWindowTask::objectShowsTheHandUntilDragged()
{
    Editor e;
    TfrmMain &w = *e.window;
    auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
    QVERIFY(w.LoadTask(e.writeTask("meeting.tsk", EncodeTask(meetingTask()))));
    QCOMPARE(imgUnit1->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!QApplication::overrideCursor());
    QTest::mousePress(imgUnit1, Qt::LeftButton, {}, QPoint(12, 12));
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    e.moveAndRelease({QPoint(200, 262)});
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(imgUnit1->cursor().shape(), Qt::PointingHandCursor);
}

QTEST_MAIN(TestMainWindowTask)
#include "test_main_window_task.moc"
