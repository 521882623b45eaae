#pragma once
#include "param_value.h"
#include "timer_queue.h"
#include "window_timer.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class PictureBox;
class SpeedButton;
class QAction;
class QComboBox;
class QDialog;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QScrollArea;

// The trainer's one window, in which all three modes work. Its controls keep the places of a
// 1016 x 732 client area; only the title strips, the close button, the road and the scale
// follow the window's width.
//
// Building the window makes its controls; FormCreate then starts the program on it. A test
// hands in a ManualWindowTimer to drive the animation queue by hand.
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // programDir is the folder with data/ and tasks/ (with its closing '/'); arguments are
    // the command line's arguments after the program's name.
    explicit TfrmMain(std::unique_ptr<WindowTimer> windowTimer = nullptr, QString programDir = QString(),
                      QStringList arguments = QStringList());
    ~TfrmMain() override;

    // Start-up and the modes.
    void FormCreate();
    void FormDestroy();
    void AfterTitle();
    void StartMode();
    void StartSolving();
    void StartEditor();

    // Menus and the close button.
    void btnMenuClick();
    void mnuStartEditorClick(QAction *item);
    void btnCloseClick();
    void mnuVariablePopup();
    void mnuVarCalculatedClick(QAction *item);

    // Data folder.
    void LoadRoads();
    void LoadUnits();
    void RenameTaskFiles();

    // Road, measure and question panels.
    void boxRoadChange();
    void boxMeasureChange();
    void AddQuestionPanel(int number);
    void DestroyQuestionPanels();

    // Lesson.
    void NextLessonStep();
    void ShowLessonTask();
    void FinishLesson();

    // Shows an error to the user; a test replaces it to see the text.
    std::function<void(const QString &message)> showError;
    // The lesson-finished window, shown modally at the end of the lesson; none in tests.
    QDialog *frmDone = nullptr;

    // State of the trainer; the timer comes first so that the queue goes before it.
    std::unique_ptr<WindowTimer> timer;
    std::unique_ptr<TTimerQueue> TimerQueue;
    QString DataDir;
    QString TasksDir;
    TUnitRecs UnitRecs{};
    uint8_t CurrentMode = 0;
    QStringList LessonList;
    int32_t LessonStep = 0;
    uint32_t StartTick = 0;
    bool HintsUsed = false;

    // Title strip.
    QLabel *lblTitle = nullptr;
    QLabel *lblSubtitle = nullptr;
    SpeedButton *btnClose = nullptr;

    // Road, flags and stops.
    PictureBox *imgRoad = nullptr;
    QWidget *paintbox = nullptr;
    QComboBox *boxRoad = nullptr;
    PictureBox *imgFlag1 = nullptr;
    PictureBox *imgFlag2 = nullptr;
    PictureBox *imgFlag3 = nullptr;
    QComboBox *boxStop1 = nullptr;
    QComboBox *boxStop2 = nullptr;
    QComboBox *boxStop3 = nullptr;
    QLabel *lblStop1 = nullptr;
    QLabel *lblStop2 = nullptr;
    QLabel *lblStop3 = nullptr;

    // Moving objects and their properties.
    PictureBox *imgUnit1 = nullptr;
    PictureBox *imgUnit2 = nullptr;
    PictureBox *imgUnit3 = nullptr;
    SpeedButton *btnPlus1 = nullptr;
    SpeedButton *btnPlus2 = nullptr;
    SpeedButton *btnPlus3 = nullptr;
    QWidget *boxProperties = nullptr;

    // Values of the task.
    QLineEdit *boxVs = nullptr;
    QLineEdit *boxTs = nullptr;
    QLineEdit *boxSs = nullptr;
    QLineEdit *boxS1 = nullptr;
    QLineEdit *boxS2 = nullptr;
    QLabel *lblVu = nullptr;
    QLabel *lblTu = nullptr;
    QLabel *lblSu = nullptr;
    QLabel *lblSu1 = nullptr;
    QLabel *lblSu2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *boxMeasure = nullptr;

    // Text, palette, questions and lesson.
    PictureBox *tabText = nullptr;
    QPlainTextEdit *boxText = nullptr;
    PictureBox *tabUnits = nullptr;
    PictureBox *tabQuestions = nullptr;
    PictureBox *tabLesson = nullptr;
    QScrollArea *boxUnits = nullptr;
    QScrollArea *boxQuestions = nullptr;
    QWidget *boxLesson = nullptr;
    PictureBox *imgLesson = nullptr;
    PictureBox *imgPen = nullptr;
    PictureBox *imgNext = nullptr;
    SpeedButton *btnNext = nullptr;
    PictureBox *imgMenu1 = nullptr;
    SpeedButton *btnMenu1 = nullptr;

    // Buttons.
    SpeedButton *btnStart = nullptr;
    SpeedButton *btnStop = nullptr;
    PictureBox *imgOpen = nullptr;
    SpeedButton *btnOpen = nullptr;
    PictureBox *imgSave = nullptr;
    SpeedButton *btnSave = nullptr;
    PictureBox *imgReady = nullptr;
    SpeedButton *btnReady = nullptr;
    PictureBox *imgMenu = nullptr;
    SpeedButton *btnMenu = nullptr;

    // Menus and dialogs.
    QMenu *mnuMain = nullptr;
    QAction *mnuStartLesson = nullptr;
    QAction *mnuStartSolve = nullptr;
    QAction *mnuStartEditor = nullptr;
    QAction *mnuSeparator = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuVariable = nullptr;
    QAction *mnuVarGiven = nullptr;
    QAction *mnuVarCalculated = nullptr;
    QFileDialog *dlgOpen = nullptr;
    QFileDialog *dlgSave = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The controls of the window, as designed (main_window_layout.cpp).
    void CreateControls();
    void CreateMenus();
    void CreateDialogs();
    // The lines of the lesson file's section, each task file name, '=', subtitle.
    QStringList ReadLessonList() const;
    // Opens mnuVariable on a value field.
    void popupVariableMenu(QLineEdit *field, const QPoint &at);

    QString fProgramDir;
    QStringList fArguments;
    QLineEdit *fVariableField = nullptr; // the field mnuVariable was opened on
};
