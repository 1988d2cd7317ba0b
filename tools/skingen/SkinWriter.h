#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "Palette.h"

// Writes one complete skin folder from a palette: the six screen pictures, the ten icons, the
// 24 command bitmaps under the names the editor writes, and skin.ini in the SP4 layout. The
// pictures that get GIF companions are also written as PNG with transparency under
// `companionRoot`, in the same sub-folders, for ImageMagick to turn into GIF.
class SkinWriter {
public:
    SkinWriter(const Palette& palette, const QString& dataRoot, const QString& companionRoot);

    // False, with a message on stderr, at the first file that cannot be written.
    bool write();

    // The skin.ini text of the palette.
    static QByteArray skinIni(const Palette& palette);

private:
    bool bmp(const QImage& img, const QString& relative);
    bool companion(const QImage& img, const QString& relative);

    const Palette& m_p;
    QString m_folder;
    QString m_companions;
};
