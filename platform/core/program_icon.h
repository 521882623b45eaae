#pragma once
#include "preloaded_pictures.h"

#include <QIcon>
#include <QString>
#include <QStringList>

// The pictures of a program's icon in a resource folder, one for each size the icon generator
// draws (prefix_16.png, prefix_32.png, ...).
QStringList ProgramIconFiles(const QString &folder, const QString &prefix);
// The icon made of those pictures; each knows its size.
QIcon ProgramIcon(const PreloadedPictures &pictures);
