#include "window_style.h"

QFont PixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont Verdana(int pixels, bool bold)
{
    return PixelFont(QStringLiteral("Verdana"), pixels, bold);
}
