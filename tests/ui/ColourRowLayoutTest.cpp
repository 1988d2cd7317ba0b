// Where the colour editor shows each colour row: one place per row of the colour table, in its
// order, rows standing top to bottom page after page, each swatch and "+" button named once.
#include <QSet>
#include <QTest>

#include "core/colours/ColourRows.h"
#include "core/text/StringViews.h"
#include "ui/ini/ColourRowLayout.h"

// Both slots compare colourrowlayout::all() with the colour table and with a fixed design table.
class ColourRowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Places and rows are walked by the same index, so place i must be row i's field. Each place
    // must stand on a later page, or lower on the same page, than the one before.
    void onePlacePerRowInOrder() {
        const auto rows = colourrows::all();
        const auto places = colourrowlayout::all();
        QCOMPARE(places.size(), rows.size());
        QSet<QString> names;
        // These starting values require the first place to be on page 1 with y above 0, or on a
        // later page. A new page passes whatever its y.
        int lastPage = 1, lastY = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const colourrowlayout::Place& place = places[i];
            QCOMPARE(qs(place.field), qs(rows[i].field));
            QVERIFY(place.page >= 1 && place.page <= 3);
            QVERIFY2(place.page > lastPage || (place.page == lastPage && place.y > lastY),
                     place.field.data());
            lastPage = place.page;
            lastY = place.y;
            names << qs(place.swatch) << qs(place.plusButton);
        }
        // The set shrinks on any repeated name, including a swatch named like a button, so every
        // name must be distinct.
        QCOMPARE(names.size(), int(2 * places.size()));
        // The field used for the text-view sample must be a row of the colour table.
        QVERIFY(colourrows::find(colourrowlayout::textViewSampleField));
    }

    // The places of the design: page, row and "+" button of each field.
    void placesOfTheDesign() {
        struct Case {
            const char* field;
            int page;
            int y;
            const char* plusButton;
        };
        // Within a run, y steps by 20.
        const Case cases[] = {
            {"MWC_MenuSelectBG", 1, 57, "cmdMSBG"},
            {"MWC_MenuSelectText", 1, 77, "cmdMST"},
            {"MWC_MenuText", 1, 97, "cmdMT"},
            {"MWC_MenuLetfBG", 1, 117, "cmdMLBG"},
            {"MWC_MenuSubSelectBG", 1, 137, "cmdMSSBG"},
            {"MWC_MenuSubSelectText", 1, 157, "cmdMSST"},
            {"MWC_MenuSubText", 1, 177, "cmdMSTb"},
            {"MWC_MenuSubFlag", 1, 197, "cmdMSF"},
            {"ClientBG", 1, 217, "cmdCBG"},
            {"FrameBright", 2, 57, "cmdFB"},
            {"FrameDark", 2, 77, "cmdFD"},
            {"FileSelectCursor", 2, 117, "cmdFSC"},
            {"FileSelectPlay", 2, 137, "cmdFSP"},
            {"FileSelectBG", 2, 157, "cmdFSBG"},
            {"FileSelectText", 2, 177, "cmdFST"},
            {"TitleA_Text", 2, 217, "cmdTAT"},
            {"TitleA_TextShadow", 2, 237, "cmdTATS"},
            {"TitleD_Text", 2, 257, "cmdTDT"},
            {"ClientText", 2, 277, "cmdCT"},
            {"TitleA_BG", 2, 323, "cmdTABG"},
            {"TitleA_Bright", 2, 343, "cmdTAB"},
            {"TitleA_Dark", 2, 363, "cmdTAD"},
            {"TitleD_BG", 2, 383, "cmdTDBG"},
            {"TitleD_Bright", 2, 403, "cmdTDB"},
            {"TitleD_Dark", 2, 423, "cmdTDD"},
            {"DesktopBG", 2, 443, "cmdDBG"},
            {"ProgressEnd", 3, 57, "cmdPE"},
            {"ProgressLast", 3, 77, "cmdPL"},
            {"ScrollBar", 3, 97, "cmdSB"},
            {"TextViewBG", 3, 117, "cmdTVBG"},
            {"TextViewText", 3, 137, "cmdTVT"},
        };
        // The size is checked first so that all()[i] stays in range and no place goes unchecked.
        QCOMPARE(std::size(cases), colourrowlayout::all().size());
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const colourrowlayout::Place& place = colourrowlayout::all()[i];
            QCOMPARE(qs(place.field), QString::fromLatin1(cases[i].field));
            QCOMPARE(place.page, cases[i].page);
            QCOMPARE(place.y, cases[i].y);
            QCOMPARE(qs(place.plusButton), QString::fromLatin1(cases[i].plusButton));
        }
    }

    // "MWC_" is dropped from menu fields, and other fields are returned unchanged.
    void keyLabelsDropTheMenuPrefix() {
        QCOMPARE(qs(colourrowlayout::keyLabel("MWC_MenuText")), QStringLiteral("MenuText"));
        QCOMPARE(qs(colourrowlayout::keyLabel("FrameBright")), QStringLiteral("FrameBright"));
    }
};

QTEST_MAIN(ColourRowLayoutTest)
#include "ColourRowLayoutTest.moc"
