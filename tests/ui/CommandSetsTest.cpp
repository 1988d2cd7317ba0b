// The chooser window's lists: a whole command set from one collection skin, one icon at a time,
// GIF companions for the previews, damaged files, and the size of the progress-bar boxes.
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QRadioButton>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "core/preview/PreviewElement.h"
#include "core/state/SkinLayout.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"

namespace {

// The colour a box shows wherever its bitmap does not reach, as inBox builds it.
const QColor green(0, 255, 0);
// Painted over every box and preview at start, so a picture left unreplaced still shows this
// colour at its top-left pixel.
const QColor marker(Qt::magenta);

// A picture whose top-left pixel is see-through, as a GIF companion has.
// `image` with its pure green pixels see-through, as the card's shell draws a bitmap.
QImage withSeeThroughGreen(const QImage& image) {
    // Converted to ARGB32 so that pixels can hold alpha; only opaque pure green matches qRgb(0,
    // 255, 0), and each match becomes fully transparent black.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.pixel(x, y) == qRgb(0, 255, 0)) out.setPixel(x, y, qRgba(0, 0, 0, 0));
    return out;
}

QImage seeThrough(QSize size, const QColor& colour) {
    // Only pixel (0, 0) is cleared, which is enough to tell a companion from its opaque bitmap in
    // a pixel comparison.
    QImage image = filled(size, colour).convertToFormat(QImage::Format_ARGB32);
    image.setPixelColor(0, 0, Qt::transparent);
    return image;
}

void save(const QString& path, const QImage& image) {
    // Missing folders are made first, since rows write into the new skin folder and its ico
    // subfolder.
    QDir().mkpath(QFileInfo(path).path());
    // The reader goes by content, so a PNG stands in for a GIF with transparency.
    const char* format = path.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) ? "PNG" : "BMP";
    // Every name not ending in ".gif", in any letter case, is written as BMP, so "ADD.bmp" and
    // "ICO/WAV.BMP" alike.
    QVERIFY(image.save(path, format));
}

// Text stored under a picture's name, so reading it as a picture fails; the damaged-file rows rely
// on this.
void saveJunk(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile junk(path);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
}

// Looks up a picture box of the chooser window by its name.
PictureBox* box(Editor& e, std::string_view name) {
    return e.commands().control<PictureBox>(qs(name));
}

// The chooser's box of a command bitmap: "img" and the file's base name.
PictureBox* commandBox(Editor& e, const skinlayout::CommandBitmap& command) {
    // Drops the extension from the name the bitmap is read under, so a read name "x.bmp" gives the
    // box "imgx"; a name without a dot is kept whole, because rfind then gives npos.
    return box(e, "img" + std::string(command.read.substr(0, command.read.rfind('.'))));
}

// What a green box of `size` shows with `file` as its picture.
QImage inBox(QSize size, const QImage& file) {
    // Builds the expectation through the same WorkingPicture the boxes use: a green box of the
    // given size with the file placed in it, so any cut or green border matches the real one.
    WorkingPicture picture(size, green);
    picture.setPicture(file);
    return picture.displayed();
}

QImage previewImage(EditorWindow& w, const QString& name) {
    // Preview elements are looked up first, then image elements; a name matching neither gives a
    // null image, which fails any pixel comparison.
    if (auto* element = w.findChild<PreviewElement*>(name)) return element->image();
    if (auto* picture = w.findChild<ImageElement*>(name)) return picture->image();
    return {};
}

// The three windows that hold the previews, always in the same order.
QList<EditorWindow*> previewWindows(Editor& e) { return {&e.lanceur(), &e.ini(), &e.photo()}; }

