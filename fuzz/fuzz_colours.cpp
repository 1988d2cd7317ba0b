// The three colour notations: skin colour text (RRGGBB), toolkit hex text (&HBBGGRR) and the
// colour value.
//
// Rules:
// - any three channel numbers are written clamped to 0..255 as two upper-case digits each, red
//   first in the skin text and last in the toolkit text;
// - the skin text of a colour, with or without "#" and in either letter case, goes to the
//   toolkit text of the same colour, and that to the value red + green*256 + blue*65536, and
//   that back to the colour;
// - toolkit hex text is "&H" and one or more hexadecimal digits, read in base 16 up to white;
//   any other text is refused, and no text gives a value outside 0..0xFFFFFF;
// - skin text of any shape goes through without harm, to a colour or to a refusal.

#include <fuzzer/FuzzedDataProvider.h>

#include <QColor>
#include <QString>
#include <optional>

#include "FuzzCheck.h"
#include "core/colours/ColourNotation.h"

using namespace colournotation;

namespace {

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QChar(u'0')).toUpper();
}

QString colourText(const QColor& colour) { return colour.name(QColor::HexRgb); }

void knownColour(int red, int green, int blue) {
    const int r = qBound(0, red, 255);
    const int g = qBound(0, green, 255);
    const int b = qBound(0, blue, 255);
    const QColor colour(r, g, b);
    const QString what = QStringLiteral("%1 %2 %3").arg(red).arg(green).arg(blue);

    const QString skin = RgbToSkinHex(red, green, blue);
    FUZZ_CHECK(skin == twoDigits(r) + twoDigits(g) + twoDigits(b), what + u' ' + skin);
    const QString toolkit = RgbToColourHex(red, green, blue);
    FUZZ_CHECK(toolkit == QStringLiteral("&H") + twoDigits(b) + twoDigits(g) + twoDigits(r),
               what + u' ' + toolkit);

    for (const QString& text : {skin, skin.toLower(), u'#' + skin, u'#' + skin.toLower()}) {
        const QString converted = SkinHexToColour(text);
        FUZZ_CHECK(converted.compare(toolkit, Qt::CaseInsensitive) == 0, text + u' ' + converted);
        const std::optional<QColor> read = skinTextToColour(text);
        FUZZ_CHECK(read && *read == colour, text);
    }

    const std::optional<int> value = toColourValue(toolkit);
    FUZZ_CHECK(value && *value == r + g * 256 + b * 65536, toolkit);
    FUZZ_CHECK(colourFromValue(*value) == colour, toolkit);
}

// The value of toolkit hex text, read digit by digit here: "&H", then only hexadecimal digits,
// at least one, and no more than white.
std::optional<int> expectedValue(const QString& text) {
    if (!text.startsWith(QStringLiteral("&H")) || text.size() == 2) return std::nullopt;
    int value = 0;
    for (const QChar c : QStringView(text).sliced(2)) {
        const int digit = c.isDigit() && c.unicode() < 0x80            ? c.unicode() - u'0'
                          : c.unicode() >= u'a' && c.unicode() <= u'f' ? c.unicode() - u'a' + 10
                          : c.unicode() >= u'A' && c.unicode() <= u'F' ? c.unicode() - u'A' + 10
                                                                       : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
        if (value > 0xFFFFFF) return std::nullopt;
    }
    return value;
}

void anyText(const QString& text) {
    const std::optional<int> value = toColourValue(text);
    const std::optional<int> expected = expectedValue(text);
    FUZZ_CHECK(value == expected,
               QStringLiteral("\"%1\": %2, expected %3")
                   .arg(text)
                   .arg(value ? QString::number(*value, 16) : QStringLiteral("refused"))
                   .arg(expected ? QString::number(*expected, 16) : QStringLiteral("refused")));
    if (value) FUZZ_CHECK(*value >= 0 && *value <= 0xFFFFFF, text);

    const QString toolkit = SkinHexToColour(text);
    FUZZ_CHECK(toolkit.startsWith(QStringLiteral("&H")), text);
    const std::optional<QColor> colour = skinTextToColour(text);
    const std::optional<int> skinValue = toColourValue(toolkit);
    FUZZ_CHECK(colour.has_value() == skinValue.has_value(), text);
    if (colour) {
        FUZZ_CHECK(colour->isValid() && colour->alpha() == 255, text);
        FUZZ_CHECK(*colour == colourFromValue(*skinValue), text + u' ' + colourText(*colour));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Channel numbers mostly within 0..255, sometimes anything an int holds.
    const bool wide = input.ConsumeBool();
    const auto channel = [&] {
        return wide ? input.ConsumeIntegral<int>() : input.ConsumeIntegralInRange<int>(0, 255);
    };
    const int red = channel();
    const int green = channel();
    const int blue = channel();
    knownColour(red, green, blue);

    const std::string rest = input.ConsumeRemainingBytesAsString();
    anyText(QString::fromUtf8(rest.data(), qsizetype(rest.size())));
    anyText(QStringLiteral("&H") + QString::fromLatin1(rest.data(), qsizetype(rest.size())));
    anyText(QString(reinterpret_cast<const QChar*>(rest.data()), qsizetype(rest.size() / 2)));
    return 0;
}
