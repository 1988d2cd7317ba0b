// The display options of the main preview and of the photo studio, and screenshots of both.
#include <QCheckBox>
#include <QDir>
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

void click(EditorWindow& w, const char* name) {
    QTest::mouseClick(w.control<QAbstractButton>(QString::fromLatin1(name)), Qt::LeftButton);
}

PreviewElement* element(EditorWindow& w, const char* name) {
    auto* e = w.findChild<PreviewElement*>(QString::fromLatin1(name));
    if (!e) qFatal("no preview element %s", name);
    return e;
}

QCheckBox* box(EditorWindow& w, const char* name) { return w.control<QCheckBox>(QString::fromLatin1(name)); }

const char* const boxes[] = {"ChekAFF05", "ChekAFF08", "ChekAFF06", "ChekAFF01", "ChekAFF02",
                             "ChekAFF04", "ChekAFF03", "ChekAFF07", "ChekAFF09"};

}  // namespace

class PreviewOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void theDropDownMovesWithinItsBounds_data() {
        QTest::addColumn<bool>("studio");
        QTest::addColumn<int>("leftMost");   // x of the menu cursor after many "Gauche"
        QTest::addColumn<int>("flagLeft");   // x of the sub-menu designator then
        QTest::addColumn<int>("rightMost");
        QTest::addColumn<int>("defaultX");
        QTest::newRow("main preview") << false << 1 << 56 << 55 << 33;  // 32 moves left
        QTest::newRow("photo studio") << true << 1 << 56 << 55 << 34;   // 33 moves left, 21 right
    }

    void theDropDownMovesWithinItsBounds() {
        QFETCH(bool, studio);
        QFETCH(int, leftMost);
        QFETCH(int, flagLeft);
        QFETCH(int, rightMost);
        QFETCH(int, defaultX);
        EditorFixture f;
        Editor& e = f.start();
        EditorWindow& w = studio ? static_cast<EditorWindow&>(e.photo()) : static_cast<EditorWindow&>(e.lanceur());
        QCOMPARE(element(w, "TMWC_MenuSelectBG")->rect().x(), defaultX);
        for (int i = 0; i < 40; ++i) click(w, "CmdCurseur01");
        QCOMPARE(element(w, "TMWC_MenuSelectBG")->rect().x(), leftMost);
        QCOMPARE(element(w, "TMWC_MenuSubFlag")->rect().x(), flagLeft);
        QCOMPARE(element(w, "TMWC_MenuText1")->rect().x(), 94);  // the menu words stay
        for (int i = 0; i < 80; ++i) click(w, "CmdCurseur02");
        QCOMPARE(element(w, "TMWC_MenuSelectBG")->rect().x(), rightMost);
        click(w, "CmdCurseur03");
        QCOMPARE(element(w, "TMWC_MenuSelectBG")->rect().x(), defaultX);
        QCOMPARE(element(w, "imgcheckA")->rect().x(), defaultX + 4);
    }

    void eachCheckBoxShowsAndHidesItsOwnElements() {
        EditorFixture f;
        Editor& e = f.start();
        box(e.lanceur(), "ChekAFF01")->click();
        QVERIFY(!element(e.lanceur(), "TFrameBrightcadre")->isVisible());
        QVERIFY(element(e.lanceur(), "TMWC_MenuSelectBG")->isVisible());
        QVERIFY(element(e.photo(), "TFrameBrightcadre")->isVisible());  // the studio's own options
        box(e.lanceur(), "ChekAFF08")->click();
        QVERIFY(!element(e.lanceur(), "TMWC_MenuSelectBG")->isVisible());
        box(e.lanceur(), "ChekAFF01")->click();
        QVERIFY(element(e.lanceur(), "ImgsubmenuA")->isVisible());
        box(e.lanceur(), "ChekAFF06")->click();
        QCOMPARE(element(e.lanceur(), "TMWC_MenuSelectBG")->rect(), QRect(33, 3, 5, 20));
        box(e.lanceur(), "ChekAFF06")->click();
        QCOMPARE(element(e.lanceur(), "TMWC_MenuSelectBG")->rect().width(), 39);
        box(e.lanceur(), "ChekAFF03")->click();
        QVERIFY(!element(e.lanceur(), "TFrameDark(4)")->isVisible());
        QVERIFY(!element(e.lanceur(), "Imgsb_bodyA(1)")->isVisible());
        QVERIFY(element(e.lanceur(), "Imgsb_bodyA(0)")->isVisible());
    }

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
        QCOMPARE(element(e.lanceur(), "imgprgbara")->rect().width(), 179);
        click(e.lanceur(), "CmdProg01");
        QCOMPARE(element(e.lanceur(), "imgprgbara")->rect().width(), 0);
    }

    void theStudioViews() {
        EditorFixture f;
        Editor& e = f.start();
        LanceurPhoto& studio = e.photo();
        click(studio, "OptAFF03");
        for (const char* name : boxes) {
            QVERIFY(!box(studio, name)->isEnabled());
            QVERIFY(!box(studio, name)->isChecked());
        }
        QVERIFY(element(studio, "imgclient")->isVisible());
        QVERIFY(element(studio, "imgc_textA")->isVisible());
        QVERIFY(!element(studio, "TTitleA_Text")->isVisible());

        click(studio, "OptAFF01");
        for (const char* name : boxes) {
            QVERIFY(box(studio, name)->isEnabled());
            QCOMPARE(box(studio, name)->isChecked(), qstrcmp(name, "ChekAFF06") != 0);
        }
        QVERIFY(element(studio, "TTitleA_Text")->isVisible());
        QVERIFY(element(studio, "imgC_FileA")->isVisible());
        QVERIFY(!element(studio, "imgclient")->isVisible());

        click(studio, "OptAFF02");
        for (const char* name : {"ChekAFF03", "ChekAFF07", "ChekAFF09"}) {
            QVERIFY(!box(studio, name)->isEnabled());
            QVERIFY(!box(studio, name)->isChecked());
        }
        QVERIFY(box(studio, "ChekAFF01")->isEnabled());
        QVERIFY(element(studio, "Imglogo")->isVisible());
        QCOMPARE(element(studio, "imgC_FileA")->screen(), PreviewElement::Screen::Lower);
        click(studio, "CmdCurseur02");
        QCOMPARE(element(studio, "TMWC_MenuSelectBG")->rect().x(), 35);
        click(studio, "OptAFF01");
        QCOMPARE(element(studio, "imgC_FileA")->screen(), PreviewElement::Screen::Upper);
    }

    void screenshotsAreNamedAfterTheTitleAndTheTime() {
        EditorFixture f;
        Editor& e = f.start();
        f.now = QDateTime(QDate(2008, 2, 19), QTime(14, 5, 3));
        e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Bleu"));
        QString title, text;
        answer::messageBox(QMessageBox::Ok, &title, &text);
        click(e.lanceur(), "CmdScreenshot01");
        QCOMPARE(title, QStringLiteral("Trelvane: Screenshot"));
        QCOMPARE(text, QStringLiteral("Screenshot terminé"));
        const QString main = f.data(QStringLiteral("ScreenShots/Bleu 2008-2-19 14h5m3s.bmp"));
        const std::optional<QImage> shot = imagefile::read(main);
        QVERIFY(shot);
        QCOMPARE(shot->size(), QSize(273, 401));
        QCOMPARE(shot->pixelColor(2, 2), QColor(128, 128, 128));  // the grey frame

        // The studio: same name, so the second shot of the same second replaces the first.
        answer::messageBox(QMessageBox::Ok);
        click(e.photo(), "CmdScreenshot01");
        QCOMPARE(QDir(f.data(QStringLiteral("ScreenShots"))).entryList(QDir::Files).size(), 1);
        QCOMPARE(imagefile::read(main)->size(), QSize(536, 563));

        // An empty title starts the name with the blank.
        e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->clear();
        answer::messageBox(QMessageBox::Ok);
        click(e.lanceur(), "CmdScreenshot01");
        QVERIFY(QFile::exists(f.data(QStringLiteral("ScreenShots/ 2008-2-19 14h5m3s.bmp"))));
    }

    void aTitleHoldingAPathWritesNoFileAndSaysSo() {
        EditorFixture f;
        Editor& e = f.start();
        e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("../../escape"));
        QString text;
        answer::messageBox(QMessageBox::Ok, nullptr, &text);
        click(e.lanceur(), "CmdScreenshot01");
        QCOMPARE(text, QStringLiteral("Une erreur c'est produite !"));
        QVERIFY(QDir(f.data(QStringLiteral("ScreenShots"))).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(f.appFolder() + QStringLiteral("/..")).entryList({QStringLiteral("escape*")}).isEmpty());
        QVERIFY(QDir(f.data(QString())).entryList({QStringLiteral("escape*")}).isEmpty());
    }

    void theScreenshotFolderOpensAfterYes() {
        EditorFixture f;
        Editor& e = f.start();
        QString text;
        answer::messageBox(QMessageBox::Yes, nullptr, &text);
        click(e.photo(), "CmdScreenshot02");
        QCOMPARE(text, QStringLiteral("Voulez-vous ouvrir le dossier\ncontenant les screenshots de Trelvane ?"));
        QCOMPARE(f.openedUrls, QList<QUrl>{QUrl::fromLocalFile(f.data(QStringLiteral("ScreenShots/")))});
    }
};

QTEST_MAIN(PreviewOptionsTest)
#include "PreviewOptionsTest.moc"