// The preview copies of a file-type icon.
QList<std::pair<EditorWindow*, QString>> iconCopies(Editor& e, const QString& base) {
    // The two folder icons stand in all three previews, the folder icon twice.
    QList<std::pair<EditorWindow*, QString>> copies;
    for (EditorWindow* w : previewWindows(e)) {
        // For "pth" each window holds two copies, six in all.
        if (base == u"pth") {
            copies.append({w, QStringLiteral("ImgpthA(0)")});
            copies.append({w, QStringLiteral("ImgpthA(1)")});
        } else if (base == u"rph") {
            copies.append({w, QStringLiteral("ImgrphA")});
        }
    }
    // Every other icon has one copy in the launcher window and one in the photo window, named
    // "img" and its base name.
    if (!copies.isEmpty()) return copies;
    return {{&e.lanceur(), QStringLiteral("img") + base},
            {&e.photo(), QStringLiteral("img") + base}};
}

void choose(QComboBox* list, const QString& name) {
    // Fails the test when the list lacks the name.
    const int i = list->findText(name);
    QVERIFY2(i >= 0, qPrintable(name));
    list->setCurrentIndex(i);
    // activated is emitted by hand because setCurrentIndex does not emit it, while a user's pick
    // would.
    emit list->activated(i);
}

// Records every change of a window's enabled state.
class EnabledLog : public QObject {
public:
    // The log is parented to the watched window and filters its events.
    explicit EnabledLog(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }
    QList<bool> states;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            states.append(static_cast<QWidget*>(watched)->isEnabled());
        // Returning false lets every event through to the window.
        return false;
    }
};

// An editor started on the shipped default skin with an empty collection skin "Test", every
// command bitmap, icon and their preview copies painted with a marker so that any change shows.
struct Chooser {
    EditorFixture f;
    // Set from the editor that the fixture starts; it stays valid only as long as f lives.
    Editor* e = nullptr;
    // The new collection skin's folder, ending in a slash so that file names can be appended
    // directly.
    QString skin;

    Chooser() {
        f.copyData(QStringLiteral("Defaut"));
        e = &f.start();
        skin = f.data(QStringLiteral("Collection/Test/"));
        QDir().mkpath(skin);
        // The collection is scanned after the folder exists, so "Test" appears in the chooser's
        // lists.
        e->CollectionScan();
        // Each command box gets a 300 by 30 marker picture, larger than any box, so the marker
        // fills it from its top-left pixel.
        for (const auto& command : skinlayout::commandBitmaps)
            commandBox(*e, command)->setPicture(filled(QSize(300, 30), marker));
        // Each icon box and all its preview copies are marked, so the icon tests can tell exactly
        // which copies a choice replaced.
        for (const auto& icon : skinlayout::icons) {
            box(*e, "img" + std::string(icon.base))->setPicture(filled(QSize(32, 32), marker));
            for (const auto& [w, name] : iconCopies(*e, qs(icon.base)))
                w->preview()->element(name)->setImage(filled(QSize(32, 32), marker));
        }
        // The check mark and close button previews are marked in all three windows, because the
        // command set replaces them as well.
        for (EditorWindow* w : previewWindows(*e)) {
            w->preview()
                ->element(QStringLiteral("imgcheckA"))
                ->setImage(filled(QSize(12, 12), marker));
            w->preview()
                ->element(QStringLiteral("ImgclosebtnA"))
                ->setImage(filled(QSize(14, 14), marker));
        }
    }

    QComboBox* list(const char* name) {
        return e->commands().control<QComboBox>(QString::fromLatin1(name));
    }
    // Choosing "Test" in the command-set list loads every command bitmap from that skin.
    void chooseCommandSet() { choose(list("CbCommandes"), QStringLiteral("Test")); }
    QImage defaultFile(const QString& relative) {
        // Reads a file of the copied default skin; a missing or unreadable file gives a null
        // image.
        return imagefile::read(f.data(QStringLiteral("Defaut/") + relative)).value_or(QImage());
    }
    bool isMarked(std::string_view working) {
        // Only the top-left pixel is checked, and every picture here sets it.
        return box(*e, working)->displayed().pixelColor(0, 0) == marker;
    }
};

}  // namespace

