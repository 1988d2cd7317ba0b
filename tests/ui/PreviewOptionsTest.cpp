// The display options of the main preview and of the photo studio, and screenshots of both.
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "support/EditorFixture.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PreviewView.h"

namespace {

// Sends a left-button press and release to the window's button of that object name, so the button
// reacts through its own click handling, as it would for a user.
void click(EditorWindow& w, const char* name) {
    QTest::mouseClick(w.control<QAbstractButton>(QString::fromLatin1(name)), Qt::LeftButton);
}

// Looks up a preview element among the window's children by object name; qFatal stops the whole
// run at once with the name, rather than letting a later dereference of a null pointer crash
// without saying which element was missing.
PreviewElement* element(EditorWindow& w, const char* name) {
    auto* e = w.findChild<PreviewElement*>(QString::fromLatin1(name));
    if (!e) qFatal("no preview element %s", name);
    return e;
}

// Same lookup as click(), typed for the display check boxes so tests can read and toggle their
// state.
QCheckBox* box(EditorWindow& w, const char* name) {
    return w.control<QCheckBox>(QString::fromLatin1(name));
}

// The nine display check boxes; this order fixes both the order of the data rows and the order in
// which eachViewSetsEveryCheckBox turns every box before choosing a view.
const char* const boxes[] = {"ChekAFF05", "ChekAFF08", "ChekAFF06", "ChekAFF01", "ChekAFF02",
                             "ChekAFF04", "ChekAFF03", "ChekAFF07", "ChekAFF09"};

// The elements each check box shows when checked and hides when unchecked. "Curseur des menus
// réduit" (ChekAFF06) hides nothing: it narrows the menu cursor.
const QHash<QString, QStringList> boxElements = {
    {"ChekAFF05", {"TMWC_MenuSelectText", "TMWC_MenuText1", "TMWC_MenuText2", "TMWC_MenuText3"}},
    {"ChekAFF08", {"TMWC_MenuSelectBG"}},
    {"ChekAFF06", {}},
    {"ChekAFF01",
     {"TMWC_MenuLetfBG", "TFrameBrightcadre", "ImgsubmenuA", "imgcheckA", "TMWC_MenuSubSelectBG",
      "TMWC_MenuSubText(0)", "TMWC_MenuSubText(1)", "TMWC_MenuSubText(2)", "TMWC_MenuSubSelectText",
      "TMWC_MenuSubFlag"}},
    {"ChekAFF02",
     {"ImgrphA", "TFileSelectText(1)", "ImgpthA(1)", "TFileSelectText(0)", "ImgpthA(0)",
      "TFileSelectBG(1)", "TFileSelectPlay", "imgIconeJeu(0)", "TFileSelectBG(0)",
      "TFileSelectCursor"}},
    {"ChekAFF04", {"imgnds", "imggba", "imgsav", "imgunk", "imgtxt", "imgbmp", "imgwav", "imgdpg"}},
    {"ChekAFF03", {"TTitleA_Text",    "TTitleA_TextShadow(0)", "TClienttext(0)", "TClienttext(1)",
                   "TClienttext(2)",  "TClienttext(3)",        "TClienttext(4)", "TClienttext(5)",
                   "imgtitleaA",      "ImgclosebtnA",          "imgIconeJeu(1)", "imgInfosA",
                   "ImgchangeA",      "ImgmulitsvA",           "ImgsetpatchA",   "Imgsb_bgA(1)",
                   "Imgsb_partA(2)",  "Imgsb_partA(3)",        "Imgsb_bodyA(1)", "TFrameBright(5)",
                   "TFrameBright(4)", "TFrameDark(5)",         "TFrameDark(4)"}},
    {"ChekAFF07", {"imgprgbara", "imgprgbard"}},
    {"ChekAFF09", {"TTitleD_Text"}},
};

// What a preview shows of each element: "main/TFrameDark(4)" -> visible and place.
using Looks = QHash<QString, std::pair<bool, QRect>>;

// Snapshots both previews into one hash whose keys carry a "main/" or "studio/" prefix, so the
// same element name on the two windows never collides and one comparison can catch a change on the
// window that was not touched.
Looks looks(Editor& e) {
    Looks all;
    // Each pair gives the key prefix and the preview it reads; elements are taken as each
    // preview's scene lists them.
    const std::pair<const char*, PreviewView*> previews[] = {{"main", e.lanceur().preview()},
                                                             {"studio", e.photo().preview()}};
    for (const auto& [name, view] : previews)
        for (const PreviewElement* element : view->scene()->elements())
            all.insert(QString::fromLatin1(name) + u'/' + element->objectName(),
                       {element->isVisible(), element->rect()});
    return all;
}

// Returns either window through their common base so one test body can drive the main preview or
// the photo studio; the casts give the two branches of the conditional one type.
EditorWindow& window(Editor& e, bool studio) {
    return studio ? static_cast<EditorWindow&>(e.photo()) : static_cast<EditorWindow&>(e.lanceur());
}

}  // namespace

