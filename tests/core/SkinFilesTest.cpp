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

namespace {

QString qs(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString sourceData(const QString& relative) {
    return qEnvironmentVariable("TRELVANE_SOURCE_DATA") + u'/' + relative;
}

QImage fileImage(const QString& path) { return imagefile::read(path).value_or(QImage()); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Every picture of the skin as it would be saved, by working picture name.
QMap<QString, QImage> savedPictures(const Skin& skin) {
    QMap<QString, QImage> pictures;
    for (const auto& s : skinlayout::screenPictures)
        pictures.insert(qs(s.working), skin.picture(qs(s.working)).displayed());
    for (const auto& c : skinlayout::commandBitmaps)
        pictures.insert(qs(c.working), skin.picture(qs(c.working)).displayed());
    for (const auto& i : skinlayout::icons)
        pictures.insert(qs(i.working), skin.picture(qs(i.working)).displayed());
    return pictures;
}

struct Loaded {
    Skin skin;
    skinini::ColourSlots table;
    void load(const QString& folder) {
        skinloader::readIni(skin, folder + QStringLiteral("skin.ini"), table);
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
            if (s.movable) l.skin.setOffset(qs(s.working), QPoint(7, -7));  // as the arrows would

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
        QCOMPARE(l.skin.companion(QStringLiteral("imgcheck")),
                 fileImage(sourceData(QStringLiteral("Defaut/check.gif"))));
        // A screen taken from the default keeps its offset; the skin's own file places it afresh.
        QCOMPARE(l.skin.offset(QStringLiteral("ImgCFile")), QPoint(7, -7));
        QFile::copy(sourceData(QStringLiteral("Defaut/c_file.bmp")),
                    bare + QStringLiteral("C_FILE.BMP"));
        l.load(bare);
        QCOMPARE(l.skin.offset(QStringLiteral("ImgCFile")), QPoint(0, 0));
        QCOMPARE(l.skin.offset(QStringLiteral("Imglogo")), QPoint(7, -7));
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
        const QString minuit = sourceData(QStringLiteral("Collection/Minuit/"));
        QDirIterator it(minuit, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = folder + QDir(minuit).relativeFilePath(from);
            QDir().mkpath(QFileInfo(to).path());
            QVERIFY(QFile::copy(from, to));
        }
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
        QCOMPARE(result.stage, stage);
        QVERIFY(readAll(folder + file) !=
                readAll(sourceData(QStringLiteral("Collection/Ambre/")) + file));
        QCOMPARE(readAll(folder + file), before.value(file));
        QCOMPARE(snapshot(folder).keys(), before.keys());  // no temporary file left
    }
};

QTEST_GUILESS_MAIN(SkinFilesTest)
#include "SkinFilesTest.moc"
