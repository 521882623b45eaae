#pragma once
#include <QDir>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <optional>

// What every generator of the shipped files shares: it takes the repository folder as its one
// argument and writes below it, and the picture generators draw without a display.

// Draws offscreen, unless a platform is asked for; call before the application object.
inline void DrawOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The repository folder, absolute; none, with the usage printed, when it is not the one argument.
inline std::optional<QDir> RepositoryFolder(int argc, char **argv, const char *tool)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <repository folder>\n", tool);
        return std::nullopt;
    }
    return QDir(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
}
