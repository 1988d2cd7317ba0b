// No edit is lost without a question: opening another skin, whichever way, asks as closing does;
// "Save" in that question saves the skin whole into the folder it came from where that folder is
// the user's, and shows the saving tab where it is not. A skin saved to the collection is listed
// at once.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <functional>

#include "core/skin/SafeWrite.h"
#include "support/Drops.h"
#include "support/EditorFixture.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/TabControl.h"

namespace {

const QString question = QStringLiteral(
    "Le skin a des modifications qui ne sont pas enregistrées. Voulez-vous les enregistrer ?");

// An installed editor: the sample skins are program data, "Perso" is in the user's collection.
struct Started {
    EditorFixture f;
    Editor* e = nullptr;
    Started() {
        f.keepUserDataApart();
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Collection/Ambre"));
        copyTree(f.data(QStringLiteral("Collection/Ambre")),
                 f.user(QStringLiteral("Collection/Perso")));
        e = &f.start();
        e->showMainWindow();
    }
    Lanceur& main() const { return e->lanceur(); }
    QString folder() const { return QDir::cleanPath(e->state().SkinFolder); }
    QListWidget* skins() const {
        return main().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
    }
    void doubleClickCollection(const QString& name) const {
        main().wizard()->setCurrentIndex(0);
        QListWidgetItem* item = skins()->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY(item);
        skins()->setCurrentItem(item);
        QTest::mouseDClick(skins()->viewport(), Qt::LeftButton, {},
                           skins()->visualItemRect(item).center());
        QCoreApplication::processEvents();
    }
    // Chooses `name` in the list of skins with the arrow keys, then presses `key`.
    void keyCollection(const QString& name, Qt::Key key) const {
        main().wizard()->setCurrentIndex(0);
        skins()->setFocus();
        QTest::keyClick(skins(), Qt::Key_Home);
        for (int i = 0; i < skins()->count() && skins()->currentItem()->text() != name; ++i)
            QTest::keyClick(skins(), Qt::Key_Down);
        QCOMPARE(skins()->currentItem()->text(), name);
        QTest::keyClick(skins(), key);
        QCoreApplication::processEvents();
    }
    void click(const char* button) const {
        QTest::mouseClick(main().control<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // An unsaved change: a colour of the colour editor.
    QLineEdit* clientBG() const { return e->ini().control<QLineEdit>(QStringLiteral("ClientBG")); }
    void change() const {
        clientBG()->setText(QStringLiteral("102030"));
        QCoreApplication::processEvents();
        QVERIFY(e->skin().isModified());
    }
    QByteArray savedIni(const QString& skin) const {
        QFile ini(skin + QStringLiteral("/skin.ini"));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }
};

// The ways a user opens a skin while another is open, each opening "Ambre" (or, for
// "Nouveau", the default skin). `answers` queues the answers to the questions opening asks,
// which come after the file dialog's.
enum class Way { List, Enter, Space, Recent, Dialog, Drop, New };

void open(Started& s, Way way, const std::function<void()>& answers = {}) {
    if (way == Way::Dialog)
        answer::fileDialog(s.f.data(QStringLiteral("Collection/Ambre/skin.ini")));
    if (answers) answers();
    switch (way) {
        case Way::List:
            s.doubleClickCollection(QStringLiteral("Ambre"));
            break;
        case Way::Enter:
            s.keyCollection(QStringLiteral("Ambre"), Qt::Key_Return);
            break;
        case Way::Space:
            s.keyCollection(QStringLiteral("Ambre"), Qt::Key_Space);
            break;
        case Way::Recent: {
            auto* recents = s.main().control<QComboBox>(QStringLiteral("CbRecents"));
            const int i = recents->findText(QStringLiteral("Ambre"));
            QVERIFY(i >= 0);
            recents->setCurrentIndex(i);
            emit recents->activated(i);
            break;
        }
        case Way::Dialog:
            s.click("CmdOuvrirSkin");
            break;
        case Way::Drop:
            QVERIFY(dragAndDrop(&s.main(), s.f.data(QStringLiteral("Collection/Ambre")),
                                QPoint(300, 300))
                        .dropped);
            break;
        case Way::New:
            s.click("CmdNouveauSkin");
            break;
    }
    QCoreApplication::processEvents();
}

}  // namespace

class UnsavedSkinTest : public QObject {
    Q_OBJECT

private slots:
    void openingAnotherSkinAsksFirst_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("button");
        const std::pair<const char*, Way> ways[] = {
            {"list", Way::List},          {"list, Enter", Way::Enter},
            {"list, Space", Way::Space},  {"recent skins", Way::Recent},
            {"open dialog", Way::Dialog}, {"drop", Way::Drop},
            {"Nouveau", Way::New}};
        for (const auto& [name, way] : ways) {
            QTest::addRow("%s, cancel", name) << int(way) << int(QMessageBox::Cancel);
            QTest::addRow("%s, discard", name) << int(way) << int(QMessageBox::Discard);
        }
    }
    void openingAnotherSkinAsksFirst() {
        QFETCH(int, way);
        QFETCH(int, button);
        Started s;
        s.doubleClickCollection(QStringLiteral("Ambre"));  // so that recent skins offer it
        s.doubleClickCollection(QStringLiteral("Perso"));
        const QString perso = QDir::cleanPath(s.f.user(QStringLiteral("Collection/Perso")));
        QCOMPARE(s.folder(), perso);
        s.change();

        QString asked;
        open(s, Way(way), [&] { answer::messageBox(button, nullptr, &asked); });
        QCOMPARE(asked, question);
        if (button == QMessageBox::Cancel) {
            // The skin stays as it is, its change unsaved and still marked.
            QCOMPARE(s.folder(), perso);
            QCOMPARE(s.clientBG()->text(), QStringLiteral("102030"));
            QVERIFY(s.e->skin().isModified());
            QVERIFY(s.main().isWindowModified());
        } else {
            QVERIFY(s.folder() != perso);
            QVERIFY(s.clientBG()->text() != QStringLiteral("102030"));
            QVERIFY(!s.e->skin().isModified());
        }
        QVERIFY(!s.savedIni(perso).contains("102030"));
    }

