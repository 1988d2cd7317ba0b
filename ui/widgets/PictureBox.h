#pragma once

#include <QWidget>

#include "core/pictures/WorkingPicture.h"

class Skin;

// A picture box on a window: shows its WorkingPicture at 1:1 from the top-left corner. A box
// bound to a picture of the skin is a view of it: the methods below change the skin, and the
// box follows whatever changes it.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(QWidget* parent, QSize size, QColor background);

    // Makes the box a view of the skin's picture `key`; a skin without that picture takes the
    // box's own.
    void bind(Skin& skin, const QString& key);

    const WorkingPicture& picture() const;
    QImage displayed() const { return picture().displayed(); }

    void empty();
    void setBackground(const QColor& colour);
    void setPicture(const QImage& picture);
    void drawAt(const QImage& source, QPoint at);
    void setBoxSize(QSize size);

    // Lets the mouse drag inside the box (an open hand shows over it meanwhile). A drag reports
    // its start, then the whole movement since the press at each move, then its end.
    void setDraggable(bool draggable);
    bool isDraggable() const { return m_draggable; }

signals:
    void dragStarted();
    void dragged(QPoint movement);
    void dragFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void endDrag();

    template <class Change>
    void change(Change&& change);
    void follow();

    WorkingPicture m_picture;
    Skin* m_skin = nullptr;
    QString m_key;  // of the skin's picture shown, once bound
    bool m_draggable = false;
    bool m_dragging = false;
    QPoint m_pressedAt;
};

// A picture shown stretched to the element's size (a preview copy, a fixed decoration).
class ImageElement : public QWidget {
    Q_OBJECT

public:
    explicit ImageElement(QWidget* parent);

    void setImage(const QImage& image);
    // Shows the picture in the file `path` (a fixed decoration), decoded only when it is first
    // painted or asked for: a window built hidden costs nothing for its decorations.
    void setImageFile(const QString& path);
    const QImage& image() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    mutable QImage m_image;
    mutable QString m_pendingFile;  // still to be decoded into m_image
};

// A rectangle shape: a fill colour and a border colour (swatches, frames, the arrow squares).
class Shape : public QWidget {
    Q_OBJECT

public:
    Shape(QWidget* parent, QColor fill, QColor border);

    QColor fillColour() const { return m_fill; }
    QColor borderColour() const { return m_border; }
    void setFillColour(const QColor& colour);
    void setBorderColour(const QColor& colour);
    void setFilled(bool filled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_border;
    bool m_filled = true;
};
