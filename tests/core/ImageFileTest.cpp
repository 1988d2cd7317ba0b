// Reading picture files: every BMP variant that decodes, PNG and JPEG content under a .bmp name,
// and the refusal of files that do not hold the pixel data their headers announce, so that no
// pixel of a picture ever comes from memory the file did not fill.
#include <QtGlobal>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/pictures/BmpHeader.h"
#include "core/pictures/ImageFile.h"
#include "support/Files.h"

using bmpheader::BitFields;
using bmpheader::Rgb;
using bmpheader::Rle4;
using bmpheader::Rle8;

namespace {

// A BMP file written field by field, so that every header variant and every damage can be
// made on purpose.
struct Bmp {
    // 12 selects the short header, with 16-bit width and height and no compression field. Any
    // other value gets the 40-byte fields, then the masks if it is longer than 40, then zeros up
    // to this length.
    quint32 headerSize = 40;
    qint32 width = 1;
    // A negative height stores the top row first.
    qint32 height = 1;
    quint16 planes = 1;
    quint16 bitCount = 24;
    quint32 compression = Rgb;
    // Zero leaves the length of the colour table to the bit count. A smaller number announces a
    // shorter table.
    quint32 coloursUsed = 0;
    QList<quint32> masks;  // red, green, blue (, alpha): after a 40-byte header, else inside it
    QByteArray palette;
    QByteArray pixels;
    qint64 offset = -1;  // where the file header says the pixels start; -1: where they do

    // Builds the information header first, because its length sets where the colour table and the
    // pixels start, then puts the 14-byte file header in front.
    QByteArray bytes() const {
        QByteArray info;
        put32(info, headerSize);
        if (headerSize == 12) {
            put16(info, quint16(width));
            put16(info, quint16(height));
            put16(info, planes);
            put16(info, bitCount);
        } else {
            put32(info, quint32(width));
            put32(info, quint32(height));
            put16(info, planes);
            put16(info, bitCount);
            put32(info, compression);
            // The image size field holds the length of pixels as given.
            put32(info, quint32(pixels.size()));
            // The horizontal and vertical resolution fields, the same for every picture.
            put32(info, 2835);
            put32(info, 2835);
            put32(info, coloursUsed);
            put32(info, 0);
            // Masks sit inside a header longer than 40 bytes; a 40-byte header leaves them for the
            // extra bytes below.
            if (headerSize > 40)
                for (quint32 mask : masks) put32(info, mask);
            // qMax stops a header size smaller than what was written, such as 20, from giving a
            // negative length. The 40 written bytes stay, and only the size field is wrong.
            info.append(QByteArray(qMax<qsizetype>(0, headerSize - info.size()), '\0'));
        }
        QByteArray extra = palette;
        // Only a 40-byte header puts its masks outside itself, between the header and the colour
        // table.
        if (headerSize == 40) {
            QByteArray after;
            for (quint32 mask : masks) put32(after, mask);
            extra.prepend(after);
        }
        // For example, the 24-bit logo starts at 14 + 40 + 0 = 54, and an OS/2 8-bit picture with
        // a 3-byte table at 14 + 12 + 768 = 794.
        const qint64 start = 14 + info.size() + extra.size();
        QByteArray file("BM");
        put32(file, quint32(start + pixels.size()));
        put32(file, 0);
        // A chosen offset replaces the real start without moving any bytes, so the header can
        // point into the headers or past the end.
        put32(file, quint32(offset >= 0 ? offset : start));
        return file + info + extra + pixels;
    }
};

// Colour table entries (blue, green, red and, unless `core`, a spare byte).
QByteArray paletteOf(const QList<QRgb>& colours, bool core = false) {
    QByteArray out;
    for (QRgb c : colours) {
        // Colour table entries store blue first.
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        if (!core) out.append('\0');
    }
    return out;
}

// 256 colours, each telling its index.
QList<QRgb> indexColours(int count = 256) {
    QList<QRgb> colours;
    // Red rises with the index and blue falls, so each index up to 256 has its own colour.
    for (int i = 0; i < count; ++i) colours.append(qRgb(i, 0x80, 255 - i));
    return colours;
}

// A picture from its rows, top row first.
QImage rowsOf(const QList<QList<QRgb>>& rows) {
    // ARGB32 keeps alpha, so pictures with alpha compare fully. Every row must be at least as long
    // as the first.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, rows[y][x]);
    return image;
}

// Every pixel telling its position; never one colour twice in a row.
QImage pattern(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x40 | ((x + y) & 0x3F)));
    return image;
}

