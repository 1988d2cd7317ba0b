// Which control of which window shows the text of each language key: every key that captions
// something does, in the order of the language files, each control from one key only.
#include <QMap>
#include <QSet>
#include <QTest>

#include "core/text/LanguageKeys.h"
#include "core/text/StringViews.h"
#include "ui/text/CaptionTargets.h"

class CaptionTargetsTest : public QObject {
    Q_OBJECT

private slots:
    void captionTargetsCoverKeys();
    void captionTargetRows_data();
    void captionTargetRows();
};

// Every row of captiontargets::all() is checked on its own, and then all the language keys are
// checked against the per-key counts. A row fails if its key is unknown or comes before the
// previous row's key. It also fails if its tab does not suit its kind, or if its window, control
// and tab were already used by another row.
void CaptionTargetsTest::captionTargetsCoverKeys() {
    QMap<QString, int> rowsPerKey;
    QSet<QString> controls;
    // Starting at -1 lets the first row have any index of 0 or more. Comparing with >= lets the
    // rows of one key follow each other, as CMD07's 21 rows do.
    int previous = -1;
    for (const auto& row : captiontargets::all()) {
        const QString key = qs(row.key);
        const int index = languagekeys::indexOf(key);
        // A key that languagekeys::indexOf does not place at 0 or above fails, with the key as the
        // message.
        QVERIFY2(index >= 0, qPrintable(key));
        QVERIFY2(index >= previous, qPrintable(key + " is out of key order"));
        previous = index;
        // The per-key counts feed both the check that each key captions something and the exact
        // counts of CMD07, CMD08 and CMD62 at the end.
        ++rowsPerKey[key];

        QVERIFY(!row.control.empty());
        // Only tab captions carry a tab, from 0 to 5. Every other kind must carry -1, so the
        // target string below ends in "/-1" for them.
        if (row.kind == captiontargets::Kind::TabCaption) {
            QVERIFY(row.tab >= 0 && row.tab < 6);
        } else {
            QCOMPARE(row.tab, -1);
        }
        // One control takes its caption from one key only.
        const QString target = QString::number(int(row.window)) + "/" + qs(row.control) + "/" +
                               QString::number(row.tab);
        // The target is the window number, control name and tab joined by "/", such as
        // "<window>/SSTab1/5". Because the tab is part of it, one tab control can take a different
        // key on each tab.
        QVERIFY2(!controls.contains(target), qPrintable(target));
        controls.insert(target);
    }

    // Comparing with == checks both directions. Keys starting with "Code", Ligne06002 and
    // Ligne06003 must have no row, and every other key must have at least one.
    for (const auto& key : languagekeys::all()) {
        const QString name = qs(key.key);
        const bool captionsNothing =
            name.startsWith("Code") || name == "Ligne06002" || name == "Ligne06003";
        QVERIFY2(captionsNothing == !rowsPerKey.contains(name), qPrintable(name));
    }
    // The nine lists of the main window, the menu background list and the chooser's eleven.
    QCOMPARE(rowsPerKey.value("CMD07"), 21);
    // The main window's eight, and the menu background's "Importer".
    QCOMPARE(rowsPerKey.value("CMD08"), 9);
    // One file-name line per icon, each with its own file.
    QCOMPARE(rowsPerKey.value("CMD62"), 10);
}

