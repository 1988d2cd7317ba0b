// The user's data apart from the program data: the lists merge the user's skins and languages
// with the shipped ones, a name the user shares with a sample opens the user's own, and saving,
// screenshots, the language choice and the folder buttons all go to the user's data folder,
// made on first need. The program data is never written.
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "support/EditorFixture.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/TabControl.h"

namespace {

// Every file under `folder` with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files.insert(QDir(folder).relativeFilePath(path),
                     f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable"));
    }
    return files;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void click(EditorWindow& w, const char* name) {
    QTest::mouseClick(w.control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
}

QStringList items(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

QStringList items(const QComboBox* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->itemText(i);
    return names;
}

// An editor installed as on a user's machine: the shipped default skin, samples and languages
// as program data, the user's data folder not made yet.
struct Installed {
    EditorFixture f;
    QMap<QString, QByteArray> programData;
    Installed() {
        f.keepUserDataApart();
        for (const char* sub : {"Defaut", "Collection", "Language"})
            f.copyData(QString::fromLatin1(sub));
        programData = snapshot(f.data({}));
    }
    bool programDataUnchanged() const { return snapshot(f.data({})) == programData; }
};

}  // namespace

class UserDataTest : public QObject {
    Q_OBJECT

private slots:
    void theListsHoldTheUsersSkinsAndTheSamplesInNameOrder() {
        Installed s;
        s.f.writeUser(QStringLiteral("Collection/Ambre/skin.ini"), "Title=Mon Ambre\r\n");
        s.f.writeUser(QStringLiteral("Collection/bleu/skin.ini"), "Title=bleu\r\n");
        s.f.writeUser(QStringLiteral("Collection/Zinc/skin.ini"), "Title=Zinc\r\n");
        s.f.writeUser(QStringLiteral("Language/Brezhoneg.ini"), "Onglet01*Degemer\r\n");
        s.f.writeUser(QStringLiteral("Language/allemand.ini"), "");
        Editor& e = s.f.start();

        const QStringList skins{"Ambre", "bleu", "Minuit", "Zinc"};
        QCOMPARE(items(e.lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"))), skins);
        for (const char* name : {"CbEcranLancement01", "CbAudioStartup", "CbClient", "CbINI"})
            QCOMPARE(items(e.lanceur().control<QComboBox>(QString::fromLatin1(name))), skins);
        for (const char* name : {"CbCommandes", "Cpth", "Cwav"})
            QCOMPARE(items(e.commands().control<QComboBox>(QString::fromLatin1(name))), skins);
        QCOMPARE(items(e.ini().control<QComboBox>(QStringLiteral("Cbsunmenu"))), skins);
        QCOMPARE(items(e.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"))),
                 (QStringList{"Français", "allemand", "Brezhoneg", "English"}));
        QVERIFY(!QFileInfo::exists(s.f.user(QStringLiteral("Options.ini"))));  // not made at start
    }

    void aNameTheUserSharesWithASampleOpensTheUsersSkin() {
        Installed s;
        const QString own = s.f.user(QStringLiteral("Collection/Ambre/"));
        s.f.writeUser(QStringLiteral("Collection/Ambre/skin.ini"), "Title=Mon Ambre\r\n");
        s.f.writeUser(QStringLiteral("Collection/Ambre/startup.mp3"), "the user's jingle");
        Editor& e = s.f.start();
        auto* title = e.lanceur().control<QLineEdit>(QStringLiteral("Title"));

        // A double click in the list of skins.
        auto* list = e.lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
        const QList<QListWidgetItem*> found =
            list->findItems(QStringLiteral("Ambre"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->setCurrentItem(found.first());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(found.first()).center());
        QCOMPARE(e.state().SkinFolder, own);
        QCOMPARE(title->text(), QStringLiteral("Mon Ambre"));

        // The skin.ini list and a jingle list.
        title->clear();
        auto* ini = e.lanceur().control<QComboBox>(QStringLiteral("CbINI"));
        emit ini->activated(ini->findText(QStringLiteral("Ambre")));
        QCOMPARE(e.state().SkinIniPath, own + QStringLiteral("skin.ini"));
        QCOMPARE(title->text(), QStringLiteral("Mon Ambre"));
        auto* startup = e.lanceur().control<QComboBox>(QStringLiteral("CbAudioStartup"));
        emit startup->activated(startup->findText(QStringLiteral("Ambre")));
        QCOMPARE(e.skin().jingle(Skin::Jingle::Startup), own + QStringLiteral("startup.mp3"));

        // A sample the user has no skin of comes from the program data.
        emit ini->activated(ini->findText(QStringLiteral("Minuit")));
        QCOMPARE(e.state().SkinIniPath, s.f.data(QStringLiteral("Collection/Minuit/skin.ini")));
        QCOMPARE(title->text(), QStringLiteral("Minuit"));
    }

    void savingToTheCollectionWritesIntoTheUsersFolderWithoutAsking() {
        Installed s;
        Editor& e = s.f.start();
        // The name of a sample: the user's copy is saved apart and listed in its place.
        e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Ambre"));
        QString text;
        answer::messageBox(QMessageBox::Ok, nullptr, &text);
        click(e.lanceur(), "CmdSaveCollection");
        QCOMPARE(text, QStringLiteral("Enregistrement du skin terminé !"));
        const QString saved = s.f.user(QStringLiteral("Collection/Ambre/"));
        QVERIFY(readAll(saved + QStringLiteral("skin.ini")).contains("\r\nTitle=Ambre\r\n"));
        QVERIFY(QFileInfo(saved + QStringLiteral("ico/nds.bmp")).isFile());
        QVERIFY(s.programDataUnchanged());

        click(e.lanceur(), "CmdActualise");
        QCOMPARE(items(e.lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"))),
                 (QStringList{"Ambre", "Minuit"}));
        auto* ini = e.lanceur().control<QComboBox>(QStringLiteral("CbINI"));
        emit ini->activated(ini->findText(QStringLiteral("Ambre")));
        QCOMPARE(e.state().SkinIniPath, saved + QStringLiteral("skin.ini"));
    }

    void screenshotsAndTheFolderButtonsUseTheUsersFolders() {
        Installed s;
        Editor& e = s.f.start();
        e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Bleu"));
        QString text;
        answer::messageBox(QMessageBox::Ok, nullptr, &text);
        click(e.lanceur(), "CmdScreenshot01");
        QCOMPARE(text, QStringLiteral("Screenshot terminé"));
        QCOMPARE(QDir(s.f.user(QStringLiteral("ScreenShots"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("Bleu 2008-2-19 14h0m5s.bmp")});

        // The folders open where the user's files are, made first when still missing.
        answer::messageBox(QMessageBox::Yes);
        click(e.lanceur(), "CmdOpenCollection");
        answer::messageBox(QMessageBox::Yes);
        click(e.photo(), "CmdScreenshot02");
        QCOMPARE(s.f.openedUrls,
                 (QList<QUrl>{QUrl::fromLocalFile(s.f.user(QStringLiteral("Collection/"))),
                              QUrl::fromLocalFile(s.f.user(QStringLiteral("ScreenShots/")))}));
        QVERIFY(QFileInfo(s.f.user(QStringLiteral("Collection"))).isDir());

        // A desktop without a file manager: the user is told which folder it could not show.
        s.f.fileManagerAnswers = false;
        QString failure;
        answer::messageBox(QMessageBox::Yes);
        answer::messageBox(QMessageBox::Ok, nullptr, &failure);
        click(e.photo(), "CmdScreenshot02");
        QCOMPARE(failure,
                 QStringLiteral("Impossible d'ouvrir le dossier %1 : aucun gestionnaire "
                                "de fichiers n'a répondu.")
                     .arg(QDir::toNativeSeparators(s.f.user(QStringLiteral("ScreenShots/")))));
        QVERIFY(s.programDataUnchanged());
    }

    void theLanguageChoiceIsRememberedInTheUsersOptionsFile() {
        Installed s;
        Editor& first = s.f.start();
        QCOMPARE(first.lanceur().wizard()->tabText(0), QStringLiteral("Acceuil"));
        auto* languages = first.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"));
        emit languages->activated(languages->findText(QStringLiteral("English")));
        QCOMPARE(readAll(s.f.user(QStringLiteral("Options.ini"))),
                 QByteArray("Language=English\r\n"));
        QVERIFY(s.programDataUnchanged());

        Editor& second = s.f.start();  // the next run
        QCOMPARE(second.lanceur().wizard()->tabText(0), QStringLiteral("Home"));

        // A language file of the user's replaces the shipped one of the same name.
        s.f.writeUser(QStringLiteral("Language/English.ini"), "Onglet01*My home\r\n");
        Editor& third = s.f.start();
        QCOMPARE(third.lanceur().wizard()->tabText(0), QStringLiteral("My home"));
        QCOMPARE(items(third.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"))),
                 (QStringList{QStringLiteral("Français"), QStringLiteral("English")}));
    }
};

QTEST_MAIN(UserDataTest)
#include "UserDataTest.moc"
