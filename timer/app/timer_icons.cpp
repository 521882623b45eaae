#include "timer_icons.h"

#include <QDir>

static bool initIcons()
{
    // The pictures live in a static library, whose resources need an explicit start.
    Q_INIT_RESOURCE(tiklo_icons);
    return true;
}

QIcon TimerProgramIcon()
{
    [[maybe_unused]] static const bool ready = initIcons();
    QIcon icon;
    // One picture for each size the generator draws; each file knows its size.
    for (const QString &name : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("tiklo_*.png")}))
        icon.addFile(QStringLiteral(":/icons/") + name);
    return icon;
}

QIcon HelpButtonIcon()
{
    [[maybe_unused]] static const bool ready = initIcons();
    return QIcon(QStringLiteral(":/icons/help.png"));
}
