// Placing a screen picture as desktop editors do: dragging it with the mouse inside the working
// picture, "Ajuster" and "Remplir" to scale a large photo to the screen, and an import dialog
// that lists every picture format Qt reads.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/TabControl.h"

namespace {

struct ScreenNames {
    const char* file;  // the key of the skin's picture
    const char* working;
    const char* source;
    const char* import;
    const char* suffix;  // of the arrows, fit and fill buttons: CmdBas<suffix>
    const char* slider;
    int tab;
};

const ScreenNames screens[] = {
    {"logo.bmp", "Imglogo", "ImglogoTemp", "cmdimportimage01", "Logo", "Slider1", 1},
    {"c_file.bmp", "ImgCFile", "ImgCFileTemp", "CmdImportImageFile", "File", "Slider2a", 2},
    {"desktop.bmp", "ImgDesktop", "ImgDesktopTemp", "CmdImportImageDesktop", "Desktop", "Slider2b",
     2},
    {"client.bmp", "imgclient", "ImgclientTemp", "CmdImportImageClient", "Client", "Slider3a", 3},
    {"c_text.bmp", "imgc_text", "Imgc_textTemp", "CmdImportImageText", "Text", "Slider3b", 3},
};
enum ScreenIndex { Logo, Files, Desktop, Client, Text };

QImage pattern(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x40 | ((y >> 8) << 2) | (x >> 8)));
    return image;
}

QImage placed(const QImage& source, QPoint at, QSize screen = QSize(256, 192)) {
    QImage out = filled(screen, Qt::black);
    QPainter p(&out);
    p.drawImage(at, source);
    return out;
}

// The camera's photo: 6000x4000, green, with a blue band over its left sixth, a yellow band
// over its right sixth and a red band over its top eighth.
QImage photo() {
    QImage image(6000, 4000, QImage::Format_RGB32);
    image.fill(QColor(0, 160, 0));
    QPainter p(&image);
    p.fillRect(0, 0, 1000, 4000, QColor(0, 0, 230));
    p.fillRect(5000, 0, 1000, 4000, QColor(230, 230, 0));
    p.fillRect(1000, 0, 4000, 500, QColor(230, 0, 0));
    return image;
}

enum class Tone { Black, Green, Blue, Yellow, Red, Other };

// The colour a pixel of the scaled photo shows, allowing for JPEG and for smooth scaling.
Tone toneAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    auto near = [](int v, int target) { return std::abs(v - target) < 40; };
    if (c.red() < 30 && c.green() < 30 && c.blue() < 30) return Tone::Black;
    if (near(c.red(), 0) && near(c.green(), 160) && near(c.blue(), 0)) return Tone::Green;
    if (near(c.red(), 0) && near(c.green(), 0) && near(c.blue(), 230)) return Tone::Blue;
    if (near(c.red(), 230) && near(c.green(), 230) && near(c.blue(), 0)) return Tone::Yellow;
    if (near(c.red(), 230) && near(c.green(), 0) && near(c.blue(), 0)) return Tone::Red;
    return Tone::Other;
}

// How many columns of row `y` from the left show `tone` without a break.
int runFromLeft(const QImage& image, int y, Tone tone) {
    int n = 0;
    while (n < image.width() && toneAt(image, n, y) == tone) ++n;
    return n;
}
int runFromRight(const QImage& image, int y, Tone tone) {
    int n = 0;
    while (n < image.width() && toneAt(image, image.width() - 1 - n, y) == tone) ++n;
    return n;
}
int runFromTop(const QImage& image, int x, Tone tone) {
    int n = 0;
    while (n < image.height() && toneAt(image, x, n) == tone) ++n;
    return n;
}
int runFromBottom(const QImage& image, int x, Tone tone) {
    int n = 0;
    while (n < image.height() && toneAt(image, x, image.height() - 1 - n) == tone) ++n;
    return n;
}

}  // namespace

class PlacingPicturesTest : public QObject {
    Q_OBJECT

