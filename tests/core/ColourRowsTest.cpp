/*
 * Checks the table of 31 colour rows against the rest of the program. Each row's field must be a
 * key the skin ini rules know and its default colour must parse. Every preview element a row
 * recolours must exist in the Main, Editor and Studio previews, with a kind its property can
 * paint. The tests also pin each field's row number and which texts in a field count as special
 * rather than as a colour.
 */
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

// Walks all() in order. For every row it checks that number is its index plus one, that find
// returns the address of that very row, and that elements past elementCount have no name.
void ColourRowsTest::tableShape() {
    QCOMPARE(all().size(), std::size_t(31));

    QSet<QString> fields;
    QSet<QString> iniKeys;
    for (const skinini::KeyRule& rule : skinini::keyRules()) iniKeys << qs(rule.key);
    for (std::size_t i = 0; i < all().size(); ++i) {
        const Row& row = all()[i];
        const QString field = qs(row.field);
        QCOMPARE(row.number, int(i) + 1);
        QVERIFY2(iniKeys.contains(field), qPrintable(field));
        QCOMPARE(find(row.field), &row);
        QVERIFY(colournotation::skinTextToColour(qs(row.defaultColour)));
        QVERIFY(row.elementCount >= 0 && row.elementCount <= 3);
        for (int e = row.elementCount; e < 3; ++e) QVERIFY(row.elements[e].name.empty());
        fields << field;
    }
    // Thirty-one distinct fields for thirty-one rows means no field appears twice.
    QCOMPARE(fields.size(), 31);
    // The information texts and the menu background line have no colour row.
    for (const char* notColour : {"Title", "Author", "LastUpdate", "menu_background"})
        QVERIFY2(!find(notColour), notColour);
    // find matches the field with its letter case, so the lower-case spelling of FrameDark is not
    // found.
    QVERIFY(!find("framedark"));
}

// Where each of the 31 rows stands and which "+" button fills it. The swatches, default colours
// and recoloured elements are checked by what the windows show (ColourRowsPreviewTest).
void ColourRowsTest::rows_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("number");

    struct Case {
        const char* field;
        int number;
    };
    const Case cases[] = {
        {"MWC_MenuSelectBG", 1}, {"MWC_MenuSelectText", 2},  {"MWC_MenuText", 3},
        {"MWC_MenuLetfBG", 4},   {"MWC_MenuSubSelectBG", 5}, {"MWC_MenuSubSelectText", 6},
        {"MWC_MenuSubText", 7},  {"MWC_MenuSubFlag", 8},     {"ClientBG", 9},
        {"FrameBright", 10},     {"FrameDark", 11},          {"FileSelectCursor", 12},
        {"FileSelectPlay", 13},  {"FileSelectBG", 14},       {"FileSelectText", 15},
        {"TitleA_Text", 16},     {"TitleA_TextShadow", 17},  {"TitleD_Text", 18},
        {"ClientText", 19},      {"TitleA_BG", 20},          {"TitleA_Bright", 21},
        {"TitleA_Dark", 22},     {"TitleD_BG", 23},          {"TitleD_Bright", 24},
        {"TitleD_Dark", 25},     {"DesktopBG", 26},          {"ProgressEnd", 27},
        {"ProgressLast", 28},    {"ScrollBar", 29},          {"TextViewBG", 30},
        {"TextViewText", 31},
    };
    // The case list must cover every row, so a row added to the table without a case here fails.
    QCOMPARE(std::size(cases), all().size());
    for (const Case& c : cases) QTest::newRow(c.field) << QString::fromLatin1(c.field) << c.number;
}

void ColourRowsTest::rows() {
    QFETCH(QString, field);
    QFETCH(int, number);

    const Row* row = find(field.toStdString());
    // A null result means the field is not in the table, and QVERIFY ends the row before the
    // pointer is used.
    QVERIFY(row);
    QCOMPARE(row->number, number);
}

// Each element a row recolours is, on every preview that has it, of the kind its property
// paints: a shape's fill, a label's text, a line, an outline's border.
void ColourRowsTest::propertiesMatchThePreviewElements() {
    using K = PreviewElement::Kind;
    // Tells whether a property can colour an element of the given kind. A shape fill suits only
    // filled rectangles and circles.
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
        }
        return false;
    };
    // Each of the three preview kinds is built on its own, and every row's elements must exist in
    // each of them.
    for (PreviewScene::Kind preview :
         {PreviewScene::Kind::Main, PreviewScene::Kind::Editor, PreviewScene::Kind::Studio}) {
        // The scene has no parent and is filled by previewlayout::build before any element is
        // looked up.
        PreviewScene scene(nullptr, preview);
        previewlayout::build(scene);
        for (const Row& row : all())
            for (int i = 0; i < row.elementCount; ++i) {
                const Element& e = row.elements[i];
                for (int index = e.first; index <= e.last; ++index) {
                    // An element whose first index is negative is looked up by its bare name.
                    // Otherwise each index from first to last is added in brackets, as in name(2).
                    const QString name = e.first < 0
                                             ? qs(e.name)
                                             : QStringLiteral("%1(%2)").arg(qs(e.name)).arg(index);
                    const PreviewElement* element = scene.element(name);
                    QVERIFY2(element, qPrintable(name));
                    QVERIFY2(paints(e.property, element->kind()), qPrintable(name));
                }
            }
    }
}

// In these rows a menu field counts its own key after a semicolon as special, matched exactly and
// with its letter case. "-1" and the empty text count as special in any field.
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
    // No trimming is done: a blank before -1, or an extra zero, makes it ordinary text.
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
