// The lesson's course through its tasks: each task shown, run and explained paragraph by
// paragraph with the pen, and the lesson's end.
#include "main_window.h"

#include "actions/callback.h"
#include "actions/clear_screen.h"
#include "actions/draw_text.h"
#include "actions/fade_control.h"
#include "actions/move_control.h"
#include "actions/pause.h"
#include "actions/run.h"
#include "actions/show_subtitle.h"
#include "control_lists.h"
#include "font_color.h"
#include "lesson_panel.h"
#include "memo_text.h"
#include "number_format.h"
#include "picture_box.h"
#include "question_panel.h"
#include "road_view.h"
#include "speed_button.h"
#include "task_value_fields.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

// The first line's task file and subtitle, split at its first equals sign.
QString lessonTaskFile(const QString &line)
{
    return line.left(line.indexOf(QLatin1Char('=')));
}

QString lessonSubtitle(const QString &line)
{
    return line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

} // namespace

void TfrmMain::NextLessonStep()
{
    if (LessonList.isEmpty()) {
        TimerQueue->Add(std::make_unique<TCallback>([this] { FinishLesson(); }));
        return;
    }
    TimerQueue->Add(std::make_unique<TShowSubtitle>(lblSubtitle, lessonSubtitle(LessonList.first())));
    TimerQueue->Add(std::make_unique<TCallback>([this] { ShowLessonTask(); }));
}

void TfrmMain::ShowLessonTask()
{
    if (LessonList.isEmpty())
        return;
    // A task that cannot be read has been reported once; its line goes and the lesson goes on,
    // so the pupil is never left on a wiped screen.
    const QString line = LessonList.takeFirst();
    if (!LoadTask(DataDir + lessonTaskFile(line))) {
        NextLessonStep();
        return;
    }
    ClearLessonPicture();
    SetEditable({boxText}, false);
    fTaskValues->SetDistancesEditable(false);
    fRoadView->ShowRoad();
    ShowControls({tabText, boxText, tabLesson, boxLesson});
    ShowControls(fRoadView->NamedStopMarks());
    fTaskValues->ShowGivenDistances(false);
    const TColor textColour = FontColour(boxText);
    update();
    LessonStep = 0;

    TimerQueue->Add(std::make_unique<TFadeControl>(boxText, textColour, NamedColours::clWhite));
    TimerQueue->Add(std::make_unique<TFadeControl>(boxText, NamedColours::clWhite, textColour));
    TimerQueue->Add(std::make_unique<TPause>(1000));
    TimerQueue->Add(boxLesson->NextComingOut(btnMenu1));
    TimerQueue->Add(std::make_unique<TCallback>([this] { ShowNextButton(); }));
}

void TfrmMain::ClearLessonPicture()
{
    boxLesson->ClearPicture();
}

QString TfrmMain::QuestionText(int number) const
{
    const QuestionPanel *panel = FindQuestionPanel(boxQuestions, number);
    if (!panel)
        return QString();
    // The pen takes the text as the task file holds it, with CR LF line breaks.
    QString text = MemoText(panel->child<QPlainTextEdit>(QStringLiteral("boxQuestion")));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.startsWith(QLatin1Char('(')) ? QString() : text;
}

void TfrmMain::WriteWithPen(const QString &text)
{
    TimerQueue->Add(boxLesson->WritingWithPen(text));
}

void TfrmMain::btnNextClick()
{
    boxLesson->HideNext();
    if (LessonStep == 0) {
        if (std::unique_ptr<TRun> run = PrepareRun())
            TimerQueue->Add(std::move(run));
        TimerQueue->Add(std::make_unique<TPause>(1000));
        TimerQueue->Add(boxLesson->MovingPen(true));
    }
    ++LessonStep;
    const QString paragraph = QuestionText(LessonStep);
    if (paragraph.isEmpty()) {
        TimerQueue->Add(std::make_unique<TClearScreen>(this, lblTitle, [this] { DestroyQuestionPanels(); }));
        NextLessonStep();
        return;
    }
    WriteWithPen(paragraph);
    if (QuestionText(LessonStep + 1).isEmpty()) {
        TimerQueue->Add(boxLesson->MovingPen(false));
        TimerQueue->Add(std::make_unique<TCallback>([this] { RevealDistances(); }));
    }
    TimerQueue->Add(boxLesson->NextComingOut(btnMenu1));
    TimerQueue->Add(std::make_unique<TCallback>([this] { ShowNextButton(); }));
}

void TfrmMain::ShowNextButton()
{
    boxLesson->ShowNextButton();
}

void TfrmMain::RevealDistances()
{
    fTaskValues->RevealDistances(fRoadView->MiddleFlagShown());
}

void TfrmMain::FinishLesson()
{
    // No tick may arrive while the lesson-finished window is open.
    TimerQueue->Clear();
    if (QDialog *done = frmDone())
        done->exec();
    CurrentMode = kModeSolving;
    StartMode();
}
