// The loader finds every file of a skin as the file lookup finds it, though it lists each folder
// only once: the same file where a name is spelt several ways, where a folder or a dangling link
// stands under a picture's name, where "ico" is a plain file beside an "ICO" folder, and in the
// default skin whatever its letter case.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinLoader.h"
#include "core/state/FileLookup.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"
#include "support/Files.h"
#include "support/Pictures.h"

namespace {

bool save(const QString& path, const QImage& image, const char* format = "BMP") {
    QDir().mkpath(QFileInfo(path).path());
    return image.save(path, format);
}

QImage fileImage(const QString& path) {
    return path.isEmpty() ? QImage() : imagefile::read(path).value_or(QImage());
}

bool copyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QDir(from).relativeFilePath(path);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(path, target)) return false;
    }
    return true;
}

// The file the loader is to read for `name`: the skin's, else the default skin's.
QString expectedFile(const QString& skin, const QString& defaults, const QString& name) {
    const QString own = filelookup::findFile(skin, name);
    return own.isEmpty() ? filelookup::findFile(defaults, name) : own;
}

}  // namespace

class SkinLoaderLookupTest : public QObject {
    Q_OBJECT

private slots:
    void everyFileIsTheOneTheFileLookupFinds() {
#ifdef Q_OS_WIN
        QSKIP(
            "the skin holds names that differ in letter case alone, and symbolic links: "
            "Windows' file systems hold neither");
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString defaults = dir.filePath(QStringLiteral("Defaut/"));
        const QString skin = dir.filePath(QStringLiteral("Skin/"));
        QVERIFY(copyFolder(
            qEnvironmentVariable("TRELVANE_SOURCE_DATA") + QStringLiteral("/Defaut/"), defaults));
        QVERIFY(QDir().mkpath(skin));
        // The default skin in other letter cases.
        QVERIFY(QDir().rename(defaults + QStringLiteral("ico"), defaults + QStringLiteral("Ico")));
        QVERIFY(QFile::rename(defaults + QStringLiteral("titlea.bmp"),
                              defaults + QStringLiteral("TITLEA.BMP")));

        // A folder under a screen's name: the default skin's screen comes in.
        QVERIFY(QDir().mkpath(skin + QStringLiteral("logo.bmp")));
        // Two spellings of one name: the exact one counts.
        QVERIFY(save(skin + QStringLiteral("add.bmp"), filled(QSize(24, 15), Qt::blue)));
        QVERIFY(save(skin + QStringLiteral("ADD.bmp"), filled(QSize(24, 15), Qt::red)));
        // Another letter case only.
        QVERIFY(save(skin + QStringLiteral("Del.BMP"), filled(QSize(24, 15), Qt::green)));
        // A link to a picture elsewhere is a picture; a dangling one is none.
        QVERIFY(save(dir.filePath(QStringLiteral("elsewhere.bmp")),
                     filled(QSize(25, 15), Qt::magenta)));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.bmp")),
                            skin + QStringLiteral("save.bmp")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere.bmp")),
                            skin + QStringLiteral("wait.bmp")));
        // A folder under a companion's name is no companion; another letter case is one.
        QVERIFY(save(skin + QStringLiteral("check.bmp"), filled(QSize(12, 12), Qt::yellow)));
        QVERIFY(QDir().mkpath(skin + QStringLiteral("check.gif")));
        QVERIFY(save(skin + QStringLiteral("closebtn.bmp"), filled(QSize(14, 14), Qt::darkRed)));
        QVERIFY(
            save(skin + QStringLiteral("CloseBtn.gif"), filled(QSize(14, 14), Qt::cyan), "PNG"));
        // A plain file "ico" stands before the "ICO" folder: the icons come from the default.
        QVERIFY(save(skin + QStringLiteral("ICO/nds.bmp"), filled(QSize(32, 32), Qt::darkBlue)));
        QFile plain(skin + QStringLiteral("ico"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        Skin loaded;
        const skinloader::Loaded result = skinloader::loadPictures(loaded, skin, defaults);
        QCOMPARE(result.unread.size(), 0);

        // What this folder is made to give.
        QCOMPARE(loaded.picture(QStringLiteral("logo.bmp#source")).picture(),
                 fileImage(defaults + QStringLiteral("logo.bmp")));
        QCOMPARE(loaded.picture(QStringLiteral("add.bmp")).picture().pixelColor(1, 1),
                 QColor(Qt::blue));
        QCOMPARE(loaded.picture(QStringLiteral("del.bmp")).picture().pixelColor(1, 1),
                 QColor(Qt::green));
        QCOMPARE(loaded.picture(QStringLiteral("save.bmp")).picture().pixelColor(1, 1),
                 QColor(Qt::magenta));
        QCOMPARE(loaded.picture(QStringLiteral("wait.bmp")).picture(),
                 fileImage(defaults + QStringLiteral("wait.bmp")));
        QVERIFY(loaded.companion(QStringLiteral("check.bmp")).isNull());
        QCOMPARE(loaded.companion(QStringLiteral("closebtn.bmp")).pixelColor(1, 1),
                 QColor(Qt::cyan));
        QCOMPARE(loaded.picture(QStringLiteral("ico/nds.bmp")).picture(),
                 fileImage(defaults + QStringLiteral("Ico/nds.bmp")));
        QCOMPARE(loaded.picture(QStringLiteral("titlea.bmp")).picture(),
                 fileImage(defaults + QStringLiteral("TITLEA.BMP")));

        // And every file of the layout, with its companion, is the one the lookup finds.
        for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures) {
            const QString path = expectedFile(skin, defaults, qs(screen.file));
            QVERIFY2(!path.isEmpty(), qPrintable(qs(screen.file)));
            QVERIFY2(loaded.picture(qs(screen.sourceKey)).picture() == fileImage(path),
                     qPrintable(path));
        }
        auto checkBitmap = [&](const QString& name, std::string_view working) {
            const QString path = expectedFile(skin, defaults, name);
            QVERIFY2(!path.isEmpty(), qPrintable(name));
            QVERIFY2(loaded.picture(qs(working)).picture() == fileImage(path), qPrintable(path));
            QVERIFY2(loaded.companion(qs(working)) == fileImage(skinloader::companionOf(path)),
                     qPrintable(path));
        };
        for (const skinlayout::Icon& icon : skinlayout::icons)
            checkBitmap(qs(icon.file), icon.file);
        for (const skinlayout::CommandBitmap& command : skinlayout::commandBitmaps)
            checkBitmap(qs(command.read), command.read);
    }
};

QTEST_GUILESS_MAIN(SkinLoaderLookupTest)
#include "SkinLoaderLookupTest.moc"
