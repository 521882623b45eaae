#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// The whole of a regular file, at most maxBytes long. Anything else (a folder, a FIFO, a device,
// a socket, a missing file) is refused without blocking, as is a longer file; the reason, in
// Russian, goes to error.
std::optional<QByteArray> ReadRegularFile(const QString &path, qint64 maxBytes, QString *error);
