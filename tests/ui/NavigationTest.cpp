// The wizard's stepping, the switching between the windows, the end of the program, the links.
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include "support/EditorFixture.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/scratch/LanceurAPP.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TabControl.h"

// Each slot makes its own EditorFixture, and the assertions read what the fixture records
// (quitCalls, openedUrls).
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowsHaveTheirCaptionsAndFixedSizes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("minimise");
        // "[*]" is Qt's placeholder for the modified mark in a window title: windowTitle() returns
        // it as written, and it is shown only while the window is marked modified.
        QTest::newRow("Lanceur") << "Lanceur"
                                 << "Trelvane SCDS1[*]" << QSize(774, 533) << true;
        QTest::newRow("LanceurINI")
            << "LanceurINI"
            << "Trelvane SCDS1 (Editeur skin.ini)" << QSize(772, 531) << true;
        QTest::newRow("LanceurCommandesIcones") << "LanceurCommandesIcones"
                                                << "Trelvane SCDS1" << QSize(770, 529) << false;
        QTest::newRow("LanceurPhoto") << "LanceurPhoto"
                                      << "Trelvane SCDS1" << QSize(774, 563) << true;
    }

    void theWindowsHaveTheirCaptionsAndFixedSizes() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(bool, minimise);
        EditorFixture f;
        Editor& e = f.create();
        // Windows are matched by objectName. QVERIFY fails the row if none carries the row's name,
        // rather than dereferencing null.
        EditorWindow* windows[] = {&e.lanceur(), &e.ini(), &e.commands(), &e.photo()};
        EditorWindow* w = nullptr;
        for (EditorWindow* candidate : windows)
            if (candidate->objectName() == window) w = candidate;
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        // A minimum equal to the maximum makes the window's size fixed.
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), minimise);
        // Only the four windows are examined; the scratch window must stay hidden throughout.
        QVERIFY(!e.scratch().isVisible());
        // The program's icon, at each size the desktop entry installs. A pixmap holds its
        // pixels premultiplied, which is what the icon shows: compared so. Taken back to plain
        // alpha, a half-transparent pixel's colour rounds by the processor's instruction set.
        for (int side : {16, 24, 32, 48, 64, 128, 256}) {
            // Each side's reference picture is checked for its size first, so a missing resource
            // fails here and not in the pixel comparison.
            const QImage drawn = QImage(QStringLiteral(":/resources/AppIcon%1.png").arg(side));
            QCOMPARE(drawn.size(), QSize(side, side));
            QCOMPARE(w->windowIcon()
                         .pixmap(QSize(side, side))
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // The wizard has six tabs, 0 to 5, and both buttons wrap around its ends.
    void steppingWrapsAround() {
        EditorFixture f;
        Editor& e = f.start();
        TabControl* wizard = e.lanceur().wizard();
        auto* back = e.lanceur().control<QPushButton>(QStringLiteral("CmdOB"));
        auto* next = e.lanceur().control<QPushButton>(QStringLiteral("CmdON"));
        QCOMPARE(wizard->currentIndex(), 0);

        // Back from the first tab, 0, goes to the last one, 5.
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(wizard->currentIndex(), 5);  // "Etape Final"
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(wizard->currentIndex(), 0);  // back to "Acceuil"
        // Next from 0 steps through every tab in turn, up to 5.
        for (int expected = 1; expected <= 5; ++expected) {
            QTest::mouseClick(next, Qt::LeftButton);
            QCOMPARE(wizard->currentIndex(), expected);
        }
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(wizard->currentIndex(), 4);
    }

    void eachSecondaryWindowReplacesTheMainWindowUntilRetour() {
        EditorFixture f;
        Editor& e = f.start();
        e.showMainWindow();
        auto click = [](EditorWindow& w, const char* name) {
            QTest::mouseClick(w.control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
        };
        // The result is true only when `w` is visible and every other one of the four windows is
        // hidden.
        auto onlyVisible = [&e](EditorWindow& w) {
            for (EditorWindow* other :
                 {static_cast<EditorWindow*>(&e.lanceur()), static_cast<EditorWindow*>(&e.ini()),
                  static_cast<EditorWindow*>(&e.commands()),
                  static_cast<EditorWindow*>(&e.photo())})
                if (other->isVisible() != (other == &w)) return false;
            return true;
        };
        QVERIFY(onlyVisible(e.lanceur()));

        click(e.lanceur(), "CmdEditAvancee");
        QVERIFY(onlyVisible(e.ini()));
        click(e.ini(), "CmdBack");
        QVERIFY(onlyVisible(e.lanceur()));

        // Page 1 is selected beforehand, so the check that follows proves the first button resets
        // the chooser to page 0.
        e.commands().pages()->setCurrentIndex(1);
        click(e.lanceur(), "cmdLanceurCommandesIcones");
        QVERIFY(onlyVisible(e.commands()));
        QCOMPARE(e.commands().pages()->currentIndex(), 0);
        click(e.commands(), "cmdBACK");
        QVERIFY(onlyVisible(e.lanceur()));
        // The second button opens the chooser on page 1 instead.
        click(e.lanceur(), "cmdLanceurCommandesIcones2");
        QCOMPARE(e.commands().pages()->currentIndex(), 1);
        click(e.commands(), "cmdBACK");

        click(e.lanceur(), "CmdScreenshot03");
        QVERIFY(onlyVisible(e.photo()));
        click(e.photo(), "CmdBack");
        QVERIFY(onlyVisible(e.lanceur()));
        // Moving between the windows never asks the program to end.
        QCOMPARE(f.quitCalls, 0);
    }

    void closingAnyVisibleWindowEndsTheProgram_data() {
        QTest::addColumn<QString>("opener");  // the button that shows the window to close
        // An empty opener leaves the main window on show.
        QTest::newRow("main window") << "";
        QTest::newRow("colour editor") << "CmdEditAvancee";
        QTest::newRow("command chooser") << "cmdLanceurCommandesIcones";
        QTest::newRow("photo studio") << "CmdScreenshot03";
    }

    void closingAnyVisibleWindowEndsTheProgram() {
        QFETCH(QString, opener);
        EditorFixture f;
        Editor& e = f.start();
        e.showMainWindow();
        if (!opener.isEmpty())
            QTest::mouseClick(e.lanceur().control<QPushButton>(opener), Qt::LeftButton);
        QWidget* shown = nullptr;
        // The visible window is found by state, not by opener, so the row also checks that the
        // opener showed some window.
        for (EditorWindow* w :
             {static_cast<EditorWindow*>(&e.lanceur()), static_cast<EditorWindow*>(&e.ini()),
              static_cast<EditorWindow*>(&e.commands()), static_cast<EditorWindow*>(&e.photo())})
            if (w->isVisible()) shown = w;
        QVERIFY(shown);
        // close() returns true only if the close is accepted.
        QVERIFY(shown->close());
        // Exactly one quit request is counted, and every window is hidden afterwards.
        QCOMPARE(f.quitCalls, 1);
        for (EditorWindow* w :
             {static_cast<EditorWindow*>(&e.lanceur()), static_cast<EditorWindow*>(&e.ini()),
              static_cast<EditorWindow*>(&e.commands()), static_cast<EditorWindow*>(&e.photo())})
            QVERIFY(!w->isVisible());
    }

    void theLinksOpenOnlyWebAddresses() {
        EditorFixture f;
        Editor& e = f.start();
        // The forum label is kept so that its caption can serve as the expected address and then
        // be changed below.
        auto* forum = e.lanceur().control<ClickableLabel>(QStringLiteral("LabelLiens01"));
        QTest::mouseClick(forum, Qt::LeftButton);
        QTest::mouseClick(e.lanceur().control<ImageElement>(QStringLiteral("ImgSponsor01")),
                          Qt::LeftButton);
        QTest::mouseClick(e.lanceur().control<ClickableLabel>(QStringLiteral("LabelLiens02")),
                          Qt::LeftButton);
        QCOMPARE(f.openedUrls.size(), 3);
        // The forum label and the sponsor picture both open the forum label's caption.
        QCOMPARE(f.openedUrls[0], QUrl(forum->text()));
        QCOMPARE(f.openedUrls[1], QUrl(forum->text()));
        QCOMPARE(f.openedUrls[2].scheme(), QStringLiteral("https"));

        // A caption that is no web address is never handed to the desktop.
        for (const char* caption :
             {"file:///etc/passwd", "calc.exe", "javascript:alert(1)", "https://"}) {
            forum->setText(QString::fromLatin1(caption));
            QTest::mouseClick(forum, Qt::LeftButton);
        }
        QCOMPARE(f.openedUrls.size(), 3);
    }

    void everyNamedControlStandsOnItsWindow() {
        EditorFixture f;
        Editor& e = f.create();
        // A sample across the windows and tabs; array elements carry their index in the name.
        const std::pair<EditorWindow*, const char*> controls[] = {
            {&e.lanceur(), "CmdHautLogo"},
            {&e.lanceur(), "Slider2b"},
            {&e.lanceur(), "WindowSign"},
            {&e.lanceur(), "ImgCFileTemp"},
            {&e.lanceur(), "imgInfos"},
            {&e.lanceur(), "WMP1"},
            {&e.lanceur(), "ProgressBar1"},
            {&e.lanceur(), "ImgFinal"},
            {&e.lanceur(), "DriverCard"},
            {&e.lanceur(), "TTitleA_TextShadow(1)"},
            {&e.ini(), "FSCc"},
            {&e.ini(), "cmdTVT"},
            {&e.ini(), "menu_background"},
            {&e.ini(), "CmdDroitesubmenu"},
            {&e.ini(), "Couleur01"},
            {&e.commands(), "imgprgbara"},
            {&e.commands(), "imgminiBtn"},
            {&e.commands(), "OptCmd01"},
            {&e.photo(), "OptAFF03"},
            {&e.photo(), "ChekAFF09"},
            {&e.scratch(), "Screenshot2"},
        };
        // QVERIFY2 reports the missing control's name when the lookup fails.
        for (const auto& [window, name] : controls)
            QVERIFY2(window->findChild<QObject*>(QString::fromLatin1(name)), name);
        // Two boxes also have their sizes checked: 256x192 for the navigation screen and 118x22
        // for the speed picture.
        QCOMPARE(e.lanceur().findChild<PictureBox*>(QStringLiteral("ImgCFile"))->size(),
                 QSize(256, 192));
        QCOMPARE(e.commands().findChild<PictureBox*>(QStringLiteral("imgsdspeed"))->size(),
                 QSize(118, 22));
    }
};

// QTEST_MAIN creates the application and runs each private slot, with every _data slot supplying
// its rows.
QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
