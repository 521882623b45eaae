#pragma once
#include <QString>

// Why a file could not be read or written, in Russian, as a phrase that follows a colon in a
// message: "Задача \"…\" не сохранена: на диске нет места." Both programs take their reasons
// from here, so a failure reads the same wherever it is shown and never in the system's own
// English.
namespace FileError {

// The reason for a system error number (errno).
QString FromSystem(int code);

// Reasons found by the programs themselves.
QString NotRegularFile();  // a folder, pipe or device where a file is wanted
QString ReadOnlyFile();    // the file's write permission is off
QString TooLarge();

// Gives reason to a caller that asked for one (error not null); false, so that a failing
// function can end with it.
bool Fail(QString *error, const QString &reason);

} // namespace FileError