    // The keyboard opens the skin chosen in the list as a double click does; with nothing
    // unsaved, no question.
    void theKeyboardOpensTheChosenSkin_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void theKeyboardOpensTheChosenSkin() {
        QFETCH(int, key);
        Started s;
        s.keyCollection(QStringLiteral("Perso"), Qt::Key(key));
        QCOMPARE(s.folder(), QDir::cleanPath(s.f.user(QStringLiteral("Collection/Perso"))));
        QCOMPARE(s.main().wizard()->currentIndex(), 1);
        QVERIFY(!s.e->skin().isModified());
    }

    // A double click beside the entries opens nothing and asks nothing: the skin stays with
    // its change.
    void aDoubleClickBesideTheEntriesDoesNothing() {
        Started s;
        s.doubleClickCollection(QStringLiteral("Perso"));
        s.change();
        s.main().wizard()->setCurrentIndex(0);
        const QPoint empty(10, s.skins()->viewport()->height() - 5);
        QVERIFY(!s.skins()->itemAt(empty));
        QVERIFY(s.skins()->currentItem() && s.skins()->currentItem()->isSelected());
        QTest::mouseDClick(s.skins()->viewport(), Qt::LeftButton, {}, empty);
        QCoreApplication::processEvents();
        QCOMPARE(s.folder(), QDir::cleanPath(s.f.user(QStringLiteral("Collection/Perso"))));
        QCOMPARE(s.clientBG()->text(), QStringLiteral("102030"));
        QVERIFY(s.e->skin().isModified());
    }

