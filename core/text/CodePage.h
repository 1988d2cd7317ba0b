#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

// The Western code page of the systems skins come from (Windows-1252). Bytes 00 to 7F and A0 to
// FF are the characters of the same code; 80 to 9F hold the euro sign, the typographic quotes,
// dashes and a few letters. The five bytes the code page leaves undefined (81 8D 8F 90 9D) stand
// for the control characters of the same code, so every byte reads and writes back unchanged.
namespace codepage {

// The character of `byte`.
QChar toUnicode(uchar byte);
// The byte of `c`, or -1 when the code page cannot hold it.
int toByte(QChar c);

bool canEncode(QChar c);
bool canEncode(QStringView text);

QString decode(QByteArrayView bytes);
// A character the code page cannot hold becomes "?".
QByteArray encode(QStringView text);

}  // namespace codepage
