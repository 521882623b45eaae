#pragma once
#include <QString>

// A file name that a data or task file gives must stay inside its folder: not empty, not "."
// or "..", no folder separator of either kind (so no absolute path) and no control character.
bool IsPlainFileName(const QString &name);

// The path of the file so named in folder (which ends with '/'). The data folder comes from
// systems that ignore case, so when no file has exactly this name, one whose name differs
// only in case is taken; when none does either, the path as named.
QString FindFileNoCase(const QString &folder, const QString &name);
