#pragma once
#include <QHash>
#include <QImage>
#include <QStringList>

#include <future>
#include <vector>

// Pictures decoded on worker threads: a program starts decoding what its first frame shows as
// soon as it has its application object, and takes each picture when it builds the control
// that shows it, while the main thread has gone on with the fonts and the controls.
class PreloadedPictures {
public:
    // A few workers share the files, so that the first picture asked for is soon there.
    explicit PreloadedPictures(QStringList files);
    // Waits for the workers.
    ~PreloadedPictures();

    PreloadedPictures(const PreloadedPictures &) = delete;
    PreloadedPictures &operator=(const PreloadedPictures &) = delete;

    // The files given, in their order.
    const QStringList &files() const { return fFiles; }
    // The picture of a file, waiting for its worker if that has not got there yet; a file that
    // was not given is read now. A null picture where the file cannot be read.
    QImage picture(const QString &file) const;

private:
    QStringList fFiles;
    QHash<QString, int> fWorkerOf;
    std::vector<std::shared_future<QHash<QString, QImage>>> fWorkers;
};
