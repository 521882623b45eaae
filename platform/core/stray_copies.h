#pragma once
#include <QString>

// Where the file system cannot hold an unnamed file, a save writes the new file beside the old
// one under its name and six letters ("task.tsk.ndvuBP") and renames it over the old one at the
// end; a save cut off between the two (a kill, a power cut) leaves that copy behind.

// Whether a file name is such a copy of a file whose name ends in "." + extension.
bool IsStrayCopyName(const QString &fileName, const QString &extension);

// Removes the copies of the file at path that cut-off saves left beside it.
void RemoveStrayCopies(const QString &path);
