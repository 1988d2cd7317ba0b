// The main window's keyboard shortcuts, pressed on the window as a user presses them, and the
// tooltips that name them on their controls.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "support/EditorFixture.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/TabControl.h"

class ShortcutsTest : public QObject {
    Q_OBJECT

    struct Started {
        EditorFixture f;
        Editor* e = nullptr;
        explicit Started(bool stepsOnFirstShow = false) {
            f.stepsOnFirstShow = stepsOnFirstShow;
            f.copyData(QStringLiteral("Defaut"));
            f.copyData(QStringLiteral("Collection/Ambre"));
            e = &f.start();
            show(e->lanceur());
        }
        Lanceur& main() const { return e->lanceur(); }
        TabControl* wizard() const { return main().wizard(); }
        static void show(QWidget& window) {
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        void press(QWidget* w, QKeyCombination keys) const {
            QTest::keyClick(w, keys.key(), keys.keyboardModifiers());
            QCoreApplication::processEvents();
        }
        void press(QKeyCombination keys) const { press(&main(), keys); }
    };

private slots:
    // The wizard's keys step as "Précédent" and "Suivant" do, round from either end.
    void steppingThroughTheWizard_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const QKeyCombination next[] = {Qt::CTRL | Qt::Key_PageDown, Qt::ALT | Qt::Key_Right};
        const QKeyCombination back[] = {Qt::CTRL | Qt::Key_PageUp, Qt::ALT | Qt::Key_Left};
        for (const QKeyCombination& k : next) {
            const QString name = QKeySequence(k).toString();
            QTest::addRow("%s from Etape 02", qPrintable(name)) << k << 2 << 3;
            QTest::addRow("%s from the last tab", qPrintable(name)) << k << 5 << 0;
        }
        for (const QKeyCombination& k : back) {
            const QString name = QKeySequence(k).toString();
            QTest::addRow("%s from Etape 02", qPrintable(name)) << k << 2 << 1;
            QTest::addRow("%s from the first tab", qPrintable(name)) << k << 0 << 5;
        }
    }
    void steppingThroughTheWizard() {
        QFETCH(QKeyCombination, keys);
        QFETCH(int, from);
        QFETCH(int, to);
        Started s;
        s.wizard()->setCurrentIndex(from);
        s.press(keys);
        QCOMPARE(s.wizard()->currentIndex(), to);
    }

    // Ctrl+S shows "Etape Final", where the skin is saved, even from a text field.
    void ctrlSShowsTheSavingTab() {
        Started s;
        s.wizard()->setCurrentIndex(4);
        auto* title = s.main().control<QLineEdit>(QStringLiteral("Title"));
        title->setFocus();
        s.press(title, Qt::CTRL | Qt::Key_S);
        QCOMPARE(s.wizard()->currentIndex(), 5);
        QCOMPARE(s.wizard()->tabText(5), QStringLiteral("Etape Final"));
        QVERIFY(!title->text().contains(u's'));
    }

    // Ctrl+O asks for a skin.ini as "Ouvrir un skin éxistant" does, and opens it.
    void ctrlOOpensASkin() {
        Started s;
        QString title;
        answer::fileDialog(s.f.data(QStringLiteral("Collection/Ambre/skin.ini")), &title);
        s.press(Qt::CTRL | Qt::Key_O);
        QTRY_COMPARE(s.e->state().SkinFolder, s.f.data(QStringLiteral("Collection/Ambre/")));
        QCOMPARE(title, QStringLiteral("Trelvane SCDS1: Ouverture d'un skin existant"));
        QCOMPARE(s.wizard()->currentIndex(), 1);
    }

    // F11 opens the photo studio in place of the main window, from the welcome tab too (its
    // button's step not built yet, as after start-up).
    void f11OpensTheStudio() {
        Started s(true);
        QVERIFY(!s.main().hasSteps());
        s.press(Qt::Key_F11);
        QVERIFY(s.e->photo().isVisible());
        QVERIFY(!s.main().isVisible());
    }

