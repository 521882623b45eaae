#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// An INI file in code page 1251, read and written the way the Windows profile functions do:
// sections and keys matched without regard to case, keys and values trimmed, a value in
// matching quotes unquoted, lines starting with ';' are comments. The file is kept byte for
// byte as it was read, line endings included, so writing a key changes that line only: an
// existing key is replaced where it stands, a new key goes after the last non-blank line of its
// section and a new section to the end of the file, each with the line ending the file already
// uses. A missing file reads as empty.
//
// Reading takes time and memory in proportion to the file (every lookup is one probe of an
// index made while reading). Writes are gathered and applied together at the next read or
// save, so a save costs one pass however many keys it writes. Not for use from several
// threads at once, reads included.
class IniFile {
public:
    // Larger files are not read (and so never replaced by a save).
    static constexpr qint64 kMaxFileSize = qint64(1) << 30;

    enum class LoadStatus {
        Read,
        Missing,
        NotReadable,  // a folder, pipe or device in its place, no access, or too large
    };

    IniFile();
    explicit IniFile(QString fileName);

    const QString &fileName() const { return fFileName; }

    // Re-reads the file. A missing file gives an empty one, and so does one that cannot be
    // read, which the result then tells; a save never replaces a file that could not be read.
    LoadStatus load();
    // How the last load went.
    LoadStatus loadStatus() const { return fLoadStatus; }
    void loadFromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;
    // Replaces the whole file at once: a temporary file, synced to disk, then renamed; on
    // failure the old file stays as it was and the reason, in Russian, goes to error. A file
    // that exists but may not be written, is not a regular file or could not be read is left
    // alone.
    bool save(QString *error = nullptr) const;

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

    // The value reads back as written, up to its first line feed, where it is cut: blanks at
    // either end or enclosing quotes of its own put it in one more pair of quotes. The key is
    // a plain name (no '=', no line break, no blanks at either end).
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int32_t value);
    void writeBool(const QString &section, const QString &key, bool value);

    static std::optional<int32_t> parseInteger(const QString &text);

private:
    struct Document;
    struct Write {
        QString section;
        QString key;
        QString line;
    };

    const Document &document() const;

    QString fFileName;
    LoadStatus fLoadStatus = LoadStatus::Missing;
    QString fLoadError;  // why the last load could not read the file
    mutable std::shared_ptr<const Document> fDocument;
    mutable std::vector<Write> fPending;
};
