// The screen pictures of the picture tabs: choice from the collection, import, the arrow buttons
// and their step, the dual-screen modes and the markers over the working pictures.
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QtEndian>
#include <functional>

#include "core/pictures/ImageFile.h"
#include "core/preview/PreviewElement.h"
#include "support/Dialogs.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PictureBox.h"

namespace {

// The controls of one screen, as the tests address them.
struct ScreenNames {
    // The picture's file name: the key under which the skin keeps this screen's offset, and the
    // name looked for in a collection folder, where letter case is not matched.
    const char* file;
    // The PictureBox showing the screen as the editor draws it, clipped to the screen: 256x192, or
    // 256x24 for the menu bar.
    const char* working;
    // The PictureBox holding the last imported picture whole, at its own size; sourceOf reads its
    // picture from here.
    const char* source;
    // The combo box of collection skins for this screen; choose() selects a name in it.
    const char* list;
    // The button that opens the import dialog; import() queues the dialog's answer before clicking
    // it.
    const char* import;
    // Same order as the letters "HBGD" in importThenMoveByTheStep, which picks an arrow by the
    // letter's index; left empty for the menu bar, which has no arrows.
    std::array<const char*, 4> arrows;  // up, down, left, right
    // The slider setting how many pixels one arrow click moves; null for the menu bar.
    const char* slider;
};

// Indexed by ScreenIndex, so its rows must stay in the enum's order.
const ScreenNames screens[] = {
    {"logo.bmp",
     "Imglogo",
     "ImglogoTemp",
     "CbEcranLancement01",
     "cmdimportimage01",
     {"CmdHautLogo", "CmdBasLogo", "CmdGaucheLogo", "CmdDroiteLogo"},
     "Slider1"},
    {"scmenu.bmp", "imgSCMenu", "ImgSCMenuTemp", "CbBarreMenu", "CmdImportImageMenu", {}, nullptr},
    {"c_file.bmp",
     "ImgCFile",
     "ImgCFileTemp",
     "CbEcranFile",
     "CmdImportImageFile",
     {"CmdHautFile", "CmdBasFile", "CmdGaucheFile", "CmdDroiteFile"},
     "Slider2a"},
    {"desktop.bmp",
     "ImgDesktop",
     "ImgDesktopTemp",
     "CbEcranDesktop",
     "CmdImportImageDesktop",
     {"CmdHautDesktop", "CmdBasDesktop", "CmdGaucheDesktop", "CmdDroiteDesktop"},
     "Slider2b"},
    {"client.bmp",
     "imgclient",
     "ImgclientTemp",
     "CbClient",
     "CmdImportImageClient",
     {"CmdHautClient", "CmdBasClient", "CmdGaucheClient", "CmdDroiteClient"},
     "Slider3a"},
    {"c_text.bmp",
     "imgc_text",
     "Imgc_textTemp",
     "CbText",
     "CmdImportImageText",
     {"CmdHautText", "CmdBasText", "CmdGaucheText", "CmdDroiteText"},
     "Slider3b"},
};
// Each value is a row of screens; adding a screen means adding both in the same place.
enum ScreenIndex { Logo, Menu, Files, Desktop, Client, Text };

// A picture whose every pixel tells its position and none of which is black.
QImage pattern(QSize size) {
    // RGB32 with every channel written, so any difference from an expected picture shows up.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x40 | ((y >> 8) << 2) | (x >> 8)));
    return image;
}

// What a screen of `base` shows once `source` is drawn into it at `at`, clipped.
QImage drawnOver(const QImage& base, const QImage& source, QPoint at) {
    // A copy in RGB32, so the caller's base is left as it was and the result is an opaque screen.
    QImage out = base.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    // Parts outside `out` are dropped: a 300x250 picture drawn at (0, -50) fills the screen with
    // its columns 0 to 255 and rows 50 to 241.
    p.drawImage(at, source);
    return out;
}

// A black screen with `source` on it; the menu bar passes its 256x24 size as `screen`.
QImage placed(const QImage& source, QPoint at, QSize screen = QSize(256, 192)) {
    return drawnOver(filled(screen, Qt::black), source, at);
}

}  // namespace