    // The keys belong to the main window: pressed on another window, even with the main
    // window still shown behind it, they do nothing of the kind.
    void otherWindowsKeepTheirKeys() {
        Started s;
        s.wizard()->setCurrentIndex(2);
        LanceurINI& ini = s.e->ini();
        Started::show(ini);
        QVERIFY(s.main().isVisible());
        for (QKeyCombination k :
             {Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_PageDown, QKeyCombination(Qt::Key_F11)})
            s.press(&ini, k);
        QCOMPARE(s.wizard()->currentIndex(), 2);
        QVERIFY(!s.e->photo().isVisible());
        QVERIFY(ini.isVisible());
    }

    // Ctrl+Q quits from whichever window is shown, through the question about unsaved changes:
    // Cancel keeps everything open, Discard ends the program.
    void ctrlQQuitsThroughTheCloseQuestion_data() {
        QTest::addColumn<QString>("opener");  // the main window's button that shows the window
        QTest::newRow("main window") << "";
        QTest::newRow("colour editor") << "CmdEditAvancee";
        QTest::newRow("chooser") << "cmdLanceurCommandesIcones";
        QTest::newRow("photo studio") << "CmdScreenshot03";
    }
    void ctrlQQuitsThroughTheCloseQuestion() {
        QFETCH(QString, opener);
        Started s;
        s.main().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Changed"));
        if (!opener.isEmpty()) s.main().control<QPushButton>(opener)->click();
        QWidget* shown = QApplication::topLevelWidgets().value(0);
        for (QWidget* w : QList<QWidget*>{&s.main(), &s.e->ini(), &s.e->commands(), &s.e->photo()})
            if (w->isVisible()) shown = w;
        Started::show(*shown);

        QString text;
        answer::messageBox(QMessageBox::Cancel, nullptr, &text);
        s.press(shown, Qt::CTRL | Qt::Key_Q);
        QTRY_COMPARE(text, s.e->state().TextTable.text(u"Code01044"));
        QVERIFY(shown->isVisible());
        QCOMPARE(s.f.quitCalls, 0);

        answer::messageBox(QMessageBox::Discard);
        Started::show(*shown);  // the keyboard back to the window the question was asked on
        s.press(shown, Qt::CTRL | Qt::Key_Q);
        QTRY_COMPARE(s.f.quitCalls, 1);
        QVERIFY(!shown->isVisible());
    }

    // Each control names its keys in its tooltip, as Qt names keys in the interface language:
    // in French at start, in English once English is chosen.
    void tooltipsNameTheKeys_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        QTest::newRow("open") << "CmdOuvrirSkin"
                              << "Ctrl+O"
                              << "Ctrl+O";
        QTest::newRow("back") << "CmdOB"
                              << "Ctrl+Page préc, Alt+Gauche"
                              << "Ctrl+PgUp, Alt+Left";
        QTest::newRow("next") << "CmdON"
                              << "Ctrl+Page suiv, Alt+Droite"
                              << "Ctrl+PgDown, Alt+Right";
        QTest::newRow("studio") << "CmdScreenshot03"
                                << "F11"
                                << "F11";
    }
    void tooltipsNameTheKeys() {
        QFETCH(QString, control);
        QFETCH(QString, french);
        QFETCH(QString, english);
        Started s;
        QCOMPARE(s.main().control<QWidget>(control)->toolTip(), french);
        QCOMPARE(s.wizard()->tabBar()->tabToolTip(5), QStringLiteral("Ctrl+S"));

        s.f.copyData(QStringLiteral("Language"));
        s.e->CollectionScan();
        auto* languages = s.main().control<QComboBox>(QStringLiteral("CblisteLangue"));
        const int index = languages->findText(QStringLiteral("English"));
        QVERIFY(index >= 0);
        emit languages->activated(index);
        QTRY_COMPARE(s.main().control<QWidget>(control)->toolTip(), english);
    }
};

QTEST_MAIN(ShortcutsTest)
#include "ShortcutsTest.moc"
