// Loading a whole skin: every element from the skin folder or else from the default skin, the
// failure boundaries of the groups, and the previews that follow.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "core/skin/SkinCheck.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

// Returns the picture that the named PictureBox in window w displays at this moment, so tests can
// compare it before and after a load or against a file.
QImage working(EditorWindow& w, const char* name) {
    return w.control<PictureBox>(QString::fromLatin1(name))->displayed();
}

// Looks up a PreviewElement child by object name and returns a null QImage when there is none, so
// a missing element makes the comparison fail instead of dereferencing null.
QImage element(EditorWindow& w, const QString& name) {
    auto* e = w.findChild<PreviewElement*>(name);
    return e ? e->image() : QImage();
}

// Reads a file from the fixture's copy of the default skin; an unreadable or absent file gives a
// null QImage through value_or, so a comparison against it fails.
QImage defaultFile(EditorFixture& f, const QString& relative) {
    return imagefile::read(f.data(QStringLiteral("Defaut/") + relative)).value_or(QImage());
}

}  // namespace

// Each test builds its own Started, so every case begins from a fresh copy of the default skin and
// an empty skin folder.
class SkinLoaderTest : public QObject {
    Q_OBJECT

    // An editor started on the shipped default skin, with a skin folder "Test" in its collection.
    struct Started {
        // Owns the test data and the running editor; it is declared before e, so e never outlives
        // it.
        EditorFixture f;
        Editor* e = nullptr;
        // Absolute path of the skin folder, ending in "/", so file names are appended directly.
        QString skin;
        // The default skin is copied before start() so that the editor starts on it; mkpath then
        // leaves the skin folder empty, and each test writes only the files whose effect it
        // checks.
        Started() {
            f.copyData(QStringLiteral("Defaut"));
            e = &f.start();
            skin = f.data(QStringLiteral("Collection/Test/"));
            QDir().mkpath(skin);
        }
        // Both the folder and its skin.ini path are set before SkinLoader runs, because the loader
        // reads them from the editor state rather than taking arguments.
        void load() {
            e->state().SkinFolder = skin;
            e->state().SkinIniPath = skin + QStringLiteral("skin.ini");
            e->SkinLoader();
        }
    };

private slots:
    // With nothing in the skin folder, every checked element of the launcher, the command icons,
    // the jingles and the previews must equal the default skin's file.
    void anEmptySkinFolderYieldsTheWholeDefaultSkin() {
        Started s;
        s.load();
        Editor& e = *s.e;
        QVERIFY(samePixels(working(e.lanceur(), "Imglogo"),
                           defaultFile(s.f, QStringLiteral("logo.bmp"))));
        QVERIFY(samePixels(working(e.lanceur(), "imgSCMenu"),
                           defaultFile(s.f, QStringLiteral("scmenu.bmp"))));
        QVERIFY(samePixels(working(e.commands(), "imgnds"),
                           defaultFile(s.f, QStringLiteral("ico/nds.bmp"))));
        QVERIFY(samePixels(working(e.commands(), "imgdefault"),
                           defaultFile(s.f, QStringLiteral("DEFAUlT.bmp"))));
        QVERIFY(samePixels(working(e.commands(), "imgsdspeed"),
                           defaultFile(s.f, QStringLiteral("sdspeed.bmp"))));
        // Jingles are resolved to file paths, not loaded, so the check compares paths inside the
        // copied default folder.
        QCOMPARE(e.skin().jingle(Skin::Jingle::Startup),
                 s.f.data(QStringLiteral("Defaut/startup.mp3")));
        QCOMPARE(e.skin().jingle(Skin::Jingle::Shutdown),
                 s.f.data(QStringLiteral("Defaut/shutdown.mp3")));
        // The preview copies the loader fills: the studio's check mark comes from the GIF.
        QVERIFY(samePixels(element(e.photo(), QStringLiteral("imgcheckA")),
                           defaultFile(s.f, QStringLiteral("check.gif"))));
        QVERIFY(samePixels(element(e.ini(), QStringLiteral("imgC_FileA")),
                           defaultFile(s.f, QStringLiteral("c_file.bmp"))));
    }