// Drives the main preview and photo studio through their buttons and check boxes, then checks each
// preview element's visibility, place and screen, and checks the screenshot files and dialogs
// through the fixture's recorded messages, clock and opened URLs.
class PreviewOptionsTest : public QObject {
    Q_OBJECT

private slots:
    // The two windows start the menu cursor one pixel apart (33 and 34) but share the same left
    // and right limits.
    void theDropDownMovesWithinItsBounds_data() {
        QTest::addColumn<bool>("studio");
        QTest::addColumn<int>("leftMost");  // x of the menu cursor after many "Gauche"
        QTest::addColumn<int>("flagLeft");  // x of the sub-menu designator then
        QTest::addColumn<int>("rightMost");
        QTest::addColumn<int>("defaultX");
        QTest::newRow("main preview") << false << 1 << 56 << 55 << 33;  // 32 moves left
        QTest::newRow("photo studio") << true << 1 << 56 << 55 << 34;   // 33 moves left, 21 right
    }

    // 40 left clicks are more than either window needs to reach its limit, so the cursor must stop
    // at leftMost; 80 right clicks from 1 are more than the 54 needed to reach 55; CmdCurseur03
    // then puts it back at the default.
    void theDropDownMovesWithinItsBounds() {
        QFETCH(bool, studio);
        QFETCH(int, leftMost);
        QFETCH(int, flagLeft);
        QFETCH(int, rightMost);
        QFETCH(int, defaultX);
        EditorFixture f;
        Editor& e = f.start();
        EditorWindow& w = window(e, studio);
        QCOMPARE(element(w, "TMWC_MenuSelectBG")->rect().x(), defaultX);
        for (int i = 0; i < 40; ++i) click(w, "CmdCurseur01");
        QCOMPARE(element(w, "TMWC_MenuSelectBG")->rect().x(), leftMost);
        QCOMPARE(element(w, "TMWC_MenuSubFlag")->rect().x(), flagLeft);
        // The menu words keep x 94 while the cursor is at its left limit.
        QCOMPARE(element(w, "TMWC_MenuText1")->rect().x(), 94);  // the menu words stay
        for (int i = 0; i < 80; ++i) click(w, "CmdCurseur02");
        QCOMPARE(element(w, "TMWC_MenuSelectBG")->rect().x(), rightMost);
        click(w, "CmdCurseur03");
        QCOMPARE(element(w, "TMWC_MenuSelectBG")->rect().x(), defaultX);
        // The check image follows the cursor 4 pixels to its right, e.g. 33 + 4 = 37 on the main
        // preview and 38 in the studio.
        QCOMPARE(element(w, "imgcheckA")->rect().x(), defaultX + 4);
    }

    // Two windows times nine boxes gives 18 rows, named like "studio ChekAFF03".
    void eachCheckBoxShowsAndHidesItsOwnElements_data() {
        QTest::addColumn<bool>("studio");
        QTest::addColumn<QString>("checkBox");
        for (bool studio : {false, true})
            for (const char* name : boxes)
                QTest::addRow("%s %s", studio ? "studio" : "main", name) << studio << name;
    }

