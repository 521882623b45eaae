#pragma once
#include <QFont>
#include <QList>
#include <QStringList>

#include <future>

// The font set-up of a first frame, done on worker threads: without it the main thread spends
// a good part of its start-up in fontconfig and in Qt's font list before it shows any text.
//
// fontconfig needs no application object, so a program starts it first, while the main thread
// connects to the display; the fonts themselves wait for the application object:
//     const std::shared_future<void> fontconfig = StartFontconfig();
//     QApplication app(argc, argv);
//     installFontSubstitutes();
//     FontPreload fonts(fontconfig, {...}, {...});
std::shared_future<void> StartFontconfig();

// Loads Qt's list of font families and each font given, and the application's own, with their
// fallbacks, on a worker thread. Fallbacks go by script, so the samples are texts of the program,
// one for each script its texts use (figures on their own count as one), in the order the window
// shows them. The main thread takes what the worker has loaded (the
// font list and the fallbacks are shared); where it gets there first it loads it itself.
class FontPreload {
public:
    FontPreload(std::shared_future<void> fontconfig, const QList<QFont> &fonts, const QStringList &samples);
    // Waits for the worker, which uses the application object: make this after that object.
    ~FontPreload();

    FontPreload(const FontPreload &) = delete;
    FontPreload &operator=(const FontPreload &) = delete;

private:
    std::future<void> fWorker;
};
