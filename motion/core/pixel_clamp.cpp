#include "pixel_clamp.h"

#include <algorithm>
#include <cmath>

int32_t ClampToPixel(double value)
{
    if (std::isnan(value))
        return 0;
    return int32_t(std::clamp(value, double(-kPixelLimit), double(kPixelLimit)));
}

int32_t ClampToPixel(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, -kPixelLimit, kPixelLimit));
}
