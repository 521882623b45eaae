#pragma once
#include <QString>

#include <cstdint>

// The whole minutes and seconds from one tick count to another, "mm:ss", the minutes without an
// upper limit; the difference is taken across the wrap of the 32-bit tick counter.
QString ElapsedTimeText(uint32_t startTick, uint32_t nowTick);

// How many answers were right of how many were asked: "2 из 3".
QString RightAnswersText(int right, int asked);
