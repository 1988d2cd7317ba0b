#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>
#include <mutex>

// A picture held as its file until it is first needed: a skin's screens are read whole at
// load, and decoded when a view first shows them or a change first draws on them. One decoded
// picture serves every copy (a screen's working picture and its source, the steps of the
// history).
class EncodedPicture {
public:
    // A BMP file whose headers announce a complete picture of `size`, not decoded yet.
    EncodedPicture(QByteArray file, QSize size) : m_file(std::move(file)), m_size(size) {}
    // A picture decoded already.
    explicit EncodedPicture(QImage decoded) : m_size(decoded.size()), m_image(std::move(decoded)) {
        m_decoded = true;
    }

    QSize size() const { return m_size; }
    // The picture, decoded the first time it is asked for. A file that cannot be decoded after
    // all gives an empty picture (the box then shows its background), with a warning.
    const QImage& image() const;
    // The memory it holds: the file until decoded, then the picture.
    qint64 memoryBytes() const;

private:
    mutable QByteArray m_file;  // let go once decoded
    QSize m_size;
    mutable std::once_flag m_decoding;
    mutable bool m_decoded = false;
    mutable QImage m_image;
};

using SharedEncodedPicture = std::shared_ptr<const EncodedPicture>;
