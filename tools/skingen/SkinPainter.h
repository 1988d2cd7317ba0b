#pragma once

#include <QImage>
#include <string_view>

#include "Palette.h"

// Paints the screen pictures and the command bitmaps of one skin from its palette. Pictures
// that the shell shows with see-through parts come back with transparent pixels; the writer
// turns those into the key green for the .bmp and keeps them for the GIF companions.
class SkinPainter {
public:
    explicit SkinPainter(const Palette& palette);

    // One of the six screen pictures, by file name ("logo.bmp", ...).
    QImage screen(std::string_view file) const;
    // One of the 24 command bitmaps, by its read name ("add.bmp", ...), at the given size.
    QImage command(std::string_view file, int width, int height) const;

    QImage logo() const;
    QImage menuBar() const;
    QImage browser() const;
    QImage desktop() const;
    QImage client() const;
    QImage textView() const;

    QImage button(int width, int height, const QString& label) const;
    QImage windowButton(char kind) const;  // 'm' minimise, 'c' close, 'n' close disabled
    QImage checkBox(bool checked) const;
    QImage titleBar(bool active) const;
    QImage progressBack() const;
    QImage progressFill() const;
    QImage scrollTrack() const;
    QImage scrollThumb() const;
    QImage scrollEnd() const;
    QImage speedGauge() const;

private:
    // The emblem of the skin (a crescent moon), `size` pixels high, at (x, y).
    void emblem(QImage& img, int x, int y, int size, const QColor& body, const QColor& shade) const;

    const Palette& m_p;
};
