#include "actions/pause.h"

TPause::TPause(int32_t milliseconds) : TTimerAction(milliseconds, 1) {}
