// The drop-down menu background of the colour editor: plain colour or picture, the choice from
// the collection, the import with its dialog, the arrows and the preview copies.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <functional>

#include "core/preview/PreviewElement.h"
#include "support/Dialogs.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"

namespace {

// A picture whose every pixel tells its position and none of which is black or white.
QImage pattern(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x40 | ((y >> 8) << 2) | (x >> 8)));
    return image;
}

// The 170x170 menu background once `source` is drawn at `at` over `background`.
QImage placed(const QImage& source, QPoint at, const QColor& background) {
    // The box is fixed at 170x170 and is filled before drawing, so whatever the source leaves
    // uncovered shows the background. A null source, passed as {}, gives the plain background that
    // the colour option is expected to show.
    QImage out(170, 170, QImage::Format_RGB32);
    out.fill(background);
    QPainter p(&out);
    // Negative offsets clip. At (0, -50), source row 50 lands on row 0, and the 150 rows that
    // remain cover rows 0 to 149.
    if (!source.isNull()) p.drawImage(at, source);
    return out;
}

}  // namespace

// Each slot builds its own Started, so no editor, data folder or import count carries over from
// one test to the next.
class MenuBackgroundTest : public QObject {
    Q_OBJECT

    struct Started {
        EditorFixture f;
        Editor* e = nullptr;
        explicit Started(const std::function<void(EditorFixture&)>& prepare = {}) {
            // The default skin is copied before `prepare`, so a preparation can overwrite its
            // files, as choosingFromTheCollection does with submenu.bmp. The editor is started
            // after both, so it reads the prepared files.
            f.copyData(QStringLiteral("Defaut"));
            if (prepare) prepare(f);
            e = &f.start();
        }
        LanceurINI& ini() const { return e->ini(); }
        PictureBox* menu() const { return ini().control<PictureBox>(QStringLiteral("Imgsubmenu")); }
        QImage shown() const { return menu()->displayed(); }
        QColor background() const { return menu()->picture().background(); }
        // ImgsubmenuTemp keeps the imported picture whole and unmoved; Imgsubmenu shows it cut and
        // placed.
        QImage source() const {
            return ini().control<PictureBox>(QStringLiteral("ImgsubmenuTemp"))->picture().picture();
        }
        // Moves are read back from the skin as an offset kept under the picture's file name.
        QPoint offset() const { return e->skin().offset(QStringLiteral("submenu.bmp")); }
        // The drop-down copies on the main window, the colour editor and the studio.
        QList<QImage> copies() const {
            // The list is in a fixed order (main window, colour editor, studio), so two snapshots
            // can be compared with QCOMPARE.
            QList<QImage> images;
            for (PreviewView* view :
                 {e->lanceur().preview(), ini().preview(), e->photo().preview()})
                images.append(view->element(QStringLiteral("ImgsubmenuA"))->image());
            return images;
        }
        void click(const char* name) const {
            QTest::mouseClick(ini().control<QAbstractButton>(QString::fromLatin1(name)),
                              Qt::LeftButton);
        }
        void import(const QImage& picture, QString* title = nullptr) {
            // The counter numbers each import's file (menu1.bmp, menu2.bmp, …), so a second import
            // never overwrites the first one's file.
            const QString path = f.data(QStringLiteral("Pictures/menu%1.bmp").arg(++imports));
            saveImage(path, picture);
            // The dialog's answer is set before the click that opens the dialog; when `title` is
            // given, it receives the dialog's title.
            answer::fileDialog(path, title);
            click("CmdImportImagesubmenu");
        }
        void choose(const QString& skin) const {
            auto* list = ini().control<QComboBox>(QStringLiteral("Cbsunmenu"));
            // findText looks for an exact match. A missing skin fails through QVERIFY, which
            // returns from this helper only and leaves the list as it was.
            const int i = list->findText(skin);
            QVERIFY(i >= 0);
            list->setCurrentIndex(i);
            // setCurrentIndex does not emit activated, which is Qt's signal for a choice by the
            // user, so it is emitted here to act as that choice.
            emit list->activated(i);
        }
        void setStep(int step) const {
            // The slider's value is the arrow step; the test uses 7 later in place of the default.
            ini().control<QSlider>(QStringLiteral("SliderS"))->setValue(step);
        }
        // The four arrows and SliderS.
        QList<bool> arrowState() const {
            // The order is up, down, left, right, then SliderS, which matches the five entries of
            // `all`.
            QList<bool> state;
            for (const char* arrow :
                 {"CmdHautsubmenu", "CmdBassubmenu", "CmdGauchesubmenu", "CmdDroitesubmenu"})
                state.append(ini().control<QPushButton>(QString::fromLatin1(arrow))->isEnabled());
            state.append(ini().control<QSlider>(QStringLiteral("SliderS"))->isEnabled());
            return state;
        }
        bool listAndImportEnabled() const {
            const bool list = ini().control<QComboBox>(QStringLiteral("Cbsunmenu"))->isEnabled();
            const bool import =
                ini().control<QPushButton>(QStringLiteral("CmdImportImagesubmenu"))->isEnabled();
            // The two controls are expected to switch together; a mismatch is logged and counts as
            // disabled.
            if (list != import) qWarning("the list and the import button disagree");
            return list && import;
        }
        int imports = 0;
    };

