#pragma once
#include <QChar>
#include <QString>

// Task files named "_" + pairs of hexadecimal digits + extension, each pair one character of
// the readable name in code page 1251: _C4EEEC.tsk stands for Дом.tsk.

// 0 to 15 for "0" to "9", "A" to "F" and "a" to "f"; every other character gives 0.
int HexDigit(QChar c);

// The readable name that a hex-encoded name spells, followed by the name's rest from the first
// "." at an even position; empty when the name does not begin with "_" or no such "." is met.
QString DecodeTaskFileName(const QString &name);

// Gives every hex-named task file ("_*.tsk") in tasksDir (ending with '/') its readable name,
// written in UTF-8 on disk. A file keeps its name, silently, when the readable name is not a
// plain file name, would be a hidden file, would itself be hex-named at the next start, or
// names a file that exists already, or when the rename fails. The folder is listed whole
// before any file is renamed.
void RenameTaskFiles(const QString &tasksDir);

// Renames a file unless a file of the new name exists; the test and the rename are one step,
// so an existing file is never replaced.
bool RenameWithoutReplacing(const QString &from, const QString &to);
