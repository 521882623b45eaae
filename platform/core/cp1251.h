#pragma once
#include <QByteArray>
#include <QString>

// Windows Cyrillic code page 1251, in which the data, task and settings files hold their texts.
namespace cp1251 {
QString Decode(const QByteArray &bytes);
QChar DecodeByte(unsigned char byte);
// Characters the code page lacks become '?'.
QByteArray Encode(const QString &text);
} // namespace cp1251
