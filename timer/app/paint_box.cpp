#include "paint_box.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter);
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
}

void TPaintBox::contextMenuEvent(QContextMenuEvent *event)
{
    emit OnContextPopup(event->globalPos());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The pixel the mouse is on, not the nearest corner, which rounding would give.
    const QPointF at = event->position();
    emit OnMouseUp(QPoint(int(std::floor(at.x())), int(std::floor(at.y()))));
}
