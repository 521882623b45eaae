#pragma once
#include <cstdint>

// A number about to become a pixel coordinate or size, kept within a range every screen and
// every int sum fits in: NaN gives 0, infinities and huge values stop at the range's ends.
constexpr int32_t kPixelLimit = 1 << 24;

int32_t ClampToPixel(double value);
int32_t ClampToPixel(int64_t value);
