#include "main_window.h"

#include "actions/callback.h"
#include "actions/clear_screen.h"
#include "actions/close_window.h"
#include "actions/grow_title.h"
#include "actions/show_subtitle.h"
#include "command_line.h"
#include "control_lists.h"
#include "font_color.h"
#include "picture_box.h"
#include "program_paths.h"
#include "road_view.h"
#include "speed_button.h"
#include "task_value_fields.h"
#include "tcolor.h"
#include "value_field.h"
#include "window_style.h"
#include "worker_threads.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>

#include <exception>

TfrmMain::TfrmMain(std::unique_ptr<WindowTimer> windowTimer, QString programDir, QStringList arguments)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      timer(windowTimer ? std::move(windowTimer) : std::make_unique<QtWindowTimer>()),
      fProgramDir(programDir.isEmpty() ? ProgramFolder() : std::move(programDir)),
      fArguments(std::move(arguments))
{
    DataDir = fProgramDir + QStringLiteral("data/");
    TasksDir = fProgramDir + QStringLiteral("tasks/");
    fRoadsRead = RunOnWorker([dir = DataDir] { return ::LoadRoads(dir); });
    fUnitsRead = RunOnWorker([dir = DataDir] { return ::LoadUnits(dir); });

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Кварнис - Зельвара"));
    setFont(Verdana(12));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColours::kWindow.toQColor());
    colours.setColor(QPalette::WindowText, NamedColours::clWindowText.toQColor());
    setPalette(colours);
    setAutoFillBackground(true);
    resize(1016, 732);

    WindowTimer *windowTimerRef = timer.get();
    timer->setOnTimer([windowTimerRef] { TTimerQueue::TimerTick(*windowTimerRef); });
    showError = [this](const QString &message) {
        QMessageBox::critical(this, QStringLiteral("Дельмира"), message);
    };
    showWarning = [this](const QString &caption, const QString &message) {
        QMessageBox::warning(this, caption, message);
    };

    CreateControls();
    CreateMenus();
    CreateEditorParts();
}

TfrmMain::~TfrmMain()
{
    FormDestroy();
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!lblTitle)
        return; // not built yet
    // The title strips run across the whole width and the close button keeps to the top right.
    lblTitle->resize(width(), lblTitle->height());
    lblSubtitle->resize(width(), lblSubtitle->height());
    btnClose->move(width() - btnClose->width(), 0);
}

void TfrmMain::FormCreate()
{
    LessonList.clear();
    TimerQueue = std::make_unique<TTimerQueue>(*timer);
    TimerQueue->onError = [this](const QString &message) { showError(message); };

    // A picture that cannot be read stops the start-up here; the title strip and the close
    // button stay, and the close works because the queue exists already.
    try {
        LoadRoads();
        LoadUnits();
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
        return;
    }
    RenameTaskFiles();

    mnuVarGiven->setData(kGivenColour.value);
    mnuVarCalculated->setData(kCalculatedColour.value);

    TimerQueue->Add(std::make_unique<TGrowTitle>(lblTitle));
    TimerQueue->Add(std::make_unique<TCallback>([this] { AfterTitle(); }));
}

void TfrmMain::FormDestroy()
{
    LessonList.clear();
    TimerQueue.reset();
}

void TfrmMain::AfterTitle()
{
    fRoadView->SpreadOverWindow();

    fTaskValues->CentreWholeDistanceOn(fRoadView->FlagLeft(2));

    CurrentMode = ModeFromCommandLine(fArguments);
    StartMode();
}

void TfrmMain::StartMode()
{
    switch (CurrentMode) {
    case kModeLesson: {
        QString refused;
        LessonList = LoadLessonList(DataDir, &refused);
        // Reported through the queue's error path, which holds the timer while the message is
        // up; the lesson then goes on with the lines that remain.
        if (!refused.isEmpty())
            TimerQueue->Add(std::make_unique<TCallback>([refused] { throw DataFileError(refused); }));
        NextLessonStep();
        break;
    }
    case kModeSolving:
        TimerQueue->Add(std::make_unique<TShowSubtitle>(lblSubtitle, QStringLiteral("Решение задач")));
        TimerQueue->Add(std::make_unique<TCallback>([this] { StartSolving(); }));
        break;
    case kModeEditor:
        TimerQueue->Add(std::make_unique<TShowSubtitle>(lblSubtitle, QStringLiteral("Редактор задач")));
        TimerQueue->Add(std::make_unique<TCallback>([this] { StartEditor(); }));
        break;
    default:
        break;
    }
}

