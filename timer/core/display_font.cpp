#include "display_font.h"

#include "lcd_display.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

QString family()
{
    return QString::fromLatin1(kLcdFontFamily);
}

} // namespace

int InstallDisplayFont(const QString &folder)
{
    const QStringList families = QFontDatabase::families();
    if (families.contains(family(), Qt::CaseInsensitive))
        return -1;
    for (const QString &substitute : QFont::substitutes(family()))
        if (families.contains(substitute, Qt::CaseInsensitive))
            return -1;
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return -1;
    const int id = QFontDatabase::addApplicationFont(QDir(folder).filePath(QStringLiteral("cristal.ttf")));
    if (id < 0)
        return -1;
    const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
    if (loaded.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return -1;
    }
    QFont::insertSubstitution(family(), loaded.first());
    return id;
}

void RemoveDisplayFont(int fontId)
{
    if (fontId < 0)
        return;
    QFont::removeSubstitutions(family());
    QFontDatabase::removeApplicationFont(fontId);
}
