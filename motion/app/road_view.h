#pragma once
#include "data_files.h"
#include "editor_rules.h"
#include "task.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <array>
#include <optional>
#include <vector>

class PictureBox;
class QComboBox;
class QLabel;
class QPainter;
class QPoint;
class QWidget;

// The road of the main window: the road picture with the distance scale under it, the road
// kind, and the three stops, each a flag with its name box for the editor and its label for
// the pupil. The controls are the window's own children at their designed places; the window
// shows them by mode, reads and shows the task's road, stops and middle flag through this
// class, and forwards the middle flag's drag to it in the editor.
//
// The children of the window, by name, kind and place (x, y, width x height), in the order
// made: the pictures and labels under the window's other controls, the boxes over them. The
// road and the scale take the window's width, and the flags 2 and 3 their places, once the
// title has grown; a stop's box and label stand 12 pixels right of its flag.
//   imgRoad               PictureBox  0,160    1009x160  the road picture
//   paintbox              QWidget     0,320    1009x56   the distance scale
//   imgFlag1 .. imgFlag3  PictureBox  124,100 and 0,100  42x60, transparent: the flags
//   lblStop1 .. lblStop3  QLabel      136,142 and 12,142  the stops' names outside the editor
//   boxRoad               QComboBox   840,400  160x22    the road kind
//   boxStop1 .. boxStop3  QComboBox   136,138 and 12,138  105x22, editable: the stops' names
class RoadView : public QObject {
    Q_OBJECT
public:
    // Makes the road and scale, the flags and the stop labels on the window, hidden, and paints
    // the scale from the flags' places.
    explicit RoadView(QWidget *window);
    // Makes the road kind box and the stop boxes, hidden, once the window's pictures and
    // buttons are made, so that the boxes lie over them.
    void CreateBoxes();

    // Once the title has grown: the right flag at 1020 less the left flag's place, the middle
    // flag halfway between them, each stop's box and label beside its flag; the road and the
    // scale as wide as the window.
    void SpreadOverWindow();
    // The left edge of the flag of stop 1, 2 or 3, in the window.
    int FlagLeft(int stop) const;
    // The two part distances of the total for the flags' places (editor_rules.h).
    std::optional<SplitDistances> PartDistances(double totalDistance) const;

    // The road and its scale shown, as every mode shows them.
    void ShowRoad();
    // The road kind, the road and its scale, the flags and the stop boxes shown, as the editor
    // shows them.
    void ShowForEditing();
    // The flag and label of each stop whose box names one, in stop order.
    QList<QWidget *> NamedStopMarks() const;
    // The flag and label of each stop shown while its box names one, hidden otherwise.
    void ShowOnlyNamedStops();
    bool MiddleFlagShown() const;
    // Each stop box shows its first item, "(нет пункта)".
    void ShowNoStops();

    // The road kinds listed in the road kind box, and the first one chosen where there is one.
    void ListRoadKinds(const std::vector<TRoad> &roads);
    void ChooseFirstRoadKind();
    // Whether the road kind box has its list open.
    bool RoadKindListOpen() const;

    // The task's road kind, stop names and middle flag place read off the road, and shown on it.
    void WriteTo(TaskData &task) const;
    void ShowTask(const TaskData &task);

    // The picture of the chosen road kind for the current or wind (picture for no current at 0),
    // tiled over the window's width, over what was drawn on the road; nothing without a kind.
    void ShowRoadPicture(const std::vector<TRoad> &roads, double current);
    // The speed arrow of each object picture that shows with a given speed, drawn on the road
    // picture with the speed and its unit.
    void DrawSpeedArrows(const std::array<const QWidget *, kSlotCount> &units, const UnitRecArray &recs,
                         const QString &measure);

    // An object dragged in the editor: whether the point, in the window, lies on the road, and
    // where it may pass over the road's controls.
    bool OnRoad(QPoint point) const;
    int RoadWidth() const;
    QList<QWidget *> DragOverTargets() const;

    // The middle flag dragged along the road in the editor; the window takes its mouse events
    // and forwards the left button's. A move the flag may not make returns false, and a moved
    // flag takes its stop with it and repaints the scale.
    PictureBox *MiddleFlag() const;
    void imgFlag2MouseDown(int x);
    bool imgFlag2MouseMove(int x);
    void imgFlag2MouseUp();

signals:
    // A road kind picked from the list, not one set by code.
    void roadKindChosen();

private:
    void paintboxPaint();
    // Moves the flag of the stop (index 0 to 2) and its box and label with it.
    void moveFlag(size_t stop, int left);
    bool stopNamed(size_t stop) const;
    // The road picture's bitmap, as wide as the road control, keeping what was drawn on it.
    QImage RoadCanvas() const;
    void DrawSpeedArrow(QPainter &painter, const QWidget *unit, const TUnitRec &rec, const QString &measure) const;

    QWidget *fWindow;
    PictureBox *fRoad = nullptr;
    QWidget *fScale = nullptr;
    QComboBox *fRoadKind = nullptr;
    std::array<PictureBox *, 3> fFlags{};
    std::array<QLabel *, 3> fStopLabels{};
    std::array<QComboBox *, 3> fStopBoxes{};
    int fGrabX = 0;              // the mouse inside the middle flag as its drag began
    bool fFlagCursorSet = false; // the middle flag's drag cursor is on the override stack
};
