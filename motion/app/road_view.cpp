// The road of the main window: the road picture for its kind and current, the distance scale,
// the flags with their stops, the middle flag's drag and the speed arrows on the road.
#include "road_view.h"

#include "control_lists.h"
#include "designed_controls.h"
#include "drop_down_list.h"
#include "event_hook.h"
#include "number_format.h"
#include "picture_box.h"
#include "road_picture.h"
#include "road_scale.h"
#include "speed_arrow.h"
#include "task_file.h"
#include "window_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

QComboBox *stopBox(QWidget *window, const char *name, int left, const QStringList &items)
{
    auto *box = MakeControl<QComboBox>(window, name, left, 138, 105, 22);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(12);
    box->setFont(Verdana(12));
    SetColours(box, WindowColours::kWindow.toQColor(), Qt::white);
    box->addItems(items);
    box->setCurrentIndex(0);
    FitOpenListToItems(box);
    ShowTextFromStart(box);
    return box;
}

} // namespace

RoadView::RoadView(QWidget *window) : QObject(window), fWindow(window)
{
    fRoad = MakePicture(window, "imgRoad", 0, 160, 1009, 160);
    fScale = MakeControl<QWidget>(window, "paintbox", 0, 320, 1009, 56);
    InstallEventHook(fScale, [this](QEvent *e) {
        if (e->type() != QEvent::Paint)
            return false;
        paintboxPaint();
        return true;
    });

    fFlags[0] = MakePicture(window, "imgFlag1", 124, 100, 42, 60, "flag1", true);
    fFlags[1] = MakePicture(window, "imgFlag2", 0, 100, 42, 60, "flag2", true);
    fFlags[1]->setCursor(Qt::PointingHandCursor);
    fFlags[2] = MakePicture(window, "imgFlag3", 0, 100, 42, 60, "flag3", true);

    fStopLabels[0] = MakeWhiteLabel(window, "lblStop1", 136, 142, QString());
    fStopLabels[1] = MakeWhiteLabel(window, "lblStop2", 12, 142, QString());
    fStopLabels[2] = MakeWhiteLabel(window, "lblStop3", 12, 142, QString());
}

void RoadView::CreateBoxes()
{
    fRoadKind = MakeControl<QComboBox>(fWindow, "boxRoad", 840, 400, 160, 22);
    fRoadKind->setFont(Verdana(12));
    SetColours(fRoadKind, WindowColours::kStrip.toQColor(), Qt::white);
    MakeFlatDropDownList(fRoadKind, WindowColours::kWindow.toQColor(), Qt::white);
    // Choosing an item, not setting one by code, runs the handler.
    connect(fRoadKind, &QComboBox::activated, this, &RoadView::roadKindChosen);

    const QStringList stops = {
        QStringLiteral("Пункт А"), QStringLiteral("Пункт Б"), QStringLiteral("Город"), QStringLiteral("Деревня"),
        QStringLiteral("Дом"), QStringLiteral("Работа"), QStringLiteral("Школа"), QStringLiteral("Станция"),
        QStringLiteral("Порт"), QStringLiteral("Пристань"), QStringLiteral("Аэропорт")};
    const QString noStop = QStringLiteral("(нет пункта)");
    fStopBoxes[0] = stopBox(fWindow, "boxStop1", 136, QStringList{noStop} + stops);
    fStopBoxes[1] = stopBox(fWindow, "boxStop2", 12, QStringList{noStop, QStringLiteral("Место встречи")} + stops);
    fStopBoxes[2] = stopBox(fWindow, "boxStop3", 12, QStringList{noStop} + stops);
}

void RoadView::moveFlag(size_t stop, int left)
{
    fFlags[stop]->move(left, fFlags[stop]->y());
    fStopBoxes[stop]->move(fFlags[stop]->x() + 12, fStopBoxes[stop]->y());
    fStopLabels[stop]->move(fStopBoxes[stop]->x(), fStopLabels[stop]->y());
}

void RoadView::SpreadOverWindow()
{
    // 1020 whatever the width: the flags keep their designed places on a wider screen.
    moveFlag(2, 1020 - fFlags[0]->x());
    moveFlag(1, (fFlags[0]->x() + fFlags[2]->x()) / 2);

    fRoad->resize(fWindow->width(), fRoad->height());
    fScale->resize(fWindow->width(), fScale->height());
}

int RoadView::FlagLeft(int stop) const
{
    return fFlags[size_t(stop - 1)]->x();
}

std::optional<SplitDistances> RoadView::PartDistances(double totalDistance) const
{
    return ::PartDistances(totalDistance, fFlags[0]->x(), fFlags[1]->x(), fFlags[2]->x());
}

void RoadView::ShowRoad()
{
    ShowControls({fRoad, fScale});
}

void RoadView::ShowForEditing()
{
    ShowControls(
        {fRoadKind, fRoad, fScale, fFlags[0], fFlags[1], fFlags[2], fStopBoxes[0], fStopBoxes[1], fStopBoxes[2]});
}

bool RoadView::stopNamed(size_t stop) const
{
    const QComboBox *box = fStopBoxes[stop];
    return box->currentText() != box->itemText(0);
}

QList<QWidget *> RoadView::NamedStopMarks() const
{
    QList<QWidget *> marks;
    for (size_t stop = 0; stop < fFlags.size(); ++stop)
        if (stopNamed(stop))
            marks << fFlags[stop] << fStopLabels[stop];
    return marks;
}

void RoadView::ShowOnlyNamedStops()
{
    for (size_t stop = 0; stop < fFlags.size(); ++stop) {
        const bool named = stopNamed(stop);
        fFlags[stop]->setVisible(named);
        fStopLabels[stop]->setVisible(named);
    }
}

