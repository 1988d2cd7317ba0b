// The data the editor ships: the default skin and the sample skins of the collection hold every
// file of the skin layout in the form the card's shell reads, with GIF companions that match
// their bitmaps and jingles that decode; the editor's own pictures are in its resources at the
// sizes the windows expect, the program's icon among them.
#ifdef TRELVANE_HAVE_MULTIMEDIA
#include <QAudioBuffer>
#include <QAudioDecoder>
#endif
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include "core/skinini/ColourTable.h"
#include "core/skinini/SkinIniReader.h"
#include "core/state/SkinLayout.h"

namespace {

const char* const skins[] = {"Defaut", "Collection/Minuit", "Collection/Ambre"};

// Builds the QString from the view's explicit length, so the bytes need no terminating null, and
// reads each byte as Latin-1.
QString text(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// initTestCase stops the whole run when this variable does not name an existing folder.
QString dataFolder() { return qEnvironmentVariable("TRELVANE_SOURCE_DATA"); }

// The result ends with a slash, so layout names can be appended directly: "Collection/Ambre" gives
// the data folder followed by "/Collection/Ambre/".
QString skinFolder(const char* skin) { return dataFolder() + "/" + skin + "/"; }

// Every bitmap of the layout, relative to the skin folder, with its size in pixels.
struct Bitmap {
    QString file;
    int width;
    int height;
};

// Gathers three groups: each screen picture at its own size, each icon as iconFolder/base.bmp at
// the square iconSize, and each command bitmap under its written name at its size.
QList<Bitmap> layoutBitmaps() {
    QList<Bitmap> list;
    for (const auto& s : skinlayout::screenPictures) list.append({text(s.file), s.width, s.height});
    for (const auto& i : skinlayout::icons)
        list.append({text(skinlayout::iconFolder) + "/" + text(i.base) + ".bmp",
                     skinlayout::iconSize, skinlayout::iconSize});
    for (const auto& c : skinlayout::commandBitmaps)
        list.append({text(c.written), c.width, c.height});
    return list;
}

// The bitmaps that have a GIF companion: the ten icons, the close button and the check mark.
QStringList companionBases() {
    QStringList list;
    for (const auto& i : skinlayout::icons)
        list.append(text(skinlayout::iconFolder) + "/" + text(i.base));
    for (int index : {skinlayout::closeButtonIndex, skinlayout::checkMarkIndex})
        list.append(text(skinlayout::commandBitmaps[index].written).section('.', 0, 0));
    return list;
}

// These read little-endian integers at a byte offset with no bounds check.
// bitmapIsWhatTheShellReads first checks for at least 54 bytes, which covers every offset it reads
// (up to 30 + 4).
quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
qint32 s32(const QByteArray& b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// An editor picture of the resources: a PNG, or a bitmap where it is drawn at first paint.
QImage resource(const QString& name) {
    const QString png = QStringLiteral(":/resources/%1.png").arg(name);
    // A PNG is preferred and the PPM is the fallback. When neither exists the QImage is null,
    // which the tests check before comparing sizes.
    return QImage(QFile::exists(png) ? png : QStringLiteral(":/resources/%1.ppm").arg(name));
}

}  // namespace

class DataLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QDir(dataFolder()).exists(), "TRELVANE_SOURCE_DATA is not a folder");
    }

    void skinHoldsEveryFile_data() {
        QTest::addColumn<QString>("folder");
        // One row per skin, each naming the skin's folder with its trailing slash.
        for (const char* skin : skins) QTest::newRow(skin) << skinFolder(skin);
    }
    void skinHoldsEveryFile() {
        QFETCH(QString, folder);
        // Exact names: the file system here tells cases apart, so "DEFAUlT.bmp" must be spelt so.
        QStringList expected;
        // The expected list is every layout bitmap, then skin.ini and the two jingles, then one
        // GIF per companion base.
        for (const Bitmap& b : layoutBitmaps()) expected << b.file;
        expected << text(skinlayout::skinIni) << text(skinlayout::startupJingle)
                 << text(skinlayout::shutdownJingle);
        for (const QString& base : companionBases()) expected << base + ".gif";
        QStringList missing;
        for (const QString& file : expected)
            if (!QFile::exists(folder + file)) missing << file;
        QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(", ")));
        // The menu background picture is written only on request; the default skin has none.
        QVERIFY(!QFile::exists(folder + text(skinlayout::submenu.file)));
    }

    void bitmapIsWhatTheShellReads_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const char* skin : skins)
            for (const Bitmap& b : layoutBitmaps())
                QTest::addRow("%s/%s", skin, qPrintable(b.file))
                    << skinFolder(skin) + b.file << b.width << b.height;
    }
    void bitmapIsWhatTheShellReads() {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(int, height);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray b = file.readAll();
        // 54 bytes is the 14-byte file header plus the 40-byte info header. Every field read below
        // lies inside them.
        QVERIFY(b.size() >= 54);
        QCOMPARE(b.left(2), QByteArray("BM"));
        // Offset 2 holds the file size that the header declares. It must equal the number of bytes
        // actually read.
        QCOMPARE(qint64(u32(b, 2)), qint64(b.size()));
        QCOMPARE(u32(b, 14), 40u);  // BITMAPINFOHEADER
        QCOMPARE(s32(b, 18), width);
        QCOMPARE(s32(b, 22), height);  // positive: rows stored bottom-up
        // One colour plane and 24 bits per pixel: three bytes per pixel with no palette.
        QCOMPARE(u16(b, 26), quint16(1));
        QCOMPARE(u16(b, 28), quint16(24));
        QCOMPARE(u32(b, 30), 0u);  // no compression
        // Rows are padded to a multiple of 4 bytes. For width 17, 51 bytes become (51 + 3) / 4 * 4
        // = 52.
        const qint64 stride = (width * 3 + 3) / 4 * 4;
        // Offset 10 holds where the pixel data starts. That data, stride times height, must fit
        // inside the file.
        QVERIFY(qint64(u32(b, 10)) + stride * height <= b.size());
        // Beyond the header checks, Qt must also decode the file to the same size.
        const QImage img(path);
        QCOMPARE(img.size(), QSize(width, height));
    }

    void companionMatchesItsBitmap_data() {
        QTest::addColumn<QString>("base");
        for (const char* skin : skins)
            for (const QString& base : companionBases())
                QTest::addRow("%s/%s", skin, qPrintable(base)) << skinFolder(skin) + base;
    }
    void companionMatchesItsBitmap() {
        // The GIF is the bitmap with its key-green pixels see-through: transparent exactly where
        // the bitmap is 00FF00, the same colours everywhere else.
        QFETCH(QString, base);
        const QImage bmp(base + ".bmp");
        const QImage gif(base + ".gif");
        QVERIFY2(!gif.isNull(), qPrintable(base + ".gif does not decode"));
        QCOMPARE(gif.size(), bmp.size());
        int transparent = 0;
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) {
                const QRgb b = bmp.pixel(x, y), g = gif.pixel(x, y);
                // The bitmap pixel is rebuilt with opaque alpha, so only its RGB decides whether
                // it is the key colour.
                const bool key = qRgb(qRed(b), qGreen(b), qBlue(b)) == qRgb(0, 255, 0);
                if (key) {
                    ++transparent;
                    QVERIFY2(qAlpha(g) == 0,
                             qPrintable(QStringLiteral("opaque at %1,%2").arg(x).arg(y)));
                } else {
                    // Both sides are masked to their RGB bits, so only the colour is compared
                    // while the GIF's alpha must be fully opaque.
                    QVERIFY2(qAlpha(g) == 255 && (g & 0xFFFFFF) == (b & 0xFFFFFF),
                             qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
                }
            }
        // At least one key pixel must exist, so a bitmap with no key-green would fail here.
        QVERIFY(transparent > 0);
    }

    void skinIniHoldsEveryColour_data() {
        QTest::addColumn<QString>("path");
        for (const char* skin : skins)
            QTest::newRow(skin) << skinFolder(skin) + text(skinlayout::skinIni);
    }
    void skinIniHoldsEveryColour() {
        QFETCH(QString, path);
        skinini::ColourSlots table;
        // readFile fills the colour slots from the file. A false return fails the row before any
        // field is checked.
        QVERIFY(skinini::readFile(path, table));
        const QRegularExpression hex(QStringLiteral("^[0-9A-F]{6}$"));
        const QList<std::string_view> info = {"Title", "Author", "LastUpdate"};
        int colours = 0;
        // Fields are walked in fieldOrder. The three information fields need some text, the menu
        // background field must equal its fixed line, and every other field must be exactly six
        // upper-case hex digits.
        for (std::string_view field : skinini::fieldOrder()) {
            const QString value = table.slot(field);
            if (info.contains(field)) {
                QVERIFY2(!value.isEmpty(), field.data());
            } else if (field == skinini::menuBackgroundField) {
                QCOMPARE(value, text(skinini::menuBackgroundLine));
            } else {
                // Menu keys included: a value, not the commented-out form.
                QVERIFY2(hex.match(value).hasMatch(), qPrintable(text(field) + "=" + value));
                ++colours;
            }
        }
        // Exactly 31 fields fall into the colour branch. Adding or removing a colour field changes
        // this count.
        QCOMPARE(colours, 31);
    }

    void jingleDecodes_data() {
        QTest::addColumn<QString>("path");
        for (const char* skin : skins)
            for (std::string_view jingle : {skinlayout::startupJingle, skinlayout::shutdownJingle})
                QTest::addRow("%s/%s", skin, jingle.data()) << skinFolder(skin) + text(jingle);
    }
    void jingleDecodes() {
#ifndef TRELVANE_HAVE_MULTIMEDIA
        QSKIP("built without Qt Multimedia: nothing here decodes MP3");
#else
        QFETCH(QString, path);
        QAudioDecoder decoder;
        qint64 frames = 0;
        int sampleRate = 0;
        // Each ready buffer is read right away. Frames add up over all buffers, and the sample
        // rate is taken from the most recent one.
        connect(&decoder, &QAudioDecoder::bufferReady, this, [&] {
            const QAudioBuffer buffer = decoder.read();
            frames += buffer.frameCount();
            sampleRate = buffer.format().sampleRate();
        });
        QSignalSpy finished(&decoder, &QAudioDecoder::finished);
        // qOverload picks the error signal's overload that carries an Error argument, so the spy
        // connects to the right signal.
        QSignalSpy failed(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error));
        decoder.setSource(QUrl::fromLocalFile(path));
        decoder.start();
        // Polls for up to 30000 ms until the decoder either finishes or reports an error.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, 30000);
        QVERIFY2(failed.isEmpty(), qPrintable(decoder.errorString()));
        QVERIFY(frames > 0);
        QVERIFY(sampleRate > 0);
        // A short jingle: between one and two seconds, give or take the encoder's padding.
        const double seconds = double(frames) / sampleRate;
        // For example, 66150 frames at 44100 Hz give 1.5 seconds, which lies within the bounds.
        QVERIFY2(seconds > 0.9 && seconds < 2.2, qPrintable(QString::number(seconds)));
