#pragma once
#include <QString>

#include <cstdint>

// The folder of the running program file, with its closing '/'.
QString ProgramFolder();

// Milliseconds since an arbitrary start, wrapping around like the system tick count.
uint32_t TickCount();
