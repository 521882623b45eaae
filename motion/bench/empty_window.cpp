// The yardstick of the start-up benchmark: an empty Qt window of the trainer's designed size.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1016, 732);
    window.show();
    return app.exec();
}
