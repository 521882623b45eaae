#include "timer_icons.h"

#include "program_icon.h"

static bool initIcons()
{
    // The pictures live in a static library, whose resources need an explicit start.
    Q_INIT_RESOURCE(tiklo_icons);
    return true;
}

QStringList TimerIconFiles()
{
    [[maybe_unused]] static const bool ready = initIcons();
    return ProgramIconFiles(QStringLiteral(":/icons"), QStringLiteral("tiklo"));
}

QIcon ButtonIcon(const QString &name)
{
    [[maybe_unused]] static const bool ready = initIcons();
    return QIcon(QStringLiteral(":/icons/%1.png").arg(name));
}