// The launch-screen picture as the collection holds it: 256x192 at 24 bits, 147,510 bytes.
QByteArray logoBmp() { return encoded(pattern(QSize(256, 192)), "BMP"); }

// Overwrites the pixel data offset, the little-endian 32-bit field at byte 10 of the file header,
// and leaves the rest of the file as it was.
QByteArray withOffset(QByteArray file, quint32 offset) {
    qToLittleEndian(offset, file.data() + 10);
    return file;
}

// Both sides of a comparison are brought to one format, since a decoder may return an indexed or
// RGB32 image.
QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Fills the free memory of the heap with a recognisable pattern, so that a decoder reusing it
// without writing it shows that pattern.
void sprayHeap(std::size_t blockSize) {
    // Up to 64 blocks are taken before any is freed, so each occupies its own memory. Freeing them
    // leaves 0xA5 bytes for the next allocations of that size to reuse.
    std::vector<void*> blocks;
    for (int i = 0; i < 64; ++i) {
        void* block = std::malloc(blockSize);
        // A failed allocation simply ends the spraying early.
        if (!block) break;
        std::memset(block, 0xA5, blockSize);
        blocks.push_back(block);
    }
    for (void* block : blocks) std::free(block);
}

// Run-length picture of 4x3 at 8 bits: a short bottom row, a row of literal and coded runs, and
// a top row reached by a jump that passes its first two pixels over.
Bmp rle8Jumps() {
    Bmp b;
    b.width = 4;
    b.height = 3;
    b.bitCount = 8;
    b.compression = Rle8;
    b.palette = paletteOf(indexColours());
    // The stream is 22 bytes long; the refusal tests use that length to find where it starts.
    b.pixels = QByteArray(
        "\x03\x05\x00\x00"          // bottom row: 5 5 5, then the row ends
        "\x00\x03\x07\x08\x09\x00"  // literal 7 8 9, padded
        "\x01\x0A\x00\x00"          // 10, end of row
        "\x00\x02\x02\x00\x02\x0B"  // jump to column 2 of the same (top) row: 11 11
        "\x00\x01",                 // end of picture
        22);
    return b;
}
// The expected decode: the pixel left after the bottom row's early end, and the two pixels the
// jump passes over, take index 0's colour.
QImage rle8JumpsPicture() {
    const QList<QRgb> c = indexColours();
    return rowsOf(
        {{c[0], c[0], c[11], c[11]}, {c[7], c[8], c[9], c[10]}, {c[5], c[5], c[5], c[0]}});
}

}  // namespace

// Every fixture is written into one temporary folder that lives as long as the test object.
class ImageFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Writes a fixture into the temporary folder, replacing any earlier file of that name. A
    // failed write ends the whole run through qFatal, not just one test.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("picture.bmp")) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            qFatal("could not write a fixture");
        return path;
    }

