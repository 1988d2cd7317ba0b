// The two jingles: taking one from a collection skin or from any file, the default jingle as
// the fallback, and the test buttons that play only a file that is there.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "support/EditorFixture.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/AudioPlayer.h"

namespace {

// Every test reads the source of the lanceur's "WMP1" player to see which file was last handed to
// it for playing.
AudioPlayer* player(Editor& e) { return e.lanceur().control<AudioPlayer>(QStringLiteral("WMP1")); }

// Picks the entry whose visible text is `skin` in the combo box named `list`. The test fails here
// if no such entry exists.
void choose(Editor& e, const char* list, const QString& skin) {
    auto* combo = e.lanceur().control<QComboBox>(QString::fromLatin1(list));
    const int index = combo->findText(skin);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // setCurrentIndex alone never emits activated(), the signal of a user's choice, so it is
    // emitted by hand to run the same path a click would.
    emit combo->activated(index);
}

void click(Editor& e, const char* name) {
    QTest::mouseClick(e.lanceur().control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
}

}  // namespace

// Each test builds its own Started, so no test sees another's files, editor or jingle choices.
class JinglesTest : public QObject {
    Q_OBJECT

    // An editor on a default skin with both jingles and a collection of two skins: "Tuned" with
    // its own jingles and "Silent" with none.
    struct Started {
        EditorFixture f;
        // Null until the constructor has written every file and started the editor.
        Editor* e = nullptr;
        Started() {
            // Written before copyData so the jingles' contents are known. The pictures copied next
            // leave these two files as they are.
            f.writeData(QStringLiteral("Defaut/startup.mp3"), "default startup");
            f.writeData(QStringLiteral("Defaut/shutdown.mp3"), "default shutdown");
            f.copyData(QStringLiteral("Defaut"));  // the pictures; the jingles above stay
            // The two names differ in letter case, so the rows find both an upper-case file and a
            // lower-case one.
            f.writeData(QStringLiteral("Collection/Tuned/STARTUP.MP3"), "tuned startup");
            f.writeData(QStringLiteral("Collection/Tuned/shutdown.mp3"), "tuned shutdown");
            // An empty folder: a skin with no jingle of its own.
            f.makeFolder(f.data(QStringLiteral("Collection/Silent")));
            // Started last, so the editor finds every file above from its start.
            e = &f.start();
        }
        // Full path of a file in the default skin's folder, the fallback every fallback test
        // compares against.
        QString defaultJingle(const char* name) const {
            return f.data(QStringLiteral("Defaut/") + QString::fromLatin1(name));
        }
    };

private slots:
    void theCollectionListsTakeTheSkinsJingleOrTheDefault_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("defaultThere");
        QTest::addColumn<QString>("expected");  // relative to DATA; empty: nothing changes
        QTest::newRow("startup, own jingle") << "CbAudioStartup"
                                             << "Tuned" << true << "Collection/Tuned/STARTUP.MP3";
        QTest::newRow("startup, none: default") << "CbAudioStartup"
                                                << "Silent" << true << "Defaut/startup.mp3";
        // The only row with the default missing. The test deletes just the startup default, so
        // this row must use the startup list.
        QTest::newRow("startup, none, no default") << "CbAudioStartup"
                                                   << "Silent" << false << "";
        QTest::newRow("shutdown, own jingle") << "CbAudioShutdown"
                                              << "Tuned" << true << "Collection/Tuned/shutdown.mp3";
        QTest::newRow("shutdown, none: default") << "CbAudioShutdown"
                                                 << "Silent" << true << "Defaut/shutdown.mp3";
    }

    void theCollectionListsTakeTheSkinsJingleOrTheDefault() {
        QFETCH(QString, list);
        QFETCH(QString, skin);
        QFETCH(bool, defaultThere);
        QFETCH(QString, expected);
        Started s;
        Editor& e = *s.e;
        const bool startup = list == u"CbAudioStartup";
        const Skin::Jingle which = startup ? Skin::Jingle::Startup : Skin::Jingle::Shutdown;
        const Skin::Jingle otherOne = startup ? Skin::Jingle::Shutdown : Skin::Jingle::Startup;
        auto chosen = [&] { return e.skin().jingle(which); };
        const QString otherBefore = e.skin().jingle(otherOne);
        // With no default, choosing "Silent" must change nothing. A known earlier path is set
        // first so "unchanged" is checked against a definite value. That path needs no file, since
        // it is only compared.
        if (!defaultThere) {
            QVERIFY(QFile::remove(s.defaultJingle("startup.mp3")));
            e.skin().setJingle(which, s.f.data(QStringLiteral("Elsewhere/earlier.mp3")));
        }
        const QString earlier = chosen();

        // qPrintable's buffer lives until the end of this statement, and choose turns it into a
        // QString at once.
        choose(e, qPrintable(list), skin);
        if (expected.isEmpty()) {
            QCOMPARE(chosen(), earlier);
            // An empty source means nothing was played.
            QVERIFY(player(e)->source().isEmpty());
        } else {
            QCOMPARE(chosen(), s.f.data(expected));
            QCOMPARE(player(e)->source(), s.f.data(expected));
        }
        // Choosing in one list must never touch the other jingle.
        QCOMPARE(e.skin().jingle(otherOne), otherBefore);  // the other jingle is untouched
    }

