#pragma once

#include <QImage>
#include <string_view>

#include "Palette.h"

// Paints the ten 32x32 file-type icons as pixel art on a transparent background, each with a
// one-pixel outline, so that every type is told apart at a glance: folder, parent folder, DS
// card, GBA cartridge, floppy, unknown page, text page, picture, film and note.
class IconPainter {
public:
    explicit IconPainter(const Palette& palette);

    // The icon of base name `base` ("bmp", "dpg", ... as in the skin layout).
    QImage icon(std::string_view base) const;

private:
    QImage folder(bool parent) const;
    QImage dsCard() const;
    QImage gbaCartridge() const;
    QImage floppy() const;
    QImage page(bool text) const;
    QImage picture() const;
    QImage film() const;
    QImage note() const;

    const Palette& m_p;
};