private slots:
    // Every fixture lives in dir, so an invalid temporary folder stops the run here first.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void readsEveryVariant_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QImage>("expected");

        const QImage logo = pattern(QSize(256, 192));
        // 256 × 192 × 3 = 147,456 pixel bytes follow 54 header bytes, and rows of 768 bytes need
        // no padding.
        QTest::newRow("24-bit as saved, 256x192") << logoBmp() << logo;
        // Bytes after the pixel data are ignored.
        QTest::newRow("24-bit with bytes after its pixels")
            << logoBmp() + QByteArray(100, '\x7F') << logo;
        QImage indexed(5, 3, QImage::Format_Indexed8);
        indexed.setColorTable(indexColours(40));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) indexed.setPixel(x, y, uint(x * 7 + y));
        QTest::newRow("8-bit as saved") << encoded(indexed, "BMP") << indexed;
        QImage few = indexed;
        few.setColorTable(indexColours(16));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) few.setPixel(x, y, uint((x + 5 * y) % 16));
        QTest::newRow("4-bit as saved") << encoded(few, "BMP") << few;

        const QRgb white = qRgb(255, 255, 255);
        const QRgb black = qRgb(0, 0, 0);
        {
            Bmp b;
            b.width = 1;
            // With a negative height the first stored row is the top one. Each 3-byte pixel row is
            // padded to 4 bytes.
            b.height = -2;
            b.pixels = QByteArray("\x01\x02\x03\0\x04\x05\x06\0", 8);
            QTest::newRow("24-bit top-down")
                << b.bytes() << rowsOf({{qRgb(3, 2, 1)}, {qRgb(6, 5, 4)}});
        }
        {
            Bmp b;
            b.width = 3;
            b.height = 2;
            // Each 3-pixel row fits in the top three bits of one byte, padded to four bytes: 0xA0
            // gives 1 0 1, white, black, white.
            b.bitCount = 1;
            b.palette = paletteOf({black, white});
            b.pixels = QByteArray("\xA0\0\0\0\x40\0\0\0", 8);  // bottom row first
            QTest::newRow("1-bit")
                << b.bytes() << rowsOf({{black, white, black}, {white, black, white}});
        }
        {
            Bmp b;
            b.width = 3;
            b.height = 1;
            b.bitCount = 4;
            b.coloursUsed = 4;
            b.palette = paletteOf(indexColours(4));
            // Two pixels per byte, high nibble first: indices 1, 2 and 3, then an unused nibble.
            b.pixels = QByteArray("\x12\x30\0\0", 4);
            const QList<QRgb> c = indexColours(4);
            QTest::newRow("4-bit, 4 colours") << b.bytes() << rowsOf({{c[1], c[2], c[3]}});
        }
        {
            Bmp b;
            b.width = 2;
            b.bitCount = 16;
            b.pixels = QByteArray("\x00\x7C\x10\x02", 4);  // 5-5-5: red; half green, half blue
            // 0x7C00, read little-endian, sets the five red bits, which scale to 0xF8. 0x0210 puts
            // 16 in both green and blue, giving 0x80 each.
            QTest::newRow("16-bit 5-5-5")
                << b.bytes() << rowsOf({{qRgb(0xF8, 0, 0), qRgb(0, 0x80, 0x80)}});
        }
        {
            Bmp b;
            b.width = 3;
            b.bitCount = 16;
            b.compression = BitFields;
            b.masks = {0xF800, 0x07E0, 0x001F};
            // Full masks scale to 0xF8 for five bits and 0xFC for green's six. The row's 6 bytes
            // are padded to 8.
            b.pixels = QByteArray("\x00\xF8\xE0\x07\x1F\x00\0\0", 8);
            QTest::newRow("16-bit 5-6-5 bit fields")
                << b.bytes() << rowsOf({{qRgb(0xF8, 0, 0), qRgb(0, 0xFC, 0), qRgb(0, 0, 0xF8)}});
        }
        {
            Bmp b;
            b.width = 2;
            b.bitCount = 32;
            b.pixels = QByteArray("\x01\x02\x03\x00\x04\x05\x06\x00", 8);
            QTest::newRow("32-bit") << b.bytes() << rowsOf({{qRgb(3, 2, 1), qRgb(6, 5, 4)}});
        }
        {
            Bmp b;
            b.headerSize = 124;
            b.width = 2;
            b.bitCount = 32;
            b.compression = BitFields;
            b.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
            // Little-endian 0x80FF0000 is red 255 with alpha 0x80.
            b.pixels = QByteArray("\x00\x00\xFF\x80\x00\xFF\x00\x40", 8);
            QTest::newRow("V5 header, 32 bits with alpha")
                << b.bytes() << rowsOf({{qRgba(255, 0, 0, 0x80), qRgba(0, 255, 0, 0x40)}});
        }
        {
            Bmp b;
            b.headerSize = 108;
            b.width = 1;
            b.pixels = QByteArray("\x01\x02\x03\0", 4);
            QTest::newRow("V4 header, 24 bits") << b.bytes() << rowsOf({{qRgb(3, 2, 1)}});
        }
        {
            Bmp b;
            b.headerSize = 12;
            b.width = 2;
            b.bitCount = 24;
            b.pixels = QByteArray("\x01\x02\x03\x04\x05\x06\0\0", 8);
            QTest::newRow("OS/2 header, 24 bits")
                << b.bytes() << rowsOf({{qRgb(3, 2, 1), qRgb(6, 5, 4)}});
            b.bitCount = 8;
            // The true argument leaves out the spare byte, because the 12-byte header's colour
            // table has three bytes per entry.
            b.palette = paletteOf(indexColours(), true);
            b.pixels = QByteArray("\x03\x04\0\0", 4);
            const QList<QRgb> c = indexColours();
            QTest::newRow("OS/2 header, 8 bits, 3-byte colours")
                << b.bytes() << rowsOf({{c[3], c[4]}});
        }
        {
            Bmp b;
            b.width = 1;
            b.pixels = QByteArray("\x01\x02\x03\0", 4);
            b.offset = 20;  // inside the headers: the pixels are read where the headers end
            QTest::newRow("offset inside the headers") << b.bytes() << rowsOf({{qRgb(3, 2, 1)}});
        }
        QTest::newRow("run-length 8 bits, with a jump and a short row")
            << rle8Jumps().bytes() << rle8JumpsPicture();
        {
            // Four of index 1, end of row, four of index 2, end of row: the stream stops once both
            // rows are filled.
            Bmp b = rle8Jumps();
            b.height = 2;
            b.pixels = QByteArray("\x04\x01\x00\x00\x04\x02\x00\x00", 8);  // no end of picture
            const QList<QRgb> c = indexColours();
            QTest::newRow("run-length 8 bits, ending with its last row")
                << b.bytes() << rowsOf({{c[2], c[2], c[2], c[2]}, {c[1], c[1], c[1], c[1]}});
        }
        {
            Bmp b;
            b.width = 5;
            b.height = 2;
            b.bitCount = 4;
            // A literal run of 4-bit pixels packs two per byte and pads the run to an even byte
            // count, so five pixels take three bytes and one zero.
            b.compression = Rle4;
            b.palette = paletteOf(indexColours(16));
            b.pixels = QByteArray(
                "\x05\x12\x00\x00"          // bottom row: 1 2 1 2 1
                "\x00\x05\x34\x56\x70\x00"  // literal 3 4 5 6 7, padded
                "\x00\x01",
                12);
            const QList<QRgb> c = indexColours(16);
            QTest::newRow("run-length 4 bits")
                << b.bytes()
                << rowsOf({{c[3], c[4], c[5], c[6], c[7]}, {c[1], c[2], c[1], c[2], c[1]}});
        }
        const QImage small = pattern(QSize(7, 5));
        QTest::newRow("PNG under a .bmp name") << encoded(small, "PNG") << small;
        const QByteArray jpeg = encoded(small, "JPEG");
        // JPEG loses detail, so the expected image is Qt's own decode of the same bytes.
        QTest::newRow("JPEG under a .bmp name") << jpeg << QImage::fromData(jpeg, "JPEG");
    }
    void readsEveryVariant() {
        QFETCH(QByteArray, file);
        QFETCH(QImage, expected);
        // write stores every row under picture.bmp, so the PNG and JPEG rows also check that the
        // extension does not decide the format.
        const std::optional<QImage> read = imagefile::read(write(file));
        QVERIFY(read.has_value());
        QCOMPARE(read->size(), expected.size());
        // Sizes are compared first so that a size mismatch is reported on its own, before the
        // pixels.
        QCOMPARE(argb(*read), argb(expected));
    }

    void refusesWhatItCannotRead_data() {
        QTest::addColumn<QByteArray>("file");

        const QByteArray logo = logoBmp();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture");
        // Everything but the two magic bytes is intact.
        QTest::newRow("wrong magic") << QByteArray("MB") + logo.mid(2);
        QTest::newRow("BM and nothing else") << QByteArray("BM");
        // 30 bytes end inside the 40-byte information header.
        QTest::newRow("headers cut short") << logo.left(30);

        // Cut short, the pixel data offset past the end, and the like.
        QTest::newRow("launch screen cut to 1,000 bytes") << logo.left(1000);
        // One byte short of the 147,456 pixel bytes the header announces.
        QTest::newRow("one byte missing") << logo.chopped(1);
        // 54 bytes: both headers whole, but no pixel data.
        QTest::newRow("no pixels at all") << logo.left(54);
        QTest::newRow("pixel data offset past the end")
            << withOffset(logo, quint32(logo.size() + 1000));
        QTest::newRow("pixel data offset at the very end")
            << withOffset(logo, quint32(logo.size()));
        // From byte 55 the pixels would need 55 + 147,456 = 147,511 bytes, one more than the
        // file's 147,510.
        QTest::newRow("pixel data offset one byte too far") << withOffset(logo, 55);
        // Read as a signed 32-bit number this offset is -256.
        QTest::newRow("pixel data offset beyond 2 GiB") << withOffset(logo, 0xFFFFFF00u);
        {
            Bmp b;
            b.width = 1;
            b.height = -2;
            b.pixels = QByteArray("\x01\x02\x03\0", 4);
            // Height -2 needs two 4-byte rows, but only one is given.
            QTest::newRow("top-down, one row missing") << b.bytes();
        }
        {
            Bmp b;
            b.width = 3;
            b.height = 2;
            b.bitCount = 1;
            b.palette = paletteOf({0, 0xFFFFFFFF});
            // One 4-byte row where height 2 needs two. The 4-bit row below keeps these same bytes.
            b.pixels = QByteArray("\xA0\0\0\0", 4);
            QTest::newRow("1-bit, one row missing") << b.bytes();
            b.bitCount = 4;
            // Two colours keep the table short, while a 3-pixel 4-bit row still takes 4 bytes, so
            // one row is still missing.
            b.coloursUsed = 2;
            QTest::newRow("4-bit, one row missing") << b.bytes();
            b.bitCount = 8;
            b.palette = paletteOf(indexColours());
            b.coloursUsed = 0;
            // Two rows of 3 pixels, each padded to 4 bytes, need 8 bytes; 7 are given.
            b.pixels = QByteArray("\x01\x02\x03\0\x01\x02\x03", 7);
            QTest::newRow("8-bit, last byte missing") << b.bytes();
            // 54 + 500 bytes end inside the 1,024-byte colour table.
            QTest::newRow("8-bit, cut inside its colour table") << b.bytes().left(54 + 500);
            b.bitCount = 16;
            b.palette.clear();
            // 16 bytes are exactly two 8-byte rows of 3 pixels, so chopping one byte leaves the
            // last row short.
            b.pixels = QByteArray(16, '\x11');
            QTest::newRow("16-bit, last byte missing") << b.bytes().chopped(1);
            b.bitCount = 32;
            // Two 12-byte rows of 3 pixels.
            b.pixels = QByteArray(24, '\x11');
            QTest::newRow("32-bit, last byte missing") << b.bytes().chopped(1);
            b.headerSize = 124;
            b.compression = BitFields;
            b.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
            QTest::newRow("V5 header, last byte missing") << b.bytes().chopped(1);
            // 100 bytes end inside the 124-byte header.
            QTest::newRow("V5 header cut short") << b.bytes().left(100);
        }
        {
            Bmp b;
            b.headerSize = 12;
            b.width = 2;
            b.height = 2;
            // Enough for one 2-pixel 24-bit row of 8 bytes, while height 2 needs 16.
            b.pixels = QByteArray("\x01\x02\x03\x04\x05\x06\0\0", 8);
            QTest::newRow("OS/2 header, one row missing") << b.bytes();
        }

        // Run-length streams that stop before their end.
        const QByteArray rle = rle8Jumps().bytes();
        // The stream is the last 22 bytes, so stream is the offset where it begins.
        const qsizetype stream = rle.size() - 22;
        // stream + 1 stops after a coded run's count, + 7 inside the literal 7 8 9, + 16 inside
        // the four-byte jump, and + 20 just before the end-of-picture code.
        QTest::newRow("run-length, cut inside a coded run") << rle.left(stream + 1);
        QTest::newRow("run-length, cut inside a literal run") << rle.left(stream + 7);
        QTest::newRow("run-length, cut inside a jump") << rle.left(stream + 16);
        QTest::newRow("run-length, ends before its end of picture") << rle.left(stream + 20);
        QTest::newRow("run-length, no stream at all") << rle.left(stream);
        QTest::newRow("run-length, offset past the end")
            << withOffset(rle, quint32(rle.size() + 2));
        {
            Bmp b = rle8Jumps();
            // Two pixels of index 1, then a literal run of three that would reach column 5 of a
            // 4-pixel row.
            b.pixels = QByteArray("\x02\x01\x00\x03\x07\x08\x09\x00\x00\x01", 10);
            QTest::newRow("run-length, literal run past its row") << b.bytes();
            b.bitCount = 4;
            b.compression = Rle4;
            b.palette = paletteOf(indexColours(16));
            // After a 4-pixel run and an end of row, a 4-pixel literal run needs two bytes but
            // gets one.
            b.pixels = QByteArray("\x04\x12\x00\x00\x00\x04\x34", 7);
            QTest::newRow("run-length 4 bits, cut inside a literal run") << b.bytes();
        }

        // Sizes and layouts no picture has.
        {
            Bmp b;
            // These four pixel bytes serve every row in this block, whatever size the header
            // claims.
            b.pixels = QByteArray(4, '\x11');
            b.width = 0;
            QTest::newRow("zero width") << b.bytes();
            b.width = 1;
            b.height = 0;
            QTest::newRow("zero height") << b.bytes();
            b.width = -1;
            b.height = 1;
            QTest::newRow("negative width") << b.bytes();
            b.width = 100000;
            b.height = 100000;
            // The header promises 100000 × 300000 = 30,000,000,000 bytes of 24-bit pixels, over 4
            // real bytes.
            QTest::newRow("100000x100000 in 4 bytes") << b.bytes();
            b.width = 1;
            b.height = 1;
            // 20 is no BMP header length. bytes() still writes 40 header bytes, so only the size
            // field is unknown.
            b.headerSize = 20;
            QTest::newRow("unknown header size") << b.bytes();
            // Known to the check, but never read by the decoder, whatever pixels follow.
            b.headerSize = 52;
            QTest::newRow("52-byte header") << b.bytes();
            b.headerSize = 56;
            QTest::newRow("56-byte header") << b.bytes();
            b.headerSize = 40;
            b.bitCount = 3;
            // 3 is no BMP pixel depth.
            QTest::newRow("3 bits a pixel") << b.bytes();
            b.bitCount = 24;
            b.compression = Rle8;
            // BMP run-length coding with Rle8 belongs to 8-bit pictures.
            QTest::newRow("run-length at 24 bits") << b.bytes();
            b.bitCount = 8;
            b.compression = Rgb;
            b.coloursUsed = 300;
            // 300 entries exceed the 256 colours an 8-bit index can reach.
            b.palette = paletteOf(indexColours(256) + indexColours(44));
            QTest::newRow("300 colours") << b.bytes();
        }
        {
            // Whole, but larger than any picture the decoder makes: a run-length stream that
            // ends at once announces a picture above the decoder's allocation limit.
            const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
            Bmp b = rle8Jumps();
            // allocationLimit is in megabytes and the shift turns it into bytes. Sides of
            // sqrt(limit) + 64 exceed the limit even at one byte per pixel; a limit of 256 MiB
            // gives sides of 16,384 + 64 = 16,448.
            b.width = b.height = qint32(std::sqrt(double(limit))) + 64;
            // The end-of-picture code comes at once, so the file is whole and only its size makes
            // it unreadable.
            b.pixels = QByteArray("\x00\x01", 2);
            QTest::newRow("run-length picture above the allocation limit") << b.bytes();
        }
    }
    void refusesWhatItCannotRead() {
        QFETCH(QByteArray, file);
        // A refusal is an empty optional, not an empty image.
        QVERIFY(!imagefile::read(write(file)).has_value());
    }

    // Paths that name no readable regular file; each must be refused, and the read must return.
    void refusesWhatIsNotAFile_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << dir.filePath(QStringLiteral("missing.bmp"));
        QTest::newRow("folder") << dir.path();
        QTest::newRow("empty path") << QString();
        // The row is added only where /dev/zero exists; its reads never end.
        if (QFile::exists(QStringLiteral("/dev/zero")))
            QTest::newRow("endless device") << QStringLiteral("/dev/zero");