    // A 300x250 file must appear in a 256x192 working picture cut from its top-left corner, and a
    // smaller file must sit at its natural size on black.
    void screenPicturesAreDrawnAtNaturalSizeOnBlack() {
        Started s;
        QImage tall = filled(QSize(300, 250), Qt::blue);
        // The red marker sits at (299, 249), outside the 256x192 crop, so it must not appear
        // anywhere in the working picture.
        tall.setPixelColor(299, 249, Qt::red);
        saveImage(s.skin + QStringLiteral("c_file.bmp"), tall);
        saveImage(s.skin + QStringLiteral("DESKTOP.BMP"), filled(QSize(100, 50), Qt::green));
        // A non-zero offset is set before the load so the test can show that loading the skin's
        // own file returns it to (0, 0).
        s.e->skin().setOffset(QStringLiteral("c_file.bmp"), QPoint(30, 30));
        s.load();
        Editor& e = *s.e;
        const QImage files = working(e.lanceur(), "ImgCFile");
        // The working picture is 256x192 even though the file is larger; with offset (0, 0) its
        // corner (255, 191) maps to file pixel (255, 191), which is blue.
        QCOMPARE(files.size(), QSize(256, 192));
        QCOMPARE(files.pixelColor(0, 0),
                 QColor(Qt::blue));  // the skin's own file resets the offset
        QCOMPARE(files.pixelColor(255, 191), QColor(Qt::blue));
        // The temporary box keeps the whole file at 300x250, so the full picture remains available
        // for later offsets.
        QCOMPARE(e.lanceur()
                     .control<PictureBox>(QStringLiteral("ImgCFileTemp"))
                     ->picture()
                     .picture()
                     .size(),
                 QSize(300, 250));
        QCOMPARE(e.skin().offset(QStringLiteral("c_file.bmp")), QPoint(0, 0));
        const QImage desktop = working(e.lanceur(), "ImgDesktop");
        // The 100x50 desktop covers pixels 0..99 by 0..49; (100, 50) is the first pixel past it
        // and must be the black background.
        QCOMPARE(desktop.pixelColor(99, 49), QColor(Qt::green));
        QCOMPARE(desktop.pixelColor(100, 50), QColor(Qt::black));
        // The previews show the working picture, not the whole file.
        for (EditorWindow* w :
             {static_cast<EditorWindow*>(&e.lanceur()), static_cast<EditorWindow*>(&e.ini()),
              static_cast<EditorWindow*>(&e.photo())})
            QVERIFY(samePixels(element(*w, QStringLiteral("imgC_FileA")), files));
    }

