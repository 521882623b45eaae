#pragma once
#include <QStringList>

// The pictures of the trainer's icon, embedded in the program (drawn by tools/program_icons).
QStringList MotionIconFiles();