class CommandSetsTest : public QObject {
    Q_OBJECT

private slots:
    void aSkinWithOnlyTheCheckMarkTakesEverythingElseFromTheDefault() {
        Chooser c;
        // The skin holds only the check mark's bitmap and its companion GIF.
        save(c.skin + QStringLiteral("check.bmp"), filled(QSize(12, 12), Qt::red));
        save(c.skin + QStringLiteral("check.gif"), seeThrough(QSize(12, 12), Qt::blue));
        c.chooseCommandSet();
        Editor& e = *c.e;

        // The box shows the skin's bitmap, while the previews show its GIF.
        QCOMPARE(box(e, "imgcheck")->displayed(), filled(QSize(12, 12), Qt::red));
        for (EditorWindow* w : previewWindows(e))
            QVERIFY(samePixels(previewImage(*w, QStringLiteral("imgcheckA")),
                               seeThrough(QSize(12, 12), Qt::blue)));
        // Every other command bitmap must show the default skin's file as its box would place it;
        // the file is read under its written name, while the box is found from its read name.
        for (const auto& command : skinlayout::commandBitmaps) {
            if (command.read == "check.bmp") continue;
            const QImage file = c.defaultFile(qs(command.written));
            QVERIFY2(!file.isNull(), command.written.data());
            QVERIFY2(samePixels(commandBox(e, command)->displayed(),
                                inBox(QSize(command.width, command.height), file)),
                     command.read.data());
        }
        // The close button comes from the default skin, its previews from the default's GIF.
        for (EditorWindow* w : previewWindows(e))
            QVERIFY(samePixels(previewImage(*w, QStringLiteral("ImgclosebtnA")),
                               c.defaultFile(QStringLiteral("closebtn.gif"))));
        // Loading leaves the chooser enabled.
        QVERIFY(e.commands().isEnabled());
    }

    void theCloseButtonsCompanionComesOnlyFromTheFolderOfItsBitmap_data() {
        QTest::addColumn<QStringList>("skinFiles");
        QTest::addColumn<QString>("expectedPreview");  // "skin bmp", "skin gif", "default gif"

        // The default's GIF is never borrowed for a skin's own bitmap: without a companion beside
        // it, the preview shows that bitmap.
        QTest::newRow("bitmap without GIF while the default has one")
            << QStringList{"closebtn.bmp"} << "skin bmp";
        QTest::newRow("bitmap and GIF")
            << QStringList{"closebtn.bmp", "closebtn.gif"} << "skin gif";
        // Bitmap and companion are matched regardless of letter case.
        QTest::newRow("GIF under another letter case")
            << QStringList{"CloseBtn.BMP", "CLOSEBTN.GIF"} << "skin gif";
        // A GIF without its bitmap is ignored, so box and previews both come from the default.
        QTest::newRow("GIF without its bitmap") << QStringList{"closebtn.gif"} << "default gif";
    }
    void theCloseButtonsCompanionComesOnlyFromTheFolderOfItsBitmap() {
        QFETCH(QStringList, skinFiles);
        QFETCH(QString, expectedPreview);
        Chooser c;
        const QImage skinBitmap = filled(QSize(14, 14), Qt::red);
        const QImage skinGif = seeThrough(QSize(14, 14), Qt::blue);
        for (const QString& file : skinFiles)
            save(c.skin + file,
                 file.endsWith(QStringLiteral("GIF"), Qt::CaseInsensitive) ? skinGif : skinBitmap);
        c.chooseCommandSet();
        Editor& e = *c.e;

        // Both "skin" outcomes mean that the skin's own bitmap fills the box.
        const bool ownBitmap = expectedPreview.startsWith(QStringLiteral("skin"));
        QVERIFY(samePixels(
            box(e, "imgclosebtn")->displayed(),
            ownBitmap ? skinBitmap
                      : inBox(QSize(14, 14), c.defaultFile(QStringLiteral("closebtn.bmp")))));
        const QImage expected = expectedPreview == u"skin bmp" ? skinBitmap
                                : expectedPreview == u"skin gif"
                                    ? skinGif
                                    : c.defaultFile(QStringLiteral("closebtn.gif"));
        for (EditorWindow* w : previewWindows(e))
            QVERIFY2(samePixels(previewImage(*w, QStringLiteral("ImgclosebtnA")), expected),
                     qPrintable(w->objectName()));
    }