    // Five entries, matching the four arrows and the slider of arrowState.
    static QList<bool> all(bool enabled) { return QList<bool>(5, enabled); }

private slots:
    void importedPictureIsCutMovedAndCopied() {
        Started s;
        QVERIFY(!s.listAndImportEnabled());
        QCOMPARE(s.arrowState(), all(false));
        s.click("Option2");
        QVERIFY(s.listAndImportEnabled());
        QCOMPARE(s.arrowState(), all(false));  // the option only unlocks the list and the import

        // The dialog speaks the interface language, as the screen pictures' one does.
        s.e->state().TextTable.set(u"Code01024", QStringLiteral("Import a picture"));
        s.e->state().TextTable.set(u"Code01025", QStringLiteral("Pictures"));
        DialogWatcher watcher;
        QString title;
        const QImage picture = pattern(QSize(200, 200));
        s.import(picture, &title);
        QCOMPARE(title, QStringLiteral("Trelvane SCDS1: Import a picture"));
        // The window's own filter first, then every picture Qt reads, chosen as it opens.
        QCOMPARE(watcher.filters.size(), 2);
        QVERIFY(watcher.filters.first().startsWith(QStringLiteral("Pictures (*.jpg;*.bmp)")));
        QVERIFY(watcher.filters.last().startsWith(QStringLiteral("Toutes les images (")));
        QCOMPARE(watcher.chosenFilter, watcher.filters.last());

        // A 200x200 picture covers the whole 170x170 box, so `shown` is simply its top-left
        // corner. The background is still passed, for the comparison's sake.
        const QColor background = s.background();
        QVERIFY(samePixels(s.shown(), placed(picture, QPoint(0, 0), background)));
        QVERIFY(samePixels(s.source(), picture));
        QCOMPARE(s.arrowState(), all(true));
        const QImage imported = s.shown();
        for (const QImage& copy : s.copies()) QVERIFY(samePixels(copy, imported));

        // Down at 50: rows 50 to 199 fill the top 150 rows, the background the last 20.
        s.click("CmdBassubmenu");
        // With the default step, the down arrow sets y to -50, so source row 50 is drawn on the
        // top row.
        QCOMPARE(s.offset(), QPoint(0, -50));
        const QImage moved = s.shown();
        QVERIFY(samePixels(moved.copy(0, 0, 170, 150), picture.copy(0, 50, 170, 150)));
        QVERIFY(samePixels(moved.copy(0, 150, 170, 20),
                           placed({}, {}, background).copy(0, 0, 170, 20)));
        for (const QImage& copy : s.copies()) QVERIFY(samePixels(copy, moved));

        // From (0, -50) with a step of 7, left adds 7 to x, up adds 7 to y and right takes 7 from
        // x. So x goes 0, 7, 0, -7 and y goes from -50 to -43.
        s.setStep(7);
        for (const char* arrow :
             {"CmdGauchesubmenu", "CmdHautsubmenu", "CmdDroitesubmenu", "CmdDroitesubmenu"})
            s.click(arrow);
        QCOMPARE(s.offset(), QPoint(-7, -43));
        // At (-7, -43), source pixel (7, 43) appears at the box's top-left corner.
        QVERIFY(samePixels(s.shown(), placed(picture, QPoint(-7, -43), background)));
    }

    void theColourOptionEmptiesThePictureAndItsCopiesAtOnce() {
        Started s;
        s.click("Option2");
        const QImage picture = pattern(QSize(200, 200));
        s.import(picture);

        // The picture disappears at once, and the copies follow without any further step.
        s.click("Option1");
        const QImage plain = placed({}, {}, s.background());
        QVERIFY(samePixels(s.shown(), plain));
        for (const QImage& copy : s.copies()) QVERIFY(samePixels(copy, plain));
        QVERIFY(!s.listAndImportEnabled());
        QCOMPARE(s.arrowState(), all(true));  // the option leaves the arrows alone

        // A new ClientBG colour erases the drawn picture everywhere; an arrow brings it back.
        s.ini().control<QLineEdit>(QStringLiteral("ClientBG"))->setText(QStringLiteral("00FF00"));
        const QImage green = placed({}, {}, Qt::green);
        QVERIFY(samePixels(s.shown(), green));
        for (const QImage& copy : s.copies()) QVERIFY(samePixels(copy, green));
        // The source has survived the colour option. Up moves the offset from (0, 0) to (0, 50),
        // so the picture is drawn 50 rows down and the top 50 rows stay green.
        s.click("CmdHautsubmenu");
        QVERIFY(samePixels(s.shown(), placed(picture, QPoint(0, 50), Qt::green)));
        // A click on the colour option, already chosen, empties it again.
        s.click("Option1");
        QVERIFY(samePixels(s.shown(), green));
    }