bool RoadView::MiddleFlagShown() const
{
    return fFlags[1]->isVisibleTo(fWindow);
}

void RoadView::ShowNoStops()
{
    for (QComboBox *stop : fStopBoxes)
        stop->setEditText(stop->itemText(0));
}

void RoadView::ListRoadKinds(const std::vector<TRoad> &roads)
{
    for (const TRoad &road : roads)
        fRoadKind->addItem(road.Name);
}

void RoadView::ChooseFirstRoadKind()
{
    fRoadKind->setCurrentIndex(fRoadKind->count() > 0 ? 0 : -1);
}

bool RoadView::RoadKindListOpen() const
{
    return fRoadKind->view()->isVisible();
}

void RoadView::WriteTo(TaskData &task) const
{
    task.RoadIndex = fRoadKind->currentIndex();
    for (size_t stop = 0; stop < fStopBoxes.size(); ++stop)
        task.Stops[stop] = fStopBoxes[stop]->currentText();
    task.MiddleFlagPlace = MiddleFlagPlace(fFlags[0]->x(), fFlags[1]->x(), fFlags[2]->x());
}

void RoadView::ShowTask(const TaskData &task)
{
    fRoadKind->setCurrentIndex(task.RoadIndex);
    for (size_t stop = 0; stop < fStopBoxes.size(); ++stop) {
        fStopBoxes[stop]->setEditText(task.Stops[stop]);
        fStopLabels[stop]->setText(fStopBoxes[stop]->currentText());
        fStopLabels[stop]->adjustSize();
    }
    moveFlag(1, MiddleFlagLeft(task.MiddleFlagPlace, fFlags[0]->x(), fFlags[2]->x()));
    fScale->update();
}

QImage RoadView::RoadCanvas() const
{
    // The canvas spans the road control; what was drawn before stays where it was.
    const QImage &old = fRoad->picture();
    const QSize size = fRoad->size().expandedTo(QSize(1, 1));
    if (old.size() == size && old.format() == QImage::Format_RGB32)
        return old;
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(WindowColours::kWindow.toQColor());
    if (!old.isNull()) {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, old);
    }
    return canvas;
}

void RoadView::ShowRoadPicture(const std::vector<TRoad> &roads, double current)
{
    const int index = fRoadKind->currentIndex();
    if (index < 0 || index >= int(roads.size()))
        return;
    const TRoad &road = roads[index];
    const RoadPictureKind kind = RoadPictureForCurrent(current);
    const QImage &picture = kind == RoadPictureKind::Right ? road.ImageR
                            : kind == RoadPictureKind::Left ? road.ImageL
                                                             : road.Image;
    QImage canvas = RoadCanvas();
    TileRoadPicture(canvas, picture, fWindow->width());
    fRoad->setPicture(canvas);
}

void RoadView::paintboxPaint()
{
    QPainter painter(fScale);
    const QList<ScaleStroke> strokes =
        DistanceScaleStrokes(fFlags[0]->x(), fFlags[1]->x(), fFlags[2]->x(), !fFlags[1]->isHidden());
    PaintDistanceScale(painter, strokes, fScale->rect());
}

void RoadView::DrawSpeedArrows(const std::array<const QWidget *, kSlotCount> &units, const UnitRecArray &recs,
                               const QString &measure)
{
    QImage canvas = RoadCanvas();
    {
        QPainter painter(&canvas);
        painter.setFont(fWindow->font());
        PrepareSpeedArrowPainter(painter);
        for (int slot : kSlots)
            DrawSpeedArrow(painter, units[SlotIndex(slot)], recs[SlotIndex(slot)], measure);
    }
    fRoad->setPicture(canvas);
}

void RoadView::DrawSpeedArrow(QPainter &painter, const QWidget *unit, const TUnitRec &rec, const QString &measure) const
{
    if (!HasSpeedArrow(!unit->isHidden(), rec.V.Given, rec.V.Value))
        return;
    const QString caption = FormatNumber(rec.V.Value) + QLatin1Char(' ') + measure;
    PaintSpeedArrow(painter, unit->geometry(), fRoad->y(), rec.Direction, caption);
}

bool RoadView::OnRoad(QPoint point) const
{
    return PointInControl(point.x(), point.y(), fRoad);
}

int RoadView::RoadWidth() const
{
    return fRoad->width();
}

QList<QWidget *> RoadView::DragOverTargets() const
{
    return {fScale, fRoad, fFlags[0], fFlags[1], fFlags[2]};
}

PictureBox *RoadView::MiddleFlag() const
{
    return fFlags[1];
}

void RoadView::imgFlag2MouseDown(int x)
{
    fGrabX = x;
    // The override cursors stack; a lost mouse-up must not leave one more on the stack.
    if (fFlagCursorSet)
        QApplication::changeOverrideCursor(Qt::SplitHCursor);
    else
        QApplication::setOverrideCursor(Qt::SplitHCursor);
    fFlagCursorSet = true;
}

bool RoadView::imgFlag2MouseMove(int x)
{
    PictureBox *flag = fFlags[1];
    const int left = int(std::clamp<int64_t>(int64_t(flag->x()) + x - fGrabX, INT32_MIN, INT32_MAX));
    if (!MiddleFlagMoveAllowed(left, fFlags[0]->x(), fFlags[2]->x()))
        return false;
    moveFlag(1, left);
    fScale->update();
    return true;
}

void RoadView::imgFlag2MouseUp()
{
    if (!fFlagCursorSet)
        return;
    QApplication::restoreOverrideCursor();
    fFlagCursorSet = false;
}
