#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "core/pictures/EncodedPicture.h"

namespace imagefile {

// The largest picture file read: twice the decoder's allocation limit and a mebibyte. A BMP's
// pixel data takes at most twice the memory of its picture (run-length coded one pixel at a
// time) and a compressed picture less, so no larger file holds a picture the decoder would make.
qint64 fileLimit();

// Reads a BMP, GIF, JPEG or PNG file, recognised by its content rather than its name. Nothing
// when the file is missing, no regular file, larger than fileLimit() or cannot be decoded, and
// for a BMP that does not hold all the pixel data its headers announce. Every pixel of the
// result comes from the file (pixels that a run-length BMP passes over take the first colour of
// its table), never from leftover memory. With `bytesRead`, a file small enough to be read
// whole leaves its bytes there (shared, not copied), for a caller that looks at them again.
std::optional<QImage> read(const QString& path, QByteArray* bytesRead = nullptr);

// Reads the file as read() does, but leaves a plain uncompressed BMP whose headers announce a
// complete picture in its bytes, decoded when first needed (any other file is decoded now).
// Nothing where read() would find no picture.
std::optional<SharedEncodedPicture> readLater(const QString& path, QByteArray* bytesRead = nullptr);

// Decodes the picture whose whole file is `bytes`, with the same care as read().
std::optional<QImage> decode(const QByteArray& bytes);

// Why read() found no picture in the file at `path`, in a few English words for a message:
// "missing", "a named pipe (FIFO)", "empty", "cut short", "not a picture", ... (see
// RegularFile::reason()). Meant for a file read() has just refused; it reads the file again to
// tell.
QString problem(const QString& path);

}  // namespace imagefile
