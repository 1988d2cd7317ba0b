#include "core/pictures/ImageFile.h"

#include <QBuffer>
#include <QImageReader>
#include <climits>

#include "core/pictures/BmpHeader.h"
#include "core/state/RegularFile.h"

namespace imagefile {

namespace {

// Files up to this size are read whole before they are decoded.
constexpr qint64 readWholeUpTo = 4 << 20;

// The largest picture file read when the decoder is told to make pictures of any size.
constexpr qint64 fileLimitWithoutDecoderLimit = qint64(1) << 30;

// The decoder's allocation limit in bytes; 0 when there is none.
qint64 allocationLimit() { return qint64(QImageReader::allocationLimit()) << 20; }

// A BMP is decoded only when its headers announce a picture the file holds whole, and always
// into a picture filled beforehand: the decoder writes into the picture it is given when its
// size and format are the ones it would make, and leaves some pixels unwritten even in a
// complete file (those a run-length jump passes over).
std::optional<QImage> readBmp(const QByteArray& bytes) {
    const std::optional<bmpheader::Header> header = bmpheader::inspect(bytes);
    if (!header || !header->complete || header->width > INT_MAX || header->height > INT_MAX)
        return std::nullopt;
    const QSize size(int(header->width), int(header->height));

    QImage::Format format = QImage::Format_Invalid;
    // A second pass only when the decoder chose another format than it announced.
    for (int pass = 0; pass < 2; ++pass) {
        QBuffer buffer;
        buffer.setData(bytes);
        if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
        QImageReader reader(&buffer, "bmp");
        reader.setAutoDetectImageFormat(false);  // the built-in decoder, no plugin asked
        if (format == QImage::Format_Invalid) format = reader.imageFormat();
        if (format == QImage::Format_Invalid) return std::nullopt;
        // The decoder refuses to make a picture above its limit; the one it is given must not
        // pass that check by.
        const qint64 bytesPerLine =
            (qint64(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
        if (allocationLimit() > 0 && bytesPerLine * size.height() > allocationLimit())
            return std::nullopt;
        QImage image(size, format);
        if (image.isNull()) return std::nullopt;
        if (image.depth() <= 8)
            image.fill(0u);  // the first colour of the table
        else
            image.fill(Qt::black);
        const uchar* const filled = image.constBits();
        if (!reader.read(&image)) return std::nullopt;
        // The filled picture was kept (a replacement is made while it still lives, so it can
        // never take the same memory).
        if (image.constBits() == filled && image.size() == size) return image;
        format = image.format();
    }
    return std::nullopt;
}

// The format a picture's first bytes announce, for the formats a skin's pictures come in; empty
// for any other.
QByteArray formatOf(QByteArrayView start) {
    if (start.startsWith("GIF8")) return "gif";
    if (start.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (start.startsWith("\xff\xd8\xff")) return "jpeg";
    return {};
}

// Decodes a picture other than a BMP from `device`. A file of a format its first bytes name is
// read by that format's decoder alone, so that no other decoder (plugin) is loaded for it;
// anything else is recognised by its content.
QImage readOther(QIODevice* device) {
    const QByteArray format = formatOf(device->peek(8));
    if (!format.isEmpty()) {
        const qint64 start = device->pos();
        QImageReader reader(device, format);
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull()) return image;
        device->seek(start);
    }
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// Whether the decoder is sure to read `bytes` into a picture of the size its headers give: an
// uncompressed BMP of a common layout, complete, within the decoder's allocation limit.
std::optional<QSize> plainBmpSize(const QByteArray& bytes) {
    const std::optional<bmpheader::Header> header = bmpheader::inspect(bytes);
    if (!header || !header->complete || header->compression != bmpheader::Rgb) return std::nullopt;
    if (header->headerSize != 40 && header->headerSize != 108 && header->headerSize != 124)
        return std::nullopt;
    if (header->bitCount != 1 && header->bitCount != 4 && header->bitCount != 8 &&
        header->bitCount != 24 && header->bitCount != 32)
        return std::nullopt;
    if (header->width > 16384 || header->height > 16384) return std::nullopt;
    // The largest picture the decoder may make of it: 32 bits a pixel.
    if (allocationLimit() > 0 && header->width * header->height * 4 > allocationLimit())
        return std::nullopt;
    return QSize(int(header->width), int(header->height));
}

// Reads the picture of `file`, open and within fileLimit(). A small file (every picture of a
// skin) is read whole at once and decoded from memory: one read instead of the decoder's many
// small reads and seeks. A larger one that is no BMP (a photo to import) is decoded straight
// from the file, so that no copy of the file is held beside the picture.
std::optional<QImage> readOpen(RegularFile& file, QByteArray* bytesRead) {
    if (file.size() <= readWholeUpTo) {
        const std::optional<QByteArray> bytes = file.readAll();
        if (!bytes) return std::nullopt;
        if (bytesRead) *bytesRead = *bytes;
        return decode(*bytes);
    }
    // The headers of a BMP are checked against the very bytes that are then decoded.
    if (file.file().peek(2) == "BM") {
        const std::optional<QByteArray> bytes = file.readAll();
        if (!bytes) return std::nullopt;
        return readBmp(*bytes);
    }
    QImage image = readOther(&file.file());
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace

qint64 fileLimit() {
    const qint64 decoder = allocationLimit();
    return decoder > 0 ? 2 * decoder + (1 << 20) : fileLimitWithoutDecoderLimit;
}

std::optional<SharedEncodedPicture> readLater(const QString& path, QByteArray* bytesRead) {
    RegularFile file(path, fileLimit());
    if (!file.isOpen()) return std::nullopt;
    std::optional<QImage> picture;
    if (file.size() > readWholeUpTo) {
        picture = readOpen(file, bytesRead);  // not read whole: as read() does
    } else {
        const std::optional<QByteArray> bytes = file.readAll();
        if (!bytes) return std::nullopt;
        if (bytesRead) *bytesRead = *bytes;
        if (const std::optional<QSize> size = plainBmpSize(*bytes))
            return std::make_shared<const EncodedPicture>(*bytes, *size);
        picture = decode(*bytes);  // the bytes just read, decoded as read() decodes them
    }
    if (!picture) return std::nullopt;
    return std::make_shared<const EncodedPicture>(std::move(*picture));
}

std::optional<QImage> read(const QString& path, QByteArray* bytesRead) {
    RegularFile file(path, fileLimit());
    if (!file.isOpen()) return std::nullopt;
    return readOpen(file, bytesRead);
}

std::optional<QImage> decode(const QByteArray& bytes) {
    if (bytes.startsWith("BM")) {
        if (bytes.size() > fileLimit()) return std::nullopt;
        return readBmp(bytes);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImage image = readOther(&buffer);
    if (image.isNull()) return std::nullopt;
    return image;
}

QString problem(const QString& path) {
    RegularFile file(path, fileLimit());
    if (!file.isOpen()) return file.reason();
    if (file.size() == 0) return QStringLiteral("empty");
    const QByteArray start = file.file().read(readWholeUpTo);
    if (start.startsWith("BM")) {
        const std::optional<bmpheader::Header> header = bmpheader::inspect(start);
        if (!header) return QStringLiteral("cut short");
        if (!header->complete) {
            // A known layout whose pixel data stops before its end is a file cut short.
            const bool truncated =
                header->dataStart >= header->fileSize ||
                (header->compression == bmpheader::Rgb &&
                 (header->bitCount == 1 || header->bitCount == 4 || header->bitCount == 8 ||
                  header->bitCount == 16 || header->bitCount == 24 || header->bitCount == 32));
            return truncated ? QStringLiteral("cut short")
                             : QStringLiteral("not a bitmap the editor reads");
        }
    }
    return QStringLiteral("not a picture the editor reads");
}

}  // namespace imagefile
