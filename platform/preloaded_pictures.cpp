#include "preloaded_pictures.h"

PreloadedPictures::PreloadedPictures(QStringList files)
    : fFiles(std::move(files)),
      fPictures(std::async(std::launch::async, [files = fFiles] {
                    QHash<QString, QImage> pictures;
                    for (const QString &file : files)
                        pictures.insert(file, QImage(file));
                    return pictures;
                }).share())
{
}

PreloadedPictures::~PreloadedPictures()
{
    fPictures.wait();
}

QImage PreloadedPictures::picture(const QString &file) const
{
    const QHash<QString, QImage> &pictures = fPictures.get();
    const auto found = pictures.constFind(file);
    return found != pictures.cend() ? *found : QImage(file);
}
