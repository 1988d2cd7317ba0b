#include "ui/widgets/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, QSize size, QColor background)
    : QWidget(parent), m_picture(size, std::move(background)) {
    setFixedSize(size);
}

void PictureBox::empty() {
    m_picture.empty();
    update();
}

void PictureBox::setBackground(const QColor& colour) {
    m_picture.setBackground(colour);
    update();
}

void PictureBox::setPicture(const QImage& picture) {
    m_picture.setPicture(picture);
    update();
}

void PictureBox::drawAt(const QImage& source, QPoint at) {
    m_picture.drawAt(source, at);
    update();
}

void PictureBox::setBoxSize(QSize size) {
    m_picture.setSize(size);
    setFixedSize(size);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_picture.displayed());
}

ImageElement::ImageElement(QWidget* parent) : QWidget(parent) {}

void ImageElement::setImage(const QImage& image) {
    m_image = image;
    update();
}

void ImageElement::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) return;
    QPainter p(this);
    p.drawImage(rect(), m_image);
}

void ImageElement::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Shape::Shape(QWidget* parent, QColor fill, QColor border)
    : QWidget(parent), m_fill(std::move(fill)), m_border(std::move(border)) {}

void Shape::setFillColour(const QColor& colour) {
    m_fill = colour;
    update();
}

void Shape::setBorderColour(const QColor& colour) {
    m_border = colour;
    update();
}

void Shape::setFilled(bool filled) {
    m_filled = filled;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_filled) p.fillRect(rect(), m_fill);
    p.setPen(m_border);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
