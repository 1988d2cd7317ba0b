// Start-up as a new user meets it: which interface texts are in force, the lists, the clock
// caption, the card check, and files from outside that are damaged.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "core/text/LanguageKeys.h"
#include "support/EditorFixture.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

// Finds a child of the window by object name and returns its caption if it is a button or a label.
// Any other case returns a marker that names the control. Many checks expect an empty caption, so
// a lookup that misses must not return an empty string and pass by accident.
QString caption(EditorWindow& w, const char* name) {
    QObject* o = w.findChild<QObject*>(QString::fromLatin1(name));
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    return QStringLiteral("<no control %1>").arg(QString::fromLatin1(name));
}

// Returns the built-in French text that languagekeys holds for the key. Tests compare against it
// so they do not repeat the French wording.
QString builtin(const char* key) { return languagekeys::builtinText(QString::fromLatin1(key)); }

// The texts of a language file that the test writes: key -> text.
QByteArray languageFile(const QList<std::pair<const char*, const char*>>& entries) {
    QByteArray bytes;
    // Each entry becomes one line of the form key*text with a CRLF ending. For example,
    // {{"Onglet01", "Home"}} gives "Onglet01*Home\r\n".
    for (const auto& [key, text] : entries) bytes += QByteArray(key) + '*' + text + "\r\n";
    return bytes;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's file dialogs open in the folder a user's QtProject.conf remembers; a test never
    // reads the user's settings, so a folder left there by another program cannot reach it.
    void userSettingsNeverReachTheTests() {
        EditorFixture f;
        f.copyData(QStringLiteral("Defaut"));
        Editor& e = f.start();
        // The check requires QStandardPaths test mode to be on once the editor has started, so the
        // editor's own settings stay out of the user's folders.
        QVERIFY(QStandardPaths::isTestModeEnabled());
        // Test mode is switched off only long enough to learn the real user config folder, then
        // switched back on. The file written next therefore lands where a user's Qt settings would
        // be.
        QStandardPaths::setTestModeEnabled(false);
        const QString userConfig =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QDir().mkpath(userConfig));
        QFile conf(userConfig + QStringLiteral("/QtProject.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // Plants a remembered folder that a test must never open its dialog in.
        conf.write("[FileDialog]\nlastVisited=file:///proc\n");
        conf.close();

        QString opened;
        // The handler records the folder of any QFileDialog that appears and rejects the dialog,
        // so the click below returns.
        answer::modal([&opened](QWidget* w) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                opened = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        QTest::mouseClick(e.lanceur().control<QPushButton>(QStringLiteral("CmdOuvrirSkin")),
                          Qt::LeftButton);
        // A non-empty path proves that the click really opened a file dialog.
        QVERIFY(!opened.isEmpty());
        QVERIFY2(!opened.startsWith(QStringLiteral("/proc")), qPrintable(opened));
        // Deletes the planted file so the user's real settings folder is left without it.
        QVERIFY(conf.remove());
    }

    void withoutOptionsFileTheBuiltinFrenchTextsAreInForce() {
        EditorFixture f;
        f.copyData(QStringLiteral("Language"));
        Editor& e = f.start();
        // With no Options.ini the path stays empty. Compare the options cases below, where an
        // unusable value still yields a path.
        QCOMPARE(e.state().LanguageFilePath, QString());
        // The first tab keeps its design caption, spelled as it stands.
        QCOMPARE(e.lanceur().wizard()->tabText(0), QStringLiteral("Acceuil"));
        QCOMPARE(e.state().TextTable.text(u"Onglet07"), QStringLiteral("Précédent"));
        QCOMPARE(caption(e.lanceur(), "Titre02"), builtin("Titre02"));
        // Design captions that differ from the built-in texts until a language file is applied.
        QCOMPARE(caption(e.lanceur(), "MaCollection"), QStringLiteral("Ma Collection"));
        QCOMPARE(caption(e.lanceur(), "CmdScreenshot01"), QStringLiteral("Screenshot"));
        QCOMPARE(caption(e.lanceur(), "cmdSaveInIAS"),
                 QStringLiteral("Création du fichier skin.ini vers..."));
        QCOMPARE(caption(e.photo(), "Titre11"), QStringLiteral("Atelier Photo:"));
        // The 37 label keys are set on their labels, not in the table.
        QCOMPARE(e.state().TextTable.text(u"Titre02"), QString());
        // Enabled save buttons show that start-up reached its end. Compare the case where
        // Options.ini cannot be opened.
        QVERIFY(e.lanceur().control<QPushButton>(QStringLiteral("cmdSaveInIAS"))->isEnabled());
        QVERIFY(e.lanceur().control<QPushButton>(QStringLiteral("CmdSaveSkinAs"))->isEnabled());
    }

    void englishChosenInTheOptionsFileIsAppliedToEveryWindow() {
        EditorFixture f;
        f.copyData(QStringLiteral("Language"));
        f.writeData(QStringLiteral("Options.ini"), "Language=English\r\n");
        Editor& e = f.start();
        LanguageTexts english;
        // The reference texts are read from the source copy of English.ini, not from the fixture's
        // copy.
        QVERIFY(english.loadFile(sourceData(QStringLiteral("Language/English.ini"))));
        QCOMPARE(e.lanceur().wizard()->tabText(0), english.text(u"Onglet01"));
        // Several controls take their text from a key with another name: CmdON from Onglet08,
        // CmdScreenshot01 from CMD38, Titre11 from CMD49 and TTextViewText from Ligne07032.
        QCOMPARE(caption(e.lanceur(), "CmdON"), english.text(u"Onglet08"));
        QCOMPARE(caption(e.lanceur(), "Titre02"), english.text(u"Titre02"));
        QCOMPARE(caption(e.lanceur(), "CmdScreenshot01"), english.text(u"CMD38"));
        QCOMPARE(caption(e.photo(), "STitre11"), english.text(u"STitre11"));
        QCOMPARE(caption(e.photo(), "Titre11"), english.text(u"CMD49"));
        QCOMPARE(caption(e.ini(), "Ligne07012"), english.text(u"Ligne07012"));
        QCOMPARE(caption(e.ini(), "TTextViewText"), english.text(u"Ligne07032"));
        QCOMPARE(caption(e.commands(), "Ligne08003"), english.text(u"Ligne08003"));
        // With nothing chosen, both combos show CMD07 as their placeholder.
        QCOMPARE(e.lanceur().control<QComboBox>(QStringLiteral("CbINI"))->placeholderText(),
                 english.text(u"CMD07"));
        QCOMPARE(e.commands().control<QComboBox>(QStringLiteral("Cnds"))->placeholderText(),
                 english.text(u"CMD07"));
        // The menu text element in every preview takes key Skin01.
        for (PreviewView* view : {e.lanceur().preview(), e.ini().preview(), e.photo().preview()})
            QCOMPARE(view->element(QStringLiteral("TMWC_MenuSelectText"))->text(),
                     english.text(u"Skin01"));
        // No card folder exists in this fixture, so the check result shows Ligne06003, the text
        // the card test expects for a volume without the folder.
        QCOMPARE(caption(e.lanceur(), "LbResultatCheckFolder"), english.text(u"Ligne06003"));
    }

    // Each row gives an Options.ini body and the expected outcome. An empty language name still
    // produces the path Language/.ini.
    void optionsFileCases_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("firstTab");       // caption of tab 0 after start-up
        QTest::addColumn<QString>("tableOnglet01");  // what the table holds for it
        QTest::addColumn<QString>("languagePath");   // LanguageFilePath, relative to DATA/Language/
        QTest::newRow("unknown language") << QByteArray("Language=Klingon\r\n") << "Acceuil"
                                          << "Acceuil"
                                          << ".ini";
        QTest::newRow("empty value") << QByteArray("Language=\r\n") << "Acceuil"
                                     << "Acceuil"
                                     << ".ini";
        // A lower-case key is not the key: no language is taken, the French texts stay.
        QTest::newRow("lower-case key") << QByteArray("language=English\r\n") << "Acceuil"
                                        << "Acceuil"
                                        << ".ini";
        // Lines ending in LF alone, and blank lines before the key, are read.
        QTest::newRow("LF line ends") << QByteArray("\n\nLanguage=English\n") << "Home"
                                      << "Home"
                                      << "English.ini";
        // The value stops at the second '=': "English=Old" selects English.
        QTest::newRow("value up to second =") << QByteArray("Language=English=Old\r\n") << "Home"
                                              << "Home"
                                              << "English.ini";
        // The later line names a language with no file, so it is skipped and English stays.
        QTest::newRow("later usable line wins")
            << QByteArray("Language=English\r\nLanguage=Klingon\r\n") << "Home"
            << "Home"
            << "English.ini";
        // A line without '=' gives no language, so the path is built from an empty name.
        QTest::newRow("no = on the line") << QByteArray("Language\r\n") << "Acceuil"
                                          << "Acceuil"
                                          << ".ini";
    }

    void optionsFileCases() {
        QFETCH(QByteArray, options);
        QFETCH(QString, firstTab);
        QFETCH(QString, tableOnglet01);
        QFETCH(QString, languagePath);
        EditorFixture f;
        // Only English.ini exists, holding the single key Onglet01. "Home" can therefore appear
        // only if English was taken.
        f.writeData(QStringLiteral("Language/English.ini"), languageFile({{"Onglet01", "Home"}}));
        f.writeData(QStringLiteral("Options.ini"), options);
        Editor& e = f.start();
        QCOMPARE(e.lanceur().wizard()->tabText(0), firstTab);
        QCOMPARE(e.state().TextTable.text(u"Onglet01"), tableOnglet01);
        // f.data turns a path relative to the fixture's DATA folder into a full path.
        QCOMPARE(e.state().LanguageFilePath, f.data(QStringLiteral("Language/") + languagePath));
    }

    // A language file applied at start-up replaces every table caption. Keys it lacks become
    // empty.
    void aFileWithOneKeyAtStartEmptiesEveryOtherCaption() {
        EditorFixture f;
        f.writeData(QStringLiteral("Language/Mini.ini"), languageFile({{"Onglet01", "Home"}}));
        f.writeData(QStringLiteral("Options.ini"), "Language=Mini\r\n");
        Editor& e = f.start();
        QCOMPARE(e.lanceur().wizard()->tabText(0), QStringLiteral("Home"));
        QCOMPARE(e.lanceur().wizard()->tabText(1), QString());
        QCOMPARE(caption(e.lanceur(), "CmdNouveauSkin"), QString());
        QCOMPARE(caption(e.lanceur(), "Titre02"), QString());
        QCOMPARE(caption(e.ini(), "CmdBack"), QString());
        QCOMPARE(e.lanceur().preview()->element(QStringLiteral("TMWC_MenuText1"))->text(),
                 QString());
        // The chooser's "Retour" is captioned by the same key as the other two.
        QCOMPARE(caption(e.commands(), "cmdBACK"), QString());
        // Controls outside the tables keep their captions.
        QCOMPARE(caption(e.lanceur(), "Titre00"), QStringLiteral("Trelvane 2.03"));
        // The keys the editor added keep their French texts: the file cannot know them.
        QCOMPARE(caption(e.lanceur(), "CmdAjusterLogo"), builtin("CMD55"));
        // The window title comes from CMD68, one of the editor's own keys, so it keeps its French
        // text.
        QCOMPARE(e.ini().windowTitle(), builtin("CMD68"));
    }

    // Choosing a language after start-up differs from start-up: table captions the file lacks keep
    // their current text. Only label keys flagged setDirectly are emptied.
    void aSecondLanguageFromTheListEmptiesOnlyTheLabelKeysItLacks() {
        EditorFixture f;
        f.writeData(QStringLiteral("Language/Mini.ini"), languageFile({{"Onglet01", "Home"}}));
        Editor& e = f.start();  // no options file: built-in texts
        auto* languages = e.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"));
        QVERIFY(languages->isEnabled());
        const int mini = languages->findText(QStringLiteral("Mini"));
        QVERIFY(mini >= 0);
        languages->setCurrentIndex(mini);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to act as the
        // user's choice.
        emit languages->activated(mini);

        QCOMPARE(e.lanceur().wizard()->tabText(0), QStringLiteral("Home"));
        QCOMPARE(caption(e.lanceur(), "CmdNouveauSkin"), builtin("CMD01"));
        QCOMPARE(caption(e.lanceur(), "MaCollection"), builtin("CMD05"));
        int emptied = 0;
        // Every key flagged setDirectly must end up with an empty label. The count ties this list
        // to the 37 label keys.
        for (const languagekeys::Key& key : languagekeys::all()) {
            if (!key.setDirectly) continue;
            QCOMPARE(caption(e.lanceur(), key.key.data()), QString());
            ++emptied;
        }
        QCOMPARE(emptied, 37);
        // Remembered in DATA, where a portable editor keeps everything.
        QFile options(f.data(QStringLiteral("Options.ini")));
        QVERIFY(options.open(QIODevice::ReadOnly));
        // The file holds exactly the chosen language on one CRLF line.
        QCOMPARE(options.readAll(), QByteArray("Language=Mini\r\n"));
    }

    void choosingALanguageRewritesAnExistingOptionsFile() {
        EditorFixture f;
        f.copyData(QStringLiteral("Language"));
        // The extra line Other=1 is there to show that saving the choice drops every other line.
        f.writeData(QStringLiteral("Options.ini"), "Language=\r\nOther=1\r\n");
        Editor& e = f.start();
        auto* languages = e.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"));
        const int english = languages->findText(QStringLiteral("English"));
        QVERIFY(english >= 0);
        emit languages->activated(english);
        QFile options(f.data(QStringLiteral("Options.ini")));
        QVERIFY(options.open(QIODevice::ReadOnly));
        QCOMPARE(options.readAll(), QByteArray("Language=English\r\n"));
    }

    void anOptionsFileThatCannotBeOpenedStopsStartUp() {
        EditorFixture f;
        f.copyData(QStringLiteral("Language"));
        f.writeData(QStringLiteral("Collection/Blue/skin.ini"), "Title=Blue\r\n");
        // Options.ini is a folder, so opening it as a file fails.
        f.makeFolder(f.data(QStringLiteral("Options.ini")));  // exists, but is no file
        Editor& e = f.start();
        // Although Collection/Blue exists, the list stays empty and the save buttons stay
        // disabled. Start-up stopped before filling them.
        QCOMPARE(e.lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"))->count(), 0);
        QVERIFY(!e.lanceur().control<QPushButton>(QStringLiteral("cmdSaveInIAS"))->isEnabled());
        QVERIFY(!e.lanceur().control<QPushButton>(QStringLiteral("CmdSaveSkinAs"))->isEnabled());
        QCOMPARE(e.lanceur().wizard()->tabText(0), QStringLiteral("Acceuil"));  // design caption
        // The table holds nothing for Onglet01, unlike a normal start, where it holds the built-in
        // text.
        QCOMPARE(e.state().TextTable.text(u"Onglet01"), QString());
    }

    void damagedFilesFromOutsideNeverStopStartUp_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QByteArray>("language");
        QByteArray junk;
        // 300000 bytes, where byte i is (i*7919) mod 256. For i=1 that gives 7919-7680=239.
        // Because 7919 is odd, each run of 256 bytes holds every byte value once.
        for (quint32 i = 0; i < 300000; ++i) junk.append(char((i * 7919u) % 256u));
        QByteArray repeated;
        // Lines Onglet01*Home0 through Onglet01*Home999, the same key a thousand times.
        for (int i = 0; i < 1000; ++i) repeated += "Onglet01*Home" + QByteArray::number(i) + "\r\n";
        QTest::newRow("binary files") << junk << junk;
        // The explicit lengths keep the bytes after the embedded NULs. Built from a char pointer
        // alone, the array would stop at the first NUL.
        QTest::newRow("NUL bytes") << QByteArray("Lang\0uage=Junk\r\nLanguage=Junk\r\n", 32)
                                   << QByteArray("Onglet01*A\0B\r\n\0\0\0*\r\n", 20);
        // One line of 1<<20, that is 1048576, extra bytes with no line end.
        QTest::newRow("megabyte line") << (QByteArray("Language=Junk") + QByteArray(1 << 20, 'x'))
                                       << (QByteArray("Onglet01*") + QByteArray(1 << 20, 'y'));
        QTest::newRow("key repeated") << QByteArray("Language=Junk\r\n").repeated(1000) << repeated;
        // Both files exist but are empty.
        QTest::newRow("empty files") << QByteArray() << QByteArray();
    }

    void damagedFilesFromOutsideNeverStopStartUp() {
        QFETCH(QByteArray, options);
        QFETCH(QByteArray, language);
        EditorFixture f;
        f.writeData(QStringLiteral("Options.ini"), options);
        f.writeData(QStringLiteral("Language/Junk.ini"), language);
        Editor& e = f.start();
        // Start-up ran to its end: the lists are filled and the save buttons enabled.
        QVERIFY(e.lanceur().control<QPushButton>(QStringLiteral("CmdSaveSkinAs"))->isEnabled());
        // The damaged Junk.ini is still offered in the language list.
        QVERIFY(e.lanceur()
                    .control<QComboBox>(QStringLiteral("CblisteLangue"))
                    ->findText(QStringLiteral("Junk")) >= 0);
        // With the key repeated, the last line read wins: i runs 0 to 999, so the tab shows
        // Home999.
        if (QTest::currentDataTag() == QByteArrayLiteral("key repeated"))
            QCOMPARE(e.lanceur().wizard()->tabText(0), QStringLiteral("Home999"));
    }

    void theCollectionAndLanguagesFillEveryList() {
        EditorFixture f;
        f.writeData(QStringLiteral("Collection/Blue/skin.ini"), "Title=Blue\r\n");
        f.makeFolder(f.data(QStringLiteral("Collection/Red")));
        f.writeData(QStringLiteral("Collection/notes.txt"), "a file is listed too");
        // A name starting with a dot is left out of the lists.
        f.writeData(QStringLiteral("Collection/.hidden"), "not listed");
        f.writeData(QStringLiteral("Language/English.ini"), "");
        f.writeData(QStringLiteral("Language/Deutsch.INI"), "");
        f.writeData(QStringLiteral("Language/my.ini.ini"), "");
        f.writeData(QStringLiteral("Language/readme.txt"), "");
        Editor& e = f.start();

        QStringList skins;
        auto* list = e.lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
        for (int i = 0; i < list->count(); ++i) skins << list->item(i)->text();
        // Folders and plain files are both listed, sorted by name without regard to case.
        QCOMPARE(skins, (QStringList{"Blue", "notes.txt", "Red"}));  // by name, case aside
        const char* combos[] = {"CbEcranLancement01", "CbAudioStartup", "CbAudioShutdown",
                                "CbBarreMenu",        "CbEcranFile",    "CbEcranDesktop",
                                "CbClient",           "CbText",         "CbINI"};
        for (const char* name : combos) {
            auto* c = e.lanceur().control<QComboBox>(QString::fromLatin1(name));
            // Each of these combos holds the same three collection entries, with none chosen and
            // CMD07 as the placeholder.
            QCOMPARE(c->count(), 3);
            QCOMPARE(c->currentIndex(), -1);
            QCOMPARE(c->placeholderText(), builtin("CMD07"));
        }
        for (const char* name : {"CbCommandes", "Cpth", "Cwav"})
            QCOMPARE(e.commands().control<QComboBox>(QString::fromLatin1(name))->count(), 3);
        QCOMPARE(e.ini().control<QComboBox>(QStringLiteral("Cbsunmenu"))->count(), 3);

        QStringList languages;
        auto* l = e.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"));
        for (int i = 0; i < l->count(); ++i) languages << l->itemText(i);
        // The built-in Français comes first, then the file languages. Deutsch.INI is kept whole,
        // my.ini.ini shows as "my", and readme.txt is left out.
        QCOMPARE(languages, (QStringList{"Français", "Deutsch.INI", "English", "my"}));
        // The language list's placeholder is a fixed English text, not a table key.
        QCOMPARE(l->placeholderText(), QStringLiteral("Select your language:"));
        // With no skin opened, the jingles point at the Defaut folder's sound files.
        QCOMPARE(e.skin().jingle(Skin::Jingle::Startup),
                 f.data(QStringLiteral("Defaut/startup.mp3")));
        QCOMPARE(e.skin().jingle(Skin::Jingle::Shutdown),
                 f.data(QStringLiteral("Defaut/shutdown.mp3")));
    }

    void aMissingCollectionLeavesTheListsEmpty() {
        EditorFixture f;
        Editor& e = f.start();
        // No Collection folder exists, so the collection lists stay empty.
        QCOMPARE(e.lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"))->count(), 0);
        QCOMPARE(e.lanceur().control<QComboBox>(QStringLiteral("CbClient"))->count(), 0);
        // Only the built-in French is offered.
        QCOMPARE(e.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"))->itemText(0),
                 QStringLiteral("Français"));
        QCOMPARE(e.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"))->count(), 1);
    }

    void theClockCaptionHasNoLeadingZeros() {
        EditorFixture f;
        Editor& e = f.start();
        // The main and INI previews show the clock with no leading zeros, so a month of 02 shows
        // as 2 and a minute of 00 as 0.
        const QString expected = QStringLiteral("2008/2/19 14:0:5 25.5C");
        for (PreviewView* view : {e.lanceur().preview(), e.ini().preview()}) {
            QCOMPARE(view->element(QStringLiteral("TTitleD_Text"))->text(), expected);
            QCOMPARE(view->element(QStringLiteral("TTitleA_TextShadow(1)"))->text(), expected);
        }
        // The photo preview keeps leading zeros, shows 00 seconds and ends with a space.
        QCOMPARE(e.photo().preview()->element(QStringLiteral("TTitleD_Text"))->text(),
                 QStringLiteral("2008/02/19 14:00:00 25.5C "));
        // The stored clock parts carry the unpadded form.
        QCOMPARE(e.state().clock.ClockMonth, QStringLiteral("2"));
        QCOMPARE(e.state().clock.ClockMinute, QStringLiteral("0"));
    }

    void theCardCheckLooksForScshellSkinOnTheShownVolume_data() {
        QTest::addColumn<bool>("hasFolder");
        QTest::addColumn<QString>("status");
        QTest::newRow("card") << true << builtin("Ligne06002");
        // The same status is expected for SCSHELL/Skin as for scshell/skin, so the check must
        // match the folder name whatever its case.
        QTest::newRow("card written in capitals") << true << builtin("Ligne06002");
        QTest::newRow("other volume") << false << builtin("Ligne06003");
    }

    void theCardCheckLooksForScshellSkinOnTheShownVolume() {
        QFETCH(bool, hasFolder);
        QFETCH(QString, status);
        EditorFixture f;
        QTemporaryDir card;
        // The data tag picks the capital spelling, since both card rows share hasFolder.
        const bool capitals =
            QTest::currentDataTag() == QByteArrayLiteral("card written in capitals");
        if (hasFolder)
            QVERIFY(QDir(card.path())
                        .mkpath(capitals ? QStringLiteral("SCSHELL/Skin")
                                         : QStringLiteral("scshell/skin")));
        QTemporaryDir other;
        // Two volumes, name and root. The card is listed second but is set as the shown volume.
        f.volumes = {{QStringLiteral("SYSTEM"), other.path()},
                     {QStringLiteral("CARD"), card.path()}};
        f.currentVolumeRoot = card.path();
        Editor& e = f.start();
        auto* drives = e.lanceur().control<QComboBox>(QStringLiteral("DriverCard"));
        // QTRY_ polls while processing events, so the drive list and the status may be filled
        // after start() has returned.
        QTRY_COMPARE(drives->count(), 2);
        // The chosen item's data is the root of the shown volume.
        QCOMPARE(drives->currentData().toString(), card.path());
        QTRY_COMPARE(caption(e.lanceur(), "LbResultatCheckFolder"), status);
    }
};

// QTEST_MAIN supplies main() to run every test slot. The moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
