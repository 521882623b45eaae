#include "tiklo_app.h"

#include <QApplication>
#include <QWidget>

int runTiklo(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(508, 427);
    window.show();
    return app.exec();
}
