#pragma once
#include <QIcon>

// The trainer's icon, embedded in the program (drawn by tools/program_icons).
QIcon MotionProgramIcon();
