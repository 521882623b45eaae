// The task on screen: read off the window, shown on it, opened from and saved to task files.
#include "main_window.h"

#include "data_file_names.h"
#include "data_files.h"
#include "durable_file.h"
#include "font_color.h"
#include "memo_text.h"
#include "number_format.h"
#include "object_properties.h"
#include "picture_box.h"
#include "program_paths.h"
#include "question_panel.h"
#include "regular_file.h"
#include "road_view.h"
#include "speed_button.h"
#include "task_file.h"
#include "task_value_fields.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

// A question counts as empty while it is blank or still shows a placeholder.
bool isEmptyQuestion(const QString &text)
{
    return text.isEmpty() || text.startsWith(QLatin1Char('('));
}

QStringList listLines(const QListWidget *list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

} // namespace

TaskData TfrmMain::TaskOnScreen() const
{
    TaskData task;
    fRoadView->WriteTo(task);
    task.Text = MemoText(boxText);
    // A free slot's record is left zero: nothing reads it, and what an object taken off the road
    // left there may be a number the reader refuses.
    for (int slot : kSlots) {
        const PictureBox *unit = SlotPicture(slot);
        if (unit->isVisibleTo(this)) {
            task.Units[SlotIndex(slot)] = UnitRecs[SlotIndex(slot)];
            task.Pictures[SlotIndex(slot)] = UnitPicture{unit->helpKeyword, unit->hint};
        }
    }
    fTaskValues->WriteTo(task);
    for (int number = 1; number <= 3; ++number) {
        const QuestionPanel *panel = FindQuestionPanel(boxQuestions, number);
        if (!panel)
            continue;
        TaskQuestion &question = task.Questions[number - 1];
        question.Question = MemoText(panel->child<QPlainTextEdit>(QStringLiteral("boxQuestion")));
        question.Answer = panel->child<QLineEdit>(QStringLiteral("boxAnswer"))->text();
        question.AnswerMeasure = panel->child<QComboBox>(QStringLiteral("boxAnswerMeasure"))->currentText();
        question.HintLines = listLines(panel->child<QListWidget>(QStringLiteral("list")));
    }
    return task;
}

std::optional<TaskPictureSet> TfrmMain::TaskPictures(const TaskData &task, QString *error) const
{
    TaskPictureSet pictures;
    for (int slot : kSlots) {
        const size_t i = SlotIndex(slot);
        const QString &fileName = task.Pictures[i].FileName;
        if (fileName.isEmpty())
            continue;
        // Any bitmap of the data folder, not only the palette's: a task keeps opening after its
        // object has left the palette. The reader let only a plain file name through.
        QString reason;
        const QImage picture = ReadDataBitmap(FindFileNoCase(DataDir, fileName), &reason);
        if (picture.isNull()) {
            *error = QStringLiteral("картинка объекта \"%1\" не прочитана: %2").arg(fileName, reason);
            return std::nullopt;
        }
        pictures[i] = task.Units[i].Direction < 0 ? picture.mirrored(true, false) : picture;
    }
    return pictures;
}

void TfrmMain::ShowUnitPicture(int slot, const UnitPicture &file, const QImage &picture)
{
    PictureBox *unit = SlotPicture(slot);
    const TUnitRec &rec = UnitRecs[SlotIndex(slot)];
    unit->hide();
    unit->helpKeyword = file.FileName;
    if (!file.FileName.isEmpty()) {
        unit->setHint(file.DisplayName);
        unit->helpContext = rec.Direction;
        unit->setPicture(QImage());
        unit->setPicture(picture);
        unit->setGeometry(rec.Left, rec.Top, picture.width(), picture.height());
        // The hand cursor stays; the four-way one is the drag's own.
        unit->setTransparent(true);
        unit->show();
    }
    SpeedButton *plus = PlusButton(slot);
    if (CurrentMode != kModeEditor || unit->isHidden()) {
        plus->hide();
        return;
    }
    MovePlusButton(unit);
    SetFontColour(plus, rec.V.Value != 0 && rec.T.Value != 0 ? PlusButtonColours::kComplete : PlusButtonColours::kIncomplete);
    plus->show();
}

