/*
 * Decodes the held file the first time the picture is asked for, and reports the memory held
 * before and after decoding.
 */
#include "core/pictures/EncodedPicture.h"

#include <QDebug>

#include "core/pictures/ImageFile.h"

const QImage& EncodedPicture::image() const {
    // call_once lets threads that ask at the same moment decode only once. The file is let go even
    // when decoding fails, so memoryBytes() then reports 0.
    std::call_once(m_decoding, [this] {
        if (m_decoded) return;
        if (const std::optional<QImage> picture = imagefile::decode(m_file)) {
            m_image = *picture;
        } else {
            qWarning("A picture of %dx%d could not be decoded after all", m_size.width(),
                     m_size.height());
        }
        m_file = QByteArray();
        m_decoded = true;
    });
    return m_image;
}

qint64 EncodedPicture::memoryBytes() const {
    if (!m_decoded) return m_file.size();
    return m_image.isNull() ? 0 : m_image.sizeInBytes();
}