    struct Started {
        EditorFixture f;
        Editor* e = nullptr;
        int imports = 0;
        Started() {
            f.copyData(QStringLiteral("Defaut"));
            e = &f.start();
            e->showMainWindow();
        }
        Lanceur& main() const { return e->lanceur(); }
        PictureBox* box(const char* name) const {
            return main().control<PictureBox>(QString::fromLatin1(name));
        }
        QImage shown(ScreenIndex s) const { return box(screens[s].working)->displayed(); }
        QImage source(ScreenIndex s) const { return box(screens[s].source)->picture().picture(); }
        QPoint offset(ScreenIndex s) const {
            return e->skin().offset(QString::fromLatin1(screens[s].file));
        }
        QPushButton* button(const char* prefix, ScreenIndex s) const {
            return main().control<QPushButton>(QString::fromLatin1(prefix) +
                                               QString::fromLatin1(screens[s].suffix));
        }
        // A click, and the event loop's turn before the user's next action.
        void click(QAbstractButton* button) const {
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        void click(const char* name) const {
            click(main().control<QAbstractButton>(QString::fromLatin1(name)));
        }
        // Imports the file `path` into `s` through its "Importer" dialog.
        void importFile(ScreenIndex s, const QString& path) const {
            main().wizard()->setCurrentIndex(screens[s].tab);
            answer::fileDialog(path);
            click(screens[s].import);
        }
        void import(ScreenIndex s, const QImage& picture) {
            const QString path = f.data(QStringLiteral("Pictures/import%1.png").arg(++imports));
            saveImage(path, picture, "PNG");
            importFile(s, path);
        }
        // Presses in the working picture at `from`, moves through `through` and lets go at the
        // last point, the event loop turning between the events as it does for a real mouse.
        void drag(QWidget* box, QPoint from, const QList<QPoint>& through) const {
            QTest::mousePress(box, Qt::LeftButton, {}, from);
            QCoreApplication::processEvents();
            for (const QPoint& at : through) {
                QTest::mouseMove(box, at);
                QCoreApplication::processEvents();
            }
            QTest::mouseRelease(box, Qt::LeftButton, {}, through.last());
            QCoreApplication::processEvents();
        }
        int steps() { return e->skin().history().count(); }
        void undo() const { QTest::keyClick(&main(), Qt::Key_Z, Qt::ControlModifier); }
        void redo() const {
            QTest::keyClick(&main(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
    };

private slots:
    // A drag moves the picture by the mouse's movement and is one step of the history.
    void dragMovesThePictureInOneStep_data() {
        QTest::addColumn<int>("screen");
        for (int s = Logo; s <= Text; ++s) QTest::newRow(screens[s].suffix) << s;
    }
    void dragMovesThePictureInOneStep() {
        QFETCH(int, screen);
        const auto sc = ScreenIndex(screen);
        Started s;
        const QImage picture = pattern(QSize(400, 300));
        s.import(sc, picture);
        QCOMPARE(s.offset(sc), QPoint(0, 0));
        QCoreApplication::processEvents();
        const QImage before = s.shown(sc);
        const int steps = s.steps();

        PictureBox* working = s.box(screens[sc].working);
        QCOMPARE(working->cursor().shape(), Qt::OpenHandCursor);
        // Up and to the left by 50 and 70, by way of a few places in between.
        s.drag(working, QPoint(100, 100), {QPoint(95, 90), QPoint(70, 60), QPoint(50, 30)});
        QCOMPARE(s.offset(sc), QPoint(-50, -70));
        QVERIFY(samePixels(s.shown(sc), placed(picture, QPoint(-50, -70))));
        QCOMPARE(s.steps(), steps + 1);

        // The arrows go on from where the mouse left it.
        s.main().control<QSlider>(QString::fromLatin1(screens[sc].slider))->setValue(10);
        s.click(s.button("CmdGauche", sc));
        QCOMPARE(s.offset(sc), QPoint(-40, -70));

        // One Ctrl+Z takes back the arrow, the next one the whole drag.
        s.undo();
        QCOMPARE(s.offset(sc), QPoint(-50, -70));
        s.undo();
        QCOMPARE(s.offset(sc), QPoint(0, 0));
        QVERIFY(samePixels(s.shown(sc), before));
        s.redo();
        QCOMPARE(s.offset(sc), QPoint(-50, -70));
        QVERIFY(samePixels(s.shown(sc), placed(picture, QPoint(-50, -70))));
    }

    // A drag that goes away and comes back to where it began leaves the picture where it
    // was, and changes nothing: no step, not even a part of the gesture.
    void aDragBackToItsStart() {
        Started s;
        const QImage picture = pattern(QSize(300, 300));
        s.import(Client, picture);
        const QImage before = s.shown(Client);
        const int steps = s.steps();
        s.drag(s.box("imgclient"), QPoint(50, 50), {QPoint(80, 90), QPoint(50, 50)});
        QCOMPARE(s.offset(Client), QPoint(0, 0));
        QVERIFY(samePixels(s.shown(Client), before));
        QCOMPARE(s.steps(), steps);
        QVERIFY(samePixels(s.source(Client), picture));
    }

    // Without an import in place the mouse moves nothing, as the arrows are locked.
    void noDragWhileTheArrowsAreLocked() {
        Started s;
        s.main().wizard()->setCurrentIndex(1);
        PictureBox* working = s.box("Imglogo");
        QVERIFY(!s.button("CmdBas", Logo)->isEnabled());
        QVERIFY(working->cursor().shape() != Qt::OpenHandCursor);
        const QImage before = s.shown(Logo);
        const int steps = s.steps();
        s.drag(working, QPoint(10, 10), {QPoint(60, 60)});
        QCOMPARE(s.shown(Logo), before);
        QCOMPARE(s.offset(Logo), QPoint(0, 0));
        QCOMPARE(s.steps(), steps);
    }

    // The navigation screen dragged in "Mode B" runs on into the desktop, whose own picture
    // cannot be dragged meanwhile.
    void dragInDualMode() {
        Started s;
        const QImage tall = pattern(QSize(256, 400));
        s.import(Files, tall);
        s.click("OptDual02");
        s.drag(s.box("ImgCFile"), QPoint(100, 100), {QPoint(100, 80), QPoint(100, 70)});
        QCOMPARE(s.offset(Files), QPoint(0, -30));
        QVERIFY(samePixels(s.shown(Files), placed(tall, QPoint(0, -30))));
        // Mode B: the desktop starts 170 rows below the navigation screen's top row.
        QVERIFY(samePixels(s.shown(Desktop), placed(tall, QPoint(0, -200))));

        const QImage runOn = s.shown(Desktop);
        s.drag(s.box("ImgDesktop"), QPoint(100, 100), {QPoint(10, 10)});
        QVERIFY(samePixels(s.shown(Desktop), runOn));
        QVERIFY(!s.button("CmdAjuster", Desktop)->isEnabled());
        QVERIFY(!s.button("CmdRemplir", Desktop)->isEnabled());
    }

    // The drop-down menu background moves with the mouse too, one step per drag.
    void dragTheMenuBackground() {
        Started s;
        LanceurINI& ini = s.e->ini();
        ini.show();
        auto* option = ini.control<QRadioButton>(QStringLiteral("Option2"));
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        const QImage picture = pattern(QSize(300, 300));
        const QString path = s.f.data(QStringLiteral("Pictures/menu.png"));
        saveImage(path, picture, "PNG");
        answer::fileDialog(path);
        QTest::mouseClick(ini.control<QPushButton>(QStringLiteral("CmdImportImagesubmenu")),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* working = ini.control<PictureBox>(QStringLiteral("Imgsubmenu"));
        const QImage before = working->displayed();
        const int steps = s.steps();
        s.drag(working, QPoint(100, 100), {QPoint(90, 90), QPoint(80, 75)});
        QCOMPARE(s.e->skin().offset(QStringLiteral("submenu.bmp")), QPoint(-20, -25));
        QVERIFY(
            samePixels(working->displayed(), placed(picture, QPoint(-20, -25), QSize(170, 170))));
        QCOMPARE(s.steps(), steps + 1);
        QTest::keyClick(&ini, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(samePixels(working->displayed(), before));
    }

    // "Ajuster" and "Remplir" are there beside the arrows and work when they do.
    void fitAndFillFollowTheArrows() {
        Started s;
        // At start only the two information screens have their arrows.
        for (int sc = Logo; sc <= Text; ++sc) {
            const bool atStart = sc == Client || sc == Text;
            QCOMPARE(s.button("CmdAjuster", ScreenIndex(sc))->isEnabled(), atStart);
            QCOMPARE(s.button("CmdRemplir", ScreenIndex(sc))->isEnabled(), atStart);
            QCOMPARE(s.button("CmdAjuster", ScreenIndex(sc))->text(), QStringLiteral("Ajuster"));
            QCOMPARE(s.button("CmdRemplir", ScreenIndex(sc))->text(), QStringLiteral("Remplir"));
        }
        s.import(Logo, pattern(QSize(50, 50)));
        QVERIFY(s.button("CmdAjuster", Logo)->isEnabled());
        QVERIFY(s.button("CmdRemplir", Logo)->isEnabled());
    }

    // A camera's 6000x4000 JPEG made to fit the launch screen in two clicks and saved.
    void fitALargePhoto() {
        Started s;
        const QString path = s.f.data(QStringLiteral("Pictures/DSC01234.JPG"));
        saveImage(path, photo(), "JPEG");
        s.importFile(Logo, path);
        QCOMPARE(s.source(Logo).size(), QSize(6000, 4000));
        s.e->skin().setOffset(QStringLiteral("logo.bmp"), QPoint(-300, -200));
        const int steps = s.steps();
        s.click(s.button("CmdAjuster", Logo));
        QCoreApplication::processEvents();
        QCOMPARE(s.steps(), steps + 1);

        // The whole photo, 256x170, on black bars of 11 rows above and below.
        const QImage fitted = s.shown(Logo);
        QCOMPARE(s.offset(Logo), QPoint(0, 0));
        QCOMPARE(s.source(Logo).size(), QSize(6000, 4000));  // the photo stays as imported
        QCOMPARE(runFromTop(fitted, 128, Tone::Black), 11);
        QCOMPARE(runFromBottom(fitted, 128, Tone::Black), 11);
        for (int y : {12, 96, 179}) {
            QCOMPARE(toneAt(fitted, 0, y), Tone::Blue);
            QCOMPARE(toneAt(fitted, 255, y), Tone::Yellow);
        }
        // The bands keep their sixth of the width: about 43 columns each.
        QVERIFY(qAbs(runFromLeft(fitted, 96, Tone::Blue) - 43) <= 2);
        QVERIFY(qAbs(runFromRight(fitted, 96, Tone::Yellow) - 43) <= 2);
        // The red band keeps its eighth of the height: about 21 rows under the black bar.
        QCOMPARE(toneAt(fitted, 128, 13), Tone::Red);
        QCOMPARE(toneAt(fitted, 128, 40), Tone::Green);

        // The arrows move the scaled picture.
        s.main().control<QSlider>(QStringLiteral("Slider1"))->setValue(11);
        s.click(s.button("CmdBas", Logo));
        QCOMPARE(s.offset(Logo), QPoint(0, -11));
        QVERIFY(samePixels(s.shown(Logo), placed(fitted, QPoint(0, -11))));
        QCOMPARE(toneAt(s.shown(Logo), 128, 0), Tone::Red);

        // Saved: the launch screen's file holds what the screen shows.
        const QString target = s.f.data(QStringLiteral("Elsewhere/Photo"));
        QDir().mkpath(s.f.data(QStringLiteral("Elsewhere")));
        answer::fileDialog(target);
        answer::messageBox(QMessageBox::Ok);
        s.main().wizard()->setCurrentIndex(5);
        s.click("CmdSaveSkinAs");
        const std::optional<QImage> saved = imagefile::read(target + QStringLiteral("/logo.bmp"));
        QVERIFY(saved);
        QCOMPARE(saved->size(), QSize(256, 192));
        QVERIFY(samePixels(*saved, s.shown(Logo)));
        QCOMPARE(runFromBottom(*saved, 128, Tone::Black), 22);
    }

    // The same photo made to cover the navigation screen: cut at the left and right, centred.
    void fillALargePhoto() {
        Started s;
        const QString path = s.f.data(QStringLiteral("Pictures/photo.jpeg"));
        saveImage(path, photo(), "JPEG");
        s.importFile(Files, path);
        s.click(s.button("CmdRemplir", Files));

        const QImage covered = s.shown(Files);
        QCOMPARE(s.offset(Files), QPoint(0, 0));
        QCOMPARE(s.source(Files).size(), QSize(6000, 4000));
        // No black anywhere: the corners show the photo.
        QCOMPARE(toneAt(covered, 0, 191), Tone::Blue);
        QCOMPARE(toneAt(covered, 255, 191), Tone::Yellow);
        QCOMPARE(toneAt(covered, 0, 0), Tone::Blue);
        // 4000 rows are kept whole; of the 6000 columns the middle 5333: the bands lose 333
        // columns each, about 32 columns left of each, and the same on both sides.
        const int blue = runFromLeft(covered, 96, Tone::Blue);
        const int yellow = runFromRight(covered, 96, Tone::Yellow);
        QVERIFY2(qAbs(blue - 32) <= 2, qPrintable(QString::number(blue)));
        QVERIFY(qAbs(yellow - blue) <= 1);
        QVERIFY(qAbs(runFromTop(covered, 128, Tone::Red) - 24) <= 2);
        QCOMPARE(toneAt(covered, 128, 191), Tone::Green);

        // One Ctrl+Z brings the photo back whole, for "Ajuster" this time.
        s.undo();
        QCOMPARE(s.source(Files).size(), QSize(6000, 4000));
        s.click(s.button("CmdAjuster", Files));
        QCOMPARE(toneAt(s.shown(Files), 128, 0), Tone::Black);

        // The saved navigation screen is the fitted one.
        answer::fileDialog(s.f.data(QStringLiteral("Saved")));
        answer::messageBox(QMessageBox::Ok);
        s.click("CmdSaveSkinAs");
        const std::optional<QImage> saved =
            imagefile::read(s.f.data(QStringLiteral("Saved/c_file.bmp")));
        QVERIFY(saved);
        QVERIFY(samePixels(*saved, s.shown(Files)));
    }

    // In "Mode B" the navigation picture is scaled to the two screens it runs over.
    void fitTheNavigationScreenInDualMode() {
        Started s;
        s.import(Files, filled(QSize(600, 400), QColor(0, 160, 0)));
        s.click("OptDual02");
        s.click(s.button("CmdAjuster", Files));
        // 170 rows of the navigation screen and the desktop's 192: 256x362, the 600x400
        // picture fitted to 256x170 in its middle.
        QCOMPARE(s.source(Files).size(), QSize(600, 400));
        QCOMPARE(s.source(Desktop).size(), QSize(256, 362));
        const QImage top = s.shown(Files);
        const QImage desktop = s.shown(Desktop);
        QCOMPARE(runFromTop(top, 128, Tone::Black), 96);
        QCOMPARE(toneAt(top, 128, 100), Tone::Green);
        QCOMPARE(toneAt(desktop, 128, 0), Tone::Green);
        QCOMPARE(runFromBottom(desktop, 128, Tone::Black), 96);
    }

    // A picture as wide as a banner or as tall as a tower is scaled without anything breaking.
    void extremeProportions_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1x1") << QSize(1, 1);
        QTest::newRow("3000x1") << QSize(3000, 1);
        QTest::newRow("1x3000") << QSize(1, 3000);
    }
    void extremeProportions() {
        QFETCH(QSize, size);
        Started s;
        s.import(Text, filled(size, QColor(0, 160, 0)));
        s.click(s.button("CmdAjuster", Text));
        QCOMPARE(s.source(Text).size(), size);
        // However thin, the picture stays, across the middle of the screen.
        QCOMPARE(toneAt(s.shown(Text), 127, 95), Tone::Green);
        s.undo();
        s.click(s.button("CmdRemplir", Text));
        QCOMPARE(s.source(Text).size(), size);
        const QImage covered = s.shown(Text);
        for (QPoint p : {QPoint(0, 0), QPoint(255, 191), QPoint(128, 96)})
            QCOMPARE(toneAt(covered, p.x(), p.y()), Tone::Green);
    }

    // The import dialogs offer the window's filter and then every picture Qt reads here.
    void importDialogListsEveryPicture() {
        Started s;
        const QString all = prompts::allPicturesFilter();
        QVERIFY(all.startsWith(QStringLiteral("Toutes les images (")));
        for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp"})
            QVERIFY2(all.contains(QString::fromLatin1(pattern)), pattern);
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            QVERIFY2(all.contains(QStringLiteral("*.") + QString::fromLatin1(format)),
                     format.constData());

        // The dialog opens on every picture and lists the files of the chosen filter; the
        // window's own lists only .jpg and .bmp.
        QStringList offered, listedFirst, listedOwn, listedBack;
        answer::modal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            offered = dialog->nameFilters();
            auto* model = dialog->findChild<QFileSystemModel*>();
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(model && types);
            listedFirst = model->nameFilters();
            // The user picks the first filter, then every picture again, with the arrow keys.
            QTest::keyClick(types, Qt::Key_Up);
            listedOwn = model->nameFilters();
            QTest::keyClick(types, Qt::Key_Down);
            listedBack = model->nameFilters();
            dialog->reject();
        });
        s.click("cmdimportimage01");
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.first(), QStringLiteral("Importation d'image (*.jpg;*.bmp)"));
        QCOMPARE(offered.last(), all);
        const QStringList jpgAndBmp{QStringLiteral("*.jpg"), QStringLiteral("*.bmp")};
        QVERIFY(listedFirst.contains(QStringLiteral("*.jpeg")));
        QVERIFY(listedFirst.contains(QStringLiteral("*.png")));
        QCOMPARE(listedOwn, jpgAndBmp);
        QCOMPARE(listedBack, listedFirst);

        // A PNG chosen under it imports.
        const QImage picture = pattern(QSize(40, 30));
        s.import(Logo, picture);
        QVERIFY(samePixels(s.source(Logo), picture));
    }
};

QTEST_MAIN(PlacingPicturesTest)
#include "PlacingPicturesTest.moc"