class ScreenPicturesTest : public QObject {
    Q_OBJECT

    // An editor started on the shipped default skin; `prepare` lays out the collection first.
    struct Started {
        // Owns the data folders and the editor; `e` points into it and is valid only while this
        // Started lives.
        EditorFixture f;
        Editor* e = nullptr;
        // `prepare` runs after the default skin is copied and before the editor starts, so the
        // collection it lays out is what the lists offer.
        explicit Started(const std::function<void(EditorFixture&)>& prepare = {}) {
            f.copyData(QStringLiteral("Defaut"));
            if (prepare) prepare(f);
            e = &f.start();
        }
        Lanceur& main() const { return e->lanceur(); }
        PictureBox* box(const char* name) const {
            return main().control<PictureBox>(QString::fromLatin1(name));
        }
        QImage shown(const char* name) const { return box(name)->displayed(); }
        // The whole imported picture, not the clipped part the working box shows.
        QImage sourceOf(ScreenIndex s) const { return box(screens[s].source)->picture().picture(); }
        // Read from the skin by the screen's file name, the same key importThenMoveByTheStep
        // writes with setOffset.
        QPoint offset(ScreenIndex s) const {
            return e->skin().offset(QString::fromLatin1(screens[s].file));
        }
        void click(const char* name) const {
            QTest::mouseClick(main().control<QAbstractButton>(QString::fromLatin1(name)),
                              Qt::LeftButton);
        }
        // Imports `picture` into screen `s` through its dialog.
        void import(ScreenIndex s, const QImage& picture, QString* title = nullptr) {
            // Each import writes a new numbered file, so a later import never reuses an earlier
            // one's file.
            const QString path = f.data(QStringLiteral("Pictures/import%1.bmp").arg(++imports));
            saveImage(path, picture);
            // The queued path is what the dialog returns when the button below opens it; `title`
            // receives the dialog's title.
            answer::fileDialog(path, title);
            click(screens[s].import);
        }
        void choose(ScreenIndex s, const QString& skin) const {
            auto* list = main().control<QComboBox>(QString::fromLatin1(screens[s].list));
            // The row with exactly this text; QVERIFY makes the test fail here if the skin is not
            // listed.
            const int i = list->findText(skin);
            QVERIFY(i >= 0);
            list->setCurrentIndex(i);
            // setCurrentIndex alone does not emit activated, which Qt sends only for a user's
            // choice, so it is emitted by hand to run the editor's reaction.
            emit list->activated(i);
        }
        void setStep(ScreenIndex s, int step) const {
            // setValue emits valueChanged, so the editor picks up the new step before the next
            // arrow click.
            main().control<QSlider>(QString::fromLatin1(screens[s].slider))->setValue(step);
        }
        // Whether each of the four arrows and the step slider of `s` is enabled.
        QList<bool> nudgeState(ScreenIndex s) const {
            // Four arrows, up, down, left, right, then the slider: five entries, the size all()
            // builds.
            QList<bool> state;
            for (const char* arrow : screens[s].arrows)
                state.append(main().control<QPushButton>(QString::fromLatin1(arrow))->isEnabled());
            state.append(
                main().control<QSlider>(QString::fromLatin1(screens[s].slider))->isEnabled());
            return state;
        }
        // Numbers the import files; starts at 0, so the first file is import1.bmp.
        int imports = 0;
    };

