// The bitmap acceptance check (bmpheader::inspect) and the editor's reading of a bitmap
// (imagefile::read), on any bytes.
//
// Rules:
// - inspect reads nothing outside the bytes it is given, and tells nothing exactly when they do
//   not start with "BM", stop inside the headers or hold an information header of no known size;
// - what it tells holds together: the pixel data starts after the headers and not before the
//   offset the file header gives; a complete picture has pixels, at most 256 colours and, when
//   uncompressed, every row within the file;
// - the editor reads a bitmap file into a picture only when inspect calls it complete, and then
//   into one of the announced size; a complete picture the decoder may make (within its
//   allocation limit) is always read;
// - the pixels of a complete uncompressed 24-bit picture come from where its headers say: the
//   corners of the picture are the bytes at the start and end of their rows in the file.

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <optional>

#include "FuzzCheck.h"
#include "core/pictures/BmpHeader.h"
#include "core/pictures/ImageFile.h"

namespace {

// The decoder's allocation limit while fuzzing, in MiB: low, so that a header announcing a huge
// picture costs little time.
constexpr int kAllocationLimit = 16;

QString describe(const bmpheader::Header& h) {
    return QStringLiteral(
               "header %1, %2x%3%4, %5 bits, compression %6, offset %7, data at %8, "
               "%9 colours, %10 bytes, complete %11")
        .arg(h.headerSize)
        .arg(h.width)
        .arg(h.height)
        .arg(h.topDown ? " top-down" : "")
        .arg(h.bitCount)
        .arg(h.compression)
        .arg(h.dataOffset)
        .arg(h.dataStart)
        .arg(h.colours)
        .arg(h.fileSize)
        .arg(h.complete);
}

bool knownHeaderSize(quint32 size) {
    for (const quint32 known : {12u, 40u, 52u, 56u, 64u, 108u, 124u})
        if (size == known) return true;
    return false;
}

quint32 u32(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | quint8(bytes[at + i]);
    return value;
}

void headers(const QByteArray& bytes, const std::optional<bmpheader::Header>& header) {
    const bool readable = bytes.size() >= 18 && bytes.startsWith("BM") &&
                          knownHeaderSize(u32(bytes, 14)) && bytes.size() >= 14 + u32(bytes, 14);
    FUZZ_CHECK(header.has_value() == readable, fuzzcheck::hex(bytes));
    if (!header) return;
    const bmpheader::Header& h = *header;
    const QString what = describe(h);
    FUZZ_CHECK(h.fileSize == bytes.size() && h.headerSize == u32(bytes, 14) &&
                   h.dataOffset == u32(bytes, 10),
               what);
    FUZZ_CHECK(h.height >= 0 && h.dataStart >= h.dataOffset && h.dataStart >= 14 + h.headerSize,
               what);
    if (!h.complete) return;
    FUZZ_CHECK(h.width > 0 && h.height > 0 && h.colours <= 256, what);
    if (h.compression == bmpheader::Rle8 || h.compression == bmpheader::Rle4) {
        FUZZ_CHECK(h.dataStart < h.fileSize, what);
    } else {
        const qint64 rowBytes = (h.width * h.bitCount + 31) / 32 * 4;
        FUZZ_CHECK(rowBytes > 0 && h.dataStart <= h.fileSize &&
                       h.height <= (h.fileSize - h.dataStart) / rowBytes,
                   what);
    }
}

QString pixelText(QRgb pixel) {
    return QStringLiteral("%1").arg(pixel & 0xFFFFFF, 6, 16, QChar(u'0'));
}

// The colour of the pixel at column `x` of the row stored `row`-th in the file.
QRgb storedPixel(const QByteArray& bytes, const bmpheader::Header& h, qint64 x, qint64 row) {
    const qint64 rowBytes = (h.width * 24 + 31) / 32 * 4;
    const qsizetype at = qsizetype(h.dataStart + row * rowBytes + x * 3);
    return qRgb(quint8(bytes[at + 2]), quint8(bytes[at + 1]), quint8(bytes[at]));
}

// Headers the editor's decoder refuses for reasons of its own, whatever pixel data follows:
// more than one plane, the 52- and 56-byte information headers (it reads only the 12-, 40-,
// 64-, 108- and 124-byte ones) and bit-field masks covering all 32 bits (which it cannot
// scale). The skin check reports each of these on its own; for every other header, a complete
// picture is one the decoder reads.
bool decoderTakes(const QByteArray& bytes, const bmpheader::Header& h) {
    if (h.planes != 1 || h.headerSize == 52 || h.headerSize == 56) return false;
    if (h.compression == bmpheader::BitFields) {
        const qsizetype masks = 14 + (h.headerSize == 40 || h.headerSize == 64 ? h.headerSize : 40);
        for (int i = 0; i < 3; ++i)
            if (bytes.size() >= masks + 4 * (i + 1) && u32(bytes, masks + 4 * i) == 0xFFFFFFFFu)
                return false;
    }
    return true;
}

void decoding(const QByteArray& bytes, const std::optional<bmpheader::Header>& header) {
    const QString path = fuzzcheck::scratchFolder() + QStringLiteral("/picture.bmp");
    FUZZ_CHECK(fuzzcheck::writeFile(path, bytes), path);
    const std::optional<QImage> image = imagefile::read(path);
    const bool complete = header && header->complete;
    const QString what = header ? describe(*header) : fuzzcheck::hex(bytes);
    if (!complete) {
        FUZZ_CHECK(!image, QStringLiteral("read although incomplete: ") + what);
        return;
    }
    const bmpheader::Header& h = *header;
    // The decoder makes no picture above its limit; below it, at 4 bytes a pixel at most.
    const bool withinLimit = h.width <= (qint64(kAllocationLimit) << 20) / 4 / h.height;
    if (withinLimit && decoderTakes(bytes, h))
        FUZZ_CHECK(image, QStringLiteral("complete but not read: ") + what);
    if (!image) return;
    FUZZ_CHECK(image->size() == QSize(int(h.width), int(h.height)),
               QStringLiteral("read at %1x%2: ").arg(image->width()).arg(image->height()) + what);

    if (h.bitCount != 24 || h.compression != bmpheader::Rgb) return;
    const qint64 top = h.topDown ? 0 : h.height - 1;  // the file row of the picture's top
    const qint64 bottom = h.height - 1 - top;
    const struct {
        int x, y;
        qint64 row;
    } corners[] = {{0, 0, top},
                   {int(h.width) - 1, 0, top},
                   {0, int(h.height) - 1, bottom},
                   {int(h.width) - 1, int(h.height) - 1, bottom}};
    for (const auto& corner : corners) {
        const QRgb got = image->pixel(corner.x, corner.y);
        const QRgb stored = storedPixel(bytes, h, corner.x, corner.row);
        FUZZ_CHECK(qRgb(qRed(got), qGreen(got), qBlue(got)) == stored,
                   QStringLiteral("pixel %1,%2 is %3, the file holds %4: ")
                           .arg(corner.x)
                           .arg(corner.y)
                           .arg(pixelText(got), pixelText(stored)) +
                       what);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QImageReader::setAllocationLimit(kAllocationLimit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // inspect looks at libFuzzer's own copy of the input, which has no byte to spare after it,
    // so that a read past the end shows.
    const QByteArrayView exact(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<bmpheader::Header> header = bmpheader::inspect(exact);
    const QByteArray bytes = exact.toByteArray();
    headers(bytes, header);
    // Other formats go to their own decoders, which this check does not concern.
    if (bytes.startsWith("BM")) decoding(bytes, header);
    return 0;
}