    // The fall-back is the default skin's jingle, not the open skin's, even when the open skin
    // has jingles of its own.
    void aSkinWithoutJinglesGivesTheDefaultsNotTheOpenSkins() {
        Started s;
        Editor& e = *s.e;
        // Opening "Tuned" gives the open skin jingles of its own. The fallback below must still
        // come from the default skin, not from these.
        e.openSkinFolder(s.f.data(QStringLiteral("Collection/Tuned")));
        QCOMPARE(e.skin().jingle(Skin::Jingle::Startup),
                 s.f.data(QStringLiteral("Collection/Tuned/STARTUP.MP3")));
        choose(e, "CbAudioStartup", QStringLiteral("Silent"));
        choose(e, "CbAudioShutdown", QStringLiteral("Silent"));
        QCOMPARE(e.skin().jingle(Skin::Jingle::Startup), s.defaultJingle("startup.mp3"));
        QCOMPARE(e.skin().jingle(Skin::Jingle::Shutdown), s.defaultJingle("shutdown.mp3"));
    }

    void importingTakesAnyExistingFileElseTheDefault_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");     // relative to DATA; empty cancels the dialog
        QTest::addColumn<QString>("expected");  // relative to DATA; empty: nothing changes
        QTest::newRow("startup, any file") << "CmdImportAudioStartup"
                                           << "Elsewhere/tune.wav"
                                           << "Elsewhere/tune.wav";
        QTest::newRow("startup, missing file") << "CmdImportAudioStartup"
                                               << "Elsewhere/gone.mp3"
                                               << "Defaut/startup.mp3";
        QTest::newRow("shutdown, missing file") << "CmdImportAudioShutdown"
                                                << "Elsewhere/gone.mp3"
                                                << "Defaut/shutdown.mp3";
        QTest::newRow("cancelled") << "CmdImportAudioStartup"
                                   << ""
                                   << "";
    }

    void importingTakesAnyExistingFileElseTheDefault() {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Started s;
        Editor& e = *s.e;
        // Not an mp3 in name or content, to show that any existing file is taken whatever its
        // type.
        s.f.writeData(QStringLiteral("Elsewhere/tune.wav"), "not even an mp3");
        const bool startup = button == u"CmdImportAudioStartup";
        const Skin::Jingle which = startup ? Skin::Jingle::Startup : Skin::Jingle::Shutdown;
        const Skin::Jingle otherOne = startup ? Skin::Jingle::Shutdown : Skin::Jingle::Startup;
        // Start from a non-default file. Otherwise a fallback to the default could not be told
        // apart from no change.
        e.skin().setJingle(
            which, s.f.data(QStringLiteral("Collection/Tuned/shutdown.mp3")));  // not the default
        const QString before = e.skin().jingle(which);
        const QString otherBefore = e.skin().jingle(otherOne);

        QString title;
        // The next file dialog gets the typed full path, or a null string for the cancelled row.
        // Its title is written into `title` so it can be checked after the click.
        answer::fileDialog(typed.isEmpty() ? QString() : s.f.data(typed), &title);
        click(e, qPrintable(button));
        // The same title is expected for both buttons and for a cancelled dialog.
        QCOMPARE(title, QStringLiteral("Trelvane SCDS1: Importer un fichier audio"));
        if (expected.isEmpty()) {
            QCOMPARE(e.skin().jingle(which), before);
            QVERIFY(player(e)->source().isEmpty());
        } else {
            QCOMPARE(e.skin().jingle(which), s.f.data(expected));
            QCOMPARE(player(e)->source(), s.f.data(expected));
        }
        QCOMPARE(e.skin().jingle(otherOne), otherBefore);
    }

    // CmdTestA01 plays the startup jingle and CmdTestA02 the shutdown one.
    void theTestButtonsPlayOnlyAFileThatIsThere() {
        Started s;
        Editor& e = *s.e;
        const QString tune = s.f.data(QStringLiteral("Elsewhere/tune.mp3"));
        s.f.writeData(QStringLiteral("Elsewhere/tune.mp3"), "tune");
        // A startup file outside the skin folders, so playing it shows the button follows the
        // chosen path and not a default.
        e.skin().setJingle(Skin::Jingle::Startup, tune);

        click(e, "CmdTestA01");
        QCOMPARE(player(e)->source(), tune);
        click(e, "CmdTestA02");
        // Started left the shutdown jingle on the default file.
        QCOMPARE(player(e)->source(), s.defaultJingle("shutdown.mp3"));
#ifdef TRELVANE_HAVE_MULTIMEDIA
        // The media back end, a module beside the program, was loaded for the first play.
        QVERIFY(player(e)->canPlay());
        // The same control is checked in both builds: whether its Play control is enabled follows
        // canPlay().
        QVERIFY(e.lanceur().control<QWidget>(QStringLiteral("WMP1Play"))->isEnabled());
#else
        // A build without the module: the player cannot play, and its controls say so.
        QVERIFY(!player(e)->canPlay());
        QVERIFY(!e.lanceur().control<QWidget>(QStringLiteral("WMP1Play"))->isEnabled());
#endif

        // The startup file deleted outside the editor: its button leaves the player alone.
        QVERIFY(QFile::remove(tune));
        // The startup file is now gone, so the click must not reach the player. Its source stays
        // on the shutdown file from the click before.
        click(e, "CmdTestA01");
        QCOMPARE(player(e)->source(), s.defaultJingle("shutdown.mp3"));
        // A missing file is not played, yet the chosen path is kept, not cleared or replaced by
        // the default.
        QCOMPARE(e.skin().jingle(Skin::Jingle::Startup), tune);
    }
};

// The generated main runs every private slot, each _data slot first for its test. The moc include
// is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(JinglesTest)
#include "JinglesTest.moc"
