#pragma once
#include <QIcon>

// The timer's own pictures, embedded in the program (drawn by tools/program_icons).
QIcon TimerProgramIcon();
// A question mark on a disc, for the help button.
QIcon HelpButtonIcon();
