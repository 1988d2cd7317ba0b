// A whole skin saved over an old one, or where none was, with faults at every stage: a full
// card, a write error, a rename that fails during the swap, and a crash between the renames.
// Whatever happens, the folder holds the old skin whole or the new one whole, byte for byte,
// never a mix, and no hidden file of ours is left once the next save or listing has passed.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/skin/FolderSwap.h"
#include "core/skin/SafeWrite.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinLoader.h"
#include "core/skin/SkinSaver.h"
#include "support/Files.h"

namespace {

using Files = QMap<QString, QByteArray>;

Files snapshot(const QString& folder) { return filesWithBytes(folder); }

// The hidden entries of `folder`: what a save may leave behind.
QStringList hiddenEntries(const QString& folder) {
    QStringList hidden;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().startsWith(u'.')) hidden << QDir(folder).relativeFilePath(it.filePath());
    }
    return hidden;
}

// The user's own files in the old skin folder, which every save keeps.
const Files userFiles{{QStringLiteral("notes.txt"), "my notes"},
                      {QStringLiteral("check.gif"), "GIF89a companion"},
                      {QStringLiteral("ico/nds.gif"), "GIF89a icon companion"},
                      {QStringLiteral("extra/readme.txt"), "a folder of mine"}};

// The new skin written over the old one: the old folder's files that the new skin does not
// write (letter case aside) are carried over.
Files overOld(const Files& newSkin, const Files& oldSkin) {
    Files result = newSkin;
    for (auto it = oldSkin.cbegin(); it != oldSkin.cend(); ++it) {
        bool written = false;
        for (const QString& path : newSkin.keys())
            written = written || path.compare(it.key(), Qt::CaseInsensitive) == 0;
        if (!written) result.insert(it.key(), it.value());
    }
    return result;
}

skinsaver::Questions yesToAll(std::function<void(int)> advance = {}) {
    skinsaver::Questions questions;
    questions.replaceFolder = [] { return true; };
    questions.replaceIni = [](const QString&) { return true; };
    questions.advance = std::move(advance);
    return questions;
}

bool run(const QStringList& command) {
    QProcess process;
    process.start(command.first(), command.mid(1));
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

}  // namespace

class SaveFaultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    Skin skin;     // the new skin: the sample Ambre
    Files newSkin;  // what a save of it writes into a folder of its own
    Files oldSkin;  // a good skin to write over: the sample Minuit, with the user's files

    QString parent() const { return dir.path() + QStringLiteral("/card/"); }
    QString target() const { return parent() + QStringLiteral("Bleu"); }

    // Puts the old skin (or nothing) where the save goes.
    void prepare(bool withOld) {
        QVERIFY(QDir(parent()).removeRecursively());
        QVERIFY(QDir().mkpath(parent()));
        if (!withOld) return;
        for (auto it = oldSkin.cbegin(); it != oldSkin.cend(); ++it)
            QVERIFY(writeBytes(target() + u'/' + it.key(), it.value()));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        const QString ambre = sourceData(QStringLiteral("Collection/Ambre/"));
        skinloader::readIni(skin, ambre + QStringLiteral("skin.ini"));
        skinloader::loadPictures(skin, ambre, sourceData(QStringLiteral("Defaut/")));
        skin.setJingle(Skin::Jingle::Startup, sourceData(QStringLiteral("Defaut/startup.mp3")));
        skin.setJingle(Skin::Jingle::Shutdown, sourceData(QStringLiteral("Defaut/shutdown.mp3")));
        const QString reference = dir.path() + QStringLiteral("/reference/");
        QVERIFY(QDir().mkpath(reference));
        QCOMPARE(skinsaver::save(skin, reference, QStringLiteral("S"), skinini::Layout::SP4, {})
                     .outcome,
                 skinsaver::Outcome::Done);
        newSkin = snapshot(reference + QStringLiteral("S"));
        QVERIFY(newSkin.size() >= 43);
        oldSkin = snapshot(sourceData(QStringLiteral("Collection/Minuit")));
        oldSkin.insert(userFiles);
    }

    void cleanup() {
        safewrite::failWritesAfter(-1);
        folderswap::setFaultHook({});
    }

    void aFaultLeavesTheOldSkinOrTheNewOneWhole_data() {
        QTest::addColumn<bool>("withOld");
        QTest::addColumn<int>("fullAfterSteps");  // the card fills up once these steps are done
        QTest::addColumn<int>("step");            // the step of the swap that goes wrong
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("left");  // what the folder holds once the fault has passed
        using folderswap::Fault;
        using folderswap::Step;
        const int none = -1;
        for (bool withOld : {false, true}) {
            const char* const before = withOld ? "old" : "none";
            const QByteArray over = withOld ? "over an old skin: " : "a new skin: ";
            for (int steps : {0, 9, 20, 41, 42})
                QTest::addRow("%scard full after %d steps", over.constData(), steps)
                    << withOld << steps << none << int(Fault::None) << before;
            QTest::addRow("%sthe flush fails", over.constData())
                << withOld << none << int(Step::Flush) << int(Fault::Fail) << before;
            QTest::addRow("%sthe new folder cannot take its place", over.constData())
                << withOld << none << int(Step::MoveNewIn) << int(Fault::Fail) << before;
            QTest::addRow("%scrash before the swap", over.constData())
                << withOld << none << int(Step::Flush) << int(Fault::Crash) << before;
            QTest::addRow("%scrash before the new folder takes its place", over.constData())
                << withOld << none << int(Step::MoveNewIn) << int(Fault::Crash)
                << (withOld ? "new" : "none");
        }
        QTest::addRow("the old folder cannot move aside")
            << true << none << int(Step::MoveOldAside) << int(Fault::Fail) << "old";
        QTest::addRow("the user's files cannot be carried over")
            << true << none << int(Step::CarryFiles) << int(Fault::Fail) << "old";
        QTest::addRow("crash once the old folder is aside")
            << true << none << int(Step::CarryFiles) << int(Fault::Crash) << "new";
        QTest::addRow("crash as the old folder moves aside")
            << true << none << int(Step::MoveOldAside) << int(Fault::Crash) << "old";
    }

    void aFaultLeavesTheOldSkinOrTheNewOneWhole() {
        QFETCH(bool, withOld);
        QFETCH(int, fullAfterSteps);
        QFETCH(int, step);
        QFETCH(int, fault);
        QFETCH(QString, left);
        prepare(withOld);
        const Files withUserFiles = overOld(newSkin, oldSkin);
        QVERIFY(withUserFiles.contains(QStringLiteral("extra/readme.txt")));
        const QMap<QString, Files> expected{{QStringLiteral("old"), oldSkin},
                                           {QStringLiteral("new"), withUserFiles},
                                           {QStringLiteral("none"), Files()}};

        int steps = 0;
        if (fullAfterSteps == 0) safewrite::failWritesAfter(100);
        const skinsaver::Questions questions = yesToAll([&](int n) {
            steps += n;
            if (fullAfterSteps > 0 && steps >= fullAfterSteps) safewrite::failWritesAfter(100);
        });
        if (step >= 0)
            folderswap::setFaultHook([step, fault](folderswap::Step at) {
                return int(at) == step ? folderswap::Fault(fault) : folderswap::Fault::None;
            });
        const skinsaver::Result result =
            skinsaver::save(skin, parent(), QStringLiteral("Bleu"), skinini::Layout::SP4, questions);
        cleanup();
        QCOMPARE(result.outcome, skinsaver::Outcome::Failed);
        QCOMPARE(result.replacing, withOld);
        QVERIFY(!result.swapped);

        const bool crashed = fault == int(folderswap::Fault::Crash);
        if (!crashed) {
            // A failure names the file and the reason, and leaves nothing of ours behind.
            QVERIFY2(result.failure.path.startsWith(target()), qPrintable(result.failure.path));
            QVERIFY(!result.failure.reason.isEmpty());
            QCOMPARE(hiddenEntries(parent()), QStringList());
        } else {
            // What a crash left is settled by the next listing of the folder.
            QVERIFY(!hiddenEntries(parent()).isEmpty());
            folderswap::recoverAll(parent());
            QCOMPARE(hiddenEntries(parent()), QStringList());
        }
        QCOMPARE(snapshot(target()), expected.value(left));

        // The next save writes the new skin whole, keeping the user's files.
        QCOMPARE(skinsaver::save(skin, parent(), QStringLiteral("Bleu"), skinini::Layout::SP4,
                                 yesToAll())
                     .outcome,
                 skinsaver::Outcome::Done);
        QCOMPARE(snapshot(target()), withOld ? withUserFiles : newSkin);
        QCOMPARE(hiddenEntries(parent()), QStringList());
    }

    // A crash cut the swap short; the next save to the folder, under another letter case,
    // settles it before it writes, and writes over the skin that is there.
    void theNextSaveSettlesACrashFirst() {
        prepare(true);
        folderswap::setFaultHook([](folderswap::Step at) {
            return at == folderswap::Step::MoveNewIn ? folderswap::Fault::Crash
                                                     : folderswap::Fault::None;
        });
        skinsaver::save(skin, parent(), QStringLiteral("Bleu"), skinini::Layout::SP4, yesToAll());
        cleanup();
        QVERIFY(!QFileInfo::exists(target()));  // the old skin is aside, the new one hidden

        bool asked = false;
        skinsaver::Questions questions = yesToAll();
        questions.replaceFolder = [&asked] { return asked = true; };
        const skinsaver::Result result =
            skinsaver::save(skin, parent(), QStringLiteral("BLEU"), skinini::Layout::SP4, questions);
        QCOMPARE(result.outcome, skinsaver::Outcome::Done);
        QVERIFY(asked);
        QCOMPARE(QDir(parent()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Bleu")});
        QCOMPARE(snapshot(target()), overOld(newSkin, oldSkin));
    }

    // A folder of the user's where the skin writes a file is never thrown away: the save stops
    // before it writes anything.
    void aFolderWhereAFileGoesStopsTheSaveBeforeAnyWrite() {
        prepare(true);
        QVERIFY(QFile::remove(target() + QStringLiteral("/DEL.bmp")));
        QVERIFY(QDir().mkpath(target() + QStringLiteral("/DEL.bmp/mine")));
        const Files before = snapshot(target());
        const skinsaver::Result result = skinsaver::save(
            skin, parent(), QStringLiteral("Bleu"), skinini::Layout::SP4, yesToAll());
        QCOMPARE(result.outcome, skinsaver::Outcome::Failed);
        QCOMPARE(result.stage, skinsaver::Stage::Commands);
        QCOMPARE(result.failure.message(),
                 target() + QStringLiteral("/DEL.bmp: a folder stands where the file should be"));
        QCOMPARE(snapshot(target()), before);
        QCOMPARE(hiddenEntries(parent()), QStringList());
    }

    void theCardsFolderNameRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rule");
        using R = skinsaver::NameRule;
        QTest::newRow("plain") << "Nuit d'été 2" << int(R::Fine);
        QTest::newRow("dots inside") << "v1.2.final" << int(R::Fine);
        QTest::newRow("a reserved stem in a longer word") << "CONSOLE" << int(R::Fine);
        QTest::newRow("empty") << "" << int(R::Empty);
        QTest::newRow("dot dot") << ".." << int(R::Empty);
        for (const char* c : {":", "?", "*", "<", ">", "|", "\"", "/", "\\", "\t"})
            QTest::addRow("holding %s", c) << QStringLiteral("a%1b").arg(QLatin1String(c))
                                           << int(R::Character);
        QTest::newRow("trailing dot") << "Bleu." << int(R::TrailingDot);
        QTest::newRow("trailing space") << "Bleu " << int(R::TrailingDot);
        for (const char* reserved : {"CON", "con", "Prn.txt", "aux", "NUL.bmp", "com1", "LPT9"})
            QTest::newRow(reserved) << QString::fromLatin1(reserved) << int(R::Reserved);
        QTest::newRow("255 characters") << QString(255, u'a') << int(R::Fine);
        QTest::newRow("256 characters") << QString(256, u'a') << int(R::TooLong);
    }
    void theCardsFolderNameRules() {
        QFETCH(QString, name);
        QFETCH(int, rule);
        QCOMPARE(int(skinsaver::nameRule(name)), rule);
        if (rule == int(skinsaver::NameRule::Fine)) return;
        // Refused before anything is asked or written.
        prepare(false);
        bool asked = false;
        skinsaver::Questions questions = yesToAll();
        questions.replaceFolder = [&asked] { return asked = true; };
        const skinsaver::Result result =
            skinsaver::save(skin, parent(), name, skinini::Layout::SP4, questions);
        QCOMPARE(result.outcome, skinsaver::Outcome::BadName);
        QVERIFY(!asked);
        QCOMPARE(QDir(parent()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // On a real small volume: one too full for the skin, one that fills up while the skin is
    // written, and one locked read-only. Nothing is asked where nothing can be written.
    void aRealSmallVolume() {
        QTemporaryDir mountPoint;
        const QString card = mountPoint.path();
        if (!run({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                  QStringLiteral("-o"), QStringLiteral("size=4m"), QStringLiteral("trelvane-test"),
                  card}))
            QSKIP("this test needs to mount a tmpfs (root, or a user namespace that may)");
        auto unmount = qScopeGuard([&] { run({QStringLiteral("umount"), card}); });
        const QString skins = card + QStringLiteral("/scshell/skin/");
        QVERIFY(QDir().mkpath(skins));
        for (auto it = oldSkin.cbegin(); it != oldSkin.cend(); ++it)
            QVERIFY(writeBytes(skins + QStringLiteral("Bleu/") + it.key(), it.value()));
        const Files before = snapshot(skins);

        // Too full: the figures are given and nothing is written or asked.
        const qint64 room = QStorageInfo(card).bytesAvailable();
        const qint64 filler = room - 200 * 1024;
        QVERIFY(writeBytes(card + QStringLiteral("/filler"), QByteArray(filler, 'x')));
        bool asked = false;
        skinsaver::Questions questions = yesToAll();
        questions.replaceFolder = [&asked] { return asked = true; };
        skinsaver::Result result =
            skinsaver::save(skin, skins, QStringLiteral("Bleu"), skinini::Layout::SP4, questions);
        QCOMPARE(result.outcome, skinsaver::Outcome::NoRoom);
        QVERIFY(!asked);
        QVERIFY(result.needed > result.available);
        QVERIFY(result.available > 0);
        QCOMPARE(snapshot(skins), before);

        // The card fills up part-way (another program writes to it meanwhile).
        QVERIFY(QFile::remove(card + QStringLiteral("/filler")));
        questions.advance = [&](int) {
            if (QFileInfo::exists(card + QStringLiteral("/filler"))) return;
            writeBytes(card + QStringLiteral("/filler"),
                       QByteArray(QStorageInfo(card).bytesAvailable(), 'x'));
        };
        result =
            skinsaver::save(skin, skins, QStringLiteral("Bleu"), skinini::Layout::SP4, questions);
        QCOMPARE(result.outcome, skinsaver::Outcome::Failed);
        QVERIFY2(result.failure.reason.contains(QStringLiteral("space")) ||
                     result.failure.reason.contains(QStringLiteral("espace")),
                 qPrintable(result.failure.message()));
        QCOMPARE(snapshot(skins), before);
        QCOMPARE(hiddenEntries(skins), QStringList());
        QVERIFY(QFile::remove(card + QStringLiteral("/filler")));

        // Locked.
        QVERIFY(run({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("remount,ro"),
                     card}));
        asked = false;
        questions.advance = {};
        result =
            skinsaver::save(skin, skins, QStringLiteral("Bleu"), skinini::Layout::SP4, questions);
        QCOMPARE(result.outcome, skinsaver::Outcome::ReadOnly);
        QVERIFY(!asked);
        QCOMPARE(snapshot(skins), before);
    }
};

QTEST_GUILESS_MAIN(SaveFaultsTest)
#include "SaveFaultsTest.moc"
