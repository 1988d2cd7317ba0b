/*
 * Checks the conversions between the colour text a skin file holds (RRGGBB, optionally after '#'),
 * the toolkit's "&H" text in blue-green-red order, its integer value, and QColor. skinText runs
 * SkinHexToColour, then skinTextToColour, then reads the toolkit text back with toColourValue.
 * textToColourValue pins exactly which "&H" strings parse. picker, colourFromValueBytes and
 * everyPickerColourConverts check that colours built from three channels pass unchanged through
 * both notations.
 */
#include <QTest>

#include "core/colours/ColourNotation.h"

using namespace colournotation;

class ColourNotationTest : public QObject {
    Q_OBJECT

private slots:
    void skinText_data();
    void skinText();
    void textToColourValue_data();
    void textToColourValue();
    void picker_data();
    void picker();
    void colourFromValueBytes();
    void everyPickerColourConverts();
};

// The rows show how the toolkit text is built: the last two characters, then the third and fourth,
// then the first two, after "&H". So "FF8000" gives "00" + "80" + "FF", and "F80" gives "80" + "0"
// + "F8" = "&H800F8".
void ColourNotationTest::skinText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolkitHex");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QTest::newRow("six digits") << "FF8000"
                                << "&H0080FF" << true << 255 << 128 << 0;
    QTest::newRow("# and six digits") << "#FF8000"
                                      << "&H0080FF" << true << 255 << 128 << 0;
    QTest::newRow("lower case") << "ff8000"
                                << "&H0080ff" << true << 255 << 128 << 0;
    QTest::newRow("menu blue") << "7292C8"
                               << "&HC89272" << true << 114 << 146 << 200;
    QTest::newRow("five characters") << "FF800"
                                     << "&H0080FF" << true << 255 << 128 << 0;
    // With four characters the middle and last pairs are both "80", so the toolkit text repeats
    // it: "80" + "80" + "FF".
    QTest::newRow("four characters") << "FF80"
                                     << "&H8080FF" << true << 255 << 128 << 128;
    QTest::newRow("three characters") << "F80"
                                      << "&H800F8" << true << 248 << 0 << 8;
    QTest::newRow("two characters") << "F0"
                                    << "&HF0F0" << true << 240 << 240 << 0;
    QTest::newRow("one character") << "F"
                                   << "&HFF" << true << 255 << 0 << 0;
    QTest::newRow("eight characters") << "FF800012"
                                      << "&H1280FF" << true << 255 << 128 << 18;
    // With a leading '#' only the last six characters count: "#FF800012" keeps "800012" and gives
    // "12" + "00" + "80".
    QTest::newRow("# and eight characters") << "#FF800012"
                                            << "&H120080" << true << 128 << 0 << 18;
    // With fewer than six characters the '#' stays in the text, ends up inside the toolkit text,
    // and nothing converts.
    QTest::newRow("# and four characters") << "#FF80"
                                           << "&H80F8#F" << false << 0 << 0 << 0;
    QTest::newRow("not hexadecimal") << "GGHHII"
                                     << "&HIIHHGG" << false << 0 << 0 << 0;
    // The blank is carried into the toolkit text, where toColourValue refuses it.
    QTest::newRow("trailing blank") << "FF8000 "
                                    << "&H0 80FF" << false << 0 << 0 << 0;
    QTest::newRow("leading blank") << " FF8000"
                                   << "&H00F8 F" << false << 0 << 0 << 0;
    QTest::newRow("empty") << ""
                           << "&H" << false << 0 << 0 << 0;
    QTest::newRow("# alone") << "#"
                             << "&H##" << false << 0 << 0 << 0;
    // Each end of "-1" becomes a whole pair, and the minus sign makes the value fail.
    QTest::newRow("shell default") << "-1"
                                   << "&H-1-1" << false << 0 << 0 << 0;
    QTest::newRow("commented key") << ";MWC_MenuText"
                                   << "&HxtWC;M" << false << 0 << 0 << 0;
    QTest::newRow("# keeps the last six") << "#123456789"
                                          << "&H896745" << true << 0x45 << 0x67 << 0x89;
    QTest::newRow("partial typing 2") << "2"
                                      << "&H22" << true << 34 << 0 << 0;
    QTest::newRow("partial typing 2D") << "2D"
                                       << "&H2D2D" << true << 45 << 45 << 0;
    // Seven characters without '#' leave the 'G' in the last pair, so nothing converts.
    QTest::newRow("seventh character") << "2D95FFG"
                                       << "&HFG952D" << false << 0 << 0 << 0;
}