    // A picture that cannot be read keeps what its element showed; every other element of its
    // group still comes from the skin, and the card notice counts the file.
    void aDamagedPictureAffectsOnlyItself() {
        // The skin holds a valid logo, a scmenu.bmp made of text, a zero-byte ico/gba.bmp, an
        // ok.bmp cut to the first 100 bytes of the default file, an upper-case ADD.bmp and an
        // empty startup.mp3.
        Started s;
        saveImage(s.skin + QStringLiteral("logo.bmp"), filled(QSize(256, 192), Qt::magenta));
        QFile junk(s.skin + QStringLiteral("scmenu.bmp"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture at all");
        junk.close();
        saveImage(s.skin + QStringLiteral("c_text.bmp"), filled(QSize(256, 192), Qt::cyan));
        QVERIFY(QDir().mkpath(s.skin + QStringLiteral("ico")));
        QFile empty(s.skin + QStringLiteral("ico/gba.bmp"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        saveImage(s.skin + QStringLiteral("ico/nds.bmp"), filled(QSize(32, 32), Qt::yellow));
        QFile cut(s.skin + QStringLiteral("ok.bmp"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        QFile whole(s.f.data(QStringLiteral("Defaut/ok.bmp")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // Only the first 100 bytes of the default ok.bmp are copied, so the file starts like a
        // bitmap but ends early.
        cut.write(whole.read(100));
        cut.close();
        saveImage(s.skin + QStringLiteral("ADD.bmp"), filled(QSize(24, 15), Qt::red));
        saveImage(s.skin + QStringLiteral("wait.bmp"), filled(QSize(25, 15), Qt::blue));
        QFile jingle(s.skin + QStringLiteral("startup.mp3"));
        QVERIFY(jingle.open(QIODevice::WriteOnly));
        jingle.close();
        // These pictures are captured before the load because unreadable files must leave exactly
        // these pictures in place, not the default skin's.
        const QImage menuBefore = working(s.e->lanceur(), "imgSCMenu");
        const QImage gbaBefore = working(s.e->commands(), "imggba");
        const QImage okBefore = working(s.e->commands(), "imgok");
        s.load();
        Editor& e = *s.e;
        QCOMPARE(working(e.lanceur(), "Imglogo").pixelColor(10, 10), QColor(Qt::magenta));
        QCOMPARE(working(e.lanceur(), "imgSCMenu"), menuBefore);  // unreadable: unchanged
        QCOMPARE(working(e.lanceur(), "imgc_text").pixelColor(10, 10), QColor(Qt::cyan));
        QCOMPARE(working(e.commands(), "imggba"), gbaBefore);
        QCOMPARE(working(e.commands(), "imgnds").pixelColor(5, 5), QColor(Qt::yellow));
        QCOMPARE(working(e.commands(), "imgok"), okBefore);
        // The element imgadd takes ADD.bmp, so the lookup does not depend on letter case.
        QCOMPARE(working(e.commands(), "imgadd").pixelColor(5, 5),
                 QColor(Qt::red));  // found as add.bmp
        QCOMPARE(working(e.commands(), "imgwait").pixelColor(5, 5), QColor(Qt::blue));
        // The empty startup.mp3 is still taken as the skin's jingle, because jingles are chosen by
        // path and are not decoded; shutdown, which the skin lacks, still comes from the default
        // skin.
        QCOMPARE(e.skin().jingle(Skin::Jingle::Startup), s.skin + QStringLiteral("startup.mp3"));
        QCOMPARE(e.skin().jingle(Skin::Jingle::Shutdown),
                 s.f.data(QStringLiteral("Defaut/shutdown.mp3")));
        // The unreadable files are among those the card notice counts.
        const QList<skincheck::Finding> findings = skincheck::check(s.skin);
        QStringList named;
        for (const skincheck::Finding& finding : findings) named << finding.file;
        for (const char* file : {"scmenu.bmp", "ico/gba.bmp", "ok.bmp"})
            QVERIFY2(named.contains(QString::fromLatin1(file)), file);
        // The notice label must show the text-table entry with the number of files counted in the
        // findings filled in.
        QCOMPARE(e.lanceur().control<QLabel>(QStringLiteral("LbSkinCarte"))->text(),
                 e.state().TextTable.text(u"Code01045").arg(skincheck::fileCount(findings)));
    }

    // A preview uses the GIF from the same folder that supplied the bitmap; a GIF in the skin
    // folder is ignored when its bitmap comes from the default skin.
    void gifCompanionsFeedThePreviewsFromTheFolderTheBitmapCameFrom() {
        Started s;
        // nds: a bitmap without a GIF; gba: a GIF without its bitmap.
        saveImage(s.skin + QStringLiteral("ico/nds.bmp"), filled(QSize(32, 32), Qt::yellow));
        // The companion GIFs are written as PNG data under a .gif name.
        saveImage(s.skin + QStringLiteral("ico/gba.gif"), filled(QSize(32, 32), Qt::red), "PNG");
        saveImage(s.skin + QStringLiteral("closebtn.bmp"), filled(QSize(14, 14), Qt::blue));
        // The companion differs from closebtn.bmp only by a transparent pixel at (0, 0), so alpha
        // 0 in the previews proves that they took the GIF.
        QImage gif = filled(QSize(14, 14), Qt::white).convertToFormat(QImage::Format_ARGB32);
        gif.setPixelColor(0, 0, Qt::transparent);
        saveImage(s.skin + QStringLiteral("closebtn.gif"), gif, "PNG");
        s.load();
        Editor& e = *s.e;
        // nds has a skin bitmap but no skin GIF, so its previews show the yellow bitmap instead of
        // the default skin's GIF.
        QCOMPARE(element(e.lanceur(), QStringLiteral("imgnds")).pixelColor(3, 3),
                 QColor(Qt::yellow));
        QCOMPARE(element(e.photo(), QStringLiteral("imgnds")).pixelColor(3, 3), QColor(Qt::yellow));
        // gba has only a skin GIF, so the bitmap and the preview both come from the default skin,
        // and the red skin GIF is not used.
        QVERIFY(samePixels(working(e.commands(), "imggba"),
                           defaultFile(s.f, QStringLiteral("ico/gba.bmp"))));
        QVERIFY(samePixels(element(e.lanceur(), QStringLiteral("imggba")),
                           defaultFile(s.f, QStringLiteral("ico/gba.gif"))));
        QCOMPARE(working(e.commands(), "imgclosebtn").pixelColor(0, 0), QColor(Qt::blue));
        for (EditorWindow* w :
             {static_cast<EditorWindow*>(&e.lanceur()), static_cast<EditorWindow*>(&e.ini()),
              static_cast<EditorWindow*>(&e.photo())})
            QCOMPARE(element(*w, QStringLiteral("ImgclosebtnA")).pixelColor(0, 0).alpha(), 0);
    }

    // Skins come from FAT cards and archives in any letter case, the default skin included.
    void everyPathIsMatchedWithoutRegardToLetterCase() {
        // Names in the default skin and in the skin folder are given mixed letter cases, and every
        // lookup must still find them.
        Started s;
        const QString defaut = s.f.data(QStringLiteral("Defaut/"));
        QVERIFY(QFile::rename(defaut + QStringLiteral("desktop.bmp"),
                              defaut + QStringLiteral("Desktop.BMP")));
        QVERIFY(QFile::rename(defaut + QStringLiteral("ico/wav.bmp"),
                              defaut + QStringLiteral("ico/WAV.bmp")));
        // The ico folder itself is renamed to Ico, after the file inside it, so folder names are
        // matched without regard to case too.
        QVERIFY(QFile::rename(defaut + QStringLiteral("ico"), defaut + QStringLiteral("Ico")));
        QVERIFY(QFile::rename(defaut + QStringLiteral("startup.mp3"),
                              defaut + QStringLiteral("STARTUP.MP3")));
        // The skin's icons sit in "ICO/", its check mark's companion is "CHECK.GIF".
        saveImage(s.skin + QStringLiteral("ICO/Nds.Bmp"), filled(QSize(32, 32), Qt::yellow));
        saveImage(s.skin + QStringLiteral("ICO/nds.GIF"), filled(QSize(32, 32), Qt::cyan), "PNG");
        saveImage(s.skin + QStringLiteral("Check.BMP"), filled(QSize(12, 12), Qt::red));
        saveImage(s.skin + QStringLiteral("CHECK.GIF"), filled(QSize(12, 12), Qt::blue), "PNG");
        s.load();
        Editor& e = *s.e;
        // The skin's ICO/Nds.Bmp feeds the working picture and ICO/nds.GIF feeds the preview,
        // although neither is spelt the way the loader names them.
        QCOMPARE(working(e.commands(), "imgnds").pixelColor(3, 3), QColor(Qt::yellow));
        QCOMPARE(element(e.lanceur(), QStringLiteral("imgnds")).pixelColor(3, 3), QColor(Qt::cyan));
        QCOMPARE(working(e.commands(), "imgcheck").pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(element(e.ini(), QStringLiteral("imgcheckA")).pixelColor(3, 3), QColor(Qt::blue));
        // What the skin lacks comes from the default skin whatever its letter case; the group
        // goes on past it.
        QVERIFY(samePixels(working(e.lanceur(), "ImgDesktop"),
                           defaultFile(s.f, QStringLiteral("Desktop.BMP"))));
        // wav exists in the default skin only as Ico/WAV.bmp; the txt and client checks that
        // follow show that the load carried on past the renamed entries.
        QVERIFY(samePixels(working(e.commands(), "imgwav"),
                           defaultFile(s.f, QStringLiteral("Ico/WAV.bmp"))));
        QVERIFY(samePixels(working(e.commands(), "imgtxt"),
                           defaultFile(s.f, QStringLiteral("Ico/txt.bmp"))));
        QVERIFY(samePixels(working(e.lanceur(), "imgclient"),
                           defaultFile(s.f, QStringLiteral("client.bmp"))));
        // The jingle as the folder spells it: "STARTUP.MP3", unless the file system kept the
        // old case through a rename that changes the letter case alone (as Wine does).
        const QStringList spelt =
            QDir(defaut).entryList({QStringLiteral("startup.mp3")}, QDir::Files);
        QCOMPARE(spelt.size(), 1);
        QCOMPARE(e.skin().jingle(Skin::Jingle::Startup), defaut + spelt.first());
    }

    // wait.bmp is removed from the default skin and the skin folder lacks it, so imgwait must keep
    // its previous picture while ok.bmp still loads from the skin.
    void aCommandBitmapMissingEverywhereKeepsItsPicture() {
        Started s;
        QVERIFY(QFile::remove(s.f.data(QStringLiteral("Defaut/wait.bmp"))));
        const QImage before = working(s.e->commands(), "imgwait");
        saveImage(s.skin + QStringLiteral("ok.bmp"), filled(QSize(25, 15), Qt::red));
        s.load();
        QCOMPARE(working(s.e->commands(), "imgwait"), before);
        QCOMPARE(working(s.e->commands(), "imgok").pixelColor(1, 1), QColor(Qt::red));
    }

    void aLoadShowsTheWorkingPicturesInAllThreePreviews() {
        Started s;
        // The client picture is blue with a red 200x90 block in its top-left corner, x 0..199 and
        // y 0..89.
        QImage client = filled(QSize(256, 192), Qt::blue);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 200; ++x) client.setPixelColor(x, y, Qt::red);
        saveImage(s.skin + QStringLiteral("client.bmp"), client);
        saveImage(s.skin + QStringLiteral("c_file.bmp"), filled(QSize(256, 192), Qt::green));
        s.load();
        Editor& e = *s.e;
        for (EditorWindow* w :
             {static_cast<EditorWindow*>(&e.lanceur()), static_cast<EditorWindow*>(&e.ini()),
              static_cast<EditorWindow*>(&e.photo())}) {
            const QImage info = element(*w, QStringLiteral("imgInfosA"));
            // The info element must be exactly 200x90, the size of the red block; its last pixel,
            // (199, 89), is red, so none of the blue surround is shown.
            QCOMPARE(info.size(), QSize(200, 90));
            QCOMPARE(info.pixelColor(199, 89), QColor(Qt::red));  // nothing of the blue part
            QCOMPARE(element(*w, QStringLiteral("imgC_FileA")).pixelColor(5, 5), QColor(Qt::green));
            // Every preview must copy the command window's working scrollbar part instead of
            // reading the file again.
            QVERIFY(samePixels(element(*w, QStringLiteral("Imgsb_partA(1)")),
                               working(e.commands(), "imgsb_part")));
        }
        QVERIFY(samePixels(element(e.photo(), QStringLiteral("imgprgbara")),
                           working(e.commands(), "imgprgbara")));
    }

    void theOpeningActionsOfTheFirstTab() {
        Started s;
        Editor& e = *s.e;
        saveImage(s.skin + QStringLiteral("logo.bmp"), filled(QSize(256, 192), Qt::magenta));
        // A skin.ini is written so that the folder is a valid skin in the collection list that the
        // refresh builds.
        QFile ini(s.skin + QStringLiteral("skin.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("Title=Test skin\r\n");
        ini.close();
        QTest::mouseClick(e.lanceur().control<QPushButton>(QStringLiteral("CmdActualise")),
                          Qt::LeftButton);
        auto* list = e.lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
        QList<QListWidgetItem*> found = list->findItems(QStringLiteral("Test"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->setCurrentItem(found.first());
        // Double-clicking the listed skin opens it: the folder becomes the current skin, the
        // wizard moves to page 1 and the magenta logo reaches the photo preview.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(found.first()).center());
        QCOMPARE(e.state().SkinFolder, s.skin);
        QCOMPARE(e.lanceur().wizard()->currentIndex(), 1);
        QVERIFY(e.lanceur().isEnabled());
        QCOMPARE(working(e.lanceur(), "Imglogo").pixelColor(0, 0), QColor(Qt::magenta));
        QCOMPARE(element(e.photo(), QStringLiteral("Imglogo")).pixelColor(0, 0),
                 QColor(Qt::magenta));

        // "Actualisation" on another tab loads the default skin and leaves the tab alone.
        e.lanceur().wizard()->setCurrentIndex(2);
        // The fixture's clock is fixed so that the title preview text can be predicted; the
        // expected text shows the date and time without zero padding.
        s.f.now = QDateTime(QDate(2009, 1, 1), QTime(0, 0, 0));
        QTest::mouseClick(e.lanceur().control<QPushButton>(QStringLiteral("CmdActualise")),
                          Qt::LeftButton);
        // Refreshing on page 2 loads the default skin but leaves the wizard on page 2.
        QCOMPARE(e.lanceur().wizard()->currentIndex(), 2);
        QCOMPARE(e.state().SkinFolder, e.state().DefaultSkin());
        QCOMPARE(e.lanceur().preview()->element(QStringLiteral("TTitleD_Text"))->text(),
                 QStringLiteral("2009/1/1 0:0:0 25.5C"));

        // A cancelled dialog changes nothing; a chosen skin.ini brings its folder's pictures.
        answer::fileDialog(QString());
        QTest::mouseClick(e.lanceur().control<QPushButton>(QStringLiteral("CmdOuvrirSkin")),
                          Qt::LeftButton);
        QCOMPARE(e.lanceur().wizard()->currentIndex(), 2);
        QString title;
        // The dialog's window title is captured so that the next check can compare it.
        answer::fileDialog(s.skin + QStringLiteral("skin.ini"), &title);
        QTest::mouseClick(e.lanceur().control<QPushButton>(QStringLiteral("CmdOuvrirSkin")),
                          Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Trelvane SCDS1: Ouverture d'un skin existant"));
        QCOMPARE(e.state().SkinFolder, s.skin);
        QCOMPARE(e.lanceur().wizard()->currentIndex(), 1);

        // Starting a new skin switches the current folder back to the default skin.
        QTest::mouseClick(e.lanceur().control<QPushButton>(QStringLiteral("CmdNouveauSkin")),
                          Qt::LeftButton);
        QCOMPARE(e.state().SkinFolder, e.state().DefaultSkin());
    }

    // The collection folder opens only after a Yes answer; after No, no URL is opened.
    void theCollectionFolderOpensOnlyAfterYes() {
        Started s;
        QString text;
        // Answers No and records the question text, so the wording can be checked before anything
        // is opened.
        answer::messageBox(QMessageBox::No, nullptr, &text);
        QTest::mouseClick(s.e->lanceur().control<QPushButton>(QStringLiteral("CmdOpenCollection")),
                          Qt::LeftButton);
        QCOMPARE(text,
                 QStringLiteral(
                     "Voulez-vous ouvrir le dossier\ncontenant les collections de Trelvane ?"));
        QVERIFY(s.f.openedUrls.isEmpty());
        answer::messageBox(QMessageBox::Yes);
        QTest::mouseClick(s.e->lanceur().control<QPushButton>(QStringLiteral("CmdOpenCollection")),
                          Qt::LeftButton);
        // After Yes, exactly one URL is opened: the local collection folder.
        QCOMPARE(s.f.openedUrls.size(), 1);
        QCOMPARE(s.f.openedUrls.first(),
                 QUrl::fromLocalFile(s.f.data(QStringLiteral("Collection/"))));
    }
};

// QTEST_MAIN provides main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(SkinLoaderTest)
#include "SkinLoaderTest.moc"
