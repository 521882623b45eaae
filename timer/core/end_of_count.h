#pragma once
#include "settings_records.h"
#include "sound_output.h"

#include <QString>

#include <functional>

// Starts the end-of-count program: the program, its parameters, its working folder ("" for
// the timer's own) and the show mode asked for.
using ProgramStarter = std::function<void(const QString &program, const QString &parameters,
                                          const QString &folder, int showMode)>;

// The show mode for ActionSettings::WindowState (0 normal, 1 hidden, 2 maximised,
// 3 minimised); any other value shows normally.
int showModeFor(int16_t windowState);

// The folder part of a program's path with its closing '/', or "" for a bare name.
QString folderOf(const QString &programName);

// What the count's end does, in this order: the stop sound, the chosen program, the closing
// of the timer. A stop sound that cannot be readied is skipped; the program still starts and
// the timer still closes, since a missing sound file must not cancel what the user set up.
void FinishCount(SoundOutput &sounds, const SoundBlock &soundSettings,
                 const ActionSettings &actions, const ProgramStarter &startProgram,
                 const std::function<void()> &closeTimer);
