#include "background_pictures.h"

#include <QImageReader>
#include <QPainter>

namespace {

bool readAs(const QString &fileName, const char *format, QImage &picture)
{
    QImageReader reader(fileName, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    picture = image;
    return true;
}

} // namespace

bool loadBackgroundPicture(const QString &fileName, QImage &picture)
{
    if (fileName.isEmpty())
        return false;
    return readAs(fileName, "jpeg", picture) || readAs(fileName, "bmp", picture);
}

void fillBackground(QPainter &painter, const QRect &area, TColor bg, bool useBitmap,
                    const QImage &picture)
{
    if (useBitmap && !picture.isNull())
        painter.drawImage(area, picture);
    else
        painter.fillRect(area, bg.toQColor());
}

void LoadBackgrounds(const ClockSettings &clock, const LcdSettings &lcd, QImage &clockBackground,
                     QImage &lcdBackground)
{
    if (clock.UseBitmap)
        loadBackgroundPicture(text(clock.BgBictureFile), clockBackground);
    if (lcd.UseBitmap)
        loadBackgroundPicture(text(lcd.BgBictureFile), lcdBackground);
}
