#pragma once
#include <QStringList>

#include <cstdint>

// The mode the trainer starts in: 1 lesson, 2 problem solving, 3 task editor. The first
// character of the first argument picks 2 or 3 (or 1); anything else, or no argument, is the lesson.
// The arguments are those after the program's name.
uint8_t ModeFromCommandLine(const QStringList &arguments);
