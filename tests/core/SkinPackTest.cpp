// A skin packed into one zip to be shared: the saver's files byte for byte under one top folder,
// the studio's preview beside skin.ini, and a zip that opens again as a skin archive.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "ArchiveFixtures.h"
#include "core/archive/SkinArchive.h"
#include "core/archive/SkinPack.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinRender.h"
#include "core/skin/SkinSaver.h"
#include "support/Files.h"

Q_DECLARE_METATYPE(skinini::Layout)

namespace {

// Opens `folder` as the command line does: on top of the default skin.
void openSkin(Skin& skin, const QString& folder) {
    const QString defaults = sourceData(QStringLiteral("Defaut/"));
    skinrender::open(skin, defaults, defaults);
    skinrender::open(skin, folder, defaults);
}

}  // namespace

class SkinPackTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void packedFilesAreTheSaversFiles_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<skinini::Layout>("layout");
        QTest::addColumn<QString>("name");
        QTest::newRow("sample skin, SP4")
            << "Collection/Minuit" << skinini::Layout::SP4 << "Minuit";
        QTest::newRow("default skin, SP3") << "Defaut" << skinini::Layout::SP3 << "Défaut 2";
    }

    // Every file of the zip is the file the saver writes, byte for byte, under one folder
    // named as asked, with the preview beside skin.ini; nothing else is in it.
    void packedFilesAreTheSaversFiles() {
        QFETCH(QString, source);
        QFETCH(skinini::Layout, layout);
        QFETCH(QString, name);
        Skin skin;
        openSkin(skin, sourceData(source + u'/'));

        const QString saved = dir.filePath(QStringLiteral("saved-") + QTest::currentDataTag());
        QDir(saved).removeRecursively();
        QVERIFY(QDir().mkpath(saved));
        QCOMPARE(skinsaver::save(skin, saved + u'/', name, layout, {}).outcome,
                 skinsaver::Outcome::Done);

        const QString zip = dir.filePath(QStringLiteral("packed.zip"));
        const skinpack::Result result = skinpack::pack(skin, name, layout, zip);
        QVERIFY2(result.written(), qPrintable(result.message()));
        QCOMPARE(result.message(), QString());

        SkinArchive archive;
        QVERIFY2(archive.open(zip), qPrintable(archive.error()));
        QCOMPARE(archive.skipped().size(), 0);
        QCOMPARE(archive.skins(), QStringList{name});
        QCOMPARE(QDir(archive.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{name});
        QMap<QString, QByteArray> packed = archivefixtures::filesBelow(archive.skinFolder(name));
        const QByteArray preview = packed.take(QStringLiteral("preview.png"));
        QCOMPARE(packed, archivefixtures::filesBelow(saved + u'/' + name));
        QVERIFY(packed.size() > 40);

        const QImage picture = QImage::fromData(preview, "PNG");
        QCOMPARE(picture.size(), QSize(536, 563));
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
                 skinrender::studio(skin, displayoptions::View::Standard, false)
                     .convertToFormat(QImage::Format_RGB32));
    }

    void nameFor_data() {
        QTest::addColumn<QString>("file");  // the skin.ini's name; empty: none
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("name");
        QTest::newRow("Title") << "skin.ini" << QByteArray("[SkinInfo]\r\nTitle=Aube\r\n")
                               << "Aube";
        QTest::newRow("skin.ini in capitals")
            << "SKIN.INI" << QByteArray("[SkinInfo]\r\nTitle=Aube\r\n") << "Aube";
        QTest::newRow("Windows-1252")
            << "skin.ini" << QByteArray("Title=Ana\xEFs\r\n") << QStringLiteral("Anaïs");
        QTest::newRow("no Title") << "skin.ini" << QByteArray("Author=Ana\r\n") << "folder";
        QTest::newRow("empty Title") << "skin.ini" << QByteArray("Title=\r\n") << "folder";
        QTest::newRow("no skin.ini") << "" << QByteArray() << "folder";
        QTest::newRow("long Title, cut as the loader cuts it")
            << "skin.ini"
            << "Title=" + QByteArray(200, 'T') + "\r\n"
            << QString(122, u'T');
        // Kept as it is, for the caller to refuse with a reason.
        QTest::newRow("Title with a slash") << "skin.ini" << QByteArray("Title=a/b\r\n") << "a/b";
    }
    void nameFor() {
        QFETCH(QString, file);
        QFETCH(QByteArray, ini);
        QFETCH(QString, name);
        const QString folder = dir.filePath(QStringLiteral("named/"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        if (!file.isEmpty()) QVERIFY(writeBytes(folder + file, ini));
        QCOMPARE(skinpack::nameFor(folder, QStringLiteral("folder")), name);
    }

    // A name beyond ASCII is stored in UTF-8 and comes back whole.
    void aNameBeyondAsciiComesBack() {
        Skin skin;
        openSkin(skin, sourceData(QStringLiteral("Defaut/")));
        const QString name = QStringLiteral("Anaïs été");
        const QString zip = dir.filePath(QStringLiteral("accents.zip"));
        QVERIFY(skinpack::pack(skin, name, skinini::Layout::SP4, zip).written());
        SkinArchive archive;
        QVERIFY2(archive.open(zip), qPrintable(archive.error()));
        QCOMPARE(archive.skins(), QStringList{name});
        QCOMPARE(archive.skinName(name), name);
    }

    void refusedNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow(".") << ".";
        QTest::newRow("..") << "..";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
    }
    // The names the saver refuses: nothing is written.
    void refusedNames() {
        QFETCH(QString, name);
        Skin skin;
        openSkin(skin, sourceData(QStringLiteral("Defaut/")));
        const QString zip = dir.filePath(QStringLiteral("refused.zip"));
        const skinpack::Result result = skinpack::pack(skin, name, skinini::Layout::SP4, zip);
        QCOMPARE(result.problem, skinpack::Problem::Name);
        QVERIFY(!result.written());
        QVERIFY2(result.message().contains("cannot name a folder on the card"),
                 qPrintable(result.message()));
        QVERIFY(!QFileInfo::exists(zip));
    }

    // The zip is written as the saver writes its files: whole or not at all, never through a
    // link; a failure names the file and the reason.
    void writingTheZip() {
        Skin skin;
        openSkin(skin, sourceData(QStringLiteral("Defaut/")));

        const QString missing = dir.filePath(QStringLiteral("no-such-folder/out.zip"));
        const skinpack::Result failed = skinpack::pack(skin, "x", skinini::Layout::SP4, missing);
        QCOMPARE(failed.problem, skinpack::Problem::Write);
        QCOMPARE(failed.failure.path, missing);
        QVERIFY2(failed.message().startsWith("could not write " + missing + ": "),
                 qPrintable(failed.message()));
        QVERIFY(!QFileInfo::exists(missing));

        const QString target = dir.filePath(QStringLiteral("kept.txt"));
        QVERIFY(writeBytes(target, "mine"));
        const QString link = dir.filePath(QStringLiteral("linked.zip"));
        QFile::remove(link);
        QVERIFY(QFile::link(target, link));
        QVERIFY(skinpack::pack(skin, "x", skinini::Layout::SP4, link).written());
        QCOMPARE(readBytes(target), "mine");
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(readBytes(link).startsWith("PK\x03\x04"));
        SkinArchive archive;
        QVERIFY2(archive.open(link), qPrintable(archive.error()));
        QCOMPARE(archive.skins(), QStringList{"x"});
    }
};

QTEST_MAIN(SkinPackTest)
#include "SkinPackTest.moc"
