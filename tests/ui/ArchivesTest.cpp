// Skins as people share them: an archive opens like a skin folder (dropped, chosen in "Ouvrir un
// skin éxistant", from recent skins), asks which skin when it holds several, refuses a damaged
// one, names the entries it left out; "Exporter en .zip..." writes the skin as a save does.
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "core/ArchiveFixtures.h"
#include "core/archive/SkinArchive.h"
#include "support/Drops.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TabControl.h"

namespace {

// Every file under `folder` by its path relative to it, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readBytes(path));
    }
    return files;
}

// What a message box showed, and where.
struct Shown {
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
};

// Records the next window, a message box, and closes it with OK.
void answerMessage(Shown* shown) {
    answer::modal([shown](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY2(box, qPrintable(window->metaObject()->className()));
        *shown = {box->text(), box->standardButtons(), box->icon(), box->parentWidget()};
        box->button(QMessageBox::Ok)->click();
    });
}

struct Started {
    EditorFixture f;
    Editor* e = nullptr;
    // `options`: the Options.ini to start with, the language files beside it.
    explicit Started(const QByteArray& options = {}) {
        f.copyData(QStringLiteral("Defaut"));
        if (!options.isEmpty()) {
            f.copyData(QStringLiteral("Language"));
            f.writeData(QStringLiteral("Options.ini"), options);
        }
        e = &f.start();
        e->showMainWindow();
    }
    Lanceur& main() const { return e->lanceur(); }
    QString title() const { return main().control<QLineEdit>(QStringLiteral("Title"))->text(); }
    QColor logoColour() const {
        return main().control<PictureBox>(QStringLiteral("Imglogo"))->displayed().pixelColor(5, 5);
    }
    // A skin folder under DATA/Work with its Title and a logo of one colour.
    void skin(const QString& relative, const QString& title, const QColor& logo) const {
        writeBytes(f.data(QStringLiteral("Work/") + relative + QStringLiteral("/skin.ini")),
                   "Title=" + title.toLatin1() + "\r\n");
        saveImage(f.data(QStringLiteral("Work/") + relative + QStringLiteral("/logo.bmp")),
                  filled(QSize(256, 192), logo));
    }
    // Zips the folders `entries` of DATA/Work, their files by their paths below Work, and the
    // entries `extra` into DATA/`name`.
    QString zip(const QString& name, const QStringList& entries,
                const QList<archivefixtures::Entry>& extra = {}) const {
        const QString work = f.data(QStringLiteral("Work"));
        QList<archivefixtures::Entry> all;
        for (const QString& entry : entries) {
            const QString folder = work + u'/' + entry;
            for (auto [path, bytes] : filesUnder(folder).asKeyValueRange())
                all.append({entry + u'/' + path, bytes});
        }
        const QString out = f.data(name);
        QString error;
        if (!archivefixtures::write(out, archivefixtures::Format::Zip, all + extra, &error))
            qFatal("zip failed: %s", qPrintable(error));
        return out;
    }
    void click(const char* name) const {
        QTest::mouseClick(main().control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
    }
};

}  // namespace

class ArchivesTest : public QObject {
    Q_OBJECT

private slots:
    // A zip holding its skin one folder deep, dropped on the main window: the skin opens from a
    // temporary folder, the archive is what recent skins offer, and the folder goes when
    // another skin opens.
    void aDroppedArchiveOpensItsSkinUntilAnotherOpens() {
        Started s;
        s.skin(QStringLiteral("Pack/Nuit"), QStringLiteral("Nuit"), Qt::red);
        const QString zip = s.zip(QStringLiteral("Nuit.zip"), {QStringLiteral("Pack")});

        QVERIFY(dragAndDrop(&s.main(), zip, QPoint(5, 5)).dropped);
        QCOMPARE(s.title(), QStringLiteral("Nuit"));
        QCOMPARE(s.logoColour(), QColor(Qt::red));
        QCOMPARE(s.main().wizard()->currentIndex(), 1);
        const QString unpacked = s.e->state().SkinFolder;
        QVERIFY(!unpacked.startsWith(s.f.data(QStringLiteral("Work"))));
        QVERIFY(QFileInfo(unpacked + QStringLiteral("skin.ini")).isFile());
        auto* recents = s.main().control<QComboBox>(QStringLiteral("CbRecents"));
        QCOMPARE(recents->itemData(0).toString(), QDir::cleanPath(zip));
        QCOMPARE(recents->itemText(0), QStringLiteral("Nuit.zip"));

        s.click("CmdNouveauSkin");
        QVERIFY(!QFileInfo::exists(unpacked));

        // From recent skins it opens again.
        recents->setCurrentIndex(0);
        emit recents->activated(0);
        QCOMPARE(s.title(), QStringLiteral("Nuit"));
    }