// Each row names one expected mapping. Keys listed twice (STitre14, CMD47, CMD49, CMD55, CMD56)
// show one key captioning several controls. CmdBack in two windows shows that the window tells
// same-named controls apart.
void CaptionTargetsTest::captionTargetRows_data() {
    using W = captiontargets::Window;
    using K = captiontargets::Kind;
    // Window and kind are stored as int so the columns need no extra metatype registration.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tab");
    struct Row {
        const char* key;
        W window;
        const char* control;
        K kind;
        int tab;
    };
    const Row rows[] = {
        {"Onglet01", W::Lanceur, "SSTab1", K::TabCaption, 0},
        {"Onglet06", W::Lanceur, "SSTab1", K::TabCaption, 5},
        {"Onglet07", W::Lanceur, "CmdOB", K::Caption, -1},
        {"Onglet08", W::Lanceur, "CmdON", K::Caption, -1},
        {"Titre07", W::LanceurCommandesIcones, "Titre07", K::Caption, -1},
        {"Titre10", W::LanceurINI, "Titre10", K::Caption, -1},
        {"STitre14", W::LanceurPhoto, "STitre14", K::Caption, -1},
        {"STitre14", W::Lanceur, "STitre14", K::Caption, -1},
        {"STitre16", W::LanceurCommandesIcones, "STitre16", K::Caption, -1},
        {"STitre23", W::LanceurINI, "STitre23", K::Caption, -1},
        {"Ligne06001", W::Lanceur, "LbResultatCheckFolder", K::Caption, -1},
        {"Ligne07031", W::LanceurINI, "Ligne07031", K::Caption, -1},
        {"Ligne07032", W::LanceurINI, "TTextViewText", K::Caption, -1},
        {"Ligne08010", W::LanceurCommandesIcones, "Ligne08010", K::Caption, -1},
        {"CMD05", W::Lanceur, "MaCollection", K::Caption, -1},
        {"CMD07", W::Lanceur, "CbINI", K::RestingText, -1},
        {"CMD08", W::Lanceur, "cmdimportimage01", K::Caption, -1},
        {"CMD34", W::LanceurPhoto, "CmdProg05", K::Caption, -1},
        {"CMD40", W::LanceurCommandesIcones, "OptCmd02", K::Caption, -1},
        {"CMD47", W::LanceurINI, "CmdBack", K::Caption, -1},
        {"CMD47", W::LanceurPhoto, "CmdBack", K::Caption, -1},
        {"CMD48", W::Lanceur, "CmdSaveDriverCard", K::Caption, -1},
        {"CMD49", W::LanceurPhoto, "Titre11", K::Caption, -1},
        {"CMD49", W::Lanceur, "CmdScreenshot03", K::Caption, -1},
        {"CMD53", W::LanceurPhoto, "ChekAFF09", K::Caption, -1},
        {"Skin01", W::LanceurINI, "TMWC_MenuSelectText", K::Caption, -1},
        {"Skin04", W::LanceurPhoto, "TMWC_MenuText3", K::Caption, -1},
        {"CMD55", W::Lanceur, "CmdAjusterLogo", K::Caption, -1},
        {"CMD55", W::Lanceur, "CmdAjusterText", K::Caption, -1},
        {"CMD56", W::Lanceur, "CmdRemplirFile", K::Caption, -1},
        {"CMD56", W::Lanceur, "CmdRemplirDesktop", K::Caption, -1},
        {"CMD57", W::Lanceur, "CbRecents", K::RestingText, -1},
    };
    // The row name joins key, control and window number, so repeated keys and repeated control
    // names still give distinct test names.
    for (const Row& r : rows) {
        QTest::addRow("%s %s %d", r.key, r.control, int(r.window))
            << QString(r.key) << int(r.window) << QString(r.control) << int(r.kind) << r.tab;
    }
}

// Rows are found by their target (window, control and tab), not by their key. The row found must
// then have the expected key and kind. The first test makes targets unique, so at most one row can
// match.
void CaptionTargetsTest::captionTargetRows() {
    QFETCH(QString, key);
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(int, kind);
    QFETCH(int, tab);

    bool found = false;
    for (const auto& row : captiontargets::all()) {
        // Rows whose window, control or tab differ from the case are skipped.
        if (int(row.window) != window || qs(row.control) != control || row.tab != tab) continue;
        QCOMPARE(qs(row.key), key);
        QCOMPARE(int(row.kind), kind);
        found = true;
    }
    // No row with that target at all fails here, not at the comparisons above.
    QVERIFY(found);
}

// QTEST_GUILESS_MAIN runs the test under a QCoreApplication, which is enough because only tables
// are read.
QTEST_GUILESS_MAIN(CaptionTargetsTest)
#include "CaptionTargetsTest.moc"
