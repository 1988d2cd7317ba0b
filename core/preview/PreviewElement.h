#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QObject>
#include <QRect>
#include <QString>

// One element of the miniature of the handheld's two screens: a picture, a coloured shape, a
// text or a line, placed in pixels on the upper or the lower screen. Its objectName is the
// element's name ("TFrameBright(2)" for an element of an array), so every part of the editor
// and the tests address it by name.
class PreviewElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    enum class Kind { Picture, PictureBox, FilledRect, OutlineRect, FilledCircle, Text, Line };
    enum class Screen { Upper, Lower };

    PreviewElement(QObject* parent, const QString& name, Kind kind, Screen screen, QRect rect);

    Kind kind() const { return m_kind; }
    Screen screen() const { return m_screen; }
    void setScreen(Screen screen);

    QRect rect() const { return m_rect; }
    void setRect(const QRect& rect);
    QLine line() const { return m_line; }
    void setLine(const QLine& line);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

    QString text() const { return m_text; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Where on its screen the element may paint: its rect, the box around its line, or for a
    // text the band of its rows across the screen (a text may run past its rect).
    QRect area() const;

signals:
    void changed();
    // The part of `screen` that must be painted again: sent for where the element was and for
    // where it is after a change.
    void areaChanged(PreviewElement::Screen screen, QRect area);

private:
    // Makes a change and tells where it must be painted again.
    template <class Change>
    void change(Change&& change);

    Kind m_kind;
    Screen m_screen;
    QRect m_rect;
    QLine m_line;
    QColor m_colour;
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QImage m_image;
    bool m_visible = true;
};
