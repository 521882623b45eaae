#include "stray_copies.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// QSaveFile's temporary name: the file's own name, a dot and six random Latin letters. Only a
// suffix that mixes small and capital letters is taken for one, so that a user's own
// "task.tsk.backup" is never removed (a random suffix is all of one case 3 times in 100).
const QString kCopySuffix = QStringLiteral("(?-i:\\.(?=[A-Za-z]*[a-z])(?=[A-Za-z]*[A-Z])[A-Za-z]{6})");

} // namespace

bool IsStrayCopyName(const QString &fileName, const QString &extension)
{
    const QRegularExpression copy(QStringLiteral("^.+\\.") + QRegularExpression::escape(extension) + kCopySuffix + u'$',
                                  QRegularExpression::CaseInsensitiveOption);
    return copy.match(fileName).hasMatch();
}

void RemoveStrayCopies(const QString &path)
{
    const QFileInfo file(path);
    const QRegularExpression copy(u'^' + QRegularExpression::escape(file.fileName()) + kCopySuffix + u'$');
    const QDir folder = file.absoluteDir();
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (copy.match(entry.fileName()).hasMatch())
            QFile::remove(entry.absoluteFilePath());
}
