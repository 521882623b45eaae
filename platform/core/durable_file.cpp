#include "durable_file.h"

#include "file_errors.h"
#include "stray_copies.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Why the new file could not even be started: QSaveFile refuses a folder or a file without
// write permission by itself, leaving no system error behind.
QString openFailure(const QString &path, int code)
{
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return FileError::NotRegularFile();
    if (existing.exists() && !existing.isWritable())
        return FileError::ReadOnlyFile();
    return FileError::FromSystem(code);
}

} // namespace

bool WriteFileDurably(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // errno is taken right after the call that failed, before anything else can change it.
    if (!file.open(QIODevice::WriteOnly))
        return FileError::Fail(error, openFailure(path, errno));
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        const int code = errno;
        file.cancelWriting();
        return FileError::Fail(error, FileError::FromSystem(code));
    }
    if (!file.commit())
        return FileError::Fail(error, FileError::FromSystem(errno));
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    RemoveStrayCopies(path);
    return true;
}
