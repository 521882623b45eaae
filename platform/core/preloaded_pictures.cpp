#include "preloaded_pictures.h"

#include "worker_threads.h"

#include <algorithm>

namespace {

constexpr qsizetype kMaxWorkers = 4;

} // namespace

PreloadedPictures::PreloadedPictures(QStringList files) : fFiles(std::move(files))
{
    const qsizetype workers = std::min(kMaxWorkers, fFiles.size());
    std::vector<QStringList> shares(static_cast<size_t>(workers));
    for (qsizetype i = 0; i < fFiles.size(); ++i) {
        shares[size_t(i % workers)] << fFiles[i];
        fWorkerOf.insert(fFiles[i], int(i % workers));
    }
    for (QStringList &share : shares)
        fWorkers.push_back(RunOnWorker([share = std::move(share)] {
            QHash<QString, QImage> pictures;
            for (const QString &file : share)
                pictures.insert(file, QImage(file));
            return pictures;
        }).share());
}

PreloadedPictures::~PreloadedPictures()
{
    for (const auto &worker : fWorkers)
        worker.wait();
}

QImage PreloadedPictures::picture(const QString &file) const
{
    const auto worker = fWorkerOf.constFind(file);
    if (worker == fWorkerOf.cend())
        return QImage(file);
    return fWorkers[size_t(*worker)].get().value(file);
}
