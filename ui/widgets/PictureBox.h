#pragma once

#include <QWidget>

#include "core/pictures/WorkingPicture.h"

// A picture box on a window: shows its WorkingPicture at 1:1 from the top-left corner. Every
// change goes through the methods below so the box repaints.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(QWidget* parent, QSize size, QColor background);

    const WorkingPicture& picture() const { return m_picture; }
    QImage displayed() const { return m_picture.displayed(); }

    void empty();
    void setBackground(const QColor& colour);
    void setPicture(const QImage& picture);
    void drawAt(const QImage& source, QPoint at);
    void setBoxSize(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WorkingPicture m_picture;
};

// A picture shown stretched to the element's size (a preview copy, a fixed decoration).
class ImageElement : public QWidget {
    Q_OBJECT

public:
    explicit ImageElement(QWidget* parent);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_image;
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
