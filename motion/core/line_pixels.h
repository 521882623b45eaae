#pragma once
#include <QList>
#include <QPoint>
#include <QRect>

class QPainter;

// The pixels of a one-pixel line from its first point towards its second, the second point
// itself left out (so the direction of a stroke decides which end is drawn). Only the pixels
// inside `clip` are listed, so a line with far-away ends costs no more than the clip's size.
QList<QPoint> LinePixels(QPoint from, QPoint to, const QRect &clip);

// Draws those pixels with the painter's pen colour, aliased.
void PaintLine(QPainter &painter, QPoint from, QPoint to, const QRect &clip);
