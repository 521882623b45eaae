#include "motion_icon.h"

#include "program_icon.h"

static bool initIcons()
{
    // The pictures live in a static library, whose resources need an explicit start.
    Q_INIT_RESOURCE(motion_icons);
    return true;
}

QStringList MotionIconFiles()
{
    [[maybe_unused]] static const bool ready = initIcons();
    return ProgramIconFiles(QStringLiteral(":/icons"), QStringLiteral("motion"));
}
