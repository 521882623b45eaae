#include "motion_app.h"

#include <QApplication>
#include <QWidget>

int runMotion(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Дельмира"));
    QWidget window;
    window.showMaximized();
    return app.exec();
}
