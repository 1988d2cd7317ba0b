// What the card will show: a skin the editor saved and opens again looks the same in every
// preview, and the command line's picture of a skin is the studio's screenshot of it.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "support/EditorFixture.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PreviewView.h"

namespace {

struct Started {
    EditorFixture f;
    Editor* e = nullptr;
    Started() {
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Collection/Minuit"));
        f.copyData(QStringLiteral("Collection/Ambre"));
        e = &f.start();
    }
    void click(EditorWindow& w, const char* name) const {
        auto* button = w.control<QAbstractButton>(QString::fromLatin1(name));
        const bool option = qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          option ? QPoint(6, button->height() / 2) : button->rect().center());
    }
    void openFromCollection(const QString& name) const {
        auto* list = e->lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
        QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY(item);
        list->setCurrentItem(item);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(item).center());
    }
    // The three previews as they are shown.
    QList<QImage> previews() const {
        return {e->lanceur().preview()->render(), e->ini().preview()->render(),
                e->photo().preview()->render()};
    }
};

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class StudioPictureTest : public QObject {
    Q_OBJECT

private slots:
    // The card's shell draws pure green see-through; the editor writes no GIF companion, so
    // without the rule the reopened skin would show green boxes around icons and buttons.
    void aSkinSavedAndOpenedAgainLooksTheSame() {
        Started s;
        s.openFromCollection(QStringLiteral("Ambre"));
        const QList<QImage> before = s.previews();

        const QString saved = s.f.data(QStringLiteral("Elsewhere/Ambre2"));
        QDir().mkpath(s.f.data(QStringLiteral("Elsewhere")));
        answer::fileDialog(saved);
        answer::messageBox(QMessageBox::Ok);
        s.click(s.e->lanceur(), "CmdSaveSkinAs");
        QVERIFY(QFileInfo(saved + QStringLiteral("/ico/nds.bmp")).isFile());
        QVERIFY(!QFileInfo(saved + QStringLiteral("/check.gif")).exists());

        s.click(s.e->lanceur(), "CmdNouveauSkin");  // something else in between
        answer::fileDialog(saved + QStringLiteral("/skin.ini"));
        s.click(s.e->lanceur(), "CmdOuvrirSkin");
        QCOMPARE(s.e->state().SkinFolder, saved + u'/');
        const QList<QImage> after = s.previews();
        for (int i = 0; i < 3; ++i) QVERIFY2(after[i] == before[i], qPrintable(QString::number(i)));
    }

    void theCommandLinePicturesASkinAsTheStudioShowsIt_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("console");  // "Couleurs de la console" ticked, --device-colours
        QTest::newRow("standard") << "OptAFF01"
                                  << "standard" << false;
        QTest::newRow("logo") << "OptAFF02"
                              << "logo" << false;
        QTest::newRow("client") << "OptAFF03"
                                << "client" << false;
        QTest::newRow("standard in the console's colours") << "OptAFF01"
                                                           << "standard" << true;
    }
    void theCommandLinePicturesASkinAsTheStudioShowsIt() {
        QFETCH(QString, option);
        QFETCH(QString, view);
        QFETCH(bool, console);
        Started s;
        s.openFromCollection(QStringLiteral("Minuit"));
        s.click(s.e->lanceur(), "CmdScreenshot03");
        s.click(s.e->photo(), qPrintable(option));
        if (console) {
            auto* box = s.e->photo().control<QCheckBox>(QStringLiteral("ChkCouleursConsole"));
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        answer::messageBox(QMessageBox::Ok);
        s.click(s.e->photo(), "CmdScreenshot01");
        const QStringList shots =
            QDir(s.f.data(QStringLiteral("ScreenShots"))).entryList(QDir::Files);
        QCOMPARE(shots.size(), 1);
        const QImage screenshot =
            imagefile::read(s.f.data(QStringLiteral("ScreenShots/") + shots.first())).value();

        const QString file = s.f.data(QStringLiteral("render.png"));
        QProcess cli;
        QStringList arguments{
            QStringLiteral("render"), sourceData(QStringLiteral("Collection/Minuit")),
            QStringLiteral("-o"),     file,
            QStringLiteral("--view"), view};
        if (console) arguments << QStringLiteral("--device-colours");
        cli.start(qEnvironmentVariable("TRELVANE_CLI"), arguments);
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QImage rendered(file);
        QCOMPARE(rendered.size(), screenshot.size());
        QVERIFY(rgb(rendered) == rgb(screenshot));
        // And the studio's window shows those very pixels.
        QVERIFY(rgb(s.e->photo().grab(QRect(QPoint(0, 0), screenshot.size())).toImage()) ==
                rgb(screenshot));
    }

    // The console shows five bits a channel: 2D95FF shows as 2994FF. Ticked on a window, its
    // preview shows every screen pixel so, and the choice is kept for the next start.
    void theConsoleColoursOnEveryWindowThatHasThem_data() {
        QTest::addColumn<bool>("studio");
        QTest::newRow("main window") << false;
        QTest::newRow("photo studio") << true;
    }
    void theConsoleColoursOnEveryWindowThatHasThem() {
        QFETCH(bool, studio);
        Started s;
        EditorWindow& window = studio ? static_cast<EditorWindow&>(s.e->photo()) : s.e->lanceur();
        PreviewView* view = studio ? s.e->photo().preview() : s.e->lanceur().preview();
        s.e->ini()
            .control<QLineEdit>(QStringLiteral("FileSelectCursor"))
            ->setText(QStringLiteral("2D95FF"));
        const QImage plain = view->render();
        // A pixel of the file cursor that nothing covers.
        const QRect rect = view->element(QStringLiteral("TFileSelectCursor"))->rect();
        QPoint cursor(-1, -1);
        for (int y = rect.top(); y <= rect.bottom() && cursor.x() < 0; ++y)
            for (int x = rect.left(); x <= rect.right() && cursor.x() < 0; ++x)
                if (plain.pixelColor(x, y) == QColor(0x2D, 0x95, 0xFF)) cursor = QPoint(x, y);
        QVERIFY(cursor.x() >= 0);
        QCoreApplication::processEvents();  // the colour's own step is recorded
        const int steps = s.e->skin().history().count();
        const bool modified = s.e->skin().isModified();

        auto* box = window.control<QCheckBox>(QStringLiteral("ChkCouleursConsole"));
        QCOMPARE(box->text(), QStringLiteral("Couleurs de la console"));
        QVERIFY(!box->isChecked());
        window.show();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(box->isChecked());
        const QImage device = view->render();
        QCOMPARE(device.pixelColor(cursor), QColor(0x29, 0x94, 0xFF));
        // Every pixel of both screens, cut to five bits and widened back; nothing else.
        auto widened = [](int c) { return ((c >> 3) << 3) | (c >> 5); };
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const QColor c = plain.pixelColor(x, y);
                const QColor expected(widened(c.red()), widened(c.green()), widened(c.blue()));
                if (device.pixelColor(x, y) != expected && device.pixelColor(x, y) != c)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        QVERIFY(rgb(view->grab().toImage()) == rgb(device));  // the window shows it so
        QCoreApplication::processEvents();
        QCOMPARE(s.e->skin().history().count(), steps);  // no change to the skin
        QCOMPARE(s.e->skin().isModified(), modified);

        // The next start keeps it; the other window's preview is as it was.
        Editor& again = s.f.start();
        EditorWindow& next = studio ? static_cast<EditorWindow&>(again.photo()) : again.lanceur();
        QVERIFY(next.control<QCheckBox>(QStringLiteral("ChkCouleursConsole"))->isChecked());
        QVERIFY((studio ? again.lanceur().preview() : again.photo().preview())->deviceColours() ==
                false);
    }

    // A word on the first tab when the card could not read some of a skin's files; saving the
    // skin writes only what the card reads.
    void theFirstTabSaysWhenASkinIsNotCardReady() {
        Started s;
        auto* notice = s.e->lanceur().control<QLabel>(QStringLiteral("LbSkinCarte"));
        QCOMPARE(notice->text(), QString());  // the default skin is card-ready
        const QString broken = s.f.data(QStringLiteral("Collection/Ambre/"));
        QImage png(256, 192, QImage::Format_RGB32);
        png.fill(Qt::darkCyan);
        QVERIFY(png.save(broken + QStringLiteral("logo.bmp"), "PNG"));  // a PNG under a .bmp name
        QVERIFY(QFile::remove(broken + QStringLiteral("sdspeed.bmp")));
        QFile ini(broken + QStringLiteral("skin.ini"));
        QVERIFY(ini.open(QIODevice::Append));
        ini.write("; a line ending in LF alone\n");
        ini.close();
        s.openFromCollection(QStringLiteral("Ambre"));
        QCOMPARE(notice->text(), QStringLiteral("Ce skin contient 3 fichiers que la carte ne lit "
                                                "pas ; l'enregistrer les corrige."));

        const QString saved = s.f.data(QStringLiteral("Elsewhere/Ambre2"));
        QDir().mkpath(s.f.data(QStringLiteral("Elsewhere")));
        answer::fileDialog(saved);
        answer::messageBox(QMessageBox::Ok);
        s.click(s.e->lanceur(), "CmdSaveSkinAs");
        answer::fileDialog(saved + QStringLiteral("/skin.ini"));
        s.click(s.e->lanceur(), "CmdOuvrirSkin");
        QCOMPARE(s.e->state().SkinFolder, saved + u'/');
        QCOMPARE(notice->text(), QString());
        QCOMPARE(QImage(saved + QStringLiteral("/logo.bmp")).pixelColor(5, 5),
                 QColor(Qt::darkCyan));
    }
};

QTEST_MAIN(StudioPictureTest)
#include "StudioPictureTest.moc"
