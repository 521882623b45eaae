#include "actions/wipe_overlay.h"

#include <QPaintEvent>
#include <QPainter>

WipeOverlay::WipeOverlay(QWidget *canvas) : QWidget(canvas)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void WipeOverlay::fill(const QList<QRect> &rects, const QColor &colour)
{
    if (QWidget *canvas = parentWidget(); canvas && geometry() != canvas->rect())
        setGeometry(canvas->rect());
    // Stay above controls shown or raised since the last step.
    raise();
    show();
    fColour = colour;
    QRegion added;
    for (const QRect &r : rects)
        added += r;
    fFilled += added;
    update(added);
}

void WipeOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &r : fFilled.intersected(event->region()))
        painter.fillRect(r, fColour);
}