    void aBitmapIsCutOrBorderedByItsBox_data() {
        QTest::addColumn<QSize>("fileSize");
        QTest::newRow("20x20 into 24x15: cut below, green to the right") << QSize(20, 20);
        QTest::newRow("10x10 into 24x15: green to the right and below") << QSize(10, 10);
        QTest::newRow("30x30 into 24x15: cut on both sides") << QSize(30, 30);
    }
    void aBitmapIsCutOrBorderedByItsBox() {
        QFETCH(QSize, fileSize);
        Chooser c;
        // The bottom row is blue, so a cut below shows: a file taller than the box never shows
        // that row.
        QImage add = filled(fileSize, Qt::red);
        for (int x = 0; x < fileSize.width(); ++x)
            add.setPixelColor(x, fileSize.height() - 1, Qt::blue);
        save(c.skin + QStringLiteral("ADD.bmp"), add);
        c.chooseCommandSet();

        const QImage shown = box(*c.e, "imgadd")->displayed();
        QCOMPARE(shown.size(), QSize(24, 15));
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 24; ++x) {
                // Worked: a 20 by 20 file gives green at x 20 to 23 and red in every row down to
                // 14, since its blue row 19 is cut; a 10 by 10 file has blue at row 9 and green
                // wherever x or y is 10 or more.
                const QColor expected = x >= fileSize.width() || y >= fileSize.height() ? green
                                        : y == fileSize.height() - 1 ? QColor(Qt::blue)
                                                                     : QColor(Qt::red);
                QCOMPARE(shown.pixelColor(x, y), expected);
            }
    }

    void aDamagedFileEndsTheCommandSetThere_data() {
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<int>("lastReplaced");  // index of the last replaced bitmap
        QTest::addColumn<bool>("checkPreviewsReplaced");

        // Loading stops at the damaged file: the bitmaps before it are replaced, while it and all
        // after it keep the marker; -1 means none was replaced.
        QTest::newRow("bitmap in the middle") << "load.bmp" << 1 << false;
        QTest::newRow("first bitmap") << "ADD.bmp" << -1 << false;
        // The check mark's own bitmap is read before its companion fails; the previews show
        // what the skin now holds.
        QTest::newRow("companion of the check mark") << "check.gif" << 20 << true;
        // Indexes count in the order of commandBitmaps.
        QTest::newRow("last bitmap") << "sb_bg.bmp" << 22 << true;
    }
    void aDamagedFileEndsTheCommandSetThere() {
        QFETCH(QString, damaged);
        QFETCH(int, lastReplaced);
        QFETCH(bool, checkPreviewsReplaced);
        Chooser c;
        Editor& e = *c.e;
        // Every bitmap of the skin is there in red, so the first ones show where it came from.
        for (const auto& command : skinlayout::commandBitmaps)
            save(c.skin + qs(command.written),
                 filled(QSize(command.width, command.height), Qt::red));
        // Saved after the loop, so the damaged file written next can overwrite any of them, the
        // companion included.
        save(c.skin + QStringLiteral("check.gif"), seeThrough(QSize(12, 12), Qt::blue));
        // The junk file takes the place of the file named in the row.
        saveJunk(c.skin + damaged);
        // Logs the chooser's enabled changes during the load.
        EnabledLog log(&e.commands());
        c.chooseCommandSet();

        for (int i = 0; i < int(skinlayout::commandBitmaps.size()); ++i) {
            const auto& command = skinlayout::commandBitmaps[i];
            const QColor expected = i <= lastReplaced ? QColor(Qt::red) : marker;
            QCOMPARE(commandBox(e, command)->displayed().pixelColor(0, 0), expected);
        }
        for (EditorWindow* w : previewWindows(e))
            QCOMPARE(previewImage(*w, QStringLiteral("imgcheckA")).pixelColor(1, 1) == marker,
                     !checkPreviewsReplaced);
        // Exactly one disabling and one enabling, even when loading stops early.
        QCOMPARE(log.states, (QList<bool>{false, true}));
        QVERIFY(e.commands().isEnabled());
    }

    void aBitmapMissingFromBothSkinsKeepsItsPicture() {
        Chooser c;
        // With nothing in the Test skin and the default's wait.bmp removed, that box can take a
        // picture from neither skin.
        QVERIFY(QFile::remove(c.f.data(QStringLiteral("Defaut/wait.bmp"))));
        c.chooseCommandSet();
        QVERIFY(c.isMarked("imgwait"));
        QVERIFY(!c.isMarked("imgsdspeed"));  // the loop went on past it
    }

    void anIconComesFromTheSkinOrTheDefaultBitmap_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("skinFiles");  // "junk:" marks a damaged file
        QTest::addColumn<bool>("removeDefault");
        QTest::addColumn<QString>("expectedWorking");  // "skin bmp", "default bmp", "unchanged"
        QTest::addColumn<QString>("expectedPreview");  // also "skin gif"

        // The icon lists load from the skin's ico folder, a bitmap with an optional GIF companion
        // for the previews.
        QTest::newRow("bitmap and GIF")
            << "nds" << QStringList{"ico/nds.bmp", "ico/nds.gif"} << false << "skin bmp"
            << "skin gif";
        QTest::newRow("bitmap alone") << "nds" << QStringList{"ico/nds.bmp"} << false << "skin bmp"
                                      << "skin bmp";
        QTest::newRow("GIF without its bitmap")
            << "nds" << QStringList{"ico/nds.gif"} << false << "default bmp"
            << "default bmp";
        QTest::newRow("nothing in the skin") << "gba" << QStringList{} << false << "default bmp"
                                             << "default bmp";
        QTest::newRow("in neither skin") << "gba" << QStringList{} << true << "unchanged"
                                         << "unchanged";
        QTest::newRow("folder and file in capitals")
            << "wav" << QStringList{"ICO/WAV.BMP", "ICO/Wav.Gif"} << false << "skin bmp"
            << "skin gif";
        QTest::newRow("folder icon, six copies")
            << "pth" << QStringList{"ico/pth.bmp", "ico/pth.gif"} << false << "skin bmp"
            << "skin gif";
        // A damaged bitmap leaves the box and its previews untouched, and its companion is not
        // used alone.
        QTest::newRow("damaged bitmap")
            << "rph" << QStringList{"junk:ico/rph.bmp", "ico/rph.gif"} << false << "unchanged"
            << "unchanged";
        // A damaged companion falls back to the bitmap for the previews.
        QTest::newRow("damaged companion")
            << "rph" << QStringList{"ico/rph.bmp", "junk:ico/rph.gif"} << false << "skin bmp"
            << "skin bmp";
    }
    void anIconComesFromTheSkinOrTheDefaultBitmap() {
        QFETCH(QString, base);
        QFETCH(QStringList, skinFiles);
        QFETCH(bool, removeDefault);
        QFETCH(QString, expectedWorking);
        QFETCH(QString, expectedPreview);
        Chooser c;
        Editor& e = *c.e;
        const QImage skinBitmap = filled(QSize(32, 32), Qt::yellow);
        const QImage skinGif = seeThrough(QSize(32, 32), Qt::cyan);
        // The name is taken by value, so that "junk:" can be stripped from the copy.
        for (QString file : skinFiles) {
            const bool junk = file.startsWith(QStringLiteral("junk:"));
            file.remove(QStringLiteral("junk:"));
            const QString path = c.skin + file;
            if (junk)
                saveJunk(path);
            else
                save(path, file.endsWith(QStringLiteral("gif"), Qt::CaseInsensitive) ? skinGif
                                                                                     : skinBitmap);
        }
        // Read before a row removes it, so the "default bmp" outcome still has a picture to
        // compare.
        const QImage defaultBitmap =
            c.defaultFile(QStringLiteral("ico/") + base + QStringLiteral(".bmp"));
        if (removeDefault)
            QVERIFY(QFile::remove(
                c.f.data(QStringLiteral("Defaut/ico/") + base + QStringLiteral(".bmp"))));

        // One list per icon, each named "C" and the icon's base name, with its box named "img" and
        // the same base.
        const char* const lists[] = {"Cbmp", "Cdpg", "Cgba", "Cnds", "Cpth",
                                     "Crph", "Csav", "Ctxt", "Cunk", "Cwav"};
        const QString listName = QStringLiteral("C") + base;
        // Only this icon's list is chosen, unlike chooseCommandSet, which loads the command
        // bitmaps.
        choose(c.list(listName.toLatin1().constData()), QStringLiteral("Test"));

        // Maps an outcome word to its picture; "unchanged" means the marker painted at start.
        auto expected = [&](const QString& what) {
            return what == u"skin bmp"      ? skinBitmap
                   : what == u"skin gif"    ? skinGif
                   : what == u"default bmp" ? defaultBitmap
                                            : filled(QSize(32, 32), marker);
        };
        const std::string working = "img" + base.toStdString();
        QVERIFY(samePixels(box(e, working)->displayed(),
                           inBox(QSize(32, 32), expected(expectedWorking))));
        // Without a companion the preview draws the bitmap's pure green see-through.
        const QImage previewed = expectedPreview.endsWith(u"bmp")
                                     ? withSeeThroughGreen(expected(expectedPreview))
                                     : expected(expectedPreview);
        // Each copy the icon has in the preview windows must match.
        for (const auto& [w, name] : iconCopies(e, base))
            QVERIFY2(samePixels(previewImage(*w, name), previewed),
                     qPrintable(w->objectName() + u' ' + name));

        // The other icons are left alone.
        for (const char* other : lists) {
            if (listName == QLatin1String(other)) continue;
            // other + 1 skips the leading "C", so "Cbmp" gives the box "imgbmp".
            const std::string otherWorking = "img" + std::string(other + 1);
            QVERIFY2(c.isMarked(otherWorking), other);
        }
    }

    void theSmallProgressBarKeepsThePicture() {
        Chooser c;
        Editor& e = *c.e;
        // A bar whose every column differs, so any cut or shift shows.
        QImage bar(256, 16, QImage::Format_RGB32);
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 16; ++y) bar.setPixelColor(x, y, QColor(x, 255 - x, y * 8));
        save(c.skin + QStringLiteral("prgbara.bmp"), bar);
        c.chooseCommandSet();
        auto* small = e.commands().control<QRadioButton>(QStringLiteral("OptCmd01"));
        auto* large = e.commands().control<QRadioButton>(QStringLiteral("OptCmd02"));
        // The large size is the one selected at start.
        QVERIFY(large->isChecked());

        QTest::mouseClick(small, Qt::LeftButton, {}, QPoint(6, 11));  // on the round mark
        QVERIFY(small->isChecked());
        // The small size shows the bar's first 16 columns, cut from the left edge, in a 16 by 16
        // box.
        QCOMPARE(box(e, "imgprgbara")->displayed(), bar.copy(0, 0, 16, 16));
        // The second bar box shrinks with it.
        QCOMPARE(box(e, "imgprgbard")->displayed().size(), QSize(16, 16));
        QCOMPARE(box(e, "imgprgbara")->size(), QSize(16, 16));

        // A command set chosen meanwhile keeps the small size.
        c.chooseCommandSet();
        QCOMPARE(box(e, "imgprgbara")->displayed(), bar.copy(0, 0, 16, 16));

        QTest::mouseClick(large, Qt::LeftButton, {}, QPoint(6, 11));
        // Back at the large size, the whole bar shows uncut.
        QCOMPARE(box(e, "imgprgbara")->displayed(), bar);
        QCOMPARE(box(e, "imgprgbard")->displayed().size(), QSize(256, 16));
        // The second bar, which the Test skin lacks, shows the default's file at 256 by 16.
        QVERIFY(samePixels(box(e, "imgprgbard")->displayed(),
                           inBox(QSize(256, 16), c.defaultFile(QStringLiteral("prgbard.bmp")))));
    }
};

QTEST_MAIN(CommandSetsTest)
#include "CommandSetsTest.moc"
