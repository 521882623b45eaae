#include "window_pictures.h"

QImage WindowPicture(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
}
