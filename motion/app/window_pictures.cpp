#include "window_pictures.h"

// At file scope: the resource's start function must not be declared inside a namespace.
static bool initPictures()
{
    // The pictures live in a static library, whose resources need an explicit start.
    Q_INIT_RESOURCE(pictures);
    return true;
}

QImage WindowPicture(const QString &name)
{
    [[maybe_unused]] static const bool ready = initPictures();
    return QImage(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
}
