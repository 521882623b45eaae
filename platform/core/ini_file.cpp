#include "ini_file.h"

#include "cp1251.h"
#include "durable_file.h"
#include "file_errors.h"
#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kMaxStringLength = 2047;

// Per byte of the code page: the character folded for matching names, and whether it is a
// blank that trimming takes off (as QString::trimmed does with the decoded text).
struct ByteTables {
    std::array<char16_t, 256> folded{};
    std::array<bool, 256> blank{};
    ByteTables()
    {
        for (int b = 0; b < 256; ++b) {
            const QChar c = cp1251::DecodeByte(static_cast<unsigned char>(b));
            folded[size_t(b)] = c.toCaseFolded().unicode();
            blank[size_t(b)] = c.isSpace();
        }
    }
};
const ByteTables kBytes;

bool isBlank(char c)
{
    return kBytes.blank[static_cast<unsigned char>(c)];
}

// A stretch of the file's bytes.
struct Span {
    const char *data = nullptr;
    qsizetype size = 0;

    Span trimmed() const
    {
        qsizetype from = 0, to = size;
        while (from < to && isBlank(data[from]))
            ++from;
        while (to > from && isBlank(data[to - 1]))
            --to;
        return {data + from, to - from};
    }
    Span mid(qsizetype from, qsizetype length) const { return {data + from, length}; }
    qsizetype indexOf(char c) const
    {
        const void *at = size > 0 ? std::memchr(data, c, size_t(size)) : nullptr;
        return at ? static_cast<const char *>(at) - data : -1;
    }
    QString decoded() const { return cp1251::Decode(QByteArray::fromRawData(data, size)); }
};

uint32_t foldedHash(Span name)
{
    uint32_t h = 2166136261u;
    for (qsizetype i = 0; i < name.size; ++i) {
        h = (h ^ kBytes.folded[static_cast<unsigned char>(name.data[i])]) * 16777619u;
    }
    return h;
}

uint32_t foldedHash(const QString &name)
{
    uint32_t h = 2166136261u;
    for (const QChar c : name)
        h = (h ^ c.toCaseFolded().unicode()) * 16777619u;
    return h;
}

uint32_t keyHash(uint32_t keyNameHash, uint32_t section)
{
    return keyNameHash ^ (section * 0x9E3779B9u);
}

constexpr uint32_t kNoOwner = 0;

bool sameFolded(Span a, Span b)
{
    if (a.size != b.size)
        return false;
    for (qsizetype i = 0; i < a.size; ++i)
        if (kBytes.folded[static_cast<unsigned char>(a.data[i])] != kBytes.folded[static_cast<unsigned char>(b.data[i])])
            return false;
    return true;
}

bool sameFolded(Span a, const QString &b)
{
    if (a.size != b.size())
        return false;
    for (qsizetype i = 0; i < a.size; ++i)
        if (kBytes.folded[static_cast<unsigned char>(a.data[i])] != b[i].toCaseFolded().unicode())
            return false;
    return true;
}

