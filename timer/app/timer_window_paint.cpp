#include "timer_window.h"

#include "paint_box.h"
#include "radio_group.h"

#include <QPainter>

void TfrmTimer::pboxTimerPaint(QPainter &painter)
{
    const QSize size = pboxTimer->size();
    if (FBuffer.size() != size)
        FBuffer = QImage(size, QImage::Format_RGB32);
    if (FBuffer.isNull())
        return;
    // DRAWING CALL SITE: DrawClockScreen / DrawLcdScreen go here when they land.
    const bool clock = rgTimerType->ItemIndex() == 0;
    FBuffer.fill(clock ? FClockSettings.Bg.toQColor() : FLcdSettings.Bg.toQColor());
    {
        QPainter buffer(&FBuffer);
        buffer.drawText(FBuffer.rect(), Qt::AlignCenter, QString::number(fCount.count()));
    }
    painter.drawImage(0, 0, FBuffer);
}

QRect TfrmTimer::creditLineRect() const
{
    // DRAWING CALL SITE: the credit line's measured rectangle.
    return {};
}

void TfrmTimer::LoadBackgrounds()
{
    // DRAWING CALL SITE: the background pictures.
}
