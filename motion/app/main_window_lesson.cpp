// The lesson's course through its tasks, and its end.
#include "main_window.h"

#include "actions/callback.h"
#include "actions/show_subtitle.h"
#include "control_lists.h"
#include "picture_box.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

void TfrmMain::NextLessonStep()
{
    if (LessonList.isEmpty()) {
        TimerQueue->Add(std::make_unique<TCallback>([this] { FinishLesson(); }));
        return;
    }
    const QString &line = LessonList.first();
    const QString subtitle = line.mid(line.indexOf(QLatin1Char('=')) + 1);
    TimerQueue->Add(std::make_unique<TShowSubtitle>(lblSubtitle, subtitle));
    TimerQueue->Add(std::make_unique<TCallback>([this] { ShowLessonTask(); }));
}

void TfrmMain::ShowLessonTask()
{
    if (LessonList.isEmpty())
        return;
    LessonList.removeFirst();
    SetEditable({boxText, boxSs, boxS1, boxS2}, false);
    ShowControls({imgRoad, paintbox, tabText, boxText, tabLesson, boxLesson});
    LessonStep = 0;
}

void TfrmMain::FinishLesson()
{
    // No tick may arrive while the lesson-finished window is open.
    TimerQueue->Clear();
    if (frmDone)
        frmDone->exec();
    CurrentMode = kModeSolving;
    StartMode();
}
