#include "program_icon.h"

#include <QDir>
#include <QPixmap>

QStringList ProgramIconFiles(const QString &folder, const QString &prefix)
{
    QStringList files;
    for (const QString &name : QDir(folder).entryList({prefix + QStringLiteral("_*.png")}))
        files << folder + u'/' + name;
    return files;
}

QIcon ProgramIcon(const PreloadedPictures &pictures)
{
    QIcon icon;
    for (const QString &file : pictures.files())
        if (const QImage picture = pictures.picture(file); !picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}
