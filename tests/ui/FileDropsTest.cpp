// Files dropped from the file manager: a picture on a screen's working picture, on the
// drop-down menu background or on the same screen in the main window's preview is imported as
// "Importer" imports it; a skin folder or its skin.ini dropped on the main window opens that
// skin; anything else is refused.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "core/preview/PreviewElement.h"
#include "support/Drops.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

struct ScreenNames {
    const char* file;  // the key of the skin's picture
    const char* working;
    const char* source;
    const char* import;
    bool movable;
};

const ScreenNames screens[] = {
    {"logo.bmp", "Imglogo", "ImglogoTemp", "cmdimportimage01", true},
    {"scmenu.bmp", "imgSCMenu", "ImgSCMenuTemp", "CmdImportImageMenu", false},
    {"c_file.bmp", "ImgCFile", "ImgCFileTemp", "CmdImportImageFile", true},
    {"desktop.bmp", "ImgDesktop", "ImgDesktopTemp", "CmdImportImageDesktop", true},
    {"client.bmp", "imgclient", "ImgclientTemp", "CmdImportImageClient", true},
    {"c_text.bmp", "imgc_text", "Imgc_textTemp", "CmdImportImageText", true},
};
enum ScreenIndex { Logo, Menu, Files, Desktop, Client, Text };

// A picture whose pixels tell their position; no pixel is black.
QImage pattern(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, 0x80 | ((x ^ y) & 0x7F)));
    return image;
}

// `source` drawn at the top-left corner of a black screen of `size`.
QImage atCorner(const QImage& source, QSize size) {
    QImage out = filled(size, Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, source);
    return out;
}

// Places in the main window's preview (widget coordinates; the upper screen's corner stands at
// 8,8 and the lower one's at 8,200): one over each picture that takes a drop, one beside both
// screens.
const QPoint overMenuBar(8 + 200, 8 + 10);
const QPoint overNavigation(8 + 150, 8 + 120);
const QPoint overDropDown(8 + 60, 8 + 50);
const QPoint overDesktop(8 + 10, 200 + 10);
const QPoint overInformation(8 + 100, 200 + 100);
const QPoint besideScreens(3, 3);

}  // namespace

class FileDropsTest : public QObject {
    Q_OBJECT

