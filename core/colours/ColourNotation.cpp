#include "core/colours/ColourNotation.h"

#include <QtGlobal>

namespace colournotation {

namespace {

// Two upper-case digits of a byte, written at `out`.
void putByte(QChar* out, int value) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    const int byte = qBound(0, value, 255);
    out[0] = digits[byte >> 4];
    out[1] = digits[byte & 0xF];
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

}  // namespace

QString SkinHexToColour(const QString& text) {
    QStringView t(text);
    // A "#" is dropped only by keeping the last six characters, so "#FF80" keeps its "#".
    if (t.startsWith(u'#') && t.size() > 6) t = t.last(6);
    // Pairs that run past the end are cut short, as the shell's own reading does.
    const qsizetype n = t.size();
    QString out;
    out.reserve(2 + qMin<qsizetype>(n, 2) * 2 + 2);
    out += QStringLiteral("&H");
    out += t.last(qMin<qsizetype>(n, 2));
    if (n > 2) out += t.sliced(2, qMin<qsizetype>(n - 2, 2));
    out += t.first(qMin<qsizetype>(n, 2));
    return out;
}

QString RgbToSkinHex(int red, int green, int blue) {
    QString out(6, Qt::Uninitialized);
    putByte(out.data(), red);
    putByte(out.data() + 2, green);
    putByte(out.data() + 4, blue);
    return out;
}

QString RgbToColourHex(int red, int green, int blue) {
    QString out(8, Qt::Uninitialized);
    out[0] = u'&';
    out[1] = u'H';
    putByte(out.data() + 2, blue);
    putByte(out.data() + 4, green);
    putByte(out.data() + 6, red);
    return out;
}

std::optional<int> toColourValue(const QString& toolkitHex) {
    if (!toolkitHex.startsWith(QStringLiteral("&H")) || toolkitHex.size() == 2) return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = 2; i < toolkitHex.size(); ++i) {
        const int digit = hexDigit(toolkitHex[i]);
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
        // Nothing above white is a colour; stopping here also keeps long texts from overflowing.
        if (value > 0xFFFFFF) return std::nullopt;
    }
    return int(value);
}

QColor colourFromValue(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::optional<QColor> skinTextToColour(const QString& text) {
    const std::optional<int> value = toColourValue(SkinHexToColour(text));
    if (!value) return std::nullopt;
    return colourFromValue(*value);
}

}  // namespace colournotation
