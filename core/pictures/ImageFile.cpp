#include "core/pictures/ImageFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace imagefile {

std::optional<QImage> read(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace imagefile
