#include "program_icon.h"

#include <QDir>

static bool initIcons()
{
    // The pictures live in a static library, whose resources need an explicit start.
    Q_INIT_RESOURCE(motion_icons);
    return true;
}

QIcon MotionProgramIcon()
{
    [[maybe_unused]] static const bool ready = initIcons();
    QIcon icon;
    // One picture for each size the generator draws; each file knows its size.
    for (const QString &name : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("motion_*.png")}))
        icon.addFile(QStringLiteral(":/icons/") + name);
    return icon;
}
