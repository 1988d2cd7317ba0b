#include "core/pictures/BmpHeader.h"

#include <QtEndian>
#include <algorithm>

namespace bmpheader {

namespace {

constexpr qint64 FileHeaderSize = 14;
constexpr quint32 CoreHeaderSize = 12;  // OS/2 1.x: 16-bit sizes, 3-byte colour entries

quint16 u16(QByteArrayView file, qsizetype at) {
    return qFromLittleEndian<quint16>(file.data() + at);
}
quint32 u32(QByteArrayView file, qsizetype at) {
    return qFromLittleEndian<quint32>(file.data() + at);
}
qint32 i32(QByteArrayView file, qsizetype at) {
    return qFromLittleEndian<qint32>(file.data() + at);
}

bool knownHeaderSize(quint32 size) {
    return size == CoreHeaderSize || size == 40 || size == 52 || size == 56 || size == 64 ||
           size == 108 || size == 124;
}

// Bit count and compression that a decoder knows to go together.
bool knownLayout(quint16 bitCount, quint32 compression) {
    switch (compression) {
        case Rgb:
            return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                   bitCount == 24 || bitCount == 32;
        case Rle8:
            return bitCount == 8;
        case Rle4:
            return bitCount == 4;
        case BitFields:
            return bitCount == 16 || bitCount == 32;
        default:
            return false;
    }
}

// Walks a run-length stream the way a decoder reads it and says whether it reaches its end of
// picture, or the end of its last row, with every command whole. Literal runs that would spill
// past their row are refused: a decoder clips them and then reads the rest of their bytes as
// commands, out of step with the stream.
bool runsComplete(QByteArrayView stream, qint64 width, qint64 height, bool fourBits) {
    const qsizetype size = stream.size();
    const auto byte = [&](qsizetype at) { return quint8(stream[at]); };
    qsizetype at = 0;
    qint64 x = 0;
    qint64 y = 0;
    while (y < height) {
        if (at + 2 > size) return false;
        const quint8 count = byte(at);
        const quint8 value = byte(at + 1);
        at += 2;
        if (count > 0) {  // `count` pixels of one value
            x += count;
            continue;
        }
        switch (value) {
            case 0:  // end of row
                x = 0;
                ++y;
                break;
            case 1:  // end of picture
                return true;
            case 2:  // jump right and up; one past the edge stops at the last column or row
                if (at + 2 > size) return false;
                x = std::min(x + byte(at), width - 1);
                y = std::min(y + byte(at + 1), height - 1);
                at += 2;
                break;
            default: {  // `value` pixels stored one by one, padded to an even number of bytes
                if (x + value > width) return false;
                qsizetype bytes = fourBits ? (value + 1) / 2 : value;
                bytes += bytes & 1;
                if (at + bytes > size) return false;
                at += bytes;
                x += value;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<Header> inspect(QByteArrayView file) {
    if (file.size() < FileHeaderSize + 4 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    Header h;
    h.fileSize = file.size();
    h.dataOffset = u32(file, 10);
    h.headerSize = u32(file, 14);
    if (!knownHeaderSize(h.headerSize) || file.size() < FileHeaderSize + h.headerSize)
        return std::nullopt;

    qint64 rows = 0;
    quint32 coloursUsed = 0;
    if (h.headerSize == CoreHeaderSize) {
        h.width = u16(file, 18);
        rows = u16(file, 20);
        h.planes = u16(file, 22);
        h.bitCount = u16(file, 24);
    } else {
        h.width = i32(file, 18);
        rows = i32(file, 22);
        h.planes = u16(file, 26);
        h.bitCount = u16(file, 28);
        h.compression = u32(file, 30);
        coloursUsed = u32(file, 46);
    }
    h.topDown = rows < 0;
    h.height = rows < 0 ? -rows : rows;

    // Past the information header come the three colour masks of a 40- or 64-byte header with
    // bit fields (larger headers hold them), then the colour table of a picture of up to 8 bits.
    qint64 headersEnd = FileHeaderSize + h.headerSize;
    if ((h.headerSize == 40 || h.headerSize == 64) && h.compression == BitFields) headersEnd += 12;
    if (h.bitCount <= 8) {
        h.colours = coloursUsed != 0 ? coloursUsed : 1u << h.bitCount;
        headersEnd += qint64(h.colours) * (h.headerSize == CoreHeaderSize ? 3 : 4);
    }
    h.dataStart = std::max<qint64>(h.dataOffset, headersEnd);

    if (!knownLayout(h.bitCount, h.compression) || h.width <= 0 || h.height == 0 || h.colours > 256)
        return h;
    if (h.compression == Rle8 || h.compression == Rle4) {
        h.complete = h.dataStart < h.fileSize && runsComplete(file.sliced(h.dataStart), h.width,
                                                              h.height, h.compression == Rle4);
    } else {
        // Every row padded to a multiple of 4 bytes, the last one included.
        const qint64 rowBytes = (h.width * h.bitCount + 31) / 32 * 4;
        h.complete = h.dataStart <= h.fileSize && h.height <= (h.fileSize - h.dataStart) / rowBytes;
    }
    return h;
}

}  // namespace bmpheader
