#include "window_bounds.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Squared distance between the two rectangles' centres, in 64 bits so that no coordinate
// a window can have overflows it.
int64_t centreDistance(const QRect &a, const QRect &b)
{
    const int64_t dx = (int64_t(a.left()) + a.right()) - (int64_t(b.left()) + b.right());
    const int64_t dy = (int64_t(a.top()) + a.bottom()) - (int64_t(b.top()) + b.bottom());
    return dx * dx + dy * dy;
}

} // namespace

QRect BoundsOnScreen(const QRect &bounds, const QList<QRect> &screens)
{
    const QRect *nearest = nullptr;
    int64_t best = std::numeric_limits<int64_t>::max();
    for (const QRect &screen : screens) {
        if (screen.isEmpty())
            continue;
        if (screen.intersects(bounds))
            return bounds;
        const int64_t distance = centreDistance(screen, bounds);
        if (distance < best) {
            best = distance;
            nearest = &screen;
        }
    }
    if (!nearest)
        return bounds;
    const QRect &screen = *nearest;
    const int width = std::min(bounds.width(), screen.width());
    const int height = std::min(bounds.height(), screen.height());
    const int left = std::clamp(bounds.left(), screen.left(), screen.left() + screen.width() - width);
    const int top = std::clamp(bounds.top(), screen.top(), screen.top() + screen.height() - height);
    return QRect(left, top, width, height);
}