QString unquoted(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// A value as it must be written to read back the same (see writeString).
QString storable(QString value)
{
    const qsizetype lineFeed = value.indexOf(u'\n');
    if (lineFeed >= 0)
        value.truncate(lineFeed);
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
                        && value.back() == value.front();
    if (quoted || value.trimmed().size() != value.size())
        return u'"' + value + u'"';
    return value;
}

// Open addressing over line numbers, each with the section it belongs to; a slot's hash is
// only a first test, the caller's match decides. Of equal entries the first one put in is kept.
class LineIndex {
public:
    void reserve(size_t count)
    {
        size_t capacity = 16;
        while (capacity < count + count / 2 + 1)
            capacity *= 2;
        fSlots.assign(capacity, Slot{});
    }

    template <typename Match>
    std::optional<uint32_t> find(uint32_t hash, uint32_t owner, Match match) const
    {
        if (fSlots.empty())
            return std::nullopt;
        const size_t mask = fSlots.size() - 1;
        for (size_t i = home(hash) & mask;; i = (i + 1) & mask) {
            const Slot &slot = fSlots[i];
            if (slot.line == kEmpty)
                return std::nullopt;
            if (slot.hash == hash && slot.owner == owner && match(slot.line))
                return slot.line;
        }
    }

    // False when an equal entry was there already.
    template <typename Match>
    bool insertFirst(uint32_t hash, uint32_t owner, uint32_t line, Match match)
    {
        const size_t mask = fSlots.size() - 1;
        for (size_t i = home(hash) & mask;; i = (i + 1) & mask) {
            Slot &slot = fSlots[i];
            if (slot.line == kEmpty) {
                slot = {hash, owner, line};
                return true;
            }
            if (slot.hash == hash && slot.owner == owner && match(slot.line))
                return false;
        }
    }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    // FNV leaves similar names (Key1, Key2, ...) close in the low bits; this spreads them.
    static size_t home(uint32_t hash)
    {
        hash ^= hash >> 16;
        hash *= 0x85EBCA6Bu;
        hash ^= hash >> 13;
        hash *= 0xC2B2AE35u;
        hash ^= hash >> 16;
        return hash;
    }
    struct Slot {
        uint32_t hash = 0;
        uint32_t owner = 0;
        uint32_t line = kEmpty;
    };
    std::vector<Slot> fSlots;
};

} // namespace

// The file's bytes with an index of its section headers and keys. Only header and key lines
// are noted, 8 bytes each; the other lines are the bytes between them.
struct IniFile::Document {
    struct Line {
        uint32_t start;       // in text
        uint32_t length : 31; // without the line ending
        uint32_t header : 1;
    };

    QByteArray text;
    QByteArray lineEnding = "\n";
    std::vector<Line> lines;
    LineIndex sections;  // folded name -> the first header of that name
    LineIndex keys;      // the section's first header and the folded key -> the key's first line

    explicit Document(QByteArray bytes);

    Span lineText(uint32_t line) const { return {text.constData() + lines[line].start, qsizetype(lines[line].length)}; }
    Span sectionName(uint32_t line) const;
    Span keyName(uint32_t line) const;
    QString keyValue(uint32_t line) const;

    std::optional<uint32_t> findSection(const QString &name) const;
    std::optional<uint32_t> findKey(uint32_t section, const QString &key) const;
    // The first line after the section's header that starts another section, or lines.size().
    uint32_t sectionEnd(uint32_t section) const;
};

Span IniFile::Document::sectionName(uint32_t line) const
{
    const Span t = lineText(line).trimmed();
    const qsizetype close = t.indexOf(']');
    return (close < 0 ? t.mid(1, t.size - 1) : t.mid(1, close - 1)).trimmed();
}

Span IniFile::Document::keyName(uint32_t line) const
{
    const Span t = lineText(line).trimmed();
    return t.mid(0, t.indexOf('=')).trimmed();
}

QString IniFile::Document::keyValue(uint32_t line) const
{
    const Span t = lineText(line).trimmed();
    const qsizetype eq = t.indexOf('=');
    return unquoted(t.mid(eq + 1, t.size - eq - 1).trimmed().decoded());
}

IniFile::Document::Document(QByteArray bytes) : text(std::move(bytes))
{
    if (text.size() > kMaxFileSize)
        text.clear();
    const char *data = text.constData();
    const qsizetype n = text.size();
    if (const void *lf = std::memchr(data, '\n', size_t(n)); lf && lf != data && static_cast<const char *>(lf)[-1] == '\r')
        lineEnding = "\r\n";

    size_t headerCount = 0, keyCount = 0;
    for (qsizetype pos = 0; pos < n;) {
        const void *lf = std::memchr(data + pos, '\n', size_t(n - pos));
        const qsizetype end = lf ? static_cast<const char *>(lf) - data : n;
        qsizetype textEnd = end;
        if (lf && textEnd > pos && data[textEnd - 1] == '\r')
            --textEnd;
        const Span t = Span{data + pos, textEnd - pos}.trimmed();
        if (t.size > 0 && t.data[0] == '[') {
            lines.push_back({uint32_t(pos), uint32_t(textEnd - pos), 1});
            ++headerCount;
        } else if (t.size > 0 && t.data[0] != ';' && t.indexOf('=') > 0) {
            lines.push_back({uint32_t(pos), uint32_t(textEnd - pos), 0});
            ++keyCount;
        }
        pos = lf ? end + 1 : n;
    }
    lines.shrink_to_fit();

    sections.reserve(headerCount);
    keys.reserve(keyCount);
    std::optional<uint32_t> current; // the section whose keys are reachable, if any
    for (uint32_t i = 0; i < uint32_t(lines.size()); ++i) {
        if (lines[i].header) {
            const Span name = sectionName(i);
            // Only the first section of a name is read; the keys of a repeated one are not.
            const bool first = sections.insertFirst(foldedHash(name), kNoOwner, i, [&](uint32_t other) {
                return sameFolded(sectionName(other), name);
            });
            current = first ? std::optional<uint32_t>(i) : std::nullopt;
        } else if (current) {
            const Span key = keyName(i);
            keys.insertFirst(keyHash(foldedHash(key), *current), *current, i, [&](uint32_t other) {
                return sameFolded(keyName(other), key);
            });
        }
    }
}