    // "Save" on a skin of the user's collection writes it whole where it came from, without
    // asking whether to replace it, then goes on: the other skin opens, or the program ends.
    void saveWritesTheSkinWhereItCameFrom_data() {
        QTest::addColumn<bool>("closing");
        QTest::newRow("opening another skin") << false;
        QTest::newRow("closing") << true;
    }
    void saveWritesTheSkinWhereItCameFrom() {
        QFETCH(bool, closing);
        Started s;
        const QString perso = QDir::cleanPath(s.f.user(QStringLiteral("Collection/Perso")));
        s.doubleClickCollection(QStringLiteral("Perso"));
        s.change();
        QVERIFY(!s.savedIni(perso).contains("102030"));

        // The skin is the one in that folder: no question about replacing it or its skin.ini.
        QString done;
        answer::messageBox(QMessageBox::Save);
        answer::messageBox(QMessageBox::Ok, nullptr, &done);
        if (closing)
            s.main().close();
        else
            open(s, Way::List);
        QCoreApplication::processEvents();

        QCOMPARE(done, QStringLiteral("Enregistrement du skin terminé !"));
        QVERIFY(s.savedIni(perso).contains("102030"));
        QCOMPARE(s.f.quitCalls, closing ? 1 : 0);
        if (!closing) {
            QCOMPARE(s.folder(), QDir::cleanPath(s.f.data(QStringLiteral("Collection/Ambre"))));
            QVERIFY(!s.e->skin().isModified());
        }
    }

    // A save that fails (a full disk) saves nothing, and the skin stays with its change.
    void aFailedSaveKeepsTheSkin() {
        Started s;
        const QString perso = QDir::cleanPath(s.f.user(QStringLiteral("Collection/Perso")));
        s.doubleClickCollection(QStringLiteral("Perso"));
        s.change();
        const QByteArray before = s.savedIni(perso);
        safewrite::failWritesAfter(100);
        auto full = qScopeGuard([] { safewrite::failWritesAfter(-1); });
        QString failure;
        answer::messageBox(QMessageBox::Save);
        answer::messageBox(QMessageBox::Ok, nullptr, &failure);
        open(s, Way::New);
        QVERIFY2(failure.startsWith(QStringLiteral("Une erreur c'est produite")), qPrintable(failure));
        QCOMPARE(s.folder(), perso);
        QVERIFY(s.e->skin().isModified());
        QCOMPARE(s.savedIni(perso), before);
    }

    // A sample skin (program data) is not written over: "Save" shows where to save instead.
    void saveOnASampleShowsTheSavingTab() {
        Started s;
        const QString ambre = QDir::cleanPath(s.f.data(QStringLiteral("Collection/Ambre")));
        const QByteArray before = s.savedIni(ambre);
        s.doubleClickCollection(QStringLiteral("Ambre"));
        s.change();
        answer::messageBox(QMessageBox::Save);
        open(s, Way::Drop);
        QCOMPARE(s.folder(), ambre);
        QVERIFY(s.e->skin().isModified());
        QCOMPARE(s.main().wizard()->currentIndex(), s.main().wizard()->count() - 1);
        QCOMPARE(s.savedIni(ambre), before);
    }

    // A skin saved to the collection is listed at once, selected; every list that showed a
    // skin shows it still.
    void aSkinSavedToTheCollectionIsListedAtOnce() {
        Started s;
        auto* iniList = s.main().control<QComboBox>(QStringLiteral("CbINI"));
        iniList->setCurrentIndex(iniList->findText(QStringLiteral("Perso")));
        s.main().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Neuf"));
        s.main().wizard()->setCurrentIndex(s.main().wizard()->count() - 1);
        answer::messageBox(QMessageBox::Ok);
        s.click("CmdSaveCollection");

        QVERIFY(QFileInfo(s.f.user(QStringLiteral("Collection/Neuf/skin.ini"))).isFile());
        QVERIFY(s.skins()->currentItem());
        QCOMPARE(s.skins()->currentItem()->text(), QStringLiteral("Neuf"));
        QVERIFY(s.skins()->currentItem()->isSelected());
        QCOMPARE(iniList->currentText(), QStringLiteral("Perso"));
        for (const char* list : {"CbEcranDesktop", "CbAudioStartup"})
            QVERIFY(s.main()
                        .control<QComboBox>(QString::fromLatin1(list))
                        ->findText(QStringLiteral("Neuf")) >= 0);
        QVERIFY(s.e->ini()
                    .control<QComboBox>(QStringLiteral("Cbsunmenu"))
                    ->findText(QStringLiteral("Neuf")) >= 0);
    }
};

QTEST_MAIN(UnsavedSkinTest)
#include "UnsavedSkinTest.moc"
