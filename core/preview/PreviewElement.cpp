/*
 * Keeps one element's drawing state, with every setter going through change(), so that each alters
 * a field and then reports what must be painted again.
 */
#include "core/preview/PreviewElement.h"

PreviewElement::PreviewElement(QObject* parent, const QString& name, Kind kind, Screen screen,
                               QRect rect)
    : QObject(parent), m_kind(kind), m_screen(screen), m_rect(rect) {
    setObjectName(name);
}

QRect PreviewElement::area() const {
    switch (m_kind) {
        case Kind::Line:
            // The box through both end points, grown one pixel on each side: the line
            // (0,0)-(255,0) gives 258 by 3 pixels from (-1,-1).
            return QRect(m_line.p1(), m_line.p2()).normalized().adjusted(-1, -1, 1, 1);
        case Kind::Text:
            return QRect(0, m_rect.top() - 2, 256, m_rect.height() + 4);
        default:
            return m_rect;
    }
}

template <class Change>
void PreviewElement::change(Change&& change) {
    const Screen screenBefore = m_screen;
    const QRect before = area();
    change();
    emit changed();
    emit areaChanged(screenBefore, before);
    // The old area is always reported; the new one only when the screen or the area moved, so a
    // colour change asks for one repaint.
    if (m_screen != screenBefore || area() != before) emit areaChanged(m_screen, area());
}

void PreviewElement::setScreen(Screen screen) {
    change([&] { m_screen = screen; });
}

void PreviewElement::setRect(const QRect& rect) {
    change([&] { m_rect = rect; });
}

void PreviewElement::setLine(const QLine& line) {
    change([&] { m_line = line; });
}

void PreviewElement::setColour(const QColor& colour) {
    change([&] { m_colour = colour; });
}

void PreviewElement::setText(const QString& text) {
    change([&] { m_text = text; });
}

void PreviewElement::setAlignment(Qt::Alignment alignment) {
    change([&] { m_alignment = alignment; });
}

void PreviewElement::setImage(const QImage& image) {
    change([&] { m_image = image; });
}

void PreviewElement::setVisible(bool visible) {
    change([&] { m_visible = visible; });
}