    // Several skins: the user picks one from their paths in the archive, or cancels and the
    // skin stays as it was. Chosen through "Ouvrir un skin éxistant", which offers archives.
    void anArchiveOfSeveralSkinsAsksWhichOne() {
        Started s;
        s.skin(QStringLiteral("Alpha"), QStringLiteral("Alpha"), Qt::red);
        s.skin(QStringLiteral("More/Beta"), QStringLiteral("Beta"), Qt::blue);
        const QString zip =
            s.zip(QStringLiteral("Two.zip"), {QStringLiteral("Alpha"), QStringLiteral("More")});

        QStringList offered;
        answer::fileDialog(zip);
        answer::listChoice(QStringLiteral("More/Beta"), &offered);
        s.click("CmdOuvrirSkin");
        QCOMPARE(offered, (QStringList{QStringLiteral("Alpha"), QStringLiteral("More/Beta")}));
        QCOMPARE(s.title(), QStringLiteral("Beta"));
        QCOMPARE(s.logoColour(), QColor(Qt::blue));

        answer::listChoice(QString());
        QVERIFY(s.e->openPath(zip));
        QCOMPARE(s.title(), QStringLiteral("Beta"));
    }

#ifndef Q_OS_WIN
    // A zip made on Windows, its names in the DOS code page and not marked UTF-8: the question
    // offers the skins by their names, and the one chosen opens.
    void dosNamesOfAZipMadeOnWindows() {
        Started s;
        const QString zip = s.f.data(QStringLiteral("Dos.zip"));
        QString error;
        QVERIFY2(archivefixtures::writeLegacyZip(
                     zip,
                     {{"\x90t\x82 rouge/skin.ini", "Title=Rouge\r\n"},
                      {"\x90t\x82 bleu/skin.ini", "Title=Bleu\r\n"}},
                     &error),
                 qPrintable(error));
        QStringList offered;
        answer::listChoice(QStringLiteral("Été rouge"), &offered);
        QVERIFY(s.e->openPath(zip));
        QCOMPARE(offered, (QStringList{QStringLiteral("Été bleu"), QStringLiteral("Été rouge")}));
        QCOMPARE(s.title(), QStringLiteral("Rouge"));
    }
#endif