    // Unchecking a box changes its own elements on its own window's preview and nothing else;
    // checking it again brings everything back.
    void eachCheckBoxShowsAndHidesItsOwnElements() {
        QFETCH(bool, studio);
        QFETCH(QString, checkBox);
        EditorFixture f;
        Editor& e = f.start();
        QCheckBox* check = window(e, studio).control<QCheckBox>(checkBox);
        // ChekAFF06 is the only box that starts unchecked; checking it narrows the cursor instead
        // of hiding anything.
        const bool narrows = checkBox == u"ChekAFF06";
        QCOMPARE(check->isChecked(), !narrows);

        // The expected look is the full snapshot of both previews with only this box's elements on
        // this window's preview switched to hidden.
        const Looks before = looks(e);
        Looks expected = before;
        const QString prefix = QString::fromLatin1(studio ? "studio/" : "main/");
        for (const QString& name : boxElements.value(checkBox)) {
            // Guards against a name in boxElements that the preview lacks; without it operator[]
            // below would quietly add a new entry that no element matches.
            QVERIFY2(expected.contains(prefix + name), qPrintable(name));
            expected[prefix + name].first = false;
        }
        if (narrows) {  // the menu cursor keeps its left edge and height
            QRect& cursor = expected[prefix + QStringLiteral("TMWC_MenuSelectBG")].second;
            // QRect::setWidth keeps x, y and height, so e.g. the 39-wide cursor seen in
            // eachViewSetsEveryCheckBox becomes 5 wide in place.
            cursor.setWidth(5);
        }
        check->click();
        QCOMPARE(check->isChecked(), narrows);
        const Looks after = looks(e);
        // Every element of both previews is compared, so a change on the other window or on an
        // unlisted element fails; a key missing from after yields a default pair that differs from
        // the expected one.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));

        // The second click must restore everything, and comparing whole hashes also catches
        // elements added or removed.
        check->click();
        QCOMPARE(looks(e), before);
    }

    // ChekAFF07 hides the bars, 30% sets the fill to 77 while hidden, and checking again shows the
    // fill with that width kept rather than reset.
    void theProgressFillKeepsItsWidthWhileHidden() {
        EditorFixture f;
        Editor& e = f.start();
        box(e.lanceur(), "ChekAFF07")->click();
        click(e.lanceur(), "CmdProg05");
        QCOMPARE(element(e.lanceur(), "imgprgbara")->rect().width(), 77);
        box(e.lanceur(), "ChekAFF07")->click();
        QVERIFY(element(e.lanceur(), "imgprgbara")->isVisible());
        QCOMPARE(element(e.lanceur(), "imgprgbara")->rect().width(), 77);
        click(e.lanceur(), "CmdProg04");
        // Further buttons still act after showing again: 70% gives 179, 0% gives 0.
        QCOMPARE(element(e.lanceur(), "imgprgbara")->rect().width(), 179);
        click(e.lanceur(), "CmdProg01");
        QCOMPARE(element(e.lanceur(), "imgprgbara")->rect().width(), 0);
    }

    void everyProgressButtonSetsItsShareOfTheBar_data() {
        QTest::addColumn<bool>("studio");
        QTest::newRow("main") << false;
        QTest::newRow("studio") << true;
    }

    // The five buttons in the order they stand, each giving a width other than the one before.
    void everyProgressButtonSetsItsShareOfTheBar() {
        QFETCH(bool, studio);
        struct Button {
            const char* name;
            const char* caption;
            int width;  // of the 256-pixel bar
        };
        const Button buttons[] = {{"CmdProg01", "0%", 0},
                                  {"CmdProg05", "30%", 77},
                                  {"CmdProg02", "50%", 128},
                                  {"CmdProg04", "70%", 179},
                                  {"CmdProg03", "100%", 256}};
        EditorFixture f;
        Editor& e = f.start();
        EditorWindow& w = window(e, studio);
        EditorWindow& other = window(e, !studio);
        // Both windows start at 50%, 128 pixels wide, at y 161 and 16 high.
        QCOMPARE(element(w, "imgprgbara")->rect(), QRect(0, 161, 128, 16));
        for (const Button& b : buttons) {
            QCOMPARE(w.control<QPushButton>(QString::fromLatin1(b.name))->text(),
                     QString::fromLatin1(b.caption));
            click(w, b.name);
            QCOMPARE(element(w, "imgprgbara")->rect(), QRect(0, 161, b.width, 16));
            // The background bar stays full width, and the other window's fill stays at 128, so
            // the buttons act on their own window only.
            QCOMPARE(element(w, "imgprgbard")->rect(), QRect(0, 161, 256, 16));
            QCOMPARE(element(other, "imgprgbara")->rect(), QRect(0, 161, 128, 16));
        }
    }

