#pragma once
#include <QIcon>
#include <QStringList>

// The timer's own pictures, embedded in the program (drawn by tools/program_icons): the
// pictures of its icon, one for each size.
QStringList TimerIconFiles();
// The picture of one of the buttons in the "Операции" box, by its name: "reset", "settings",
// "help", "start", "freeze" or "full_screen". Ours rather than the style's, so the buttons look
// the same on every desktop and no icon theme is read before the first frame.
QIcon ButtonIcon(const QString &name);
