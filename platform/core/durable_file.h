#pragma once
#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes so that a failure or a power cut leaves either the old
// file or the new one whole, never a part: the new file is written beside it, synced to the
// disk, renamed over the old one, and the rename synced too. On failure the reason, in Russian
// (file_errors.h), goes to error and the old file is untouched.
bool WriteFileDurably(const QString &path, const QByteArray &bytes, QString *error = nullptr);
