#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include "core/pictures/EncodedPicture.h"

// A fixed-size picture box as the skin sees it: a background colour, an optional picture of
// its own shown at (0, 0) at natural size, and a persistent drawing layer on top. displayed()
// is what the saver writes and what the preview copies. A picture given as its file (an
// EncodedPicture) is decoded the first time the box's pixels are needed.
class WorkingPicture {
public:
    explicit WorkingPicture(QSize size = {}, QColor background = Qt::black);

    QSize size() const { return m_size; }
    // Changes the box's size; its picture and drawings stay (cut or uncovered at the edge).
    void setSize(QSize size);

    QColor background() const { return m_background; }
    // Fills the box with `colour` and erases the drawings; its own picture stays shown.
    void setBackground(const QColor& colour);

    // Removes the own picture and the drawings: only the background shows.
    void empty();

    // Makes `picture` the box's own picture, replacing everything it showed.
    void setPicture(const QImage& picture);
    // The same, with a picture that may still be in its file.
    void setPicture(const SharedEncodedPicture& picture);
    const QImage& picture() const {
        decodePicture();
        return m_picture;
    }

    // Draws `source` at 1:1 scale with its top-left corner at `at` into the drawing layer,
    // clipped to the box.
    void drawAt(const QImage& source, QPoint at);
    // The same, with a picture that may still be in its file: drawn on an empty layer, it is
    // drawn when the layer is first needed.
    void drawAt(const SharedEncodedPicture& source, QPoint at);

    QImage displayed() const;

    // The same box showing the same pixels, however its pictures were made.
    bool samePixelsAs(const WorkingPicture& other) const {
        if (sameAs(other)) return true;
        decodeAll();
        other.decodeAll();
        return m_size == other.m_size && m_background == other.m_background &&
               m_picture == other.m_picture && m_drawing == other.m_drawing;
    }

    // The memory its own picture and drawing layer take.
    qint64 memoryBytes() const {
        return (m_picture.isNull() ? 0 : m_picture.sizeInBytes()) +
               (m_drawing.isNull() ? 0 : m_drawing.sizeInBytes()) +
               (m_pendingPicture ? m_pendingPicture->memoryBytes() : 0) +
               (m_pendingDrawing ? m_pendingDrawing->memoryBytes() : 0);
    }

    // The same box showing the same pictures (images compared by identity, not pixel by pixel).
    bool sameAs(const WorkingPicture& other) const {
        return m_size == other.m_size && m_background == other.m_background &&
               m_picture.cacheKey() == other.m_picture.cacheKey() &&
               m_drawing.cacheKey() == other.m_drawing.cacheKey() &&
               m_pendingPicture == other.m_pendingPicture &&
               m_pendingDrawing == other.m_pendingDrawing && m_pendingAt == other.m_pendingAt;
    }

private:
    // Turn what is still in a file into the picture or the drawing layer.
    void decodePicture() const;
    void decodeDrawing() const;
    void decodeAll() const {
        decodePicture();
        decodeDrawing();
    }

    QSize m_size;
    QColor m_background;
    // Filled from the pending files on first need, hence mutable: the box shows the same either
    // way.
    mutable QImage m_picture;
    mutable QImage m_drawing;                       // transparent where nothing was drawn
    mutable SharedEncodedPicture m_pendingPicture;  // the own picture, not decoded yet
    mutable SharedEncodedPicture m_pendingDrawing;  // drawn at m_pendingAt on an empty layer
    QPoint m_pendingAt;
};
