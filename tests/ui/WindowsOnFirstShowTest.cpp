// The colour editor, the chooser of commands and icons and the photo studio are built the first
// time they are shown.
// Built late, they show the skin as it is by then, in the language chosen by then, and take part
// in undo and the close question as the windows built at start do.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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

// Whether a window of that objectName exists at all.
bool exists(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return true;
    return false;
}

struct Started {
    EditorFixture f;
    Editor* e = nullptr;
    explicit Started(bool stepsOnFirstShow = false, QList<CardVolume> volumes = {}) {
        f.stepsOnFirstShow = stepsOnFirstShow;
        f.volumes = std::move(volumes);
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Collection/Ambre"));
        f.copyData(QStringLiteral("Language"));
        e = &f.start();
        e->showMainWindow();
    }
    Lanceur& main() const { return e->lanceur(); }
    void click(QWidget& w, const char* name) const {
        QTest::mouseClick(w.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

}  // namespace

class WindowsOnFirstShowTest : public QObject {
    Q_OBJECT

private slots:
    // The main window starts with its welcome tab alone; the steps are built at the first look
    // at one, and show then what start-up and the changes since made.
    void theMainWindowsStepsAreBuiltWhenOneIsFirstShown() {
        const QTemporaryDir card;
        Started s(true, {{QStringLiteral("CARD"), card.path()}});
        Lanceur& main = s.main();
        QVERIFY(!main.hasSteps());
        QVERIFY(!main.findChild<QWidget*>(QStringLiteral("CmdSaveCollection")));
        QVERIFY(!main.findChild<QWidget*>(QStringLiteral("Title")));

        // Before: the language, and the skin's title typed into no field yet (an open skin.ini
        // gives it).
        auto* languages = main.control<QComboBox>(QStringLiteral("CblisteLangue"));
        const int english = languages->findText(QStringLiteral("English"));
        QVERIFY(english >= 0);
        languages->setCurrentIndex(english);
        emit languages->activated(english);
        QVERIFY(!main.hasSteps());

        s.click(main, "CmdON");
        QVERIFY(main.hasSteps());
        QCOMPARE(main.wizard()->currentIndex(), 1);
        QVERIFY(main.control<QWidget>(QStringLiteral("CbAudioStartup"))->isVisible());
        // In English, the collection in its lists, the skin's texts in its fields, the card in
        // its list, saving offered.
        QCOMPARE(main.control<QLabel>(QStringLiteral("STitre01"))->text(),
                 QStringLiteral("Choose the start-up screen:"));
        QVERIFY(main.control<QComboBox>(QStringLiteral("CbAudioStartup"))
                    ->findText(QStringLiteral("Ambre")) >= 0);
        QVERIFY(
            main.control<QComboBox>(QStringLiteral("CbINI"))->findText(QStringLiteral("Ambre")) >=
            0);
        auto* title = main.control<QLineEdit>(QStringLiteral("Title"));
        QCOMPARE(title->text(), s.e->skin().text(QStringLiteral("Title")));
        QVERIFY(!title->text().isEmpty());
        QTRY_COMPARE(main.control<QComboBox>(QStringLiteral("DriverCard"))->count(), 1);
        QVERIFY(main.control<QPushButton>(QStringLiteral("cmdSaveInIAS"))->isEnabled());
        QVERIFY(main.control<QPushButton>(QStringLiteral("CmdSaveCollection"))->isEnabled());

        // The fields edit the skin, a step that undo takes back.
        const QString before = title->text();
        title->setText(QStringLiteral("Neuf"));
        QCOMPARE(s.e->skin().text(QStringLiteral("Title")), QStringLiteral("Neuf"));
        QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(title->text(), before);
    }

    void theStudioAndTheChooserAreBuiltWhenFirstShown() {
        Started s;
        Editor& e = *s.e;
        QVERIFY(!exists("LanceurINI"));
        QVERIFY(!exists("LanceurPhoto"));
        QVERIFY(!exists("LanceurCommandesIcones"));

        // Changes made before they exist: a colour (the colour editor shown for it), a picture,
        // the language.
        s.click(s.main(), "CmdEditAvancee");
        QVERIFY(e.ini().isVisible());
        e.ini().control<QLineEdit>(QStringLiteral("ClientBG"))->setText(QStringLiteral("0000FF"));
        s.click(e.ini(), "CmdBack");
        s.main().wizard()->setCurrentIndex(3);
        const QString path = s.f.data(QStringLiteral("Pictures/client.bmp"));
        saveImage(path, filled(QSize(256, 192), Qt::red));
        answer::fileDialog(path);
        s.click(s.main(), "CmdImportImageClient");
        auto* languages = s.main().control<QComboBox>(QStringLiteral("CblisteLangue"));
        const int english = languages->findText(QStringLiteral("English"));
        QVERIFY(english >= 0);
        languages->setCurrentIndex(english);
        emit languages->activated(english);
        QVERIFY(!exists("LanceurPhoto"));

        // The studio, from the main window's button.
        s.main().wizard()->setCurrentIndex(4);
        s.click(s.main(), "CmdScreenshot03");
        QVERIFY(exists("LanceurPhoto"));
        LanceurPhoto& studio = e.photo();
        QVERIFY(studio.isVisible());
        PreviewView* view = studio.preview();
        QVERIFY(samePixels(view->element(QStringLiteral("imgInfosA"))->image(),
                           filled(QSize(200, 90), Qt::red)));
        QCOMPARE(view->element(QStringLiteral("ImgsubmenuA"))->image().pixelColor(5, 5),
                 QColor(Qt::blue));
        QCOMPARE(studio.control<QLabel>(QStringLiteral("STitre11"))->text(),
                 QStringLiteral("Preview display options:"));

        // Undo works on it, and its preview follows.
        QTest::keyClick(&studio, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!samePixels(view->element(QStringLiteral("imgInfosA"))->image(),
                            filled(QSize(200, 90), Qt::red)));
        s.click(studio, "CmdBack");

        // The chooser, from the main window's button: in English, its lists filled.
        s.main().wizard()->setCurrentIndex(2);
        s.click(s.main(), "cmdLanceurCommandesIcones");
        QVERIFY(exists("LanceurCommandesIcones"));
        LanceurCommandesIcones& chooser = e.commands();
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.control<QLabel>(QStringLiteral("Titre06"))->text(),
                 QStringLiteral("Choice of a command set:"));
        QVERIFY(chooser.control<QComboBox>(QStringLiteral("CbCommandes"))
                    ->findText(QStringLiteral("Ambre")) >= 0);

        // Closing it asks the close question about the unsaved changes (the colour is still
        // changed).
        QString asked;
        answer::messageBox(QMessageBox::Cancel, nullptr, &asked);
        chooser.close();
        QCOMPARE(asked, e.state().TextTable.text(u"Code01044"));
        QVERIFY(chooser.isVisible());
        QCOMPARE(s.f.quitCalls, 0);
    }
};

QTEST_MAIN(WindowsOnFirstShowTest)
#include "WindowsOnFirstShowTest.moc"
