// A skin's pictures read from their files are decoded the first time they are needed: until
// then the skin holds the files' bytes, and whatever is done to a picture meanwhile shows the
// same pixels as on a picture decoded at once. The bytes are the ones read at load: a file
// changed on disk afterwards changes nothing in the skin.
#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/pictures/ImageFile.h"
#include "core/pictures/WorkingPicture.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinLoader.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"
#include "support/Pictures.h"

namespace {

// A picture with something to see in every quarter, larger than the boxes below.
QImage quarters(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::green);
    p.fillRect(size.width() / 2, size.height() / 2, size.width() / 2, size.height() / 2, Qt::blue);
    return image;
}

QByteArray bmpOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

using Steps = std::function<void(WorkingPicture&)>;

}  // namespace

class PicturesOnFirstNeedTest : public QObject {
    Q_OBJECT

private slots:
    // The same steps on a box given the file and on one given the decoded picture.
    void aPictureInItsFileShowsWhatTheDecodedOneShows_data() {
        QTest::addColumn<bool>("asDrawing");
        QTest::addColumn<Steps>("steps");
        const auto nothing = [](WorkingPicture&) {};
        const auto grow = [](WorkingPicture& p) { p.setSize(QSize(60, 50)); };
        const auto shrink = [](WorkingPicture& p) { p.setSize(QSize(20, 10)); };
        const auto background = [](WorkingPicture& p) { p.setBackground(Qt::yellow); };
        const auto drawOver = [](WorkingPicture& p) {
            p.drawAt(filled(QSize(5, 5), Qt::white), QPoint(3, 4));
        };
        for (const bool drawing : {false, true}) {
            const char* as = drawing ? "drawn" : "own picture";
            QTest::addRow("%s, untouched", as) << drawing << Steps(nothing);
            QTest::addRow("%s, box grown", as) << drawing << Steps(grow);
            QTest::addRow("%s, box shrunk", as) << drawing << Steps(shrink);
            QTest::addRow("%s, new background", as) << drawing << Steps(background);
            QTest::addRow("%s, drawn over", as) << drawing << Steps(drawOver);
        }
    }
    void aPictureInItsFileShowsWhatTheDecodedOneShows() {
        QFETCH(bool, asDrawing);
        QFETCH(Steps, steps);
        const QImage picture = quarters(QSize(48, 36));
        const auto file = std::make_shared<const EncodedPicture>(bmpOf(picture), picture.size());

        WorkingPicture lazy(QSize(40, 30), Qt::black);
        WorkingPicture decoded(QSize(40, 30), Qt::black);
        if (asDrawing) {
            lazy.drawAt(file, QPoint(-4, 2));
            decoded.drawAt(picture, QPoint(-4, 2));
        } else {
            lazy.setPicture(file);
            decoded.setPicture(picture);
        }
        // Not decoded yet: the box holds the file's bytes.
        QCOMPARE(lazy.memoryBytes(), bmpOf(picture).size());
        steps(lazy);
        steps(decoded);
        QVERIFY(samePixels(lazy.displayed(), decoded.displayed()));
        QVERIFY(lazy.samePixelsAs(decoded));
    }

    // The copies of a box (a screen's source and its working picture, the history's steps)
    // share one decoded picture.
    void copiesShareOneDecodedPicture() {
        const QImage picture = quarters(QSize(32, 24));
        const auto file = std::make_shared<const EncodedPicture>(bmpOf(picture), picture.size());
        WorkingPicture first(picture.size());
        first.setPicture(file);
        const WorkingPicture second = first;
        QVERIFY(first.sameAs(second));
        QVERIFY(samePixels(first.picture(), picture));
        QCOMPARE(second.picture().cacheKey(), first.picture().cacheKey());
    }

    // A skin's screen loaded from its folder is still the file as it was read, after the file
    // was replaced on disk (say by saving another skin over it) and before the screen was shown.
    void aLoadedScreenIsTheFileAsItWasRead() {
        QTemporaryDir skin;
        QTemporaryDir defaults;
        QVERIFY(skin.isValid() && defaults.isValid());
        const skinlayout::ScreenPicture& logo = skinlayout::screenPictures[0];
        const QString path = skin.filePath(qs(logo.file));
        saveImage(path, quarters(QSize(256, 192)));

        Skin document;
        skinloader::loadPictures(document, skin.path() + u'/', defaults.path() + u'/');
        QVERIFY(document.picture(qs(logo.sourceKey)).memoryBytes() < 256 * 192 * 4);

        saveImage(path, filled(QSize(256, 192), Qt::magenta));
        QVERIFY(samePixels(document.picture(qs(logo.file)).displayed(), quarters(QSize(256, 192))));
        QVERIFY(
            samePixels(document.picture(qs(logo.sourceKey)).picture(), quarters(QSize(256, 192))));
    }
};

QTEST_MAIN(PicturesOnFirstNeedTest)
#include "PicturesOnFirstNeedTest.moc"