void TfrmMain::StartSolving()
{
    // The lesson's last task leaves its numbers behind; its current or wind would choose the
    // road picture, and its distances would wait in the fields for the first task's Start.
    fTaskValues->ShowNoTaskValues();
    fRoadView->ChooseFirstRoadKind();
    boxRoadChange();
    boxText->setPlainText(QStringLiteral("Нажмите кнопку \"Открыть\", чтобы выбрать задачу.\n"
                                         "Нажмите \"Меню\" для перехода к уроку или к редактору задач."));
    tabQuestions->move(tabUnits->x(), tabQuestions->y());
    fRoadView->ShowRoad();
    ShowControls({tabText, boxText, tabQuestions, boxQuestions, imgOpen, btnOpen, imgMenu, btnMenu});
    SetEditable({boxText}, false);
    fTaskValues->SetDistancesEditable(false);
}

void TfrmMain::StartEditor()
{
    for (int number = 1; number <= 3; ++number)
        AddQuestionPanel(number);
    fTaskValues->ShowFirstMeasure();
    boxText->setPlainText(QStringLiteral("(словесное описание задачи)"));
    tabQuestions->move(tabUnits->x() + tabUnits->width(), tabQuestions->y());
    fRoadView->ShowForEditing();
    ShowControls({tabText, boxText, tabUnits, boxUnits, tabQuestions});
    ShowControls(fTaskValues->Controls());
    ShowControls({btnStart, imgOpen, imgSave, imgMenu, btnOpen, btnSave, btnMenu});
    SetEditable({boxText}, true);
    fTaskValues->SetDistancesEditable(true);
    fTaskValues->ShowNoTaskValues();
    fRoadView->ChooseFirstRoadKind();
    boxRoadChange();
    fRoadView->ShowNoStops();
}

void TfrmMain::btnMenuClick()
{
    // At the place of btnMenu also when the lesson panel's button was clicked.
    mnuMain->popup(btnMenu->mapToGlobal(QPoint(0, 0)));
}

void TfrmMain::mnuStartEditorClick(QAction *item)
{
    // The window is sliding away: a new mode would stop the slide and leave it half off the screen.
    if (!btnClose->isEnabled())
        return;
    TimerQueue->Clear();
    TimerQueue->Add(std::make_unique<TClearScreen>(this, lblTitle, [this] { DestroyQuestionPanels(); }));
    CurrentMode = TrainerMode(item->data().toInt() & 0xFF);
    StartMode();
}

void TfrmMain::btnCloseClick()
{
    btnClose->setEnabled(false);
    TimerQueue->Clear();
    TimerQueue->Add(std::make_unique<TCloseWindow>(this));
}

void TfrmMain::DestroyQuestionPanels()
{
    // The focus leaves for the window first, so that no field of another control is entered
    // on the way, and every component of the box goes at once.
    QWidget *content = boxQuestions->widget();
    if (content->isAncestorOf(QApplication::focusWidget()))
        setFocus();
    qDeleteAll(content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void TfrmMain::popupVariableMenu(QLineEdit *field, const QPoint &at)
{
    fVariableField = field;
    mnuVariablePopup();
    // Outside the editor the menu offers nothing and does not open.
    if (mnuVarGiven->isVisible())
        mnuVariable->popup(field->mapToGlobal(at));
}

void TfrmMain::mnuVariablePopup()
{
    const bool editor = CurrentMode == kModeEditor;
    mnuVarGiven->setVisible(editor);
    mnuVarCalculated->setVisible(editor);
    const bool given = fVariableField && FontColour(fVariableField) == kGivenColour;
    (given ? mnuVarGiven : mnuVarCalculated)->setChecked(true);
}

void TfrmMain::mnuVarCalculatedClick(QAction *item)
{
    if (fVariableField)
        SetFontColour(fVariableField, TColor(item->data().toInt()));
}
