#pragma once
#include <QIcon>
#include <QStringList>

// The timer's own pictures, embedded in the program (drawn by tools/program_icons): the
// pictures of its icon, one for each size.
QStringList TimerIconFiles();
// A question mark on a disc, for the help button.
QIcon HelpButtonIcon();