#ifndef Q_OS_WIN  // Windows keeps its named pipes out of the file system (\\.\pipe\)
        const QString fifo = dir.filePath(QStringLiteral("fifo.bmp"));
        // Nothing writes to the pipe, so opening it to read would block. The row is added only if
        // the pipe was made.
        if (mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0)
            QTest::newRow("named pipe (reading would wait forever)") << fifo;
#endif
    }
    void refusesWhatIsNotAFile() {
        QFETCH(QString, path);
        QVERIFY(!imagefile::read(path).has_value());
    }

    // However the heap was filled before, a damaged file is refused every time, and a run-length
    // picture whose stream passes pixels over shows them in its first colour, never in the
    // pattern left in memory.
    void noPixelComesFromLeftoverMemory() {
        const QByteArray logo = logoBmp();
        const QString cut = write(logo.left(1000), QStringLiteral("cut.bmp"));
        const QString past =
            write(withOffset(logo, quint32(logo.size() + 4)), QStringLiteral("past.bmp"));
        // Without its last five bytes the stream stops inside its jump.
        const QString rleCut = write(rle8Jumps().bytes().chopped(5), QStringLiteral("rlecut.bmp"));
        const QString jumps = write(rle8Jumps().bytes(), QStringLiteral("jumps.bmp"));
        const QImage jumpsPicture = argb(rle8JumpsPicture());
        // Before each read the heap is sprayed: with blocks of the logo's size before the two logo
        // files, and with 64-byte blocks before the run-length ones, for 20 rounds.
        for (int round = 0; round < 20; ++round) {
            sprayHeap(std::size_t(logo.size()));
            QVERIFY(!imagefile::read(cut).has_value());
            sprayHeap(std::size_t(logo.size()));
            QVERIFY(!imagefile::read(past).has_value());
            sprayHeap(64);
            QVERIFY(!imagefile::read(rleCut).has_value());
            sprayHeap(64);
            const std::optional<QImage> read = imagefile::read(jumps);
            QVERIFY(read.has_value());
            // Each round, the passed-over pixels must match index 0's colour, never the 0xA5
            // pattern.
            QCOMPARE(argb(*read), jumpsPicture);
        }
    }

    // complete tells whether the file holds all the pixel bytes the header announces. dataStart is
    // the offset when it lies at or past the end of the headers, and the end of the headers
    // otherwise, as the rows with offsets 20 and 200000 show.
    void headerFields_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<quint32>("headerSize");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<int>("planes");
        QTest::addColumn<int>("bitCount");
        QTest::addColumn<quint32>("compression");
        QTest::addColumn<quint32>("dataOffset");
        QTest::addColumn<qint64>("dataStart");
        QTest::addColumn<bool>("complete");

        const QByteArray logo = logoBmp();
        QTest::newRow("24-bit as saved") << logo << 40u << 256 << 192 << false << 1 << 24
                                         << quint32(Rgb) << 54u << qint64(54) << true;
        QTest::newRow("24-bit cut short") << logo.left(1000) << 40u << 256 << 192 << false << 1
                                          << 24 << quint32(Rgb) << 54u << qint64(54) << false;
        QTest::newRow("offset inside the headers")
            << withOffset(logo, 20) << 40u << 256 << 192 << false << 1 << 24 << quint32(Rgb) << 20u
            << qint64(54) << true;
        QTest::newRow("offset past the end")
            << withOffset(logo, 200000) << 40u << 256 << 192 << false << 1 << 24 << quint32(Rgb)
            << 200000u << qint64(200000) << false;
        Bmp b;
        b.width = 3;
        b.height = -2;
        b.planes = 2;
        b.pixels = QByteArray(24, '\x11');
        QTest::newRow("top-down, 2 planes") << b.bytes() << 40u << 3 << 2 << true << 2 << 24
                                            << quint32(Rgb) << 54u << qint64(54) << true;
        b.planes = 1;
        b.headerSize = 12;
        b.height = 2;
        b.bitCount = 8;
        b.palette = paletteOf(indexColours(), true);
        b.pixels = QByteArray(8, '\x01');
        // 14 + 12 + 256 × 3 = 794, since the short header's colour table has 3-byte entries.
        QTest::newRow("OS/2 header, 8 bits") << b.bytes() << 12u << 3 << 2 << false << 1 << 8
                                             << quint32(Rgb) << 794u << qint64(794) << true;
        b.headerSize = 40;
        b.coloursUsed = 2;
        b.palette = paletteOf(indexColours(2));
        // coloursUsed 2 shortens the table to 8 bytes: 14 + 40 + 8 = 62.
        QTest::newRow("8 bits, 2 colours") << b.bytes() << 40u << 3 << 2 << false << 1 << 8
                                           << quint32(Rgb) << 62u << qint64(62) << true;
        b.headerSize = 56;
        b.bitCount = 32;
        b.compression = BitFields;
        b.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
        b.palette.clear();
        b.pixels = QByteArray(24, '\x11');
        // Masks inside a 56-byte header add nothing after it: 14 + 56 = 70.
        QTest::newRow("V3 header, bit fields") << b.bytes() << 56u << 3 << 2 << false << 1 << 32
                                               << quint32(BitFields) << 70u << qint64(70) << true;
        b.headerSize = 40;
        b.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
        // Three masks after a 40-byte header move the pixels to 14 + 40 + 12 = 66.
        QTest::newRow("bit fields after a 40-byte header")
            << b.bytes() << 40u << 3 << 2 << false << 1 << 32 << quint32(BitFields) << 66u
            << qint64(66) << true;
        // A full 256-entry table: 14 + 40 + 1,024 = 1,078.
        QTest::newRow("run-length 8 bits") << rle8Jumps().bytes() << 40u << 4 << 3 << false << 1
                                           << 8 << quint32(Rle8) << 1078u << qint64(1078) << true;
    }
    void headerFields() {
        QFETCH(QByteArray, file);
        QFETCH(quint32, headerSize);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, topDown);
        QFETCH(int, planes);
        QFETCH(int, bitCount);
        QFETCH(quint32, compression);
        QFETCH(quint32, dataOffset);
        QFETCH(qint64, dataStart);
        QFETCH(bool, complete);
        // inspect reads the bytes directly, with no file written.
        const std::optional<bmpheader::Header> h = bmpheader::inspect(file);
        QVERIFY(h.has_value());
        QCOMPARE(h->headerSize, headerSize);
        QCOMPARE(h->width, qint64(width));
        QCOMPARE(h->height, qint64(height));
        QCOMPARE(h->topDown, topDown);
        QCOMPARE(h->planes, quint16(planes));
        QCOMPARE(h->bitCount, quint16(bitCount));
        QCOMPARE(h->compression, compression);
        QCOMPARE(h->dataOffset, dataOffset);
        QCOMPARE(h->dataStart, dataStart);
        // fileSize is the length of the bytes given, whether cut or whole.
        QCOMPARE(h->fileSize, qint64(file.size()));
        QCOMPARE(h->complete, complete);
    }

    // inspect refuses anything without a whole file header and an information header of a known
    // length.
    void notABmpHeader_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        // A valid PNG is still no BMP header.
        QTest::newRow("PNG") << encoded(pattern(QSize(2, 2)), "PNG");
        // 14 bytes hold the file header but no information header.
        QTest::newRow("file header only") << logoBmp().left(14);
        QTest::newRow("information header cut short") << logoBmp().left(40);
        Bmp b;
        b.headerSize = 20;
        QTest::newRow("unknown header size") << b.bytes();
    }
    void notABmpHeader() {
        QFETCH(QByteArray, file);
        QVERIFY(!bmpheader::inspect(file).has_value());
    }
};

QTEST_GUILESS_MAIN(ImageFileTest)
#include "ImageFileTest.moc"
