#include "core/preview/PreviewElement.h"

PreviewElement::PreviewElement(QObject* parent, const QString& name, Kind kind, Screen screen,
                               QRect rect)
    : QObject(parent), m_kind(kind), m_screen(screen), m_rect(rect) {
    setObjectName(name);
}

void PreviewElement::setScreen(Screen screen) {
    m_screen = screen;
    emit changed();
}

void PreviewElement::setRect(const QRect& rect) {
    m_rect = rect;
    emit changed();
}

void PreviewElement::setLine(const QLine& line) {
    m_line = line;
    emit changed();
}

void PreviewElement::setColour(const QColor& colour) {
    m_colour = colour;
    emit changed();
}

void PreviewElement::setText(const QString& text) {
    m_text = text;
    emit changed();
}

void PreviewElement::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    emit changed();
}

void PreviewElement::setImage(const QImage& image) {
    m_image = image;
    emit changed();
}

void PreviewElement::setVisible(bool visible) {
    m_visible = visible;
    emit changed();
}
