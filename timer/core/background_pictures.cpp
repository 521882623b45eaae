#include "background_pictures.h"

#include "regular_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

// A picture larger than this is no background a teacher chose.
constexpr qint64 kMaxPictureFileSize = qint64(256) << 20;

bool readAs(QByteArray &bytes, const char *format, QImage &picture)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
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
    // Read as bytes first: a pipe or device in the file's place would block the reader.
    std::optional<QByteArray> bytes = ReadRegularFile(fileName, kMaxPictureFileSize, nullptr);
    if (!bytes)
        return false;
    return readAs(*bytes, "jpeg", picture) || readAs(*bytes, "bmp", picture);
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
