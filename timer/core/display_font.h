#pragma once
#include <QString>

// The LCD's font "DS Crystal", shipped as cristal.ttf beside the program.

// When the family is missing, installs the font file from the given folder (the program's
// folder, never the current one) for this process and lets the family name resolve to the
// family the file holds. Returns the installed font's id, or -1 when nothing was installed
// (the family exists already, or the file is missing or not a font).
int InstallDisplayFont(const QString &folder);

// Removes a font InstallDisplayFont installed; -1 removes nothing.
void RemoveDisplayFont(int fontId);
