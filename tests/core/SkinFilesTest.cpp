// Loading and saving a whole skin on the document alone, without a window: the fall-backs to
// the default skin from a skin that differs from it everywhere, the saved folder, and writes
// that stop half-way leaving the good files where they were.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "core/skin/SafeWrite.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinLoader.h"
#include "core/skin/SkinSaver.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"
#include "support/Files.h"

namespace {

QImage fileImage(const QString& path) { return imagefile::read(path).value_or(QImage()); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Every picture of the skin as it would be saved, by working picture name.
QMap<QString, QImage> savedPictures(const Skin& skin) {
    QMap<QString, QImage> pictures;
    for (const auto& s : skinlayout::screenPictures)
        pictures.insert(qs(s.file), skin.picture(qs(s.file)).displayed());
    for (const auto& c : skinlayout::commandBitmaps)
        pictures.insert(qs(c.read), skin.picture(qs(c.read)).displayed());
    for (const auto& i : skinlayout::icons)
        pictures.insert(qs(i.file), skin.picture(qs(i.file)).displayed());
    return pictures;
}

struct Loaded {
    Skin skin;
    void load(const QString& folder) {
        skinloader::readIni(skin, folder + QStringLiteral("skin.ini"));
        skinloader::loadPictures(skin, folder, sourceData(QStringLiteral("Defaut/")));
    }
};

// The files under `folder`, with their bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

// A copy of the sample skin Minuit at `folder` (ending with "/"): a good skin to write over.
bool copyMinuit(const QString& folder) {
    const QString minuit = sourceData(QStringLiteral("Collection/Minuit/"));
    QDirIterator it(minuit, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = folder + QDir(minuit).relativeFilePath(from);
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to)) return false;
    }
    return true;
}

}  // namespace

class SkinFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Where a skin lacks a file, the default skin's comes in: never what the skin before held.
    void whatASkinLacksComesFromTheDefaultNotFromTheSkinBefore() {
        QTemporaryDir dir;
        const QString bare = dir.path() + QStringLiteral("/Bare/");
        QVERIFY(QDir().mkpath(bare));
        Loaded l;
        l.load(sourceData(QStringLiteral("Collection/Minuit/")));
        const QMap<QString, QImage> minuit = savedPictures(l.skin);
        for (const auto& s : skinlayout::screenPictures)
            if (s.movable) l.skin.setOffset(qs(s.file), QPoint(7, -7));  // as the arrows would

        l.load(bare);
        Loaded defaults;
        defaults.load(sourceData(QStringLiteral("Defaut/")));
        const QMap<QString, QImage> expected = savedPictures(defaults.skin);
        const QMap<QString, QImage> got = savedPictures(l.skin);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QVERIFY2(minuit.value(it.key()) != it.value(), qPrintable(it.key()));  // a real change
            QVERIFY2(got.value(it.key()) == it.value(), qPrintable(it.key()));
        }
        QCOMPARE(l.skin.jingle(Skin::Jingle::Startup),
                 sourceData(QStringLiteral("Defaut/startup.mp3")));
        QCOMPARE(l.skin.jingle(Skin::Jingle::Shutdown),
                 sourceData(QStringLiteral("Defaut/shutdown.mp3")));
        QCOMPARE(l.skin.companion(QStringLiteral("check.bmp")),
                 fileImage(sourceData(QStringLiteral("Defaut/check.gif"))));
        // A screen taken from the default keeps its offset; the skin's own file places it afresh.
        QCOMPARE(l.skin.offset(QStringLiteral("c_file.bmp")), QPoint(7, -7));
        QFile::copy(sourceData(QStringLiteral("Defaut/c_file.bmp")),
                    bare + QStringLiteral("C_FILE.BMP"));
        l.load(bare);
        QCOMPARE(l.skin.offset(QStringLiteral("c_file.bmp")), QPoint(0, 0));
        QCOMPARE(l.skin.offset(QStringLiteral("logo.bmp")), QPoint(7, -7));
    }

    void aSavedSkinReadsBackThePixelsItWasSavedWith() {
        QTemporaryDir dir;
        Loaded l;
        l.load(sourceData(QStringLiteral("Collection/Ambre/")));
        int steps = 0;
        skinsaver::Questions questions;
        questions.advance = [&steps](int n) { steps += n; };
        const skinsaver::Result result = skinsaver::save(
            l.skin, dir.path() + u'/', QStringLiteral("Copie"), skinini::Layout::SP4, questions);
        QCOMPARE(result.outcome, skinsaver::Outcome::Done);
        QCOMPARE(steps, skinsaver::totalSteps);  // the menu picture step counts without one
        QCOMPARE(snapshot(dir.path() + QStringLiteral("/Copie")).size(), 43);

        Loaded back;
        back.load(dir.path() + QStringLiteral("/Copie/"));
        QCOMPARE(savedPictures(back.skin), savedPictures(l.skin));
        QCOMPARE(back.skin.content().texts, l.skin.content().texts);
        QCOMPARE(readAll(back.skin.jingle(Skin::Jingle::Startup)),
                 readAll(l.skin.jingle(Skin::Jingle::Startup)));
    }

    // Links standing in the destination folder, as in a skin from a stranger: each is replaced by
    // the file or folder written, and what they point to is never written.
    void linksInTheDestinationAreReplacedNotFollowed() {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut file on Windows, no symbolic link");
#endif
        QTemporaryDir dir;
        const QString outside = dir.path() + QStringLiteral("/outside/");
        QVERIFY(QDir().mkpath(outside + QStringLiteral("icons")));
        QVERIFY(writeBytes(outside + QStringLiteral("secret.ini"), "mine"));
        QVERIFY(writeBytes(outside + QStringLiteral("photo.bmp"), "mine too"));
        QVERIFY(writeBytes(outside + QStringLiteral("icons/nds.bmp"), "an icon of mine"));
        const QMap<QString, QByteArray> outsideBefore = snapshot(outside);

        const QString folder = dir.path() + QStringLiteral("/S/");
        QVERIFY(copyMinuit(folder));
        QVERIFY(QFile::remove(folder + QStringLiteral("skin.ini")));
        QVERIFY(QFile::remove(folder + QStringLiteral("desktop.bmp")));
        QVERIFY(QFile::remove(folder + QStringLiteral("logo.bmp")));
        QVERIFY(QDir(folder + QStringLiteral("ico")).removeRecursively());
        QVERIFY(QFile::link(outside + QStringLiteral("secret.ini"),
                            folder + QStringLiteral("skin.ini")));
        QVERIFY(QFile::link(outside + QStringLiteral("photo.bmp"),
                            folder + QStringLiteral("desktop.bmp")));
        QVERIFY(
            QFile::link(outside + QStringLiteral("gone.bmp"), folder + QStringLiteral("logo.bmp")));
        QVERIFY(QFile::link(outside + QStringLiteral("icons"), folder + QStringLiteral("ico")));

        Loaded l;
        l.load(sourceData(QStringLiteral("Collection/Ambre/")));
        skinsaver::Questions questions;
        questions.replaceFolder = [] { return true; };
        questions.replaceIni = [](const QString&) { return true; };
        const skinsaver::Result result = skinsaver::save(
            l.skin, dir.path() + u'/', QStringLiteral("S"), skinini::Layout::SP4, questions);
        QCOMPARE(result.outcome, skinsaver::Outcome::Done);

        QCOMPARE(snapshot(outside), outsideBefore);
        QVERIFY(!QFileInfo::exists(outside + QStringLiteral("gone.bmp")));
        for (const char* file : {"skin.ini", "desktop.bmp", "logo.bmp", "ico"}) {
            const QFileInfo written(folder + QString::fromLatin1(file));
            QVERIFY2(!written.isSymLink(), file);
        }
        QVERIFY(QFileInfo(folder + QStringLiteral("ico")).isDir());
        QCOMPARE(fileImage(folder + QStringLiteral("ico/nds.bmp")),
                 l.skin.picture(QStringLiteral("ico/nds.bmp"))
                     .displayed()
                     .convertToFormat(QImage::Format_RGB32));
        QVERIFY(readAll(folder + QStringLiteral("skin.ini")).contains("[SkinInfo]"));

        // skin.ini written alone (the colour editor's save) takes the same path.
        QVERIFY(QFile::remove(folder + QStringLiteral("skin.ini")));
        QVERIFY(QFile::link(outside + QStringLiteral("secret.ini"),
                            folder + QStringLiteral("skin.ini")));
        QVERIFY(safewrite::writeFile(folder + QStringLiteral("skin.ini"), "Title=Other\r\n"));
        QVERIFY(!QFileInfo(folder + QStringLiteral("skin.ini")).isSymLink());
        QCOMPARE(readAll(folder + QStringLiteral("skin.ini")), QByteArray("Title=Other\r\n"));
        QCOMPARE(snapshot(outside), outsideBefore);
    }

    // A failed write names the file and the reason in words.
    void aFailedWriteSaysWhichFileAndWhy() {
        QTemporaryDir dir;
        Loaded l;
        l.load(sourceData(QStringLiteral("Collection/Ambre/")));
        skinsaver::Questions questions;
        questions.replaceFolder = [] { return true; };

        // A full card.
        const QString full = dir.path() + QStringLiteral("/Full/");
        QVERIFY(QDir().mkpath(full + QStringLiteral("ico")));
        safewrite::failWritesAfter(100);
        skinsaver::Result result = skinsaver::save(
            l.skin, dir.path() + u'/', QStringLiteral("Full"), skinini::Layout::SP4, questions);
        safewrite::failWritesAfter(-1);
        QCOMPARE(result.outcome, skinsaver::Outcome::Failed);
        QCOMPARE(result.failure.message(),
                 full + QStringLiteral("logo.bmp: No space left on device"));

        // A file where the icons' folder should be.
        const QString plain = dir.path() + QStringLiteral("/Plain/");
        QVERIFY(QDir().mkpath(plain));
        QVERIFY(writeBytes(plain + QStringLiteral("ico"), "a file"));
        result = skinsaver::save(l.skin, dir.path() + u'/', QStringLiteral("Plain"),
                                 skinini::Layout::SP4, questions);
        QCOMPARE(result.outcome, skinsaver::Outcome::Failed);
        QCOMPARE(result.stage, skinsaver::Stage::Icons);
        QCOMPARE(result.failure.message(),
                 plain + QStringLiteral("ico: a file stands where the folder ico should be"));
        QCOMPARE(readAll(plain + QStringLiteral("ico")), QByteArray("a file"));
    }

    // A picture that cannot be read affects only itself: the rest of its group loads from the
    // skin, and the loader names the file and why.
    void anUnreadablePictureAffectsOnlyItself_data() {
        QTest::addColumn<QString>("file");      // damaged
        QTest::addColumn<QByteArray>("bytes");  // its content
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("later");  // skin picture of a later file of its group
        const QByteArray cFile =
            readAll(sourceData(QStringLiteral("Collection/Minuit/c_file.bmp")));
        QTest::newRow("screen cut short")
            << "c_file.bmp" << cFile.first(cFile.size() / 2) << "cut short"
            << "c_text.bmp";
        QTest::newRow("empty command bitmap") << "ok.bmp" << QByteArray() << "empty"
                                              << "sb_bg.bmp";
        QTest::newRow("junk icon")
            << "ico/bmp.bmp" << QByteArray("not a picture") << "not a picture the editor reads"
            << "ico/wav.bmp";
    }
    void anUnreadablePictureAffectsOnlyItself() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(QString, later);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/S/");
        QVERIFY(copyMinuit(folder));
        QVERIFY(writeBytes(folder + file, bytes));

        Skin skin;
        const skinloader::Loaded loaded =
            skinloader::loadPictures(skin, folder, sourceData(QStringLiteral("Defaut/")));
        QCOMPARE(loaded.unread.size(), 1);
        QCOMPARE(loaded.unread.first().file, file);
        QCOMPARE(loaded.unread.first().reason, reason);
        QVERIFY(loaded.unread.first().fromSkin);

        Skin minuit;
        skinloader::loadPictures(minuit, sourceData(QStringLiteral("Collection/Minuit/")),
                                 sourceData(QStringLiteral("Defaut/")));
        QCOMPARE(skin.picture(later).displayed(), minuit.picture(later).displayed());
    }

    // A write that stops part-way (a full card, a card pulled out) leaves the good file as it
    // was and no temporary file behind.
    void anInterruptedWriteKeepsTheGoodFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("stepsBefore");  // steps done when its write begins
        QTest::addColumn<QString>("stage");
        QTest::newRow("bitmap") << "logo.bmp" << 0 << "Images des menus";
        QTest::newRow("skin.ini") << "skin.ini" << 41 << "Skin.ini";
        QTest::newRow("jingle") << "startup.mp3" << 42 << "Audio StartUp";
    }
    void anInterruptedWriteKeepsTheGoodFile() {
        QFETCH(QString, file);
        QFETCH(int, stepsBefore);
        QFETCH(QString, stage);
        QTemporaryDir dir;
        // The folder holds a good skin: Minuit's files.
        const QString folder = dir.path() + QStringLiteral("/S/");
        QVERIFY(copyMinuit(folder));
        const QMap<QString, QByteArray> before = snapshot(folder);

        Loaded l;
        l.load(sourceData(QStringLiteral("Collection/Ambre/")));
        int steps = 0;
        skinsaver::Questions questions;
        questions.replaceFolder = [] { return true; };
        questions.replaceIni = [](const QString&) { return true; };
        questions.advance = [&](int n) {
            steps += n;
            if (steps == stepsBefore) safewrite::failWritesAfter(100);
        };
        if (stepsBefore == 0) safewrite::failWritesAfter(100);
        const skinsaver::Result result = skinsaver::save(
            l.skin, dir.path() + u'/', QStringLiteral("S"), skinini::Layout::SP4, questions);
        safewrite::failWritesAfter(-1);

        QCOMPARE(result.outcome, skinsaver::Outcome::Failed);
        QCOMPARE(skinsaver::stageName(result.stage), stage);
        QVERIFY(readAll(folder + file) !=
                readAll(sourceData(QStringLiteral("Collection/Ambre/")) + file));
        QCOMPARE(readAll(folder + file), before.value(file));
        QCOMPARE(snapshot(folder).keys(), before.keys());  // no temporary file left
    }
};

QTEST_GUILESS_MAIN(SkinFilesTest)
#include "SkinFilesTest.moc"