    void choosingFromTheCollection_data() {
        // An empty QSize gives a null `own`, which `placed` turns into a plain background.
        QTest::addColumn<QSize>("size");  // of the skin's submenu.bmp; empty: the skin has none
        QTest::newRow("without submenu.bmp: plain colour") << QSize();
        QTest::newRow("100x100 in the corner over the colour") << QSize(100, 100);
        QTest::newRow("200x200 cut at 170x170") << QSize(200, 200);
    }
    void choosingFromTheCollection() {
        QFETCH(QSize, size);
        const QImage own = size.isEmpty() ? QImage() : pattern(size);
        Started s([&](EditorFixture& f) {
            // The folder's name is what the list offers; choose("Pick") finds it even in the row
            // where the folder holds no picture.
            f.makeFolder(f.data(QStringLiteral("Collection/Pick")));
            // The default skin's picture is never a fall-back.
            saveImage(f.data(QStringLiteral("Defaut/submenu.bmp")), pattern(QSize(170, 170)));
            if (!own.isNull())
                saveImage(f.data(QStringLiteral("Collection/Pick/SubMenu.BMP")), own);
        });
        s.click("Option2");
        // The import and the move leave a source and an offset of (0, -50) behind, which the
        // choice below must keep untouched.
        s.import(QImage(QSize(30, 30), QImage::Format_RGB32));
        s.click("CmdBassubmenu");
        const QImage source = s.source();

        s.choose(QStringLiteral("Pick"));
        const QImage shown = s.shown();
        // A skin's picture is drawn at (0, 0) whatever the stored offset; the 200x200 one is cut
        // at 170x170.
        QVERIFY(samePixels(shown, placed(own, QPoint(0, 0), s.background())));
        // A choice from the collection locks the arrows and the step slider.
        QCOMPARE(s.arrowState(), all(false));
        QCOMPARE(s.offset(), QPoint(0, -50));
        QCOMPARE(s.source(), source);
        for (const QImage& copy : s.copies()) QVERIFY(samePixels(copy, shown));
    }

    void failuresChangeNothing_data() {
        QTest::addColumn<bool>("choice");      // a choice from the collection, else an import
        QTest::addColumn<QByteArray>("file");  // empty for an import: the dialog is cancelled
        // The collection entry exists, but its submenu.bmp does not read as a picture.
        QTest::newRow("unreadable submenu.bmp in the collection") << true << QByteArray("junk");
        // An empty answer to the dialog stands for cancelling it.
        QTest::newRow("cancelled import") << false << QByteArray();
        // The file begins with BMP's "BM" signature, yet still does not read as a picture.
        QTest::newRow("unreadable import") << false << QByteArray("BM junk");
    }
    void failuresChangeNothing() {
        QFETCH(bool, choice);
        QFETCH(QByteArray, file);
        Started s([&](EditorFixture& f) {
            // The file is written for every row; in the import rows the dialog is pointed at the
            // same file.
            f.writeData(QStringLiteral("Collection/Junk/submenu.bmp"), file);
        });
        s.click("Option2");
        // The import and the left arrow build a non-trivial state to compare against after the
        // failure.
        s.import(pattern(QSize(200, 200)));
        s.click("CmdGauchesubmenu");
        const QImage shown = s.shown();
        const QImage source = s.source();
        const QList<QImage> copies = s.copies();
        const QPoint offset = s.offset();

        if (choice) {
            s.choose(QStringLiteral("Junk"));
        } else {
            answer::fileDialog(file.isEmpty()
                                   ? QString()
                                   : s.f.data(QStringLiteral("Collection/Junk/submenu.bmp")));
            s.click("CmdImportImagesubmenu");
        }
        QCOMPARE(s.shown(), shown);
        QCOMPARE(s.source(), source);
        QCOMPARE(s.copies(), copies);
        QCOMPARE(s.offset(), offset);
        // After a failed choice the arrows stay enabled, unlike after the successful one in
        // choosingFromTheCollection.
        QCOMPARE(s.arrowState(), all(true));
    }
};

// QTEST_MAIN creates the application and runs each private slot, with every _data slot supplying
// the rows of its test.
QTEST_MAIN(MenuBackgroundTest)
#include "MenuBackgroundTest.moc"
