// The yardsticks of the start-up benchmark: an empty Qt window of the trainer's designed size, or
// with "--full-screen" one over the whole screen, as the trainer shows itself.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    const bool fullScreen = argc > 1 && std::strcmp(argv[1], "--full-screen") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1016, 732);
    if (const QScreen *screen = QGuiApplication::primaryScreen(); fullScreen && screen)
        window.setGeometry(screen->geometry());
    window.show();
    return app.exec();
}