void ColourNotationTest::skinText() {
    QFETCH(QString, text);
    QFETCH(QString, toolkitHex);
    QFETCH(bool, converts);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    // The toolkit text is checked for every row, whether it converts or not.
    QCOMPARE(SkinHexToColour(text), toolkitHex);
    const std::optional<QColor> colour = skinTextToColour(text);
    QCOMPARE(colour.has_value(), converts);
    if (converts) {
        // The value keeps red in its low byte: "&H0080FF" gives 255 + 128 × 256 + 0 × 65536 =
        // 33023.
        QCOMPARE(*toColourValue(toolkitHex), red + green * 256 + blue * 65536);
        QCOMPARE(*colour, QColor(red, green, blue));
    }
}

// Only an upper-case "&H" followed by nothing but hexadecimal digits, worth at most 0xFFFFFF,
// converts. Any number of leading zeros is accepted.
void ColourNotationTest::textToColourValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");  // -1: a conversion failure

    QTest::newRow("six digits") << "&H0080FF" << 0x0080FF;
    QTest::newRow("mixed case digits") << "&HaBcDeF" << 0xABCDEF;
    QTest::newRow("one digit") << "&H7" << 7;
    QTest::newRow("white") << "&HFFFFFF" << 0xFFFFFF;
    QTest::newRow("leading zeros") << "&H000000000001" << 1;
    QTest::newRow("no digits") << "&H" << -1;
    QTest::newRow("lower-case prefix") << "&h0080FF" << -1;
    QTest::newRow("no prefix") << "0080FF" << -1;
    QTest::newRow("H without &") << "H0080FF" << -1;
    QTest::newRow("sign") << "&H-1" << -1;
    QTest::newRow("plus") << "&H+1" << -1;
    QTest::newRow("inner blank") << "&H00 0FF" << -1;
    QTest::newRow("suffix") << "&HFF&" << -1;
    QTest::newRow("letter beyond F") << "&HFG" << -1;
    // One past white (0x1000000) is refused, as is a digit string far beyond 32 bits.
    QTest::newRow("above white") << "&H1000000" << -1;
    QTest::newRow("far above white") << "&HFFFFFFFFFFFFFFFFFFFF" << -1;
    QTest::newRow("empty") << "" << -1;
}

void ColourNotationTest::textToColourValue() {
    QFETCH(QString, text);
    QFETCH(int, value);

    const std::optional<int> result = colournotation::toColourValue(text);
    QCOMPARE(result.value_or(-1), value);
}

// The skin text is red, green and blue as two upper-case digits each. The toolkit text puts the
// same pairs in reverse order after "&H".
void ColourNotationTest::picker_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("skinHex");
    QTest::addColumn<QString>("colourHex");

    QTest::newRow("orange") << 255 << 128 << 0 << "FF8000"
                            << "&H0080FF";
    // Each channel keeps its leading zero, so 10 becomes "0A" and the text always has six digits.
    QTest::newRow("leading zeros") << 10 << 0 << 5 << "0A0005"
                                   << "&H05000A";
    QTest::newRow("red 10 only") << 10 << 0 << 0 << "0A0000"
                                 << "&H00000A";
    QTest::newRow("black") << 0 << 0 << 0 << "000000"
                           << "&H000000";
    QTest::newRow("white") << 255 << 255 << 255 << "FFFFFF"
                           << "&HFFFFFF";
}

void ColourNotationTest::picker() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, skinHex);
    QFETCH(QString, colourHex);

    QCOMPARE(RgbToSkinHex(red, green, blue), skinHex);
    QCOMPARE(RgbToColourHex(red, green, blue), colourHex);
}

// The value's low byte is red and its third byte blue: 0xC89272 gives red 0x72 = 114, green 0x92 =
// 146 and blue 0xC8 = 200.
void ColourNotationTest::colourFromValueBytes() {
    QCOMPARE(colourFromValue(0x0080FF), QColor(255, 128, 0));
    QCOMPARE(colourFromValue(0xC89272), QColor(114, 146, 200));
    QCOMPARE(colourFromValue(0), QColor(0, 0, 0));
    QCOMPARE(colourFromValue(0xFFFFFF), QColor(255, 255, 255));
}

// The picker's text always converts, to the same value as its own toolkit hex text.
void ColourNotationTest::everyPickerColourConverts() {
    // All 16,777,216 colours are tried. QFAIL stops at the first mismatch and names the skin text,
    // its conversion and the picker's own toolkit text.
    for (int blue = 0; blue < 256; ++blue) {
        for (int green = 0; green < 256; ++green) {
            for (int red = 0; red < 256; ++red) {
                const QString skinHex = RgbToSkinHex(red, green, blue);
                const QString converted = SkinHexToColour(skinHex);
                const QString colourHex = RgbToColourHex(red, green, blue);
                const int expected = red + green * 256 + blue * 65536;
                // Comparing the std::optional with an int is true only when it holds that value,
                // so a failed conversion also counts as a mismatch.
                if (converted != colourHex || colournotation::toColourValue(converted) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 gives %2, picker %3")
                                         .arg(skinHex, converted, colourHex)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(ColourNotationTest)
#include "ColourNotationTest.moc"
