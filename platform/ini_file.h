#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// An INI file in code page 1251, read and written the way the Windows profile functions do:
// sections and keys matched without regard to case, keys and values trimmed, a value in
// matching quotes unquoted, lines starting with ';' are comments. Sections, keys, repeated
// keys and every other line are kept in file order, so writing a key changes that line only:
// an existing key is replaced where it stands, a new key goes after the last line of its
// section and a new section to the end of the file. A missing file reads as empty.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString fileName);

    const QString &fileName() const { return fFileName; }

    // Re-reads the file; a missing or unreadable file gives an empty one.
    void load();
    void loadFromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;
    // Replaces the whole file at once (temporary file, then rename); on failure the old file
    // stays as it was. A file that exists but may not be written is left alone.
    bool save() const;

    QStringList sectionNames() const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    // Keys of a section in file order, repeated keys included.
    QStringList sectionKeys(const QString &section) const;
    QList<QPair<QString, QString>> sectionEntries(const QString &section) const;

    // The first occurrence of the key; nothing when the section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // At most 2047 characters; a present empty value gives "", a missing key the default.
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal, or hexadecimal after "0x"/"0X"; missing, empty or no number gives the default.
    int32_t readInteger(const QString &section, const QString &key, int32_t defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int32_t value);
    void writeBool(const QString &section, const QString &key, bool value);

    static std::optional<int32_t> parseInteger(const QString &text);

private:
    struct Line {
        QString text;
        QString key;   // empty for comments, blank lines and lines without '='
        QString value;
    };
    struct Section {
        QString name;  // the lines before the first header have no name and no header line
        bool hasHeader = false;
        std::vector<Line> lines;
    };

    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);
    static Line parseLine(const QString &text);

    QString fFileName;
    std::vector<Section> fSections;
};
