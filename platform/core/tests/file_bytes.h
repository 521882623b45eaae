#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// A file's bytes as they are on the disk, for tests of what a save left there.

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

inline void PutFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
