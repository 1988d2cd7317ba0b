// The recent skins of the first tab: the last eight skins opened or saved, newest first, those
// no longer there left out, kept in the user's data across runs; choosing one opens it as a
// double click on the collection does.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "support/Drops.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TabControl.h"

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class RecentSkinsTest : public QObject {
    Q_OBJECT

    // An editor whose user data lies apart from its program data, as when installed.
    struct Started {
        EditorFixture f;
        Editor* e = nullptr;
        Started() {
            f.keepUserDataApart();
            f.copyData(QStringLiteral("Defaut"));
            f.copyData(QStringLiteral("Collection/Ambre"));
            f.copyData(QStringLiteral("Collection/Minuit"));
            e = &f.start();
            e->showMainWindow();
        }
        Lanceur& main() const { return e->lanceur(); }
        QComboBox* recents() const {
            return main().control<QComboBox>(QStringLiteral("CbRecents"));
        }
        // What the list shows, top to bottom.
        QStringList shown() const {
            QStringList names;
            for (int i = 0; i < recents()->count(); ++i) names.append(recents()->itemText(i));
            return names;
        }
        QStringList file() const {
            return QString::fromUtf8(readAll(f.user(QStringLiteral("Recents.txt"))))
                .split(u'\n', Qt::SkipEmptyParts);
        }
        // A skin folder outside the collection: Ambre's files, skin.ini spelt `ini`.
        QString makeSkin(const QString& relative, const QString& ini = QStringLiteral("skin.ini")) {
            const QString folder = f.data(relative);
            QDir().mkpath(folder);
            const QDir ambre(f.data(QStringLiteral("Collection/Ambre")));
            for (const QString& name : ambre.entryList(QDir::Files))
                QFile::copy(ambre.filePath(name),
                            folder + u'/' + (name == QStringLiteral("skin.ini") ? ini : name));
            return folder;
        }
        void doubleClickCollection(const QString& name) const {
            main().wizard()->setCurrentIndex(0);
            auto* list = main().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
            QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
            QVERIFY(item);
            list->setCurrentItem(item);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(item).center());
            QCoreApplication::processEvents();
        }
        void openThroughDialog(const QString& ini) const {
            answer::fileDialog(ini);
            QTest::mouseClick(main().control<QPushButton>(QStringLiteral("CmdOuvrirSkin")),
                              Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        void choose(const QString& name) const {
            const int i = recents()->findText(name);
            QVERIFY2(i >= 0, qPrintable(name));
            recents()->setCurrentIndex(i);
            emit recents()->activated(i);
            QCoreApplication::processEvents();
        }
        // What an opened skin leaves to see.
        struct Opened {
            QString folder, ini;
            int tab;
            QImage logo;
            bool operator==(const Opened& o) const {
                return QDir::cleanPath(folder) == QDir::cleanPath(o.folder) && ini == o.ini &&
                       tab == o.tab && logo == o.logo;
            }
        };
        Opened opened() const {
            return {e->state().SkinFolder, e->state().SkinIniPath, main().wizard()->currentIndex(),
                    main().control<PictureBox>(QStringLiteral("Imglogo"))->displayed()};
        }
    };

private slots:
    // Two skins of one name are told apart by their folder: after the name, and in the tooltip
    // of every entry.
    void skinsOfTheSameNameShowTheirFolder() {
        Started s;
        const QString first = s.makeSkin(QStringLiteral("Forum/Ambre"));
        const QString second = s.makeSkin(QStringLiteral("Carte/AMBRE"));
        QVERIFY(dragAndDrop(&s.main(), first, QPoint(300, 300)).dropped);
        s.doubleClickCollection(QStringLiteral("Minuit"));
        QVERIFY(dragAndDrop(&s.main(), second, QPoint(300, 300)).dropped);
        const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
        QCOMPARE(s.shown(),
                 QStringList({"AMBRE  (" + native(s.f.data(QStringLiteral("Carte"))) + ')',
                              QStringLiteral("Minuit"),
                              "Ambre  (" + native(s.f.data(QStringLiteral("Forum"))) + ')'}));
        QCOMPARE(s.recents()->itemData(0, Qt::ToolTipRole).toString(), native(second));
        QCOMPARE(s.recents()->itemData(1, Qt::ToolTipRole).toString(),
                 native(s.f.data(QStringLiteral("Collection/Minuit"))));
    }

    // Every way of opening a skin, and saving one, puts it at the top of the list.
    void openedAndSavedSkinsNewestFirst() {
        Started s;
        // The default skin the editor starts on, and "Nouveau", are no skins of the user's.
        QCOMPARE(s.shown(), QStringList());
        QTest::mouseClick(s.main().control<QPushButton>(QStringLiteral("CmdNouveauSkin")),
                          Qt::LeftButton);
        QCOMPARE(s.shown(), QStringList());
        QCOMPARE(s.recents()->currentIndex(), -1);
        QCOMPARE(s.recents()->placeholderText(), QStringLiteral("Skins ouverts récemment"));

        s.doubleClickCollection(QStringLiteral("Ambre"));
        QCOMPARE(s.shown(), QStringList({"Ambre"}));
        s.openThroughDialog(s.f.data(QStringLiteral("Collection/Minuit/skin.ini")));
        QCOMPARE(s.shown(), QStringList({"Minuit", "Ambre"}));
        const QString third = s.makeSkin(QStringLiteral("Elsewhere/Troisième"));
        QVERIFY(dragAndDrop(&s.main(), third, QPoint(300, 300)).dropped);
        QCOMPARE(s.shown(), QStringList({"Troisième", "Minuit", "Ambre"}));
        // Opened again: to the top, once.
        s.choose(QStringLiteral("Ambre"));
        QCOMPARE(s.shown(), QStringList({"Ambre", "Troisième", "Minuit"}));
        s.doubleClickCollection(QStringLiteral("Minuit"));
        QCOMPARE(s.shown(), QStringList({"Minuit", "Ambre", "Troisième"}));

        // A whole skin saved goes to the top too.
        QDir().mkpath(s.f.data(QStringLiteral("Saved")));
        answer::fileDialog(s.f.data(QStringLiteral("Saved/Mien")));
        answer::messageBox(QMessageBox::Ok);
        s.main().wizard()->setCurrentIndex(5);
        QTest::mouseClick(s.main().control<QPushButton>(QStringLiteral("CmdSaveSkinAs")),
                          Qt::LeftButton);
        QCOMPARE(s.shown(), QStringList({"Mien", "Minuit", "Ambre", "Troisième"}));

        // Each entry names its whole folder: in its data, in its tooltip and in the file.
        const QStringList folders{QDir::cleanPath(s.f.data(QStringLiteral("Saved/Mien"))),
                                  QDir::cleanPath(s.f.data(QStringLiteral("Collection/Minuit"))),
                                  QDir::cleanPath(s.f.data(QStringLiteral("Collection/Ambre"))),
                                  QDir::cleanPath(third)};
        for (int i = 0; i < folders.size(); ++i) {
            QCOMPARE(s.recents()->itemData(i).toString(), folders[i]);
            QCOMPARE(s.recents()->itemData(i, Qt::ToolTipRole).toString(),
                     QDir::toNativeSeparators(folders[i]));
        }
        QCOMPARE(s.file(), folders);
        // Kept apart from the options.
        QVERIFY(!readAll(s.f.user(QStringLiteral("Options.ini"))).contains("Minuit"));
    }

    // Choosing a recent skin does what a double click on the collection does.
    void choosingOneOpensItAsTheCollectionDoes() {
        Started s;
        s.doubleClickCollection(QStringLiteral("Minuit"));
        const auto byCollection = s.opened();
        s.doubleClickCollection(QStringLiteral("Ambre"));
        QVERIFY(!(s.opened() == byCollection));
        s.main().wizard()->setCurrentIndex(0);
        s.choose(QStringLiteral("Minuit"));
        QVERIFY(s.opened() == byCollection);
        QCOMPARE(s.main().wizard()->currentIndex(), 1);
        QVERIFY(!s.e->skin().isModified());

        // A skin outside the collection, its skin.ini spelt in capitals.
        const QString upper = s.makeSkin(QStringLiteral("Elsewhere/Upper"), "SKIN.INI");
        s.openThroughDialog(upper + QStringLiteral("/SKIN.INI"));
        const auto byDialog = s.opened();
        s.choose(QStringLiteral("Ambre"));
        s.choose(QStringLiteral("Upper"));
        QVERIFY(s.opened() == byDialog);
        QCOMPARE(s.e->state().SkinIniPath, upper + QStringLiteral("/SKIN.INI"));
    }

    // Eight at most, the oldest going first; a skin no longer there is not offered.
    void eightAtMostAndMissingOnesLeftOut() {
        Started s;
        QStringList folders;
        for (int i = 1; i <= 10; ++i) {
            folders.prepend(s.makeSkin(QStringLiteral("Skins/Skin%1").arg(i)));
            s.openThroughDialog(folders.first() + QStringLiteral("/skin.ini"));
        }
        QStringList expected;
        for (int i = 10; i >= 3; --i) expected.append(QStringLiteral("Skin%1").arg(i));
        QCOMPARE(s.shown(), expected);
        QCOMPARE(s.file().size(), 8);

        // Removed behind the editor's back: choosing it opens nothing and it goes from the list.
        const auto before = s.opened();
        QVERIFY(QDir(folders[1]).removeRecursively());  // Skin9
        s.choose(QStringLiteral("Skin9"));
        QVERIFY(s.opened() == before);
        expected.removeAll(QStringLiteral("Skin9"));
        QCOMPARE(s.shown(), expected);

        // At the next start it is not offered either.
        QVERIFY(QDir(folders[3]).removeRecursively());  // Skin7
        s.e = &s.f.restart();
        expected.removeAll(QStringLiteral("Skin7"));
        QCOMPARE(s.shown(), expected);
    }

    // The list is the same when the editor starts again.
    void keptAcrossRuns() {
        Started s;
        s.doubleClickCollection(QStringLiteral("Ambre"));
        s.doubleClickCollection(QStringLiteral("Minuit"));
        const QStringList shown = s.shown();
        QCOMPARE(shown, QStringList({"Minuit", "Ambre"}));
        s.e = &s.f.restart();
        QCOMPARE(s.shown(), shown);
        s.choose(QStringLiteral("Ambre"));
        QCOMPARE(QDir::cleanPath(s.e->state().SkinFolder),
                 QDir::cleanPath(s.f.data(QStringLiteral("Collection/Ambre"))));
        QCOMPARE(s.shown(), QStringList({"Ambre", "Minuit"}));
    }

    // A list written by another hand: repeats, blank and relative lines, Windows line ends,
    // names beyond ASCII and more than eight lines are read as well as they can be.
    void aHandWrittenList() {
        EditorFixture f;
        f.keepUserDataApart();
        f.copyData(QStringLiteral("Defaut"));
        QStringList folders;
        for (const QString& name : {QStringLiteral("Été"), QStringLiteral("Nuit"),
                                    QStringLiteral("Mer"), QStringLiteral("Ciel")}) {
            folders.append(f.data(QStringLiteral("Skins/") + name));
            f.writeData(QStringLiteral("Skins/") + name + QStringLiteral("/skin.ini"),
                        "[Skin]\r\n");
        }
        QByteArray list;
        list += folders[0].toUtf8() + "\r\n\r\n";
        list += "relative/folder\n";
        list += folders[1].toUtf8() + "/\n";
        list += folders[0].toUtf8() + "\n";
        list += folders[2].toUtf8() + "\n";
        for (int i = 0; i < 6; ++i) list += f.data(QStringLiteral("Gone%1").arg(i)).toUtf8() + "\n";
        list += folders[3].toUtf8() + "\n";  // the ninth different folder: past the eight kept
        f.writeUser(QStringLiteral("Recents.txt"), list);
        Editor& e = f.start();
        auto* recents = e.lanceur().control<QComboBox>(QStringLiteral("CbRecents"));
        QStringList shown;
        for (int i = 0; i < recents->count(); ++i) shown.append(recents->itemText(i));
        QCOMPARE(shown, QStringList({"Été", "Nuit", "Mer"}));
    }
};

QTEST_MAIN(RecentSkinsTest)
#include "RecentSkinsTest.moc"
