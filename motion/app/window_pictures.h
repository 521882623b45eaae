#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

// Starts decoding every picture stored with the main window on a worker thread, for
// WindowPicture to take them from there; the program calls it before it builds the window.
void PreloadWindowPictures();

// A picture stored with the main window, by its name without extension; a picture that is
// missing gives a null image, which its control shows as nothing.
QImage WindowPicture(const QString &name);

// The stored glyphs of a button's states side by side, as one strip, each of the first one's
// size; null when the first is missing.
QImage WindowGlyphStrip(const QStringList &names);
