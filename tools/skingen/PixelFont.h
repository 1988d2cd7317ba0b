#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// A bitmap font typed in as rows of '#' and '.', so every label comes out pixel for pixel the
// same on every machine, whatever fonts it has installed. Glyphs have their own widths.
class PixelFont {
public:
    // Capitals, digits and a little punctuation, seven rows high: the button labels.
    static const PixelFont& label();
    // Three pixels wide, five rows high: scale marks and small print.
    static const PixelFont& mini();

    int height() const { return m_height; }
    int spacing() const { return m_spacing; }
    // Width in pixels of `text` at scale 1, without trailing spacing.
    int width(const QString& text) const;
    // Draws `text` with its top-left corner at (x, y); each font pixel becomes a scale x scale
    // block. Characters the font lacks are drawn as blanks.
    void draw(QImage& image, int x, int y, const QString& text, const QColor& colour,
              int scale = 1) const;
    // Draws `text` centred in the rectangle (x, y, w, h).
    void drawCentred(QImage& image, int x, int y, int w, int h, const QString& text,
                     const QColor& colour, int scale = 1) const;

private:
    PixelFont(int height, int spacing, int blankWidth);
    void add(QChar c, const QStringList& rows);
    const QStringList* glyph(QChar c) const;

    int m_height;
    int m_spacing;
    int m_blankWidth;
    QHash<QChar, QStringList> m_glyphs;
};