    // Five equal entries, to compare with a nudgeState result.
    static QList<bool> all(bool enabled) { return QList<bool>(5, enabled); }

private slots:
    // On the default skin the launch, navigation and desktop screens start with their arrows and
    // slider locked, the information and text screens with them enabled.
    void nudgeControlsAtStart_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("launch screen") << int(Logo) << false;
        QTest::newRow("navigation screen") << int(Files) << false;
        QTest::newRow("desktop") << int(Desktop) << false;
        QTest::newRow("information windows") << int(Client) << true;
        QTest::newRow("text reader") << int(Text) << true;
    }
    void nudgeControlsAtStart() {
        QFETCH(int, screen);
        QFETCH(bool, enabled);
        Started s;
        QCOMPARE(s.nudgeState(ScreenIndex(screen)), all(enabled));
    }

    // The expected offsets give the arrows' signs: Haut adds the step to y, Bas subtracts it,
    // Gauche adds it to x, Droite subtracts it. Droite five times at 100 ends at -500, far past
    // the picture, and "HGBD" comes back to 0,0.
    void importThenMoveByTheStep_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("arrows");  // H(aut), B(as), G(auche), D(roite)
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("launch 300x250, Bas at 50: rows 50 to 241")
            << int(Logo) << QSize(300, 250) << 50 << "B" << QPoint(0, -50);
        QTest::newRow("text 100x50, Gauche twice at 30: stands at 60,0")
            << int(Text) << QSize(100, 50) << 30 << "GG" << QPoint(60, 0);
        QTest::newRow("information, Haut at 1: row 0 turns black")
            << int(Client) << QSize(256, 192) << 1 << "H" << QPoint(0, 1);
        QTest::newRow("navigation, Droite five times at 100: all black")
            << int(Files) << QSize(256, 192) << 100 << "DDDDD" << QPoint(-500, 0);
        QTest::newRow("desktop, there and back again")
            << int(Desktop) << QSize(400, 300) << 7 << "HGBD" << QPoint(0, 0);
    }
    void importThenMoveByTheStep() {
        QFETCH(int, screen);
        QFETCH(QSize, size);
        QFETCH(int, step);
        QFETCH(QString, arrows);
        QFETCH(QPoint, offset);
        const auto sc = ScreenIndex(screen);
        Started s;
        const QImage picture = pattern(size);
        // A non-zero offset set first, so the check after the import shows that importing puts the
        // picture back at the corner.
        s.e->skin().setOffset(QString::fromLatin1(screens[sc].file), QPoint(9, 9));

        s.import(sc, picture);
        QCOMPARE(s.offset(sc), QPoint(0, 0));
        QVERIFY(samePixels(s.sourceOf(sc), picture));
        QCOMPARE(s.box(screens[sc].source)->picture().size(), size);
        // Freshly imported, the picture lies at the screen's top-left corner, cut to 256x192.
        QVERIFY(samePixels(s.shown(screens[sc].working), placed(picture, QPoint(0, 0))));
        // An import unlocks all four arrows and the slider, whatever they were at start.
        QCOMPARE(s.nudgeState(sc), all(true));

        s.setStep(sc, step);
        const QString letters = QStringLiteral("HBGD");
        // indexOf maps H to 0, B to 1, G to 2 and D to 3, the order of the arrows array.
        for (QChar a : arrows) s.click(screens[sc].arrows[letters.indexOf(a)]);
        QCOMPARE(s.offset(sc), offset);
        const QImage shown = s.shown(screens[sc].working);
        QVERIFY(samePixels(shown, placed(picture, offset)));
        // With x at -256 or less, no column of the picture reaches the screen; since the pattern
        // has no black, every pixel must be black.
        if (offset.x() <= -256) QVERIFY(samePixels(shown, filled(QSize(256, 192), Qt::black)));
    }

    void theImportDialogSpeaksTheInterfaceLanguageAndListsPictures() {
        Started s;
        // Records the filters the import dialog offers, the one it opens on and the patterns it
        // lists by.
        DialogWatcher watcher;
        QString title;
        s.import(Logo, pattern(QSize(10, 10)), &title);
        QCOMPARE(title, QStringLiteral("Trelvane SCDS1: Importer une image"));
        // The window's own filter first, then every picture Qt reads.
        QCOMPARE(watcher.filters.size(), 2);
        QVERIFY(watcher.filters.first().startsWith(
            QStringLiteral("Importation d'image (*.jpg;*.bmp)")));
        QVERIFY(watcher.filters.last().startsWith(QStringLiteral("Toutes les images (")));
        // It opens on every picture, and lists files by that filter's patterns.
        QCOMPARE(watcher.chosenFilter, watcher.filters.last());
        for (const char* pattern : {"*.jpg", "*.jpeg", "*.bmp", "*.png", "*.gif"})
            QVERIFY2(watcher.patterns.contains(QString::fromLatin1(pattern)), pattern);

        // The title and the first filter's label come from the text table when the dialog opens,
        // so the next import shows these new strings.
        s.e->state().TextTable.set(u"Code01024", QStringLiteral("Import a picture"));
        s.e->state().TextTable.set(u"Code01025", QStringLiteral("Pictures"));
        s.import(Menu, pattern(QSize(10, 10)), &title);
        QCOMPARE(title, QStringLiteral("Trelvane SCDS1: Import a picture"));
        QVERIFY(watcher.filters.first().startsWith(QStringLiteral("Pictures (*.jpg;*.bmp)")));
    }

    void theMenuBarIsImportedAtItsCornerAndNeverMoves() {
        Started s;
        // Wider and taller than the 256x24 bar, so the bar must show only its top-left part.
        const QImage picture = pattern(QSize(300, 40));
        s.import(Menu, picture);
        QVERIFY(samePixels(s.shown("imgSCMenu"), placed(picture, QPoint(0, 0), QSize(256, 24))));
        // The source keeps the picture whole, beyond what the bar shows.
        QVERIFY(samePixels(s.sourceOf(Menu), picture));
    }

    void aCancelledOrUnreadableImportChangesNothing_data() {
        // An empty file leaves `path` empty below, which the dialog answers as a cancel.
        QTest::addColumn<QByteArray>("file");  // empty: the dialog is cancelled
        QTest::newRow("cancelled") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("BM but not a bitmap");
        // A whole launch screen, 147,510 bytes, then damaged: the decoder would fill what it
        // cannot read with leftover memory.
        QByteArray bmp;
        QBuffer out(&bmp);
        // A 256x192 pattern saved as BMP into memory, whole and readable, before it is damaged.
        QVERIFY(out.open(QIODevice::WriteOnly) && pattern(QSize(256, 192)).save(&out, "BMP"));
        QTest::newRow("bitmap cut to 1,000 bytes") << bmp.left(1000);
        QByteArray pastEnd = bmp;
        // Bytes 10 to 13 of a BMP file header hold, little-endian, where the pixel data begins;
        // here it is set four bytes beyond the file's end.
        qToLittleEndian(quint32(bmp.size() + 4), pastEnd.data() + 10);
        QTest::newRow("bitmap whose pixel data starts past its end") << pastEnd;
    }
    void aCancelledOrUnreadableImportChangesNothing() {
        QFETCH(QByteArray, file);
        Started s;
        // One screen imported and moved, one still as loaded with its arrows locked.
        s.import(Logo, pattern(QSize(300, 250)));
        s.click("CmdBasLogo");
        // Logo has its arrows enabled, Files still has them locked from the start; each must be
        // left exactly as it was.
        for (ScreenIndex sc : {Logo, Files}) {
            const QImage shown = s.shown(screens[sc].working);
            const QImage source = s.sourceOf(sc);
            const QPoint offset = s.offset(sc);
            const QList<bool> nudges = s.nudgeState(sc);
            QString path;
            if (!file.isEmpty()) {
                // The same bytes are written again for the second screen; with an empty `file` no
                // file is written and the dialog is cancelled.
                s.f.writeData(QStringLiteral("Pictures/broken.bmp"), file);
                path = s.f.data(QStringLiteral("Pictures/broken.bmp"));
            }
            answer::fileDialog(path);
            s.click(screens[sc].import);
            QCOMPARE(s.shown(screens[sc].working), shown);
            QCOMPARE(s.sourceOf(sc), source);
            QCOMPARE(s.offset(sc), offset);
            // Every part of the screen's state is compared with what it was before the failed
            // import.
            QCOMPARE(s.nudgeState(sc), nudges);
        }
    }

    void choosingFromTheCollection_data() {
        QTest::addColumn<int>("screen");
        // An empty size leaves the Pick folder without this screen's file, so the default skin's
        // file is expected instead.
        QTest::addColumn<QSize>("size");    // of the collection's file; empty: the skin lacks it
        QTest::addColumn<QString>("copy");  // the main window's preview copy of the screen
        QTest::newRow("desktop missing: the default's") << int(Desktop) << QSize() << "imgDesktopA";
        QTest::newRow("launch screen of 100x50") << int(Logo) << QSize(100, 50) << QString();
        QTest::newRow("text reader of 300x250") << int(Text) << QSize(300, 250) << QString();
        QTest::newRow("menu bar") << int(Menu) << QSize(256, 24) << "imgSCMenuA";
        QTest::newRow("navigation screen") << int(Files) << QSize(256, 192) << "imgC_FileA";
        QTest::newRow("navigation screen missing: the default's")
            << int(Files) << QSize() << "imgC_FileA";
    }
    void choosingFromTheCollection() {
        QFETCH(int, screen);
        QFETCH(QSize, size);
        QFETCH(QString, copy);
        const auto sc = ScreenIndex(screen);
        // Null when the collection folder is to lack the file.
        const QImage own = size.isEmpty() ? QImage() : pattern(size);
        Started s([&](EditorFixture& f) {
            f.makeFolder(f.data(QStringLiteral("Collection/Pick")));
            // Names are matched without regard to letter case.
            if (!own.isNull())
                saveImage(f.data(QStringLiteral("Collection/Pick/") +
                                 QString::fromLatin1(screens[sc].file).toUpper()),
                          own);
        });
        // The working box's size is taken before any change: 256x24 for the menu bar, 256x192
        // otherwise.
        const QSize box = s.box(screens[sc].working)->picture().size();
        // A small red import, then one Bas at step 3 for screens with arrows, so source and offset
        // differ from the start and can be seen to stay.
        s.import(sc, filled(QSize(20, 20), Qt::red));
        if (sc != Menu) {
            s.setStep(sc, 3);
            s.click(screens[sc].arrows[1]);
        }
        const QImage source = s.sourceOf(sc);
        const QPoint offset = s.offset(sc);
        auto copyImage = [&](const char* name) {
            return s.main().findChild<PreviewElement*>(QString::fromLatin1(name))->image();
        };

        // A choice replaces what the working box shows, but keeps the imported source and the
        // offset.
        s.choose(sc, QStringLiteral("Pick"));
        const QImage expected =
            own.isNull() ? imagefile::read(s.f.data(QStringLiteral("Defaut/") +
                                                    QString::fromLatin1(screens[sc].file)))
                               .value()
                         : own;
        const QImage shown = s.shown(screens[sc].working);
        // Shown at the corner in the box's size, whatever the offset kept from before.
        QVERIFY(samePixels(shown, placed(expected, QPoint(0, 0), box)));
        QVERIFY(samePixels(s.sourceOf(sc), source));
        QCOMPARE(s.offset(sc), offset);
        // A choice locks the arrows and the slider; the menu bar has none to check.
        if (sc != Menu) QCOMPARE(s.nudgeState(sc), all(false));
        // The main window's preview element receives a copy of exactly what the working box shows.
        if (!copy.isEmpty()) QVERIFY(samePixels(copyImage(copy.toLatin1().constData()), shown));
    }

    void aChoiceThatCannotBeReadChangesNothingAndAMissingOneStillLocks() {
        Started s([](EditorFixture& f) {
            // A file with the right name that cannot be read, next to a folder with no pictures at
            // all.
            f.writeData(QStringLiteral("Collection/Junk/c_file.bmp"), "not a picture");
            f.makeFolder(f.data(QStringLiteral("Collection/Bare")));
        });
        auto copy = [&] {
            return s.main().findChild<PreviewElement*>(QStringLiteral("imgC_FileA"))->image();
        };
        // An import first, so the arrows are enabled and a change to them would show.
        s.import(Files, pattern(QSize(256, 192)));
        const QImage shown = s.shown("ImgCFile");
        const QImage copyBefore = copy();

        // An unreadable file is no reason to take the default's: nothing at all changes.
        s.choose(Files, QStringLiteral("Junk"));
        // An unreadable file changes neither the picture, nor the arrows, nor the preview copy.
        QCOMPARE(s.shown("ImgCFile"), shown);
        QCOMPARE(s.nudgeState(Files), all(true));
        QCOMPARE(copy(), copyBefore);

        // Missing from the skin and from the default skin: the picture stays, the arrows lock
        // and the preview copy is still made.
        QVERIFY(QFile::remove(s.f.data(QStringLiteral("Defaut/c_file.bmp"))));
        s.choose(Files, QStringLiteral("Bare"));
        QCOMPARE(s.shown("ImgCFile"), shown);
        QCOMPARE(s.nudgeState(Files), all(false));
        // The copy is still taken from what the working box shows.
        QVERIFY(samePixels(copy(), shown));
    }

    void importChooseImportStartsAgainAtTheCorner() {
        Started s([](EditorFixture& f) { f.copyData(QStringLiteral("Collection/Ambre")); });
        s.import(Logo, pattern(QSize(300, 250)));
        // One click of Bas right after the import moves the picture to 0,-50, as the next check
        // shows.
        s.click("CmdBasLogo");
        QCOMPARE(s.offset(Logo), QPoint(0, -50));
        s.choose(Logo, QStringLiteral("Ambre"));
        QCOMPARE(s.offset(Logo), QPoint(0, -50));  // a choice leaves the offset alone
        QVERIFY(samePixels(s.shown("Imglogo"),
                           imagefile::read(s.f.data(QStringLiteral("Collection/Ambre/logo.bmp")))
                               .value_or(QImage())));
        QCOMPARE(s.nudgeState(Logo), all(false));
        const QImage second = pattern(QSize(100, 100));
        s.import(Logo, second);
        // A fresh import after a choice starts again at the corner with the arrows unlocked.
        QCOMPARE(s.offset(Logo), QPoint(0, 0));
        QCOMPARE(s.nudgeState(Logo), all(true));
        QVERIFY(samePixels(s.shown("Imglogo"), placed(second, QPoint(0, 0))));
    }

    void modeCRunsTheTallPictureOnAndModeAKeepsIt() {
        Started s;
        // 447 rows: 192 for the navigation screen and 255 more, so the desktop's part starts well
        // below the first screen's end.
        const QImage tall = pattern(QSize(256, 447));
        s.import(Files, tall);
        s.import(Desktop, filled(QSize(256, 192), Qt::green));
        // The desktop is nudged once at step 5, to show where mode A draws it later.
        s.setStep(Desktop, 5);
        s.click("CmdGaucheDesktop");
        QCOMPARE(s.offset(Desktop), QPoint(5, 0));

        s.click("OptDual01");
        // Mode C shows on the desktop the picture's last 192 rows: 447 less 192 is 255, so an
        // offset of 0,-255.
        const QImage modeC = placed(tall, QPoint(0, -255));  // rows 255 to 446
        QVERIFY(samePixels(s.shown("ImgDesktop"), modeC));
        QVERIFY(samePixels(s.shown("ImgCFile"), placed(tall, QPoint(0, 0))));
        // Mode C also makes the tall picture the desktop's source, which mode A then draws.
        QVERIFY(samePixels(s.sourceOf(Desktop), tall));
        QCOMPARE(s.nudgeState(Desktop), all(false));
        QVERIFY(
            !s.main().control<QPushButton>(QStringLiteral("CmdImportImageDesktop"))->isEnabled());

        // Mode A draws the desktop's source, now the tall picture, at the desktop's offset over
        // what it shows; its arrows, slider and import come back.
        s.click("OptDualOff");
        // Drawn over the mode C screen, not over black: with the source at x 5, columns 0 to 4
        // keep what mode C showed.
        QVERIFY(samePixels(s.shown("ImgDesktop"), drawnOver(modeC, tall, QPoint(5, 0))));
        QCOMPARE(s.nudgeState(Desktop), all(true));
        QVERIFY(
            s.main().control<QPushButton>(QStringLiteral("CmdImportImageDesktop"))->isEnabled());
    }

    // A click on the mode already chosen runs its steps again: Mode A draws the desktop's
    // source over the collection picture chosen meanwhile.
    void aClickOnTheChosenModeRunsItAgain() {
        Started s(
            [](EditorFixture& f) { f.makeFolder(f.data(QStringLiteral("Collection/Bare"))); });
        // A green import, then a choice of "Bare", which has no desktop picture, so the screen
        // shows something else and the arrows lock.
        s.import(Desktop, filled(QSize(256, 192), Qt::green));
        s.choose(Desktop, QStringLiteral("Bare"));
        QVERIFY(s.shown("ImgDesktop").pixelColor(10, 10) != QColor(Qt::green));
        QCOMPARE(s.nudgeState(Desktop), all(false));
        QVERIFY(s.main().control<QRadioButton>(QStringLiteral("OptDualOff"))->isChecked());
        // OptDualOff is already checked, yet the click draws the green source again and unlocks
        // the arrows.
        s.click("OptDualOff");
        QCOMPARE(s.shown("ImgDesktop").pixelColor(10, 10), QColor(Qt::green));
        QCOMPARE(s.nudgeState(Desktop), all(true));
    }

    void navigationArrowsRedrawTheDesktopOnlyInTheDualModes() {
        Started s;
        const QImage tall = pattern(QSize(256, 447));
        s.import(Files, tall);
        const QImage desktop = s.shown("ImgDesktop");
        s.click("CmdHautFile");  // Mode A: the desktop stays as it is
        QCOMPARE(s.shown("ImgDesktop"), desktop);
        // Bas undoes the Haut above, so the navigation offset is back at 0,0 before the mode
        // changes.
        s.click("CmdBasFile");

        s.click("OptDual02");
        // In this mode the desktop shows the tall picture from row 170, rows 170 to 361.
        QVERIFY(samePixels(s.shown("ImgDesktop"), placed(tall, QPoint(0, -170))));
        s.click("CmdHautFile");
        QCOMPARE(s.offset(Files), QPoint(0, 50));
        QVERIFY(samePixels(s.shown("ImgCFile"), placed(tall, QPoint(0, 50))));
        // The desktop follows the navigation screen: Haut moves both 50 rows, the navigation
        // offset to 0,50 and the desktop's from -170 to -120.
        QVERIFY(samePixels(s.shown("ImgDesktop"), placed(tall, QPoint(0, -120))));
        s.click("CmdBasFile");  // back at 0,0: rows 170 to 361
        QVERIFY(samePixels(s.shown("ImgDesktop"), placed(tall, QPoint(0, -170))));
        // The mode makes the tall picture the desktop's source too.
        QVERIFY(samePixels(s.sourceOf(Desktop), tall));
    }

    void markersShowWithTheirBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("shownWhenChecked");
        // Only this marker is shown while its box is unchecked; the three window markers are shown
        // while their boxes are checked.
        QTest::newRow("hidden band of c_file") << "CheckCFile01"
                                               << "WindowSign"
                                               << "ImgCFile" << false;
        QTest::newRow("main information window") << "CheckInf01"
                                                 << "WindowP"
                                                 << "imgclient" << true;
        QTest::newRow("help window") << "CheckInf02"
                                     << "WindowHelp"
                                     << "imgclient" << true;
        QTest::newRow("media window") << "CheckInf03"
                                      << "WindowMedia"
                                      << "imgclient" << true;
    }
    void markersShowWithTheirBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, marker);
        QFETCH(QString, picture);
        QFETCH(bool, shownWhenChecked);
        Started s;
        auto* check = s.main().control<QCheckBox>(box);
        auto* shape = s.main().control<QWidget>(marker);
        auto* working = s.main().control<PictureBox>(picture);
        // Each marker is a child widget laid over its working picture, so it can show without
        // changing the picture.
        QCOMPARE(shape->parentWidget(), working);
        const QImage image = working->displayed();
        // Every marker starts hidden, whatever the state its box starts in.
        QVERIFY(shape->isHidden());
        // Two clicks, so the marker is checked against its box both ways, checked and unchecked.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(check, Qt::LeftButton);
            QCOMPARE(!shape->isHidden(), check->isChecked() == shownWhenChecked);
            QCOMPARE(working->displayed(), image);  // never part of the picture
        }
    }
};

// Creates the application and runs each private slot; a slot with a _data twin runs once for each
// of its rows.
QTEST_MAIN(ScreenPicturesTest)
#include "ScreenPicturesTest.moc"
