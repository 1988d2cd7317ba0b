/*
 * Paints each file-type icon on a fresh 32x32 transparent canvas from flat fills, gradients, lines
 * and single pixels. Colours that follow the skin come from the palette held by reference, and the
 * rest are fixed values. icon() is the only way in: it picks one private painter by base name,
 * then draws an ink outline around whatever came back, so the painters never outline the finished
 * icon themselves. The parent folder is the one case with a second layer, which is outlined alone
 * and laid over the folder with over().
 */
#include "IconPainter.h"

#include <cstdio>
#include <cstdlib>

#include "PixelFont.h"
#include "Pixels.h"

namespace {

// Shorthand so the fixed colours below read as three numbers; the colour stays fully opaque.
QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// Copies the opaque pixels of `layer` onto `img`.
void over(QImage& img, const QImage& layer) {
    // A pixel at or above half alpha replaces the one beneath outright, with no blending, and
    // fainter pixels are skipped. The walk follows the layer's size, which here is the same 32x32
    // as img.
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) >= 128) img.setPixel(x, y, layer.pixel(x, y));
}

}  // namespace

// The palette is kept by reference, so it must outlive the painter.
IconPainter::IconPainter(const Palette& palette) : m_p(palette) {}

QImage IconPainter::icon(std::string_view base) const {
    // A default QImage is null, which is how an unmatched name is caught below.
    QImage img;
    // pth and rph share the folder painter and differ only by the up arrow; unk and txt likewise
    // share the page painter.
    if (base == "pth")
        img = folder(false);
    else if (base == "rph")
        img = folder(true);
    else if (base == "nds")
        img = dsCard();
    else if (base == "gba")
        img = gbaCartridge();
    else if (base == "sav")
        img = floppy();
    else if (base == "unk")
        img = page(false);
    else if (base == "txt")
        img = page(true);
    else if (base == "bmp")
        img = picture();
    else if (base == "dpg")
        img = film();
    else if (base == "wav")
        img = note();
    // An unknown base stops the whole run with a message rather than yielding an empty icon, so
    // every base the layout names needs a branch above.
    if (img.isNull()) {
        // %.*s with the view's length, since a string_view need not end in a null.
        std::fprintf(stderr, "no icon painter for %.*s\n", int(base.size()), base.data());
        std::abort();
    }
    // The outline comes last so it traces the final shape, including cut corners and the parent
    // folder's arrow.
    px::addOutline(img, m_p.ink);
    return img;
}

QImage IconPainter::folder(bool parent) const {
    QImage img = px::canvas(32, 32);
    // Back wall with its tab, a sheet of paper, then the front flap.
    px::fill(img, QRect(3, 5, 11, 3), m_p.folderDark);
    // The tab above covers x 3 to 13 on rows 5 to 7; this wall spans x 3 to 28 on rows 7 to 25.
    px::fill(img, QRect(3, 7, 26, 19), m_p.folderDark);
    px::hline(img, 4, 12, 5, px::mix(m_p.folderDark, m_p.folderLight, 0.5));
    px::fill(img, QRect(6, 9, 20, 6), rgb(250, 250, 246));
    px::hline(img, 8, 22, 11, rgb(200, 206, 214));
    // The flap covers rows 12 to 25, so only rows 9 to 11 of the paper (x 6 to 25) show above it,
    // with its ruled line on row 11.
    px::vGradient(img, QRect(3, 12, 26, 14), m_p.folder, px::darker(m_p.folder, 0.12));
    px::hline(img, 3, 28, 12, m_p.folderLight);
    px::hline(img, 3, 28, 25, px::darker(m_p.folder, 0.3));
    if (parent) {
        // An up arrow standing on the flap, outlined on its own so it reads on the folder.
        QImage arrow = px::canvas(32, 32);
        const QColor light = m_p.accentLight, body = m_p.accent;
        // Row r of the head spans x 15-r to 16+r on y 9+r, growing from 2 pixels on row 9 to 12 on
        // row 14; the top two rows take the light colour.
        for (int row = 0; row < 6; ++row)
            px::hline(arrow, 16 - row - 1, 16 + row, 9 + row, row < 2 ? light : body);
        // Shaft from x 14 to 17 on rows 15 to 22, with a light left edge.
        px::fill(arrow, QRect(14, 15, 4, 8), body);
        px::vline(arrow, 14, 15, 22, light);
        // Outlined on its own transparent canvas before compositing, so the ink edge surrounds the
        // arrow itself where it crosses the folder.
        px::addOutline(arrow, m_p.ink);
        over(img, arrow);
    }
    return img;
}

