#include <QSet>
#include <QTest>

#include "core/colours/ColourNotation.h"
#include "core/colours/ColourRows.h"
#include "core/preview/PreviewLayout.h"
#include "core/skinini/ColourTable.h"
#include "core/text/StringViews.h"

using namespace colourrows;

namespace {}  // namespace

class ColourRowsTest : public QObject {
    Q_OBJECT

private slots:
    void tableShape();
    void rows_data();
    void rows();
    void propertiesMatchThePreviewElements();
    void isSpecialText_data();
    void isSpecialText();
};

void ColourRowsTest::tableShape() {
    QCOMPARE(all().size(), std::size_t(31));

    QSet<QString> fields, swatches, buttons, keys;
    QSet<QString> iniKeys;
    for (const skinini::KeyRule& rule : skinini::keyRules()) iniKeys << qs(rule.key);
    int lastPage = 1, lastY = 0;
    for (std::size_t i = 0; i < all().size(); ++i) {
        const Row& row = all()[i];
        const QString field = qs(row.field);
        QCOMPARE(row.number, int(i) + 1);
        QCOMPARE(qs(row.descriptionKey),
                 QStringLiteral("Ligne07%1").arg(row.number, 3, 10, QChar(u'0')));
        QVERIFY2(iniKeys.contains(field), qPrintable(field));
        QCOMPARE(qs(row.keyLabel), field.startsWith("MWC_") ? field.mid(4) : field);
        QCOMPARE(find(row.field), &row);
        // Rows stand top to bottom, page after page.
        QVERIFY(row.page > lastPage || (row.page == lastPage && row.y > lastY));
        lastPage = row.page;
        lastY = row.y;
        QVERIFY(colournotation::skinTextToColour(qs(row.defaultColour)));
        QVERIFY(row.elementCount >= 0 && row.elementCount <= 3);
        for (int e = row.elementCount; e < 3; ++e) QVERIFY(row.elements[e].name.empty());
        fields << field;
        swatches << qs(row.swatch);
        buttons << qs(row.plusButton);
        keys << qs(row.descriptionKey);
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

// Where each of the 31 rows stands and which "+" button fills it. The swatches, default colours
// and recoloured elements are checked by what the windows show (ColourRowsPreviewTest).
void ColourRowsTest::rows_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("plusButton");

    struct Case {
        const char* field;
        int number;
        int page;
        int y;
        const char* plusButton;
    };
    const Case cases[] = {
        {"MWC_MenuSelectBG", 1, 1, 57, "cmdMSBG"},
        {"MWC_MenuSelectText", 2, 1, 77, "cmdMST"},
        {"MWC_MenuText", 3, 1, 97, "cmdMT"},
        {"MWC_MenuLetfBG", 4, 1, 117, "cmdMLBG"},
        {"MWC_MenuSubSelectBG", 5, 1, 137, "cmdMSSBG"},
        {"MWC_MenuSubSelectText", 6, 1, 157, "cmdMSST"},
        {"MWC_MenuSubText", 7, 1, 177, "cmdMSTb"},
        {"MWC_MenuSubFlag", 8, 1, 197, "cmdMSF"},
        {"ClientBG", 9, 1, 217, "cmdCBG"},
        {"FrameBright", 10, 2, 57, "cmdFB"},
        {"FrameDark", 11, 2, 77, "cmdFD"},
        {"FileSelectCursor", 12, 2, 117, "cmdFSC"},
        {"FileSelectPlay", 13, 2, 137, "cmdFSP"},
        {"FileSelectBG", 14, 2, 157, "cmdFSBG"},
        {"FileSelectText", 15, 2, 177, "cmdFST"},
        {"TitleA_Text", 16, 2, 217, "cmdTAT"},
        {"TitleA_TextShadow", 17, 2, 237, "cmdTATS"},
        {"TitleD_Text", 18, 2, 257, "cmdTDT"},
        {"ClientText", 19, 2, 277, "cmdCT"},
        {"TitleA_BG", 20, 2, 323, "cmdTABG"},
        {"TitleA_Bright", 21, 2, 343, "cmdTAB"},
        {"TitleA_Dark", 22, 2, 363, "cmdTAD"},
        {"TitleD_BG", 23, 2, 383, "cmdTDBG"},
        {"TitleD_Bright", 24, 2, 403, "cmdTDB"},
        {"TitleD_Dark", 25, 2, 423, "cmdTDD"},
        {"DesktopBG", 26, 2, 443, "cmdDBG"},
        {"ProgressEnd", 27, 3, 57, "cmdPE"},
        {"ProgressLast", 28, 3, 77, "cmdPL"},
        {"ScrollBar", 29, 3, 97, "cmdSB"},
        {"TextViewBG", 30, 3, 117, "cmdTVBG"},
        {"TextViewText", 31, 3, 137, "cmdTVT"},
    };
    QCOMPARE(std::size(cases), all().size());
    for (const Case& c : cases)
        QTest::newRow(c.field) << QString::fromLatin1(c.field) << c.number << c.page << c.y
                               << QString::fromLatin1(c.plusButton);
}

void ColourRowsTest::rows() {
    QFETCH(QString, field);
    QFETCH(int, number);
    QFETCH(int, page);
    QFETCH(int, y);
    QFETCH(QString, plusButton);

    const Row* row = find(field.toStdString());
    QVERIFY(row);
    QCOMPARE(row->number, number);
    QCOMPARE(row->page, page);
    QCOMPARE(row->y, y);
    QCOMPARE(qs(row->plusButton), plusButton);
}

// Each element a row recolours is, on every preview that has it, of the kind its property
// paints: a shape's fill, a label's text, a line, an outline's border.
void ColourRowsTest::propertiesMatchThePreviewElements() {
    using K = PreviewElement::Kind;
    auto paints = [](Property property, K kind) {
        switch (property) {
            case Property::ShapeFill:
                return kind == K::FilledRect || kind == K::FilledCircle;
            case Property::TextColour:
                return kind == K::Text;
            case Property::LineColour:
                return kind == K::Line;
            case Property::BorderColour:
                return kind == K::OutlineRect;
            case Property::MenuBackground:
                break;
        }
        return false;
    };
    for (PreviewScene::Kind preview :
         {PreviewScene::Kind::Main, PreviewScene::Kind::Editor, PreviewScene::Kind::Studio}) {
        PreviewScene scene(nullptr, preview);
        previewlayout::build(scene);
        for (const Row& row : all())
            for (int i = 0; i < row.elementCount; ++i) {
                const Element& e = row.elements[i];
                // The menu background picture and the text-view label stand on the colour
                // editor's pages, not in a preview.
                const bool inPreview = e.property != Property::MenuBackground && !e.editorOnly;
                for (int index = e.first; index <= e.last; ++index) {
                    const QString name = e.first < 0
                                             ? qs(e.name)
                                             : QStringLiteral("%1(%2)").arg(qs(e.name)).arg(index);
                    const PreviewElement* element = scene.element(name);
                    QVERIFY2(bool(element) == inPreview, qPrintable(name));
                    if (element) QVERIFY2(paints(e.property, element->kind()), qPrintable(name));
                }
            }
    }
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