    void aDamagedArchiveIsRefusedInOneMessage_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("text");  // "%1": the archive
        QTest::newRow("French") << QByteArray()
                                << "Impossible d'ouvrir cette archive.\nL'archive %1 est endommagée.";
        QTest::newRow("English") << QByteArray("Language=English\r\n")
                                 << "This archive cannot be opened.\nThe archive %1 is damaged.";
    }
    // A damaged archive is refused by one message in the interface language, with OK alone, and
    // changes nothing.
    void aDamagedArchiveIsRefusedInOneMessage() {
        QFETCH(QByteArray, options);
        QFETCH(QString, text);
        Started s(options);
        const QString titleBefore = s.title();
        s.skin(QStringLiteral("Nuit"), QStringLiteral("Nuit"), Qt::red);
        const QString zip = s.zip(QStringLiteral("Cut.zip"), {QStringLiteral("Nuit")});
        const QByteArray whole = readBytes(zip);
        QVERIFY(writeBytes(zip, whole.first(whole.size() / 2)));

        Shown shown;
        answerMessage(&shown);
        QVERIFY(s.e->openPath(zip));
        QCOMPARE(shown.text, text.arg(QDir::toNativeSeparators(zip)));
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.parent, &s.main());
        QCOMPARE(s.title(), titleBefore);
    }

    // An archive with a link opens without it, and a message on the main window names it and
    // says that the default skin's files stand in for what is missing.
    void leftOutEntriesAreNamed() {
        Started s;
        s.skin(QStringLiteral("Evil"), QStringLiteral("Evil"), Qt::green);
        const archivefixtures::Entry link(QStringLiteral("Evil/desktop.bmp"), {},
                                          archivefixtures::Entry::Kind::SymLink,
                                          QStringLiteral("/etc/passwd"));
        const QString evil = s.zip(QStringLiteral("Evil.zip"), {QStringLiteral("Evil")}, {link});
        Shown shown;
        answerMessage(&shown);
        QVERIFY(s.e->openPath(evil));
        QCOMPARE(s.title(), QStringLiteral("Evil"));
        QVERIFY(!QFileInfo::exists(s.e->state().SkinFolder + QStringLiteral("desktop.bmp")));
        QCOMPARE(shown.text, s.e->state().TextTable.text(u"Code01051").arg(
                                 QStringLiteral("\"Evil/desktop.bmp\"")) +
                                 u'\n' + s.e->state().TextTable.text(u"Code01094"));
        QVERIFY2(shown.text.contains(QStringLiteral("skin par défaut")), qPrintable(shown.text));
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.icon, QMessageBox::Information);
        QCOMPARE(shown.parent, &s.main());
    }

    // The export holds, under one folder named after the skin, exactly the files a whole save
    // writes, and a preview; it opens again in the editor.
    void theExportedZipHoldsWhatASaveWritesAndOpensAgain() {
        Started s;
        s.main().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Bleu"));
        s.main().wizard()->setCurrentIndex(s.main().wizard()->count() - 1);
        s.f.makeFolder(s.f.data(QStringLiteral("Out")));

        QString notice;
        answer::fileDialog(s.f.data(QStringLiteral("Out/Partage")));
        answer::messageBox(QMessageBox::Ok, nullptr, &notice);
        s.click("CmdExportZip");
        QCOMPARE(notice, QStringLiteral("Enregistrement du skin terminé !"));
        const QString zip = s.f.data(QStringLiteral("Out/Partage.zip"));
        QVERIFY(QFileInfo(zip).isFile());

        answer::fileDialog(s.f.data(QStringLiteral("Out/Bleu")));
        answer::messageBox(QMessageBox::Ok);
        s.click("CmdSaveSkinAs");
        const QMap<QString, QByteArray> saved = filesUnder(s.f.data(QStringLiteral("Out/Bleu")));
        QVERIFY(saved.size() > 40);

        SkinArchive archive;
        QVERIFY2(archive.open(zip), qPrintable(archive.error()));
        QCOMPARE(archive.skins(), QStringList{QStringLiteral("Bleu")});
        QMap<QString, QByteArray> packed = filesUnder(archive.skinFolder(QStringLiteral("Bleu")));
        QVERIFY(packed.contains(QStringLiteral("preview.png")));
        packed.remove(QStringLiteral("preview.png"));
        QCOMPARE(packed.keys(), saved.keys());
        QVERIFY(packed == saved);

        // An unsaved change is asked about first, as for any skin opened over it.
        s.main().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Autre"));
        QString asked;
        answer::messageBox(QMessageBox::Discard, nullptr, &asked);
        QVERIFY(s.e->openPath(zip));
        QVERIFY(asked.startsWith(QStringLiteral("Le skin a des modifications")));
        QCOMPARE(s.title(), QStringLiteral("Bleu"));
    }
};

QTEST_MAIN(ArchivesTest)
#include "ArchivesTest.moc"