QImage IconPainter::dsCard() const {
    QImage img = px::canvas(32, 32);
    const QRect body(5, 2, 22, 28);
    // The body spans x 5 to 26 and rows 2 to 29. Rows 2 to 5 are then cleared from x 5 to 8-i,
    // i.e. 4, 3, 2, then 1 pixels, cutting a stepped corner. The ridges fall at the even x from 10
    // to 24, on rows 3 to 6.
    px::vGradient(img, body, rgb(222, 226, 232), rgb(176, 182, 192));
    // Cut top-left corner.
    for (int i = 0; i < 4; ++i)
        px::hline(img, body.left(), body.left() + 3 - i, body.top() + i, Qt::transparent);
    // Grip ridges along the top.
    for (int x = 10; x <= 24; x += 2) px::vline(img, x, 3, 6, rgb(150, 156, 168));
    // Label.
    const QRect label(7, 10, 18, 18);
    // Label from x 7 to 24 and rows 10 to 27: accent strip on rows 10 to 12, darker rule on row
    // 13, then the name centred across the 18-pixel width from row 15.
    px::fill(img, label, rgb(52, 58, 72));
    px::fill(img, QRect(7, 10, 18, 3), m_p.accent);
    px::hline(img, 7, 24, 13, px::darker(m_p.accent, 0.3));
    PixelFont::mini().drawCentred(img, label.left(), 15, label.width(), 9, QStringLiteral("NDS"),
                                  rgb(255, 255, 255));
    return img;
}

QImage IconPainter::gbaCartridge() const {
    QImage img = px::canvas(32, 32);
    const QColor body = rgb(132, 112, 196), dark = rgb(92, 74, 156);
    // Upper grip, wider body below.
    px::vGradient(img, QRect(5, 4, 22, 6), px::lighter(body, 0.2), body);
    // The grip (x 5 to 26, rows 4 to 9) overlaps the body (x 3 to 28, rows 9 to 27) by one row,
    // which is then overdrawn with a lighter rule.
    px::vGradient(img, QRect(3, 9, 26, 19), body, dark);
    px::hline(img, 3, 28, 9, px::lighter(body, 0.35));
    // Ridges at x 8, 11, 14, 17, 20 and 23, on rows 5 to 8.
    for (int x = 8; x <= 23; x += 3) px::vline(img, x, 5, 8, dark);
    // Label.
    const QRect label(6, 12, 20, 12);
    px::fill(img, label, rgb(236, 232, 246));
    px::hline(img, 6, 25, 12, rgb(255, 255, 255));
    // The text starts one row below the label top, leaving the white rule on row 12 clear.
    PixelFont::mini().drawCentred(img, label.left(), label.top() + 1, label.width(), label.height(),
                                  QStringLiteral("GBA"), dark);
    return img;
}

QImage IconPainter::floppy() const {
    QImage img = px::canvas(32, 32);
    const QRect body(4, 3, 24, 26);
    // The body colour derives from the accent, so the floppy follows the skin.
    const QColor base = px::darker(m_p.accent, 0.2);
    px::vGradient(img, body, px::lighter(base, 0.12), px::darker(base, 0.15));
    // Body's right edge is x 27; clearing (27,3), (26,3) and (27,4) bevels the top-right corner.
    px::put(img, body.right(), body.top(), Qt::transparent);
    px::put(img, body.right() - 1, body.top(), Qt::transparent);
    px::put(img, body.right(), body.top() + 1, Qt::transparent);
    // Metal shutter with its window.
    px::vGradient(img, QRect(10, 3, 13, 9), rgb(226, 230, 236), rgb(170, 176, 188));
    // Dark window at x 18 to 20, rows 5 to 9, inside the shutter's x 10 to 22, rows 3 to 11.
    px::fill(img, QRect(18, 5, 3, 5), rgb(60, 66, 80));
    // Paper label with two written lines.
    px::fill(img, QRect(7, 16, 18, 12), rgb(250, 250, 246));
    // Three lines of different length on rows 19, 22 and 25 of the label, which spans rows 16 to
    // 27.
    px::hline(img, 9, 22, 19, m_p.accentLight);
    px::hline(img, 9, 19, 22, m_p.accentLight);
    px::hline(img, 9, 21, 25, m_p.accentLight);
    return img;
}

QImage IconPainter::page(bool text) const {
    QImage img = px::canvas(32, 32);
    const QRect sheet(6, 2, 20, 28);
    const QColor paper = text ? rgb(255, 255, 255) : rgb(238, 240, 244);
    const QColor fold = text ? rgb(206, 216, 230) : rgb(196, 200, 210);
    px::vGradient(img, sheet, paper, px::darker(paper, 0.06));
    const int ear = 6;
    // The sheet's right edge is x 25, so the ear starts at x 20. On row 2+i, x 21+i to 25 is
    // cleared and x 20 to 20+i takes the fold colour. That gives one fold pixel on row 2 and all
    // six on row 7, a triangle under a transparent corner.
    for (int i = 0; i < ear; ++i) {
        px::hline(img, sheet.right() - ear + 1 + i, sheet.right(), sheet.top() + i,
                  Qt::transparent);
        px::hline(img, sheet.right() - ear + 1, sheet.right() - ear + 1 + i, sheet.top() + i, fold);
    }
    // Darker crease from (20,2) to (25,7) along the triangle's diagonal.
    px::line(img, sheet.right() - ear + 1, sheet.top(), sheet.right(), sheet.top() + ear - 1,
             px::darker(fold, 0.3));
    if (text) {
        const QColor ink = rgb(96, 112, 140);
        px::hline(img, 9, 17, 6, px::darker(ink, 0.3));
        const int lengths[] = {14, 13, 14, 10, 14, 12, 8};
        // A heading on row 6, then seven lines on rows 10, 13, ... 28, each from x 9 to 9 plus its
        // length.
        for (int i = 0; i < 7; ++i) px::hline(img, 9, 9 + lengths[i], 10 + i * 3, ink);
    } else {
        PixelFont::label().draw(img, 12, 9, QStringLiteral("?"), rgb(104, 112, 128), 2);
    }
    return img;
}

