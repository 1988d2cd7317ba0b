#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace imagefile {

// Reads a BMP, GIF, JPEG or PNG file, recognised by its content rather than its name. Nothing
// when the file is missing or cannot be decoded.
std::optional<QImage> read(const QString& path);

}  // namespace imagefile
