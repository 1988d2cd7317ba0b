/*
 * Converts between Windows-1252 bytes and Qt characters one unit at a time. Bytes outside 80 to 9F
 * map to the character of the same code, and the table covers the rest. decode and encode build on
 * toUnicode and toByte, so both directions share that one table.
 */
#include "core/text/CodePage.h"

#include <array>

namespace codepage {

namespace {

// Bytes 80 to 9F. The undefined ones keep their own code.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80 to 87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88 to 8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90 to 97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98 to 9F
};

}  // namespace

// Byte 0x41 gives 'A' directly; byte 0x85 reads kHighControls[5].
QChar toUnicode(uchar byte) {
    return byte >= 0x80 && byte < 0xA0 ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
}

// U+00E9 returns 0xE9 at once. Any other character is searched for in the table, so U+0081, kept
// by its undefined byte, comes back as 0x81.
int toByte(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u) return int(0x80 + i);
    return -1;
}

bool canEncode(QChar c) { return toByte(c) >= 0; }

bool canEncode(QStringView text) {
    for (const QChar c : text)
        if (!canEncode(c)) return false;
    return true;
}

// Each byte fills exactly one character, so the string is sized up front and written without
// reallocating.
QString decode(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) *out++ = toUnicode(uchar(byte));
    return text;
}

QByteArray encode(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        const int byte = toByte(c);
        *out++ = byte < 0 ? '?' : char(byte);
    }
    return bytes;
}

}  // namespace codepage
