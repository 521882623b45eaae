#include "regular_file.h"

#include "file_errors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every path.
struct FileDescriptor {
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<QByteArray> ReadRegularFile(const QString &path, qint64 maxBytes, QString *error)
{
    // Opened without blocking, so a FIFO with no writer cannot hold the caller; the type is then
    // checked on what was opened, so nothing can be swapped in between.
    const QByteArray name = QFile::encodeName(path);
    FileDescriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        FileError::Fail(error, FileError::FromSystem(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        FileError::Fail(error, FileError::NotRegularFile());
        return std::nullopt;
    }
    if (info.st_size > maxBytes) {
        FileError::Fail(error, FileError::TooLarge());
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            FileError::Fail(error, FileError::FromSystem(errno));
            return std::nullopt;
        }
        if (got == 0)
            return bytes;
        if (bytes.size() + got > maxBytes) { // grew while being read
            FileError::Fail(error, FileError::TooLarge());
            return std::nullopt;
        }
        bytes.append(buffer, got);
    }
}
