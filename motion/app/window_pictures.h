#pragma once
#include <QImage>
#include <QString>

// A picture stored with the main window, by its name without extension; a picture that is
// missing gives a null image, which its control shows as nothing.
QImage WindowPicture(const QString &name);
