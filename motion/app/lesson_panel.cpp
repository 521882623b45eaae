// The lesson panel: the lesson picture, the pen writing on it and the Next button.
#include "lesson_panel.h"

#include "actions/draw_text.h"
#include "actions/move_control.h"
#include "control_lists.h"
#include "designed_controls.h"
#include "font_color.h"
#include "picture_box.h"
#include "speed_button.h"
#include "tcolor.h"
#include "window_style.h"

#include <QPainter>

namespace {

// A flat etched frame along the rectangle: a shadow line outside, a light line inside it.
void drawFlatEtchedFrame(QPainter &painter, const QRect &rect)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
}

} // namespace

LessonPanel::LessonPanel(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("boxLesson"));
    setGeometry(544, 424, 530, 345);
    hide();
    // The Next face lies under the lesson picture, out of which it slides; the pen glides over it.
    fNextFace = MakePicture(this, "imgNext", 0, 280, 128, 38, "face_next");
    fPicture = MakePicture(this, "imgLesson", 0, 0, 455, 249);
    fPicture->show();
    fPen = MakePicture(this, "imgPen", 456, 248, 65, 89, "pen", true);
    fNext = MakeControl<SpeedButton>(this, "btnNext", 0, 280, 128, 38);
    connect(fNext, &QAbstractButton::clicked, this, &LessonPanel::nextClicked);
}

void LessonPanel::ClearPicture()
{
    PictureBox::Canvas &canvas = fPicture->canvas;
    canvas.brushColour = WindowColours::kField.toQColor();
    canvas.penColour = Qt::black;
    canvas.font = font();
    canvas.fontColour = NamedColours::clWindowText.toQColor();
    fPicture->setPicture(QImage());
    fPicture->paintOnPicture([this](QPainter &painter) {
        const QRect area(QPoint(0, 0), fPicture->size());
        painter.fillRect(area, fPicture->canvas.brushColour);
        drawFlatEtchedFrame(painter, area);
    });
}

std::unique_ptr<TDrawText> LessonPanel::WritingWithPen(const QString &text) const
{
    return std::make_unique<TDrawText>(fPicture, fPen, text);
}

std::unique_ptr<TMovePen> LessonPanel::MovingPen(bool toStart) const
{
    return std::make_unique<TMovePen>(fPen, fPicture, toStart);
}

std::unique_ptr<TMoveNext> LessonPanel::NextComingOut(const QWidget *menuButton) const
{
    return std::make_unique<TMoveNext>(fNextFace, fPicture, fNext, menuButton);
}

void LessonPanel::ShowNextButton()
{
    fNext->show();
}

void LessonPanel::HideNext()
{
    HideControls({fNextFace, fNext});
}