std::optional<uint32_t> IniFile::Document::findSection(const QString &name) const
{
    return sections.find(foldedHash(name), kNoOwner, [&](uint32_t other) { return sameFolded(sectionName(other), name); });
}

std::optional<uint32_t> IniFile::Document::findKey(uint32_t section, const QString &key) const
{
    return keys.find(keyHash(foldedHash(key), section), section, [&](uint32_t other) {
        return sameFolded(keyName(other), key);
    });
}

uint32_t IniFile::Document::sectionEnd(uint32_t section) const
{
    uint32_t i = section + 1;
    while (i < lines.size() && !lines[i].header)
        ++i;
    return i;
}

IniFile::IniFile() : fDocument(std::make_shared<const Document>(QByteArray()))
{
}

IniFile::IniFile(QString fileName) : IniFile()
{
    fFileName = std::move(fileName);
    load();
}

IniFile::LoadStatus IniFile::load()
{
    QString error;
    const std::optional<QByteArray> bytes = ReadRegularFile(fFileName, kMaxFileSize, &error);
    loadFromBytes(bytes.value_or(QByteArray()));
    if (!bytes) {
        fLoadStatus = QFileInfo::exists(fFileName) ? LoadStatus::NotReadable : LoadStatus::Missing;
        fLoadError = error;
    }
    return fLoadStatus;
}

void IniFile::loadFromBytes(const QByteArray &bytes)
{
    fPending.clear();
    fDocument = std::make_shared<const Document>(bytes);
    fLoadStatus = LoadStatus::Read;
    fLoadError.clear();
}

