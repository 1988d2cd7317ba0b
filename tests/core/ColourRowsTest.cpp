#include <QSet>
#include <QTest>

#include "core/colours/ColourNotation.h"
#include "core/colours/ColourRows.h"
#include "core/skinini/ColourTable.h"

using namespace colourrows;

namespace {

QString str(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString propertyName(Property property) {
    switch (property) {
        case Property::ShapeFill:
            return QStringLiteral("fill");
        case Property::TextColour:
            return QStringLiteral("text");
        case Property::LineColour:
            return QStringLiteral("line");
        case Property::BorderColour:
            return QStringLiteral("border");
        case Property::MenuBackground:
            return QStringLiteral("menu");
    }
    return {};
}

// "TFrameBright[0-5]:line, TFrameBrightcadre:border", with "*" for an editor-only element.
QString describeElements(const Row& row) {
    QStringList parts;
    for (int i = 0; i < row.elementCount; ++i) {
        const Element& e = row.elements[i];
        QString part = str(e.name);
        if (e.first >= 0) part += QStringLiteral("[%1-%2]").arg(e.first).arg(e.last);
        part += u':' + propertyName(e.property);
        if (e.editorOnly) part += u'*';
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace

class ColourRowsTest : public QObject {
    Q_OBJECT

private slots:
    void tableShape();
    void rows_data();
    void rows();
    void isSpecialText_data();
    void isSpecialText();
};

void ColourRowsTest::tableShape() {
    QCOMPARE(all().size(), std::size_t(31));

    QSet<QString> fields, swatches, buttons, keys;
    QSet<QString> iniKeys;
    for (const skinini::KeyRule& rule : skinini::keyRules()) iniKeys << str(rule.key);
    int lastPage = 1, lastY = 0;
    for (std::size_t i = 0; i < all().size(); ++i) {
        const Row& row = all()[i];
        const QString field = str(row.field);
        QCOMPARE(row.number, int(i) + 1);
        QCOMPARE(str(row.descriptionKey),
                 QStringLiteral("Ligne07%1").arg(row.number, 3, 10, QChar(u'0')));
        QVERIFY2(iniKeys.contains(field), qPrintable(field));
        QCOMPARE(str(row.keyLabel), field.startsWith("MWC_") ? field.mid(4) : field);
        QCOMPARE(find(row.field), &row);
        // Rows stand top to bottom, page after page.
        QVERIFY(row.page > lastPage || (row.page == lastPage && row.y > lastY));
        lastPage = row.page;
        lastY = row.y;
        QVERIFY(colournotation::skinTextToColour(str(row.defaultColour)));
        QVERIFY(row.elementCount >= 0 && row.elementCount <= 3);
        for (int e = row.elementCount; e < 3; ++e) QVERIFY(row.elements[e].name.empty());
        fields << field;
        swatches << str(row.swatch);
        buttons << str(row.plusButton);
        keys << str(row.descriptionKey);
    }
    QCOMPARE(fields.size(), 31);
    QCOMPARE(swatches.size(), 31);
    QCOMPARE(buttons.size(), 31);
    QCOMPARE(keys.size(), 31);
    // The information texts and the menu background line have no colour row.
    for (const char* notColour : {"Title", "Author", "LastUpdate", "menu_background"})
        QVERIFY2(!find(notColour), notColour);
    QVERIFY(!find("framedark"));
}

void ColourRowsTest::rows_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("keyLabel");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("plusButton");
    QTest::addColumn<QString>("defaultColour");
    QTest::addColumn<QString>("elements");

    QTest::newRow("menu cursor") << "MWC_MenuSelectBG" << 1 << 1 << 57 << "MenuSelectBG"
                                 << "MSBGc"
                                 << "cmdMSBG"
                                 << "FFFFFF"
                                 << "TMWC_MenuSelectBG:fill";
    QTest::newRow("three menu labels")
        << "MWC_MenuText" << 3 << 1 << 97 << "MenuText"
        << "MTc"
        << "cmdMT"
        << "7292C8"
        << "TMWC_MenuText1:text, TMWC_MenuText2:text, TMWC_MenuText3:text";
    QTest::newRow("submenu texts") << "MWC_MenuSubText" << 7 << 1 << 177 << "MenuSubText"
                                   << "MSTbc"
                                   << "cmdMSTb"
                                   << "000000"
                                   << "TMWC_MenuSubText[0-2]:text";
    QTest::newRow("menu background") << "ClientBG" << 9 << 1 << 217 << "ClientBG"
                                     << "CBGc"
                                     << "cmdCBG"
                                     << "D8E6F5"
                                     << "Imgsubmenu:menu*";
    QTest::newRow("bright frame") << "FrameBright" << 10 << 2 << 57 << "FrameBright"
                                  << "FBc"
                                  << "cmdFB"
                                  << "8EB1E9"
                                  << "TFrameBright[0-5]:line, TFrameBrightcadre:border";
    QTest::newRow("file cursor") << "FileSelectCursor" << 12 << 2 << 117 << "FileSelectCursor"
                                 << "FSCc"
                                 << "cmdFSC"
                                 << "2D95FF"
                                 << "TFileSelectCursor:fill";
    QTest::newRow("title shadow") << "TitleA_TextShadow" << 17 << 2 << 237 << "TitleA_TextShadow"
                                  << "TATSc"
                                  << "cmdTATS"
                                  << "3C64B4"
                                  << "TTitleA_TextShadow[0-1]:text";
    QTest::newRow("client text") << "ClientText" << 19 << 2 << 277 << "ClientText"
                                 << "CTc"
                                 << "cmdCT"
                                 << "000000"
                                 << "TClienttext[0-5]:text";
    QTest::newRow("swatch only") << "TitleA_BG" << 20 << 2 << 323 << "TitleA_BG"
                                 << "TABGc"
                                 << "cmdTABG"
                                 << "000000"
                                 << "";
    QTest::newRow("desktop") << "DesktopBG" << 26 << 2 << 443 << "DesktopBG"
                             << "DBGc"
                             << "cmdDBG"
                             << "000000"
                             << "";
    QTest::newRow("text window") << "TextViewBG" << 30 << 3 << 117 << "TextViewBG"
                                 << "TVBGc"
                                 << "cmdTVBG"
                                 << "7292C8"
                                 << "";
    QTest::newRow("text window text") << "TextViewText" << 31 << 3 << 137 << "TextViewText"
                                      << "TVTc"
                                      << "cmdTVT"
                                      << "000000"
                                      << "TTextViewText:text*";
}

void ColourRowsTest::rows() {
    QFETCH(QString, field);
    QFETCH(int, number);
    QFETCH(int, page);
    QFETCH(int, y);
    QFETCH(QString, keyLabel);
    QFETCH(QString, swatch);
    QFETCH(QString, plusButton);
    QFETCH(QString, defaultColour);
    QFETCH(QString, elements);

    const Row* row = find(field.toStdString());
    QVERIFY(row);
    QCOMPARE(row->number, number);
    QCOMPARE(row->page, page);
    QCOMPARE(row->y, y);
    QCOMPARE(str(row->keyLabel), keyLabel);
    QCOMPARE(str(row->swatch), swatch);
    QCOMPARE(str(row->plusButton), plusButton);
    QCOMPARE(str(row->defaultColour), defaultColour);
    QCOMPARE(describeElements(*row), elements);
}

void ColourRowsTest::isSpecialText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("special");

    QTest::newRow("own commented key") << "MWC_MenuText"
                                       << ";MWC_MenuText" << true;
    QTest::newRow("last menu key") << "MWC_MenuSubFlag"
                                   << ";MWC_MenuSubFlag" << true;
    QTest::newRow("another menu key's comment") << "MWC_MenuSelectBG"
                                                << ";MWC_MenuText" << false;
    QTest::newRow("comment in a non-menu field") << "FrameDark"
                                                 << ";MWC_MenuText" << false;
    QTest::newRow("non-menu field's own comment") << "FrameDark"
                                                  << ";FrameDark" << false;
    QTest::newRow("comment in lower case") << "MWC_MenuText"
                                           << ";mwc_menutext" << false;
    QTest::newRow("comment with a blank") << "MWC_MenuText"
                                          << ";MWC_MenuText " << false;
    QTest::newRow("key without semicolon") << "MWC_MenuText"
                                           << "MWC_MenuText" << false;
    QTest::newRow("-1 in a menu field") << "MWC_MenuText"
                                        << "-1" << true;
    QTest::newRow("-1") << "FileSelectCursor"
                        << "-1" << true;
    QTest::newRow("empty") << "ClientBG"
                           << "" << true;
    QTest::newRow("-1 with a blank") << "ClientBG"
                                     << " -1" << false;
    QTest::newRow("-01") << "ClientBG"
                         << "-01" << false;
    QTest::newRow("colour") << "FileSelectCursor"
                            << "2D95FF" << false;
}

void ColourRowsTest::isSpecialText() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, special);

    const Row* row = find(field.toStdString());
    QVERIFY(row);
    QCOMPARE(colourrows::isSpecialText(*row, text), special);
}

QTEST_GUILESS_MAIN(ColourRowsTest)
#include "ColourRowsTest.moc"
