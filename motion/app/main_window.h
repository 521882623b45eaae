#pragma once
#include "data_files.h"
#include "param_value.h"
#include "task.h"
#include "timer_queue.h"
#include "trainer_mode.h"
#include "window_timer.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class ControlDrag;
class LessonPanel;
class PictureBox;
class SpeedButton;
class PropertiesPanel;
class TaskValueFields;
class QuestionPanel;
class RoadView;
class TRun;
class QAction;
class QComboBox;
class QDialog;
class QFileDialog;
class QImage;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class TfrmResult;

// The pictures of a task's three object slots, turned to face their objects' directions.
using TaskPictureSet = std::array<QImage, kSlotCount>;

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

    // Starts the program on the built window (main_window.cpp): reads the data folder and plays
    // the title, after which the mode of the command line starts.
    void FormCreate();

    // The task on screen, opened from and saved to task files (main_window_task.cpp). LoadTask
    // and SaveTask show what went wrong themselves and then return false.
    TaskData TaskOnScreen() const;
    bool LoadTask(const QString &fileName);
    bool SaveTask(const QString &fileName);
    // Makes the open and save dialogs now rather than when first opened (main_window_layout.cpp).
    void CreateDialogs();

    // The question panels of the questions box (main_window_questions.cpp), found there by name
    // (question_panel.h).
    QuestionPanel *AddQuestionPanel(int number);
    void DestroyQuestionPanels();
    // Paragraph n of the task shown: the text of question n unless it is empty or a placeholder
    // (main_window_lesson.cpp).
    QString QuestionText(int number) const;

    // Start of the run (main_window_run.cpp): solves the task on screen and shows what it found;
    // gives the run to be queued, or null when the data do not suffice.
    std::unique_ptr<TRun> PrepareRun();
    // Draws the speed arrows of the objects on the road (main_window_road.cpp).
    void DrawSpeedArrows();

    // For tests: the trainer's state to read. The queue is null before FormCreate.
    TrainerMode mode() const { return CurrentMode; }
    const UnitRecArray &unitRecs() const { return UnitRecs; }
    bool hintsUsed() const { return HintsUsed; }
    // Only opening a task clears the flag, and that closes every hint area: a test clears it to
    // see that closing a hint area sets it too.
    void setHintsUsed(bool used) { HintsUsed = used; }
    const QStringList &lessonList() const { return LessonList; }
    const std::vector<TRoad> &roads() const { return Roads; }
    TTimerQueue *timerQueue() const { return TimerQueue.get(); }

    // Shows an error to the user; a test replaces it to see the text.
    std::function<void(const QString &message)> showError;
    // Shows a warning box with its caption; a test replaces it likewise.
    std::function<void(const QString &caption, const QString &message)> showWarning;
    // The lesson-finished window, shown modally at the end of the lesson. The program makes it
    // the first time it is shown, as nobody sees it before; none in tests.
    std::function<QDialog *()> frmDone = [] { return nullptr; };
    // The result window, shown modally by the answer check and made the same way; none in tests
    // that do not look at it.
    std::function<TfrmResult *()> frmResult = [] { return nullptr; };

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Start-up and the modes (main_window.cpp).
    void FormDestroy();
    void AfterTitle();
    void StartMode();
    void StartSolving();
    void StartEditor();

    // Menus and the close button (main_window.cpp).
    void btnMenuClick();
    void mnuStartEditorClick(QAction *item);
    void btnCloseClick();
    void mnuVariablePopup();
    void mnuVarCalculatedClick(QAction *item);

    // Data folder (main_window_data.cpp).
    void LoadRoads();
    void LoadUnits();
    void RenameTaskFiles();

    // The road picture for its kind and the current (main_window_road.cpp); the road itself is
    // road_view.h.
    void boxRoadChange();
    void boxVsChange();

    // Editor: objects on the road, the middle flag, the tabs and the wheel
    // (main_window_editor.cpp); the handlers are bound in main_window_editor_parts.cpp.
    void UnitMouseDown(PictureBox *palettePicture, QPoint pos);
    // Binds UnitMouseDown to a palette picture as the palette is built.
    void BindUnitMouseDown(PictureBox *palettePicture);
    void imgUnit1MouseDown(PictureBox *unit, QPoint pos);
    bool imgUnit1DragOver(PictureBox *unit, QWidget *target, QPoint pos);
    void imgUnit1EndDrag(PictureBox *unit, QWidget *target);
    bool FormMouseWheel(int delta, QPoint mousePos);
    void tabUnitsClick();
    void tabQuestionsClick();
    void imgFlag2MouseDown(Qt::MouseButton button, int x);
    void imgFlag2MouseMove(Qt::MouseButtons buttons, int x);
    void imgFlag2MouseUp(Qt::MouseButton button);

    // Properties panel and field editing (main_window_properties.cpp); the panel itself is
    // properties_panel.h. A key handler returns true when it took the key.
    void btnPlus1Click(SpeedButton *button);
    void btnAcceptClick();
    void HidePropertiesPanel();
    bool boxSsKeyPress(QLineEdit *field, QKeyEvent *event);
    void boxVChange(QLineEdit *field);
    void boxTextEnter(QWidget *field);
    void boxTextExit(QWidget *field);

    // Start and Stop of the run (main_window_run.cpp).
    void btnStartClick();
    void btnStopClick();

    // A task read from a file put on screen, and Open and Save (main_window_task.cpp).
    void ShowTask(const TaskData &task, const TaskPictureSet &pictures);
    // The hint lines a task file keeps; the list loses the lines after them.
    static QStringList HintListText(QListWidget *list);
    // HintListText of the panel's lines, with its hint fields kept on a line that is still there.
    void CutUnfilledHintLines(QuestionPanel *panel);
    void btnOpenClick();
    void btnSaveClick();
    // The answer check (main_window_answers.cpp).
    void btnReadyClick();

    // The hints of the question panels (main_window_questions.cpp).
    void btnHintsClick(SpeedButton *button);
    void btnHintNextClick(SpeedButton *button);
    // In the editor: makes the row the chosen hint line of the panel and puts it into the hint
    // fields, which write back into it from then on.
    void ShowHintLineForEditing(QuestionPanel *panel, int row);
    // Writes the hint fields of the field's panel back into its chosen line.
    void boxHintQuestionChange(QWidget *field);
    // The placeholder and Enter handlers of a new panel's fields.
    void BindPanelField(QWidget *field);
    void BindPanelKeyPress(QLineEdit *field);

    // Lesson (main_window_lesson.cpp); the panel itself is lesson_panel.h.
    void NextLessonStep();
    void ShowLessonTask();
    void ClearLessonPicture();
    void WriteWithPen(const QString &text);
    void btnNextClick();
    void ShowNextButton();
    void RevealDistances();
    void FinishLesson();

    // The controls of the window, as designed (main_window_layout.cpp).
    void CreateControls();
    void CreateMenus();
    // Opens mnuVariable on a value field.
    void popupVariableMenu(QLineEdit *field, const QPoint &at);
    // The editor, middle flag and field handlers bound to their controls.
    void CreateEditorParts();
    PictureBox *SlotPicture(int slot) const;
    std::optional<TaskPictureSet> TaskPictures(const TaskData &task, QString *error) const;
    void ShowUnitPicture(int slot, const UnitPicture &file, const QImage &picture);
    void ShowQuestion(int number, const TaskQuestion &question);
    SpeedButton *PlusButton(int slot) const;
    void MovePlusButton(PictureBox *unit);
    // boxHintQuestionChange for the hint field that sent the change.
    void hintFieldChanged();

    // State of the trainer; the timer comes first so that the queue goes before it.
    std::unique_ptr<WindowTimer> timer;
    std::unique_ptr<TTimerQueue> TimerQueue;
    QString DataDir;
    QString TasksDir;
    std::vector<TRoad> Roads;
    UnitRecArray UnitRecs{};
    TrainerMode CurrentMode = kModeNone;
    QStringList LessonList;
    int32_t LessonStep = 0;
    uint32_t StartTick = 0;
    bool HintsUsed = false;

    // Title strip.
    QLabel *lblTitle = nullptr;
    QLabel *lblSubtitle = nullptr;
    SpeedButton *btnClose = nullptr;

    // Road, flags and stops (road_view.h).
    RoadView *fRoadView = nullptr;

    // Moving objects and their properties.
    PictureBox *imgUnit1 = nullptr;
    PictureBox *imgUnit2 = nullptr;
    PictureBox *imgUnit3 = nullptr;
    SpeedButton *btnPlus1 = nullptr;
    SpeedButton *btnPlus2 = nullptr;
    SpeedButton *btnPlus3 = nullptr;
    PropertiesPanel *boxProperties = nullptr;
    // The mouse inside the dragged object picture.
    int GrabX = 0;
    int GrabY = 0;

    // Values of the task, their units and the unit box (task_value_fields.h).
    TaskValueFields *fTaskValues = nullptr;

    // Text, palette, questions and lesson.
    PictureBox *tabText = nullptr;
    QPlainTextEdit *boxText = nullptr;
    PictureBox *tabUnits = nullptr;
    PictureBox *tabQuestions = nullptr;
    PictureBox *tabLesson = nullptr;
    QScrollArea *boxUnits = nullptr;
    QScrollArea *boxQuestions = nullptr;
    LessonPanel *boxLesson = nullptr;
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
    // Made when first opened (building a file dialog costs the start-up tens of milliseconds),
    // in TasksDir; CreateDialogs makes both.
    QFileDialog *dlgOpen = nullptr;
    QFileDialog *dlgSave = nullptr;

    QString fProgramDir;
    QStringList fArguments;
    // The road kinds and the palette, read from the data folder on worker threads while the
    // controls are built; FormCreate takes them, an unreadable file's error with them.
    std::future<std::vector<TRoad>> fRoadsRead;
    std::future<std::vector<PaletteEntry>> fUnitsRead;
    QLineEdit *fVariableField = nullptr; // the field mnuVariable was opened on
    ControlDrag *fUnitDrag = nullptr;
};
