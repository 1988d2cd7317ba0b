#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The three colour notations: the skin colour text of skin.ini (RRGGBB, optional "#"), the
// toolkit hex text ("&H" + BBGGRR) and the colour value (red + green*256 + blue*65536).
namespace colournotation {

// Skin colour text to toolkit hex text. Never fails: whatever the text holds goes into the
// result, and toColourValue() decides.
QString SkinHexToColour(const QString& text);

// Six upper-case digits, red first ("FF8000").
QString RgbToSkinHex(int red, int green, int blue);

// "&H" + blue, green, red pairs in upper case ("&H0080FF").
QString RgbToColourHex(int red, int green, int blue);

// "&H" followed by one or more hexadecimal digits and nothing else, read in base 16; any other
// text is a conversion failure. A value above white (&HFFFFFF) is not a colour and fails too;
// no result of SkinHexToColour or RgbToColourHex comes near it.
std::optional<int> toColourValue(const QString& toolkitHex);

// The colour of a colour value (low byte red, then green, then blue).
QColor colourFromValue(int value);

// A skin colour text straight to a colour: SkinHexToColour, then toColourValue.
std::optional<QColor> skinTextToColour(const QString& text);

}  // namespace colournotation
