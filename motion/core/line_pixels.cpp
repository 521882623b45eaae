#include "line_pixels.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// i * num / den rounded half away from zero; den > 0.
int64_t roundedRatio(int64_t i, int64_t num, int64_t den)
{
    const int64_t twice = 2 * i * num;
    return (twice + (twice < 0 ? -den : den)) / (2 * den);
}

} // namespace

QList<QPoint> LinePixels(QPoint from, QPoint to, const QRect &clip)
{
    QList<QPoint> out;
    const int64_t x0 = from.x(), y0 = from.y();
    const int64_t dx = int64_t(to.x()) - x0, dy = int64_t(to.y()) - y0;
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0 || clip.isEmpty())
        return out;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major0 = xMajor ? x0 : y0;
    const int64_t step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t lo = xMajor ? clip.left() : clip.top();
    const int64_t hi = xMajor ? clip.right() : clip.bottom();
    // The steps i in [0, n) whose major coordinate major0 + i * step lies within [lo, hi].
    int64_t first = step > 0 ? lo - major0 : major0 - hi;
    int64_t last = step > 0 ? hi - major0 : major0 - lo;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, n - 1);
    for (int64_t i = first; i <= last; ++i) {
        const int64_t x = xMajor ? x0 + i * step : x0 + roundedRatio(i, dx, n);
        const int64_t y = xMajor ? y0 + roundedRatio(i, dy, n) : y0 + i * step;
        if (x >= clip.left() && x <= clip.right() && y >= clip.top() && y <= clip.bottom())
            out.append(QPoint(int(x), int(y)));
    }
    return out;
}

void PaintLine(QPainter &painter, QPoint from, QPoint to, const QRect &clip)
{
    const QList<QPoint> pixels = LinePixels(from, to, clip);
    if (pixels.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(painter.pen().color(), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawPoints(pixels.constData(), int(pixels.size()));
    painter.restore();
}