const IniFile::Document &IniFile::document() const
{
    if (fPending.empty())
        return *fDocument;
    const Document &doc = *fDocument;

    // The last value of each key counts, in the place of its first write.
    std::vector<Write> writes;
    QHash<QString, size_t> seen;
    for (Write &write : fPending) {
        const QString id = write.section.toCaseFolded() + QChar(0) + write.key.toCaseFolded();
        if (const auto it = seen.constFind(id); it != seen.constEnd())
            writes[*it].line = std::move(write.line);
        else {
            seen.insert(id, writes.size());
            writes.push_back(std::move(write));
        }
    }
    fPending.clear();

    struct Edit {
        qsizetype at;
        qsizetype removed;
        QByteArray inserted;
    };
    std::vector<Edit> edits;
    std::vector<std::pair<uint32_t, QByteArray>> added;       // a section of the file, new lines
    std::vector<std::pair<QString, QByteArray>> newSections;  // name as first written, lines
    for (const Write &write : writes) {
        const QByteArray line = cp1251::Encode(write.line) + doc.lineEnding;
        if (const auto section = doc.findSection(write.section)) {
            if (const auto key = doc.findKey(*section, write.key)) {
                const Document::Line &l = doc.lines[*key];
                edits.push_back({qsizetype(l.start), qsizetype(l.length), cp1251::Encode(write.line)});
                continue;
            }
            auto it = std::find_if(added.begin(), added.end(), [&](const auto &a) { return a.first == *section; });
            if (it == added.end())
                added.emplace_back(*section, line);
            else
                it->second += line;
            continue;
        }
        auto it = std::find_if(newSections.begin(), newSections.end(), [&](const auto &s) {
            return s.first.compare(write.section, Qt::CaseInsensitive) == 0;
        });
        if (it == newSections.end())
            newSections.emplace_back(write.section, line);
        else
            it->second += line;
    }

    const char *data = doc.text.constData();
    const qsizetype size = doc.text.size();
    // New keys go after the last non-blank line of their section, so that blank lines between
    // sections stay there; a last line without a line ending gets one first.
    for (auto &[section, lines] : added) {
        const uint32_t next = doc.sectionEnd(section);
        const qsizetype regionEnd = next < doc.lines.size() ? qsizetype(doc.lines[next].start) : size;
        qsizetype at = doc.lines[section].start;
        bool ended = true;
        for (qsizetype pos = at; pos < regionEnd;) {
            const void *lf = std::memchr(data + pos, '\n', size_t(regionEnd - pos));
            const qsizetype end = lf ? static_cast<const char *>(lf) - data : regionEnd;
            if (Span{data + pos, end - pos}.trimmed().size > 0) {
                at = lf ? end + 1 : end;
                ended = lf != nullptr;
            }
            pos = lf ? end + 1 : regionEnd;
        }
        edits.push_back({at, 0, ended ? lines : doc.lineEnding + lines});
    }
    if (!newSections.empty()) {
        QByteArray tail;
        if (size > 0 && data[size - 1] != '\n')
            tail += doc.lineEnding;
        for (const auto &[name, lines] : newSections)
            tail += cp1251::Encode(u'[' + name + u']') + doc.lineEnding + lines;
        edits.push_back({size, 0, tail});
    }
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.at < b.at; });

    QByteArray text;
    qsizetype grown = 0;
    for (const Edit &edit : edits)
        grown += edit.inserted.size() - edit.removed;
    text.reserve(size + grown);
    qsizetype pos = 0;
    for (const Edit &edit : edits) {
        text.append(data + pos, edit.at - pos);
        text.append(edit.inserted);
        pos = edit.at + edit.removed;
    }
    text.append(data + pos, size - pos);
    fDocument = std::make_shared<const Document>(std::move(text));
    return *fDocument;
}

QByteArray IniFile::toBytes() const
{
    return document().text;
}

bool IniFile::save(QString *error) const
{
    if (fFileName.isEmpty())
        return FileError::Fail(error, FileError::FromSystem(ENOENT));
    // What could not be read is not ours to replace: it would lose what it holds.
    if (fLoadStatus == LoadStatus::NotReadable)
        return FileError::Fail(error, fLoadError);
    const QFileInfo info(fFileName);
    if (info.exists() && !info.isFile())
        return FileError::Fail(error, FileError::NotRegularFile());
    // A file without its owner's write bit counts as read-only, also for root, who could
    // otherwise replace it.
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        return FileError::Fail(error, FileError::ReadOnlyFile());
    return WriteFileDurably(fFileName, toBytes(), error);
}

QStringList IniFile::sectionNames() const
{
    const Document &doc = document();
    QStringList names;
    for (uint32_t i = 0; i < uint32_t(doc.lines.size()); ++i)
        if (doc.lines[i].header)
            names << doc.sectionName(i).decoded();
    return names;
}

bool IniFile::sectionExists(const QString &section) const
{
    return document().findSection(section).has_value();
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
    const Document &doc = document();
    QList<QPair<QString, QString>> entries;
    if (const auto header = doc.findSection(section)) {
        const uint32_t end = doc.sectionEnd(*header);
        for (uint32_t i = *header + 1; i < end; ++i)
            entries.append({doc.keyName(i).decoded(), doc.keyValue(i)});
    }
    return entries;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const Document &doc = document();
    if (const auto header = doc.findSection(section))
        if (const auto line = doc.findKey(*header, key))
            return doc.keyValue(*line);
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
    fPending.push_back({section, key, key + u'=' + storable(value)});
}

void IniFile::writeInteger(const QString &section, const QString &key, int32_t value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