    // Three views paired with each other give nine rows, including each view chosen twice;
    // OptAFF03 leaves every box disabled and unchecked.
    void eachViewSetsEveryCheckBox_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("checked");

        struct View {
            const char* name;
            QStringList enabled;
            QStringList checked;
        };
        const View views[] = {
            {"OptAFF01",
             {"ChekAFF05", "ChekAFF08", "ChekAFF06", "ChekAFF01", "ChekAFF02", "ChekAFF04",
              "ChekAFF03", "ChekAFF07", "ChekAFF09"},
             {"ChekAFF05", "ChekAFF08", "ChekAFF01", "ChekAFF02", "ChekAFF04", "ChekAFF03",
              "ChekAFF07", "ChekAFF09"}},
            {"OptAFF02",
             {"ChekAFF05", "ChekAFF08", "ChekAFF06", "ChekAFF01", "ChekAFF02", "ChekAFF04"},
             {"ChekAFF05", "ChekAFF08", "ChekAFF01", "ChekAFF02", "ChekAFF04"}},
            {"OptAFF03", {}, {}},
        };
        for (const View& from : views)
            for (const View& to : views)
                QTest::addRow("%s to %s", from.name, to.name)
                    << from.name << to.name << to.enabled << to.checked;
    }

    // Every box is first turned from its starting value, then the view `from` is chosen, then
    // `view`: it sets every box, and each box's effect follows.
    void eachViewSetsEveryCheckBox() {
        QFETCH(QString, from);
        QFETCH(QString, view);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, checked);
        EditorFixture f;
        Editor& e = f.start();
        LanceurPhoto& studio = e.photo();
        // Turning every box away from its starting value first means a view passes only if it sets
        // each box itself rather than relying on defaults.
        for (const char* name : boxes) box(studio, name)->click();
        // Choosing `from` first leaves a different view's state behind, which `view` must fully
        // replace.
        QTest::mouseClick(studio.control<QRadioButton>(from), Qt::LeftButton);

        QTest::mouseClick(studio.control<QRadioButton>(view), Qt::LeftButton);
        for (const char* name : boxes) {
            const QString n = QString::fromLatin1(name);
            QVERIFY2(box(studio, name)->isEnabled() == enabled.contains(n), name);
            QVERIFY2(box(studio, name)->isChecked() == checked.contains(n), name);
            // A checked box shows its elements and an unchecked one hides them, on the studio
            // preview only.
            for (const QString& shown : boxElements.value(n))
                QVERIFY2(element(studio, qPrintable(shown))->isVisible() == checked.contains(n),
                         qPrintable(shown));
        }
        // The cursor is 5 wide when ChekAFF06 is checked and 39 otherwise.
        QCOMPARE(element(studio, "TMWC_MenuSelectBG")->rect().width(),
                 checked.contains(u"ChekAFF06") ? 5 : 39);
    }

    void theStudioViews() {
        EditorFixture f;
        Editor& e = f.start();
        LanceurPhoto& studio = e.photo();
        // OptAFF03 shows the client images and hides the title text that OptAFF01 shows.
        click(studio, "OptAFF03");
        QVERIFY(element(studio, "imgclient")->isVisible());
        QVERIFY(element(studio, "imgc_textA")->isVisible());
        QVERIFY(!element(studio, "TTitleA_Text")->isVisible());

        click(studio, "OptAFF01");
        QVERIFY(element(studio, "TTitleA_Text")->isVisible());
        QVERIFY(element(studio, "imgC_FileA")->isVisible());
        QVERIFY(!element(studio, "imgclient")->isVisible());

        click(studio, "OptAFF02");
        QVERIFY(element(studio, "Imglogo")->isVisible());
        // OptAFF02 moves imgC_FileA to the lower screen; OptAFF01 later moves it back to the upper
        // one.
        QCOMPARE(element(studio, "imgC_FileA")->screen(), PreviewElement::Screen::Lower);
        click(studio, "CmdCurseur02");
        // One right move from the studio's default x of 34 gives 35, so cursor moves still act
        // while OptAFF02 is chosen.
        QCOMPARE(element(studio, "TMWC_MenuSelectBG")->rect().x(), 35);
        click(studio, "OptAFF01");
        QCOMPARE(element(studio, "imgC_FileA")->screen(), PreviewElement::Screen::Upper);
    }

    void screenshotsAreNamedAfterTheTitleAndTheTime() {
        EditorFixture f;
        Editor& e = f.start();
        // The fixture's clock is fixed so the file name is known: title, a space, then the date
        // and time with no zero padding.
        f.now = QDateTime(QDate(2008, 2, 19), QTime(14, 5, 3));
        e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Bleu"));
        QString title, text;
        // The message box the screenshot raises is answered with Ok, and its title and text are
        // caught in these strings.
        answer::messageBox(QMessageBox::Ok, &title, &text);
        click(e.lanceur(), "CmdScreenshot01");
        QCOMPARE(title, QStringLiteral("Trelvane: Screenshot"));
        QCOMPARE(text, QStringLiteral("Screenshot terminé"));
        const QString main = f.data(QStringLiteral("ScreenShots/Bleu 2008-2-19 14h5m3s.bmp"));
        const std::optional<QImage> shot = imagefile::read(main);
        QVERIFY(shot);
        // The main preview's shot is 273 × 401; the studio's below is 536 × 563, which tells the
        // two files apart.
        QCOMPARE(shot->size(), QSize(273, 401));
        QCOMPARE(shot->pixelColor(2, 2), QColor(128, 128, 128));  // the grey frame

        // The studio: same name, so the second shot of the same second replaces the first.
        answer::messageBox(QMessageBox::Ok);
        click(e.photo(), "CmdScreenshot01");
        // The studio shot gets the same name within the same second, so one file remains and its
        // size shows the studio's image replaced the main one.
        QCOMPARE(QDir(f.data(QStringLiteral("ScreenShots"))).entryList(QDir::Files).size(), 1);
        QCOMPARE(imagefile::read(main)->size(), QSize(536, 563));

        // An empty title starts the name with the blank.
        e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->clear();
        answer::messageBox(QMessageBox::Ok);
        click(e.lanceur(), "CmdScreenshot01");
        // An empty title leaves the name starting with the space before the date.
        QVERIFY(QFile::exists(f.data(QStringLiteral("ScreenShots/ 2008-2-19 14h5m3s.bmp"))));
    }

    // A title holding ".." parts must give the error message and write nothing in the screenshot
    // folder, beside the application folder, or at the data root.
    void aTitleHoldingAPathWritesNoFileAndSaysSo() {
        EditorFixture f;
        Editor& e = f.start();
        e.lanceur()
            .control<QLineEdit>(QStringLiteral("Title"))
            ->setText(QStringLiteral("../../escape"));
        QString text;
        answer::messageBox(QMessageBox::Ok, nullptr, &text);
        click(e.lanceur(), "CmdScreenshot01");
        QCOMPARE(text, QStringLiteral("Une erreur c'est produite !"));
        QVERIFY(QDir(f.data(QStringLiteral("ScreenShots"))).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(f.appFolder() + QStringLiteral("/.."))
                    .entryList({QStringLiteral("escape*")})
                    .isEmpty());
        QVERIFY(QDir(f.data(QString())).entryList({QStringLiteral("escape*")}).isEmpty());
    }

    void theScreenshotFolderOpensAfterYes() {
        EditorFixture f;
        Editor& e = f.start();
        QString text;
        // Answering Yes to the question must make the fixture record exactly one opened URL, the
        // screenshot folder as a local file.
        answer::messageBox(QMessageBox::Yes, nullptr, &text);
        click(e.photo(), "CmdScreenshot02");
        QCOMPARE(text,
                 QStringLiteral(
                     "Voulez-vous ouvrir le dossier\ncontenant les screenshots de Trelvane ?"));
        QCOMPARE(f.openedUrls,
                 QList<QUrl>{QUrl::fromLocalFile(f.data(QStringLiteral("ScreenShots/")))});
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PreviewOptionsTest)
#include "PreviewOptionsTest.moc"
