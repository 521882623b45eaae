// The road picture, the distance scale under it and the speed arrows on the road.
#include "main_window.h"

#include "number_format.h"
#include "picture_box.h"
#include "road_picture.h"
#include "road_scale.h"
#include "speed_arrow.h"
#include "task_value_fields.h"
#include "window_style.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

QImage TfrmMain::RoadCanvas() const
{
    // The canvas spans the road control; what was drawn before stays where it was.
    const QImage &old = imgRoad->picture();
    const QSize size = imgRoad->size().expandedTo(QSize(1, 1));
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

void TfrmMain::boxRoadChange()
{
    const double vs = ParseNumber(fTaskValues->Vs()->text());
    const int index = boxRoad->currentIndex();
    if (index < 0 || index >= int(Roads.size()))
        return;
    const TRoad &road = Roads[index];
    const RoadPictureKind kind = RoadPictureForCurrent(vs);
    const QImage &picture = kind == RoadPictureKind::Right ? road.ImageR
                            : kind == RoadPictureKind::Left ? road.ImageL
                                                             : road.Image;
    QImage canvas = RoadCanvas();
    TileRoadPicture(canvas, picture, width());
    imgRoad->setPicture(canvas);
}

void TfrmMain::boxVsChange()
{
    boxRoadChange();
}

void TfrmMain::paintboxPaint()
{
    QPainter painter(paintbox);
    const QList<ScaleStroke> strokes =
        DistanceScaleStrokes(imgFlag1->x(), imgFlag2->x(), imgFlag3->x(), !imgFlag2->isHidden());
    PaintDistanceScale(painter, strokes, paintbox->rect());
}

void TfrmMain::DrawSpeedArrows()
{
    QImage canvas = RoadCanvas();
    {
        QPainter painter(&canvas);
        painter.setFont(font());
        PrepareSpeedArrowPainter(painter);
        DrawSpeedArrow(painter, imgUnit1, 1);
        DrawSpeedArrow(painter, imgUnit2, 2);
        DrawSpeedArrow(painter, imgUnit3, 3);
    }
    imgRoad->setPicture(canvas);
}

void TfrmMain::DrawSpeedArrow(QPainter &painter, PictureBox *unit, int slot)
{
    const TParamValue &v = UnitRecs[SlotIndex(slot)].V;
    if (!HasSpeedArrow(!unit->isHidden(), v.Given, v.Value))
        return;
    const QString caption = FormatNumber(v.Value) + QLatin1Char(' ') + fTaskValues->MeasureText();
    PaintSpeedArrow(painter, unit->geometry(), imgRoad->y(), UnitRecs[SlotIndex(slot)].Direction, caption);
}