void TfrmMain::ShowQuestion(int number, const TaskQuestion &question)
{
    QuestionPanel *panel = AddQuestionPanel(number);
    auto *text = panel->child<QPlainTextEdit>(QStringLiteral("boxQuestion"));
    auto *hints = panel->child<QListWidget>(QStringLiteral("list"));
    auto *hintsButton = panel->child<SpeedButton>(QStringLiteral("btnHints"));
    SetMemoText(text, question.Question);
    hints->addItems(question.HintLines);
    if (CurrentMode == kModeEditor) {
        panel->child<QLineEdit>(QStringLiteral("boxAnswer"))->setText(question.Answer);
        panel->child<QComboBox>(QStringLiteral("boxAnswerMeasure"))->setEditText(question.AnswerMeasure);
        if (!question.HintLines.isEmpty()) {
            // As the author's own click: the hint area opens on the first line.
            hintsButton->setChecked(true);
            btnHintsClick(hintsButton);
        }
        return;
    }
    // The expected answer waits unseen; the pupil types into an empty answer field.
    SetHelpKeyword(text, question.Answer);
    text->setReadOnly(true);
    if (isEmptyQuestion(question.Question))
        panel->hide();
    panel->child<QComboBox>(QStringLiteral("boxAnswerMeasure"))->hide();
    auto *unit = panel->child<QLabel>(QStringLiteral("lblAnswerMeasure"));
    unit->setText(question.AnswerMeasure);
    unit->adjustSize();
    unit->show();
    if (question.HintLines.isEmpty())
        hintsButton->hide();
}

void TfrmMain::ShowTask(const TaskData &task, const TaskPictureSet &pictures)
{
    fRoadView->ShowTask(task);
    SetMemoText(boxText, task.Text);

    UnitRecs = task.Units;
    for (int slot : kSlots)
        ShowUnitPicture(slot, task.Pictures[SlotIndex(slot)], pictures[SlotIndex(slot)]);

    fTaskValues->ShowTask(task);
    boxRoadChange();

    DestroyQuestionPanels();
    for (int number = 1; number <= 3; ++number)
        ShowQuestion(number, task.Questions[number - 1]);

    if (CurrentMode == kModeSolving) {
        // Only what this task gives shows: a flag or distance field left from an earlier task
        // would show an empty stop or the solver's result, the very answer asked for.
        fRoadView->ShowOnlyNamedStops();
        fTaskValues->ShowGivenDistances(true);
        btnStart->show();
        imgReady->show();
        btnReady->show();
        StartTick = TickCount();
        HintsUsed = false;
    }
    if (CurrentMode != kModeEditor)
        DrawSpeedArrows();
}

bool TfrmMain::LoadTask(const QString &fileName)
{
    // Everything is read and checked before the window changes, so a bad file leaves the task
    // that was shown, its question panels included.
    QString error;
    std::optional<TaskData> task;
    std::optional<TaskPictureSet> pictures;
    if (const std::optional<QByteArray> bytes = ReadRegularFile(fileName, kTaskFileLimit, &error))
        if ((task = DecodeTask(*bytes, int(Roads.size()), &error)))
            pictures = TaskPictures(*task, &error);
    if (!pictures) {
        showError(QStringLiteral("Задача \"%1\" не открыта: %2.").arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    // A run going on would move the new task's objects with the old task's numbers.
    if (btnStop->isVisibleTo(this))
        btnStopClick();
    ShowTask(*task, *pictures);
    return true;
}

QStringList TfrmMain::HintListText(QListWidget *list)
{
    QStringList lines = listLines(list);
    const qsizetype kept = StoredHintLineCount(lines);
    while (list->count() > kept)
        delete list->takeItem(list->count() - 1);
    lines.resize(kept);
    return lines;
}

void TfrmMain::CutUnfilledHintLines(QuestionPanel *panel)
{
    auto *list = panel->child<QListWidget>(QStringLiteral("list"));
    auto *hints = panel->child<SpeedButton>(QStringLiteral("btnHints"));
    const int shown = list->currentRow();
    HintListText(list);
    if (shown < list->count() || !hints->isChecked())
        return;
    // The line in the hint fields went with the cut: the fields show the last line kept, or the
    // hint area closes when none is left, so that no edit writes over a line it does not show.
    if (list->count() > 0) {
        ShowHintLineForEditing(panel, list->count() - 1);
    } else {
        hints->setChecked(false);
        btnHintsClick(hints);
    }
}

bool TfrmMain::SaveTask(const QString &fileName)
{
    for (int number = 1; number <= 3; ++number)
        if (QuestionPanel *panel = FindQuestionPanel(boxQuestions, number))
            CutUnfilledHintLines(panel);
    // No file is written that Open would refuse; the old file is replaced only once the new one
    // is whole on the disk.
    const TaskData task = TaskOnScreen();
    QString error = TaskStorageProblem(task, int(Roads.size()));
    if (!error.isEmpty() || !WriteFileDurably(fileName, EncodeTask(task), &error)) {
        showError(QStringLiteral("Задача \"%1\" не сохранена: %2.").arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    return true;
}

void TfrmMain::btnOpenClick()
{
    HidePropertiesPanel();
    CreateDialogs();
    if (dlgOpen->exec() == QDialog::Accepted && !dlgOpen->selectedFiles().isEmpty())
        LoadTask(dlgOpen->selectedFiles().first());
}

void TfrmMain::btnSaveClick()
{
    HidePropertiesPanel();
    CreateDialogs();
    if (dlgSave->exec() == QDialog::Accepted && !dlgSave->selectedFiles().isEmpty())
        SaveTask(dlgSave->selectedFiles().first());
}
