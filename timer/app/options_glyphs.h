#pragma once
#include <QIcon>
#include <QPixmap>

// The settings window's own small pictures, drawn rather than shipped.
QIcon colourGlyph();       // four colour patches: pick a colour
QIcon transparentGlyph();  // a chequered patch: pick the transparent colour
QIcon fontGlyph();         // a letter: pick the digits' font
// The decorative picture on the right of the sounds tab: a loudspeaker with sound waves.
QPixmap soundsPicture(QSize size);
