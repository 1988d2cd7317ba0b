/*
 * Holds a picture box as its size, background, own picture and a drawing layer, where a picture
 * and a first drawing given as files stay pending until decodePicture() or decodeDrawing() turns
 * them into images. Each path that reads or alters the drawing layer decodes the pending drawing
 * first, so drawings keep their order, and displayed() paints background, picture and layer in
 * that order.
 */
#include "core/pictures/WorkingPicture.h"

#include <QPainter>

WorkingPicture::WorkingPicture(QSize size, QColor background)
    : m_size(size), m_background(std::move(background)) {}

void WorkingPicture::setSize(QSize size) {
    if (size == m_size) return;
    // Makes a pending drawing into the layer at the old size so the copy below carries it. Growing
    // from 100x100 to 200x100 leaves the new right half transparent; shrinking cuts the right and
    // bottom edges.
    decodeDrawing();
    if (!m_drawing.isNull()) {
        QImage resized(size, QImage::Format_ARGB32_Premultiplied);
        resized.fill(Qt::transparent);
        QPainter p(&resized);
        p.drawImage(0, 0, m_drawing);
        p.end();
        m_drawing = resized;
    }
    m_size = size;
}

void WorkingPicture::setBackground(const QColor& colour) {
    m_background = colour;
    m_drawing = QImage();
    m_pendingDrawing.reset();
}

void WorkingPicture::empty() {
    m_picture = QImage();
    m_drawing = QImage();
    m_pendingPicture.reset();
    m_pendingDrawing.reset();
}

void WorkingPicture::setPicture(const QImage& picture) {
    empty();
    m_picture = picture;
}

void WorkingPicture::setPicture(const SharedEncodedPicture& picture) {
    empty();
    m_pendingPicture = picture;
}

void WorkingPicture::drawAt(const SharedEncodedPicture& source, QPoint at) {
    if (m_size.isEmpty() || !source) return;
    // Only a drawing on an empty layer is kept as a file; a later one goes through drawAt(QImage),
    // whose decodeDrawing() lays the earlier drawing beneath it.
    if (m_drawing.isNull() && !m_pendingDrawing) {
        m_pendingDrawing = source;
        m_pendingAt = at;
        return;
    }
    drawAt(source->image(), at);
}

void WorkingPicture::decodePicture() const {
    if (!m_pendingPicture) return;
    m_picture = m_pendingPicture->image();
    m_pendingPicture.reset();
}

void WorkingPicture::decodeDrawing() const {
    if (!m_pendingDrawing) return;
    const SharedEncodedPicture source = std::exchange(m_pendingDrawing, nullptr);
    if (source->image().isNull()) return;
    m_drawing = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
    m_drawing.fill(Qt::transparent);
    QPainter p(&m_drawing);
    p.drawImage(m_pendingAt, source->image());
}

void WorkingPicture::drawAt(const QImage& source, QPoint at) {
    decodeDrawing();
    if (m_size.isEmpty() || source.isNull()) return;
    if (m_drawing.isNull()) {
        m_drawing = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        m_drawing.fill(Qt::transparent);
    }
    QPainter p(&m_drawing);
    p.drawImage(at, source);
}

QImage WorkingPicture::displayed() const {
    QImage out(m_size, QImage::Format_RGB32);
    if (m_size.isEmpty()) return out;
    decodeAll();
    out.fill(m_background);
    QPainter p(&out);
    if (!m_picture.isNull()) p.drawImage(0, 0, m_picture);
    if (!m_drawing.isNull()) p.drawImage(0, 0, m_drawing);
    return out;
}
