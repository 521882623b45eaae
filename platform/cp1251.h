#pragma once
#include <QByteArray>
#include <QString>

// Windows Cyrillic code page 1251, in which the data, task and settings files hold their texts.
namespace cp1251 {
QString decode(const QByteArray &bytes);
QChar decodeByte(unsigned char byte);
// Characters the code page lacks become '?'.
QByteArray encode(const QString &text);
} // namespace cp1251