QImage IconPainter::picture() const {
    QImage img = px::canvas(32, 32);
    const QRect frame(2, 5, 28, 22);
    px::fill(img, frame, rgb(250, 250, 246));
    // The view is x 4 to 27, rows 7 to 24, two pixels inside the white frame.
    const QRect view = frame.adjusted(2, 2, -2, -2);
    px::vGradient(img, view, rgb(120, 180, 240), rgb(196, 226, 250));
    px::disc(img, 22.5, 11.5, 3.2, rgb(255, 210, 70));
    // Two mountains and the grass in front.
    for (int x = view.left(); x <= view.right(); ++x) {
        // a is the left ridge's top row at column x: row 14 above x 10, reaching row 21 seven
        // columns away. b peaks at row 16 above x 19. The column is filled from the higher ridge
        // (the smaller row) down, in the left ridge's colour when it is higher or they tie. Where
        // the left ridge is on top, its top pixel is lit, white left of x 10 and pale blue from x
        // 10.
        const int a = 21 - std::max(0, 7 - std::abs(x - 10));
        const int b = 21 - std::max(0, 5 - std::abs(x - 19));
        px::vline(img, x, std::min(a, b), view.bottom(),
                  std::min(a, b) == a ? rgb(84, 104, 150) : rgb(104, 124, 170));
        if (a <= b) px::put(img, x, a, x < 10 ? rgb(250, 250, 255) : rgb(200, 210, 230));
    }
    // Height is view.bottom() - 20 = 4, so the grass covers rows 21 to 24 and hides both ridge
    // bases; row 21 is then lightened.
    px::fill(img, QRect(view.left(), 21, view.width(), view.bottom() - 20), rgb(64, 150, 72));
    px::hline(img, view.left(), view.right(), 21, rgb(96, 176, 96));
    return img;
}

QImage IconPainter::film() const {
    QImage img = px::canvas(32, 32);
    const QRect strip(2, 5, 28, 22);
    px::fill(img, strip, rgb(44, 48, 58));
    // Six sprocket holes at x 4, 8, ... 24, on rows 7 to 8 and 23 to 24 of the strip.
    for (int x = 4; x <= 26; x += 4) {
        px::fill(img, QRect(x, 7, 2, 2), rgb(220, 224, 232));
        px::fill(img, QRect(x, 23, 2, 2), rgb(220, 224, 232));
    }
    const QRect frame(5, 11, 22, 10);
    // The frame spans x 5 to 26 and rows 11 to 20, shaded from the accent.
    px::vGradient(img, frame, px::lighter(m_p.accent, 0.25), px::darker(m_p.accent, 0.2));
    // Play triangle.
    for (int i = 0; i < 4; ++i) px::vline(img, 14 + i, 13 + i, 18 - i, rgb(255, 255, 255));
    return img;
}

QImage IconPainter::note() const {
    QImage img = px::canvas(32, 32);
    const QColor body = rgb(214, 72, 130), light = rgb(244, 150, 190);
    // Two heads, two stems and a thick beam between their tops.
    px::disc(img, 9, 24, 4.2, body);
    px::disc(img, 23, 21, 4.2, body);
    px::fill(img, QRect(11, 8, 2, 16), body);
    px::fill(img, QRect(25, 5, 2, 16), body);
    for (int x = 11; x <= 26; ++x) {
        // The beam top falls from row 8 at x 11 to row 5 at x 26, since (26-11)*3/15 is 3. Integer
        // division steps it: x 16 gives row 7. Each column is four rows thick.
        const int top = 8 - (x - 11) * 3 / 15;
        px::vline(img, x, top, top + 3, body);
    }
    // Two-pixel highlights on the upper left of each head, then a light rule on row 7 from x 12 to
    // 25.
    px::put(img, 7, 22, light);
    px::put(img, 8, 22, light);
    px::put(img, 21, 19, light);
    px::put(img, 22, 19, light);
    px::hline(img, 12, 25, 8 - 1, light);
    return img;
}
