// The collection's thumbnails: a skin's upper screen as the studio draws it, scaled down, kept in
// a cache folder and made again when the skin's files change.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "core/preview/ScenePainter.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinRender.h"
#include "core/skin/SkinThumbnail.h"
#include "support/Files.h"

class SkinThumbnailTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString defaults() const { return sourceData(QStringLiteral("Defaut/")); }
    // A copy of a sample skin that the test may change.
    QString copyOf(const QString& sample, const QString& as) const {
        const QString folder = dir.filePath(as) + u'/';
        if (!copyTree(sourceData(QStringLiteral("Collection/") + sample), folder))
            qFatal("could not copy the sample skin");
        return folder;
    }
    // Every picture of `folder` painted over in one colour, each at its own size.
    static void paintOver(const QString& folder, QColor colour) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.bmp"}, QDir::Files)) {
            QImage picture(file.filePath());
            picture.fill(colour);
            QVERIFY(picture.save(file.filePath(), "BMP"));
        }
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The thumbnail is the studio's upper screen, scaled down: the same drawing as the studio's
    // picture and the command line's render.
    void theThumbnailIsTheStudiosUpperScreen() {
        const QString folder = sourceData(QStringLiteral("Collection/Minuit/"));
        Skin skin;
        skinrender::open(skin, defaults(), defaults());
        skinrender::open(skin, folder, defaults());
        const QImage studio = skinrender::studio(skin, displayoptions::View::Standard, false);
        const QImage upper =
            studio.copy(QRect(scenepainter::studioPlaces.upper, scenepainter::screenSize))
                .scaled(skinthumbnail::size, Qt::KeepAspectRatio, Qt::SmoothTransformation);

        const QImage thumbnail = skinthumbnail::render(folder, defaults());
        QCOMPARE(thumbnail.size(), skinthumbnail::size);
        QCOMPARE(thumbnail.convertToFormat(QImage::Format_RGB32),
                 upper.convertToFormat(QImage::Format_RGB32));
        // Two skins look different.
        QVERIFY(thumbnail !=
                skinthumbnail::render(sourceData(QStringLiteral("Collection/Ambre/")), defaults()));
    }

    // Kept while the skin's files stay as they are; made again once one of them changes, is
    // added or removed.
    void theCacheIsRenewedWhenTheSkinChanges() {
        const QString folder = copyOf(QStringLiteral("Minuit"), QStringLiteral("Renewed"));
        const QString cache = dir.filePath(QStringLiteral("Cache"));
        bool rendered = false;
        const QImage first = skinthumbnail::cached(cache, folder, defaults(), &rendered);
        QVERIFY(rendered);
        QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 1);
        QCOMPARE(skinthumbnail::cached(cache, folder, defaults(), &rendered), first);
        QVERIFY(!rendered);

        const QByteArray before = skinthumbnail::stamp(folder);
        paintOver(folder, Qt::magenta);
        QVERIFY(skinthumbnail::stamp(folder) != before);
        const QImage changed = skinthumbnail::cached(cache, folder, defaults(), &rendered);
        QVERIFY(rendered);
        QVERIFY(changed != first);
        QCOMPARE(skinthumbnail::cached(cache, folder, defaults(), &rendered), changed);
        QVERIFY(!rendered);

        // A new file in the skin, or one taken away, counts as a change too.
        const QByteArray painted = skinthumbnail::stamp(folder);
        QVERIFY(writeBytes(folder + QStringLiteral("ico/extra.bmp"), "x"));
        QVERIFY(skinthumbnail::stamp(folder) != painted);
        QVERIFY(QFile::remove(folder + QStringLiteral("ico/extra.bmp")));
        QCOMPARE(skinthumbnail::stamp(folder), painted);
    }

    // A cache that cannot be written, or holds a damaged file, still gives the thumbnail.
    void aBrokenCacheStillGivesTheThumbnail() {
        const QString folder = sourceData(QStringLiteral("Collection/Ambre/"));
        const QImage expected = skinthumbnail::render(folder, defaults());
        const QString blocked = dir.filePath(QStringLiteral("NotAFolder"));
        QVERIFY(writeBytes(blocked, "a file where the cache folder should be"));
        bool rendered = false;
        QCOMPARE(skinthumbnail::cached(blocked, folder, defaults(), &rendered), expected);
        QVERIFY(rendered);

        const QString cache = dir.filePath(QStringLiteral("Damaged"));
        skinthumbnail::cached(cache, folder, defaults());
        const QStringList kept = QDir(cache).entryList(QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY(writeBytes(QDir(cache).filePath(kept.first()), "not a png"));
        QCOMPARE(skinthumbnail::cached(cache, folder, defaults(), &rendered), expected);
        QVERIFY(rendered);
    }
};

QTEST_MAIN(SkinThumbnailTest)
#include "SkinThumbnailTest.moc"
