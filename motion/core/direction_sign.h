#pragma once
#include <cstdint>

// An object's direction as a factor: a stored value above 0 moves right, any other value
// (0 or a stray number from a task file) moves left. The stored value itself is kept.
constexpr int DirectionSign(int32_t direction)
{
    return direction > 0 ? 1 : -1;
}