    struct Started {
        EditorFixture f;
        Editor* e = nullptr;
        Started() {
            f.copyData(QStringLiteral("Defaut"));
            f.copyData(QStringLiteral("Collection/Ambre"));
            e = &f.start();
            e->showMainWindow();
        }
        Lanceur& main() const { return e->lanceur(); }
        PictureBox* box(const char* name) const {
            return main().control<PictureBox>(QString::fromLatin1(name));
        }
        QImage shown(const char* name) const { return box(name)->displayed(); }
        QPoint offset(const char* file) const {
            return e->skin().offset(QString::fromLatin1(file));
        }
        int steps() { return e->skin().history().count(); }
        // Writes a picture file under DATA/Pictures and gives its path.
        QString picture(const QString& name, const QImage& image, const char* format) const {
            const QString path = f.data(QStringLiteral("Pictures/") + name);
            saveImage(path, image, format);
            return path;
        }
        void click(QWidget* w, const char* name) const {
            auto* button = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
            QVERIFY2(button, name);
            const bool option = qobject_cast<QRadioButton*>(button);
            QTest::mouseClick(button, Qt::LeftButton, {},
                              option ? QPoint(6, button->height() / 2) : button->rect().center());
        }
        void undo() const { QTest::keyClick(&main(), Qt::Key_Z, Qt::ControlModifier); }
        // Everything the skin holds that a drop could change.
        QList<QImage> pictures() const {
            QList<QImage> all;
            for (const ScreenNames& s : screens) {
                all.append(shown(s.working));
                all.append(box(s.source)->picture().picture());
            }
            all.append(e->ini().control<PictureBox>(QStringLiteral("Imgsubmenu"))->displayed());
            return all;
        }
    };

private slots:
    // The file dropped on a screen's working picture is what the screen then holds, at the
    // corner with its offset reset, and Ctrl+Z takes the whole import back in one step.
    void pictureOnWorkingPicture_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("launch screen, PNG")
            << int(Logo) << "logo.png" << QByteArray("PNG") << QSize(300, 250);
        QTest::newRow("menu bar, JPEG named .jpeg")
            << int(Menu) << "bar.jpeg" << QByteArray("JPEG") << QSize(256, 24);
        QTest::newRow("navigation screen, BMP")
            << int(Files) << "nav.bmp" << QByteArray("BMP") << QSize(200, 150);
        QTest::newRow("desktop, PNG under a misleading name")
            << int(Desktop) << "desk.txt" << QByteArray("PNG") << QSize(400, 300);
        QTest::newRow("information windows, JPEG")
            << int(Client) << "client.jpg" << QByteArray("JPEG") << QSize(256, 192);
        QTest::newRow("text reader, PNG")
            << int(Text) << "text.PNG" << QByteArray("PNG") << QSize(100, 50);
    }
    void pictureOnWorkingPicture() {
        QFETCH(int, screen);
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        const ScreenNames& sc = screens[screen];
        Started s;
        s.main().wizard()->setCurrentIndex(screen == Logo ? 1 : screen <= Desktop ? 2 : 3);
        if (sc.movable) s.e->skin().setOffset(QString::fromLatin1(sc.file), QPoint(9, 9));
        QCoreApplication::processEvents();
        const QImage before = s.shown(sc.working);
        const int steps = s.steps();

        const QString path = s.picture(file, pattern(size), format.constData());
        const std::optional<QImage> expected = imagefile::read(path);
        QVERIFY(expected);
        const Drag drag = dragAndDrop(s.box(sc.working), path, QPoint(20, 10));
        QVERIFY(drag.entered && drag.moved && drag.dropped);
        // The file manager is told to leave its file where it is.
        QCOMPARE(drag.action, Qt::CopyAction);

        QVERIFY(samePixels(s.box(sc.source)->picture().picture(), *expected));
        const QSize screenSize = s.box(sc.working)->size();
        QVERIFY(samePixels(s.shown(sc.working), atCorner(*expected, screenSize)));
        if (sc.movable) QCOMPARE(s.offset(sc.file), QPoint(0, 0));
        QCOMPARE(s.steps(), steps + 1);
        s.undo();
        QVERIFY(samePixels(s.shown(sc.working), before));
        if (sc.movable) QCOMPARE(s.offset(sc.file), QPoint(9, 9));
    }

    // After a drop the arrows, the step slider and the fit and fill buttons work, as after an
    // import through the dialog.
    void dropEnablesTheArrowsAsImportDoes() {
        Started s;
        s.main().wizard()->setCurrentIndex(1);
        auto* arrow = s.main().control<QPushButton>(QStringLiteral("CmdBasLogo"));
        auto* fit = s.main().control<QPushButton>(QStringLiteral("CmdAjusterLogo"));
        QVERIFY(!arrow->isEnabled() && !fit->isEnabled());
        const QString path = s.picture(QStringLiteral("a.png"), pattern(QSize(300, 300)), "PNG");
        QVERIFY(dragAndDrop(s.box("Imglogo"), path, QPoint(5, 5)).dropped);
        QVERIFY(arrow->isEnabled() && fit->isEnabled());
        s.main().control<QSlider>(QStringLiteral("Slider1"))->setValue(10);
        s.click(&s.main(), "CmdBasLogo");
        QCOMPARE(s.offset("logo.bmp"), QPoint(0, -10));
    }

    // A picture dropped on a screen of the main window's preview goes into that screen, and
    // the preview shows it at once.
    void pictureOnPreview_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("element");
        QTest::newRow("menu bar") << overMenuBar << int(Menu) << "imgSCMenuA";
        QTest::newRow("navigation screen") << overNavigation << int(Files) << "imgC_FileA";
        QTest::newRow("desktop") << overDesktop << int(Desktop) << "imgDesktopA";
        QTest::newRow("information window") << overInformation << int(Client) << "imgInfosA";
    }
    void pictureOnPreview() {
        QFETCH(QPoint, at);
        QFETCH(int, screen);
        QFETCH(QString, element);
        Started s;
        s.main().wizard()->setCurrentIndex(4);
        const QList<QImage> before = s.pictures();
        const int steps = s.steps();
        const QImage picture = pattern(QSize(256, 192));
        const QString path = s.picture(QStringLiteral("drop.png"), picture, "PNG");
        const Drag drag = dragAndDrop(s.main().preview(), path, at);
        QVERIFY(drag.entered && drag.moved && drag.dropped);

        const QList<QImage> after = s.pictures();
        for (int i = 0; i < before.size(); ++i) {
            const bool ofThisScreen = i / 2 == screen && i < 12;
            QCOMPARE(!samePixels(before[i], after[i]), ofThisScreen);
        }
        QVERIFY(samePixels(s.box(screens[screen].source)->picture().picture(), picture));
        QCOMPARE(s.steps(), steps + 1);
        // The preview shows the dropped picture where it was dropped.
        const QImage shown = s.main().preview()->element(element)->image();
        const QImage expected = screen == Client ? picture.copy(0, 0, 200, 90)
                                : screen == Menu ? picture.copy(0, 0, 256, 24)
                                                 : picture;
        QVERIFY(samePixels(shown, expected));
    }

    // The drop-down menu background takes a dropped picture on its working picture and on the
    // main window's preview, but only while the picture option is chosen.
    void pictureOnMenuBackground() {
        Started s;
        LanceurINI& ini = s.e->ini();
        auto* working = ini.control<PictureBox>(QStringLiteral("Imgsubmenu"));
        const QImage picture = pattern(QSize(170, 170));
        const QString path = s.picture(QStringLiteral("menu.png"), picture, "PNG");

        // The plain colour is chosen: no picture is taken, neither here nor on the preview.
        QVERIFY(!dragAndDrop(working, path, QPoint(50, 50)).entered);
        s.main().wizard()->setCurrentIndex(4);
        const Drag onPreview = dragAndDrop(s.main().preview(), path, overDropDown);
        QVERIFY(onPreview.entered);
        QVERIFY(!onPreview.moved);

        ini.show();
        s.click(&ini, "Option2");
        QVERIFY(ini.control<QRadioButton>(QStringLiteral("Option2"))->isChecked());
        s.e->skin().setOffset(QStringLiteral("submenu.bmp"), QPoint(4, 4));
        QCoreApplication::processEvents();
        const int steps = s.steps();
        QVERIFY(dragAndDrop(working, path, QPoint(50, 50)).dropped);
        QVERIFY(samePixels(working->displayed(), picture));
        QCOMPARE(s.e->skin().offset(QStringLiteral("submenu.bmp")), QPoint(0, 0));
        QCOMPARE(s.steps(), steps + 1);
        QVERIFY(ini.control<QPushButton>(QStringLiteral("CmdHautsubmenu"))->isEnabled());
        // The main window's drop-down shows it.
        QVERIFY(samePixels(s.main().preview()->element(QStringLiteral("ImgsubmenuA"))->image(),
                           picture));

        // On the preview now, another picture lands on the drop-down, not on the navigation
        // screen behind it.
        const QImage second = filled(QSize(170, 170), QColor(200, 30, 90));
        const QString secondPath = s.picture(QStringLiteral("menu2.png"), second, "PNG");
        const QImage navigation = s.shown("ImgCFile");
        QVERIFY(dragAndDrop(s.main().preview(), secondPath, overDropDown).dropped);
        QVERIFY(samePixels(working->displayed(), second));
        QVERIFY(samePixels(s.shown("ImgCFile"), navigation));
    }

    // Anything but one picture file is refused: no drop cursor, and the skin stays as it was.
    void refusedOnWorkingPicture_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("a text file") << "text";
        QTest::newRow("two pictures") << "two";
        QTest::newRow("a web address") << "web";
        QTest::newRow("a folder of pictures") << "folder";
        QTest::newRow("a file no longer there") << "missing";
        QTest::newRow("an empty file named .png") << "empty";
        QTest::newRow("a picture the file manager only offers to move") << "move";
    }
    void refusedOnWorkingPicture() {
        QFETCH(QString, what);
        Started s;
        s.main().wizard()->setCurrentIndex(1);
        const QString a = s.picture(QStringLiteral("a.png"), pattern(QSize(64, 64)), "PNG");
        const QString b = s.picture(QStringLiteral("b.png"), pattern(QSize(32, 32)), "PNG");
        s.f.writeData(QStringLiteral("Pictures/notes.txt"), "not a picture at all\n");
        s.f.writeData(QStringLiteral("Pictures/empty.png"), "");
        QList<QUrl> urls;
        Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        if (what == "text")
            urls = {QUrl::fromLocalFile(s.f.data(QStringLiteral("Pictures/notes.txt")))};
        if (what == "two") urls = {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)};
        if (what == "web") urls = {QUrl(QStringLiteral("https://example.org/picture.png"))};
        if (what == "folder") urls = {QUrl::fromLocalFile(s.f.data(QStringLiteral("Pictures")))};
        if (what == "missing")
            urls = {QUrl::fromLocalFile(s.f.data(QStringLiteral("Pictures/gone.png")))};
        if (what == "empty")
            urls = {QUrl::fromLocalFile(s.f.data(QStringLiteral("Pictures/empty.png")))};
        if (what == "move") {
            urls = {QUrl::fromLocalFile(a)};
            offered = Qt::MoveAction;
        }
        QCoreApplication::processEvents();
        const QList<QImage> before = s.pictures();
        const int steps = s.steps();
        const Drag drag = dragAndDrop(s.box("Imglogo"), urls, QPoint(10, 10), offered);
        QVERIFY(!drag.entered);
        QVERIFY(!drag.dropped);
        QCOMPARE(s.pictures(), before);
        QCOMPARE(s.steps(), steps);
        QVERIFY(!s.e->skin().isModified());
        QVERIFY(QFileInfo::exists(a));
    }

    // Where "Importer" cannot be used, a drop cannot either.
    void refusedWhereImportIsOff() {
        Started s;
        const QString path = s.picture(QStringLiteral("a.png"), pattern(QSize(256, 192)), "PNG");
        s.main().wizard()->setCurrentIndex(2);
        // In "Mode B" the desktop continues the navigation picture and takes none of its own.
        s.click(&s.main(), "OptDual02");
        QVERIFY(
            !s.main().control<QPushButton>(QStringLiteral("CmdImportImageDesktop"))->isEnabled());
        QCoreApplication::processEvents();
        const QList<QImage> before = s.pictures();
        QVERIFY(!dragAndDrop(s.box("ImgDesktop"), path, QPoint(10, 10)).entered);
        s.main().wizard()->setCurrentIndex(4);
        const Drag onPreview = dragAndDrop(s.main().preview(), path, overDesktop);
        QVERIFY(!onPreview.moved);
        // Beside the screens of the preview nothing takes a picture either.
        QVERIFY(!dragAndDrop(s.main().preview(), path, besideScreens).moved);
        QCOMPARE(s.pictures(), before);

        // Back in "Mode A" the desktop takes drops again.
        s.main().wizard()->setCurrentIndex(2);
        s.click(&s.main(), "OptDualOff");
        QVERIFY(dragAndDrop(s.box("ImgDesktop"), path, QPoint(10, 10)).dropped);
        QVERIFY(samePixels(s.shown("ImgDesktop"), pattern(QSize(256, 192))));
    }

    // A skin folder, or its skin.ini, dropped anywhere on the main window opens that skin as
    // "Ouvrir un skin éxistant" does: the skin's pictures, "Etape 01" shown.
    void skinDroppedOnMainWindow_data() {
        QTest::addColumn<QString>("dropped");  // under DATA
        QTest::addColumn<QString>("where");
        QTest::newRow("folder on the window") << "Collection/Ambre"
                                              << "window";
        QTest::newRow("folder on a working picture") << "Collection/Ambre"
                                                     << "picture";
        QTest::newRow("folder on the preview") << "Collection/Ambre"
                                               << "preview";
        QTest::newRow("skin.ini on the window") << "Collection/Ambre/skin.ini"
                                                << "window";
        QTest::newRow("folder ending with /") << "Collection/Ambre/"
                                              << "window";
        QTest::newRow("SKIN.INI in upper case") << "Elsewhere/Upper/SKIN.INI"
                                                << "window";
    }
    void skinDroppedOnMainWindow() {
        QFETCH(QString, dropped);
        QFETCH(QString, where);
        Started s;
        // A copy of Ambre whose skin.ini is spelt in capitals.
        QDir().mkpath(s.f.data(QStringLiteral("Elsewhere/Upper")));
        for (const QString& name :
             QDir(s.f.data(QStringLiteral("Collection/Ambre"))).entryList(QDir::Files))
            QFile::copy(s.f.data(QStringLiteral("Collection/Ambre/") + name),
                        s.f.data(QStringLiteral("Elsewhere/Upper/") +
                                 (name == "skin.ini" ? QStringLiteral("SKIN.INI") : name)));
        const QString folder =
            dropped.startsWith("Elsewhere") ? "Elsewhere/Upper/" : "Collection/Ambre/";
        const std::optional<QImage> logo = imagefile::read(s.f.data(folder + "logo.bmp"));
        QVERIFY(logo);
        QVERIFY(!samePixels(s.shown("Imglogo"), *logo));

        QWidget* target = &s.main();
        QPoint at(300, 300);
        if (where == "picture") {
            s.main().wizard()->setCurrentIndex(1);
            target = s.box("Imglogo");
            at = QPoint(10, 10);
        } else if (where == "preview") {
            s.main().wizard()->setCurrentIndex(4);
            target = s.main().preview();
            at = overNavigation;
        }
        const Drag drag = dragAndDrop(target, s.f.data(dropped), at);
        QVERIFY(drag.entered && drag.moved && drag.dropped);
        QCOMPARE(drag.action, Qt::CopyAction);
        QCOMPARE(QDir::cleanPath(s.e->state().SkinFolder), QDir::cleanPath(s.f.data(folder)));
        QVERIFY(samePixels(s.shown("Imglogo"), *logo));
        QCOMPARE(s.main().wizard()->currentIndex(), 1);
        QVERIFY(!s.e->skin().isModified());
        QVERIFY(s.main().isEnabled());
    }

    void notASkinIsRefusedByTheMainWindow_data() {
        QTest::addColumn<QString>("dropped");
        QTest::newRow("a folder without skin.ini") << "Elsewhere/Plain";
        QTest::newRow("another .ini file") << "Elsewhere/Plain/other.ini";
        QTest::newRow("the collection folder") << "Collection";
        QTest::newRow("a picture beside the pictures") << "Elsewhere/Plain/a.png";
    }
    void notASkinIsRefusedByTheMainWindow() {
        QFETCH(QString, dropped);
        Started s;
        s.f.writeData(QStringLiteral("Elsewhere/Plain/other.ini"), "[Skin]\r\nTitle=x\r\n");
        saveImage(s.f.data(QStringLiteral("Elsewhere/Plain/a.png")), pattern(QSize(20, 20)), "PNG");
        const QString folderBefore = s.e->state().SkinFolder;
        const QList<QImage> before = s.pictures();
        QVERIFY(!dragAndDrop(&s.main(), s.f.data(dropped), QPoint(300, 300)).entered);
        QCOMPARE(s.e->state().SkinFolder, folderBefore);
        QCOMPARE(s.pictures(), before);
        QCOMPARE(s.main().wizard()->currentIndex(), 0);
    }
};

QTEST_MAIN(FileDropsTest)
#include "FileDropsTest.moc"