#endif
    }

    void editorPictureHasItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("welcome") << "Image1" << QSize(441, 417);
        QTest::newRow("sponsor") << "ImgSponsor01" << QSize(88, 31);
        QTest::newRow("saving") << "ImgFinal" << QSize(257, 361);
        QTest::newRow("handheld") << "Handheld" << QSize(540, 563);
        QTest::newRow("upper mask") << "MaskTop" << QSize(545, 57);
        QTest::newRow("lower mask") << "MaskBottom" << QSize(545, 41);
        QTest::newRow("game icon") << "IconeJeu" << QSize(32, 32);
        // The four arrow pictures share one 17 by 17 size.
        for (const char* arrow : {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"})
            QTest::newRow(arrow) << arrow << QSize(17, 17);
    }
    void editorPictureHasItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage img = resource(name);
        QVERIFY2(!img.isNull(), qPrintable(name + " is not in the resources"));
        QCOMPARE(img.size(), size);
    }

    void handheldScreenWindowsAreExactlyWhite_data() {
        QTest::addColumn<int>("top");
        QTest::newRow("upper") << 41;
        QTest::newRow("lower") << 327;
    }
    void handheldScreenWindowsAreExactlyWhite() {
        QFETCH(int, top);
        const QImage img = resource(QStringLiteral("Handheld"));
        QVERIFY(!img.isNull());
        // The screen window is 256 by 192 pixels, starting at x 143 and at the row that the data
        // gives.
        const QRect window(143, top, 256, 192);
        const QRgb white = qRgb(255, 255, 255);
        // The scan runs one pixel beyond each edge. Pixels inside the window must be white, and
        // the surrounding ring must not be, so the window's edges are exact.
        for (int y = window.top() - 1; y <= window.bottom() + 1; ++y)
            for (int x = window.left() - 1; x <= window.right() + 1; ++x) {
                const bool inside = window.contains(x, y);
                // OR-ing in 0xFF000000 forces the alpha to opaque, so only the RGB decides
                // whiteness.
                const bool isWhite = (img.pixel(x, y) | 0xFF000000) == white;
                QVERIFY2(inside == isWhite, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
    }

    void masksAreCutFromTheHandheld_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("top");
        QTest::newRow("upper") << "MaskTop" << 233;
        QTest::newRow("lower") << "MaskBottom" << 519;
    }
    void masksAreCutFromTheHandheld() {
        QFETCH(QString, name);
        QFETCH(int, top);
        // Both pictures are converted to RGB32, so their pixels compare directly whatever format
        // each was stored in.
        const QImage hand =
            resource(QStringLiteral("Handheld")).convertToFormat(QImage::Format_RGB32);
        const QImage mask = resource(name).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!hand.isNull() && !mask.isNull());
        // Beyond the handheld picture's right edge the mask carries its backdrop colour.
        const QRgb backdrop = qRgb(224, 224, 228);
        for (int y = 0; y < mask.height(); ++y) {
            // Columns 0 to 539 span the handheld picture's 540-pixel width. Each mask row must
            // match the handheld row at top + y.
            for (int x = 0; x < 540; ++x)
                if (mask.pixel(x, y) != hand.pixel(x, top + y))
                    QFAIL(qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
            // With the 545-pixel-wide masks, columns 540 to 544 must carry the backdrop colour.
            for (int x = 540; x < mask.width(); ++x) QCOMPARE(mask.pixel(x, y), backdrop);
        }
    }

    void gameIconIsOpaque() {
        const QImage img = resource(QStringLiteral("IconeJeu"));
        QVERIFY(!img.isNull());
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) QCOMPARE(qAlpha(img.pixel(x, y)), 255);
    }

    void programIconIsDrawnAtEachInstalledSize_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 24, 32, 48, 64, 128, 256}) QTest::addRow("%d", side) << side;
    }
    void programIconIsDrawnAtEachInstalledSize() {
        QFETCH(int, side);
        // Names run AppIcon16, AppIcon24 and so on, one per side in the data table.
        const QImage img = resource(QStringLiteral("AppIcon%1").arg(side));
        QCOMPARE(img.size(), QSize(side, side));
        QVERIFY(img.hasAlphaChannel());
        // A shape on a see-through square: clear corners, an opaque middle.
        for (QPoint corner :
             {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
            QCOMPARE(qAlpha(img.pixel(corner)), 0);
        // For side 16 the centre pixel is at 8,8, and it must be fully opaque.
        QCOMPARE(qAlpha(img.pixel(side / 2, side / 2)), 255);
        // Drawn anew at each size: the small one is sharper than the large one scaled down.
        if (side < 256) {
            const QImage scaled =
                resource(QStringLiteral("AppIcon256"))
                    .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(img.format());
            // The icon at this side must differ from the 256 icon smoothly scaled down, so a copy
            // made by scaling fails.
            QVERIFY(scaled != img);
        }
    }
};

QTEST_MAIN(DataLayoutTest)
#include "DataLayoutTest.moc"
