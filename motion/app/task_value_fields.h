#pragma once
#include <QList>
#include <QObject>

#include <array>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
struct TaskData;

// The task-wide values: the speed of the current or wind, the duration, the whole distance and
// its two parts, each in a value field with its unit, the captions and the unit box. They lie
// on the main window itself, at their designed places, not in a panel of their own; the window
// shows and hides them with its modes and binds its value menu to the fields.
//
// The controls, children of the window, by name, kind and place (x, y, width x height):
//   lblVu, lblTu           QLabel     272,704 and 272,724     "км/ч", "ч": the units of boxVs, boxTs
//   lblSu                  QLabel     534,353                 "км": the unit of boxSs, beside it
//   lblSu1, lblSu2         QLabel     214,333 and 838,333     "км": the units of boxS1, boxS2
//   Label1, Label2, Label3 QLabel     24,704; 24,724; 344,704 the white captions
//   boxVs, boxTs           QLineEdit  228,704 and 228,724     40x14  the current's speed, the duration
//   boxSs                  QLineEdit  490,353                 40x14  the whole distance, under the middle flag
//   boxS1, boxS2           QLineEdit  170,333 and 794,333     40x14  its parts, changed by moving the flag
//   boxMeasure             QComboBox  344,720                 136x22 the units of measure
class TaskValueFields : public QObject {
    Q_OBJECT
public:
    // Makes the units and captions on the window, hidden. The fields and the unit box come with
    // CreateFields, once the window's edits before them are made: the window's tab order and
    // which control lies over which follow the order its controls are made in.
    explicit TaskValueFields(QWidget *window);
    void CreateFields();

    // The five fields in the task file's order: S1, S2, Ss, Vs, Ts.
    std::array<QLineEdit *, 5> Fields() const;
    QLineEdit *Vs() const { return fVs; }
    QLineEdit *Ts() const { return fTs; }
    QLineEdit *Ss() const { return fSs; }
    QLineEdit *S1() const { return fS1; }
    QLineEdit *S2() const { return fS2; }
    // Every control, to show them all in the editor.
    QList<QWidget *> Controls() const;
    // The unit box's text, as the speed arrows write it after a speed.
    QString MeasureText() const;

    // The five values as 0, calculated, as a mode starts without a task.
    void ShowNoTaskValues();
    // The task's measure (none for an index out of the box's range) and its five values.
    void ShowTask(const TaskData &task);
    // The measure's index and the five values into the task.
    void WriteTo(TaskData &task) const;
    // The first measure and its units, as the editor starts.
    void ShowFirstMeasure();
    // The distance fields editable, or read-only for the pupil.
    void SetDistancesEditable(bool editable);
    // Shows each distance field the task gives, with its unit; the others are hidden too when
    // hideOthers is set, else left as they are.
    void ShowGivenDistances(bool hideOthers);
    // The whole distance shown as given, and its parts with it when the middle flag shows them.
    void RevealDistances(bool parts);
    // The whole distance centred on x (the middle flag's place), its unit keeping its distance.
    void CentreWholeDistanceOn(int x);

    // The units of the measure chosen or typed; a measure it does not know leaves them.
    void boxMeasureChange();

private:
    std::array<std::pair<QLineEdit *, QLabel *>, 3> distances() const;

    QWidget *fWindow = nullptr;
    QLabel *fVu = nullptr;
    QLabel *fTu = nullptr;
    QLabel *fSu = nullptr;
    QLabel *fSu1 = nullptr;
    QLabel *fSu2 = nullptr;
    std::array<QLabel *, 3> fCaptions{};
    QLineEdit *fVs = nullptr;
    QLineEdit *fTs = nullptr;
    QLineEdit *fSs = nullptr;
    QLineEdit *fS1 = nullptr;
    QLineEdit *fS2 = nullptr;
    QComboBox *fMeasure = nullptr;
};
