#include "file_errors.h"

#include <cerrno>

namespace FileError {

QString FromSystem(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("файл или папка не найдены");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав доступа");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EISDIR:
        return NotRegularFile();
    case EFBIG:
        return TooLarge();
    case EIO:
        return QStringLiteral("ошибка чтения или записи на диске");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят");
    default:
        return QStringLiteral("системная ошибка %1").arg(code);
    }
}

QString NotRegularFile()
{
    return QStringLiteral("это не обычный файл");
}

QString ReadOnlyFile()
{
    return QStringLiteral("файл только для чтения");
}

QString TooLarge()
{
    return QStringLiteral("файл слишком велик");
}

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace FileError
