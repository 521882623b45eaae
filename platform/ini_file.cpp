#include "ini_file.h"

#include "cp1251.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int kMaxStringLength = 2047;

QString unquoted(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(QString fileName) : fFileName(std::move(fileName))
{
    load();
}

void IniFile::load()
{
    QFile file(fFileName);
    if (fFileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        fSections.clear();
        return;
    }
    loadFromBytes(file.readAll());
}

IniFile::Line IniFile::parseLine(const QString &text)
{
    Line line{text, {}, {}};
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';'))
        return line;
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq <= 0)
        return line;
    line.key = trimmed.left(eq).trimmed();
    line.value = unquoted(trimmed.mid(eq + 1).trimmed());
    return line;
}

void IniFile::loadFromBytes(const QByteArray &bytes)
{
    fSections.clear();
    fSections.push_back(Section{});
    const QString text = cp1251::decode(bytes);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString raw = lines[i];
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        if (i == lines.size() - 1 && raw.isEmpty())
            break; // the newline that ends the last line
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            const QString name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
            fSections.push_back(Section{name, true, {Line{raw, {}, {}}}});
            continue;
        }
        fSections.back().lines.push_back(parseLine(raw));
    }
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const Section &section : fSections)
        for (const Line &line : section.lines) {
            text += line.text;
            text += u'\n';
        }
    return cp1251::encode(text);
}

bool IniFile::save() const
{
    if (fFileName.isEmpty())
        return false;
    const QFileInfo info(fFileName);
    // A file without its owner's write bit counts as read-only, also for root, who could
    // otherwise replace it.
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        return false;
    QSaveFile file(fFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    for (const Section &section : fSections)
        if (section.hasHeader && sameName(section.name, name))
            return &section;
    return nullptr;
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (const Section &section : fSections)
        if (section.hasHeader)
            names << section.name;
    return names;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return value(section, key).has_value();
}

QStringList IniFile::sectionKeys(const QString &section) const
{
    QStringList keys;
    for (const auto &entry : sectionEntries(section))
        keys << entry.first;
    return keys;
}

QList<QPair<QString, QString>> IniFile::sectionEntries(const QString &section) const
{
    QList<QPair<QString, QString>> entries;
    if (const Section *s = findSection(section))
        for (const Line &line : s->lines)
            if (!line.key.isEmpty())
                entries.append({line.key, line.value});
    return entries;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    if (const Section *s = findSection(section))
        for (const Line &line : s->lines)
            if (!line.key.isEmpty() && sameName(line.key, key))
                return line.value;
    return std::nullopt;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const auto v = value(section, key);
    return v ? v->left(kMaxStringLength) : defaultValue;
}

std::optional<int32_t> IniFile::parseInteger(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(u"0x", Qt::CaseInsensitive)) {
        const QString digits = t.mid(2);
        if (digits.isEmpty() || digits.size() > 8 || digits.startsWith(u'+') || digits.startsWith(u'-'))
            return std::nullopt;
        const uint32_t v = digits.toUInt(&ok, 16);
        return ok ? std::optional<int32_t>(int32_t(v)) : std::nullopt;
    }
    const int v = t.toInt(&ok, 10);
    return ok ? std::optional<int32_t>(v) : std::nullopt;
}

int32_t IniFile::readInteger(const QString &section, const QString &key, int32_t defaultValue) const
{
    const auto v = value(section, key);
    if (!v)
        return defaultValue;
    return parseInteger(*v).value_or(defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString text = key + u'=' + value;
    Section *s = findSection(section);
    if (!s) {
        fSections.push_back(Section{section, true, {Line{u'[' + section + u']', {}, {}}}});
        s = &fSections.back();
    }
    for (Line &line : s->lines)
        if (!line.key.isEmpty() && sameName(line.key, key)) {
            line = parseLine(text);
            return;
        }
    // After the section's last non-blank line, so blank lines between sections stay there.
    auto at = s->lines.end();
    while (at != s->lines.begin() + 1 && std::prev(at)->text.trimmed().isEmpty())
        --at;
    s->lines.insert(at, parseLine(text));
}

void IniFile::writeInteger(const QString &section, const QString &key, int32_t value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
