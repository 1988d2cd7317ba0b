#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// The headers of a BMP file, read without decoding a pixel, and whether the file really holds
// all the pixel data they announce. A decoder handed a file that stops short fills the rows it
// could not read with whatever its memory held before, so a picture is decoded only once this
// says it is complete.
namespace bmpheader {

// Values of the compression field.
enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

struct Header {
    quint32 headerSize = 0;  // of the information header: 12 (OS/2 core), 40, 52, 56, 64 (OS/2
                             // 2.x), 108 (V4) or 124 (V5)
    qint64 width = 0;
    qint64 height = 0;     // number of rows, whatever their order
    bool topDown = false;  // rows stored from the top (a negative height in the file)
    quint16 planes = 0;
    quint16 bitCount = 0;
    quint32 compression = Rgb;
    quint32 dataOffset = 0;  // where the file header says the pixel data starts
    quint32 colours = 0;     // entries of the colour table a decoder reads (none above 8 bits)
    qint64 dataStart = 0;    // where the pixel data starts: the offset, or the end of the
                             // headers, bit masks and colour table when it points before them
    qint64 fileSize = 0;
    // The file holds every pixel the headers announce: all rows of uncompressed data, or a
    // run-length stream that reaches its end of picture (or its last row) without running out
    // and whose literal runs stay within their row. False as well for a layout no decoder
    // knows (bit count, compression and header that do not go together, an empty picture,
    // more than 256 colours).
    bool complete = false;
};

// Reads the headers of the BMP file whose whole content is `file`. Nothing when it does not
// start with "BM", its headers are cut short, or its information header has a size no BMP
// variant uses.
std::optional<Header> inspect(QByteArrayView file);

}  // namespace bmpheader
