/*
 * Paints every picture of a skin from one palette. screen() and command() map a file name to a
 * private painter and return its QImage, and they abort when no painter fits. The painters use the
 * px helpers, PixelFont and the file-local blend, glow and seeded generator, so each run produces
 * identical star fields. emblem draws a crescent moon or a sun, depending on the palette, and is
 * reused at different sizes by the logo, menu bar, browser and information window. The title bar,
 * progress track and scroll pieces take their colours from skin.ini keys through Palette::key. The
 * other painters use the palette's named colours.
 */
#include "SkinPainter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "PixelFont.h"
#include "Pixels.h"

namespace {

// Mixes `c` into the pixel at (x, y) by t.
void blend(QImage& img, int x, int y, const QColor& c, double t) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height() || t <= 0) return;
    // The bounds test comes before img.pixel, so halos and marks that overhang the canvas are
    // clipped. Alpha is mixed too, so blending onto a transparent pixel makes it partly opaque.
    px::put(img, x, y, px::mix(QColor::fromRgba(img.pixel(x, y)), c, std::min(t, 1.0)));
}

// A soft halo: strength falls off with the square of the distance to the edge.
void glow(QImage& img, double cx, double cy, double r, const QColor& c, double strength) {
    for (int y = int(cy - r); y <= int(cy + r); ++y)
        for (int x = int(cx - r); x <= int(cx + r); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            // At half the radius the weight is strength × 0.25, so the logo glow of 0.55 mixes in
            // about 14% there. Pixels beyond the radius are not touched.
            if (d < 1) blend(img, x, y, c, strength * (1 - d) * (1 - d));
        }
}

// Deterministic pseudo-random numbers for star fields.
struct Lcg {
    quint32 s;
    int next(int n) {
        // The arithmetic wraps at 2^32. The low 8 bits are dropped before the remainder. Each
        // result depends on how many next() calls came before it.
        s = s * 1664525u + 1013904223u;
        return int((s >> 8) % quint32(n));
    }
};

void sparkle(QImage& img, int x, int y, const QColor& c, bool big) {
    px::put(img, x, y, c);
    if (!big) return;
    // A big sparkle adds a plus of four neighbours, mixed in at 0.55 so they stay dimmer than the
    // centre.
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        blend(img, x + dx, y + dy, c, 0.55);
}

}  // namespace

SkinPainter::SkinPainter(const Palette& palette) : m_p(palette) {}

void SkinPainter::emblem(QImage& img, int x, int y, int size, const QColor& body,
                         const QColor& shade) const {
    // The shape fills the size x size square at (x, y) and leaves every other pixel untouched.
    // This lets callers paint it into a transparent canvas and use it as a mask.
    const double r = size / 2.0;
    const double cx = x + r, cy = y + r;
    if (m_p.sunEmblem) {
        // A sun: a disc and eight short rays.
        const double core = size * 0.3;
        for (int py = y; py < y + size; ++py)
            for (int pxl = x; pxl < x + size; ++pxl) {
                const double dx = pxl + 0.5 - cx, dy = py + 0.5 - cy;
                const double d = std::hypot(dx, dy);
                if (d <= core) {
                    px::put(img, pxl, py, d > core - 1.1 ? shade : body);
                    continue;
                }
                // angle is measured in units of 45 degrees. Its distance to the nearest whole
                // number, times d, gives the arc distance to the nearest of the eight rays. With
                // size 60 the core has radius 18, and the rays run from 22.8 to 30 and are 2.4
                // wide on each side.
                const double angle = std::atan2(dy, dx) / (std::numbers::pi / 4);
                const double offRay =
                    std::abs(angle - std::round(angle)) * d * (std::numbers::pi / 4);
                if (d >= core + size * 0.08 && d <= r && offRay < std::max(0.6, size * 0.04))
                    px::put(img, pxl, py, body);
            }
        return;
    }
    // The moon is the full disc minus a second circle shifted up and right. With size 60 that
    // circle is 16.8 right and 8.4 up of the centre, with radius 24, so the lit crescent is on the
    // lower left.
    const double ix = cx + size * 0.28, iy = cy - size * 0.14, ir = size * 0.40;
    for (int py = y; py < y + size; ++py)
        for (int pxl = x; pxl < x + size; ++pxl) {
            const double d = std::hypot(pxl + 0.5 - cx, py + 0.5 - cy);
            const double di = std::hypot(pxl + 0.5 - ix, py + 0.5 - iy);
            if (d > r || di < ir) continue;
            // Pixels within 1.1 of either curve take `shade`, which outlines the crescent on its
            // outer and inner edges.
            const bool rim = d > r - 1.1 || di < ir + 1.1;
            px::put(img, pxl, py, rim ? shade : body);
        }
}

QImage SkinPainter::screen(std::string_view file) const {
    if (file == "logo.bmp") return logo();
    if (file == "scmenu.bmp") return menuBar();
    if (file == "c_file.bmp") return browser();
    if (file == "desktop.bmp") return desktop();
    if (file == "client.bmp") return client();
    if (file == "c_text.bmp") return textView();
    // An unknown name is printed and the program aborts. A requested screen with no painter
    // therefore stops generation.
    std::fprintf(stderr, "no painter for %.*s\n", int(file.size()), file.data());
    std::abort();
}

QImage SkinPainter::command(std::string_view file, int width, int height) const {
    // Names are compared in lower case, so any case from the caller reaches the same painter.
    const QString name = QString::fromLatin1(file.data(), qsizetype(file.size())).toLower();
    QImage img;
    // Text buttons are painted at whatever size is requested. Every other painter below has a
    // fixed size.
    if (name == "add.bmp")
        img = button(width, height, "ADD");
    else if (name == "del.bmp")
        img = button(width, height, "DEL");
    else if (name == "load.bmp")
        img = button(width, height, "LOAD");
    else if (name == "ok.bmp")
        img = button(width, height, "OK");
    else if (name == "save.bmp")
        img = button(width, height, "SAVE");
    else if (name == "wait.bmp")
        img = button(width, height, "WAIT");
    else if (name == "copy.bmp")
        img = button(width, height, "COPY");
    else if (name == "change.bmp")
        img = button(width, height, "CHANGE");
    else if (name == "default.bmp")
        img = button(width, height, "DEFAULT");
    else if (name == "setpatch.bmp")
        img = button(width, height, "SETPATCH");
    else if (name == "mulitsv.bmp")
        img = button(width, height, "MULTISV");
    else if (name == "sdspeed.bmp")
        img = speedGauge();
    else if (name == "titlea.bmp")
        img = titleBar(true);
    else if (name == "titled.bmp")
        img = titleBar(false);
    else if (name == "prgbard.bmp")
        img = progressBack();
    else if (name == "prgbara.bmp")
        img = progressFill();
    else if (name == "minibtn.bmp")
        img = windowButton('m');
    else if (name == "noclose.bmp")
        img = windowButton('n');
    else if (name == "closebtn.bmp")
        img = windowButton('c');
    else if (name == "uncheck.bmp")
        img = checkBox(false);
    else if (name == "check.bmp")
        img = checkBox(true);
    else if (name == "sb_part.bmp")
        img = scrollEnd();
    else if (name == "sb_body.bmp")
        img = scrollThumb();
    else if (name == "sb_bg.bmp")
        img = scrollTrack();
    // An unknown name leaves img null, and a fixed-size painter asked for a different size fails
    // the dimension test. Both cases abort. For example, check.bmp is always 12x12, so a request
    // for 13x13 stops here.
    if (img.isNull() || img.width() != width || img.height() != height) {
        std::fprintf(stderr, "command bitmap %s: no painter for %dx%d\n", qPrintable(name), width,
                     height);
        std::abort();
    }
    return img;
}

QImage SkinPainter::logo() const {
    QImage img = px::canvas(256, 192);
    px::vGradient(img, img.rect(), m_p.logoTop, m_p.logoBottom, true);
    glow(img, 128, 66, 70, m_p.orbGlow, 0.55);

    Lcg rng{0x5EED1u};
    // The try count grows with the palette: stars = 40 gives 18 + 20 = 38 tries. All three numbers
    // are drawn before the emblem test, so a skipped star does not shift the stars after it.
    for (int i = 0; i < 18 + m_p.stars / 2; ++i) {
        const int x = rng.next(256), y = rng.next(104);
        const bool big = rng.next(4) == 0;
        if (std::hypot(x - 128, y - 60) < 40) continue;  // keep the emblem clear
        sparkle(img, x, y, px::mix(m_p.logoText, m_p.logoTop, 0.25), big);
    }

    // The 60-pixel emblem at (98, 30) is centred on (128, 60). Stars were kept 40 pixels from that
    // point, which leaves a 10-pixel clear ring around the emblem.
    emblem(img, 98, 30, 60, m_p.orb, px::darker(m_p.orb, 0.18));

    const PixelFont& big = PixelFont::label();
    const int scale = 4;
    // The text is drawn at four times size, so the 7-row label font is 28 pixels tall, rows 110 to
    // 137. Integer halving puts an odd leftover pixel on the right.
    const int tw = big.width(m_p.logoLine) * scale;
    const int tx = (256 - tw) / 2, ty = 110;
    // The shadow goes down first, offset two pixels down and right, and the text is drawn over it.
    big.draw(img, tx + 2, ty + 2, m_p.logoLine, m_p.logoShadow, scale);
    big.draw(img, tx, ty, m_p.logoLine, m_p.logoText, scale);

    const PixelFont& small = PixelFont::mini();
    const QString sub = QStringLiteral("SKIN FOR SCDS1 - OS 3");
    const int sw = small.width(sub);
    const QColor subColour = px::mix(m_p.logoText, m_p.logoBottom, 0.2);
    small.draw(img, (256 - sw) / 2, 152, sub, subColour);
    // Each rule is 23 pixels long and sits on row 154, the middle of the 5-row small print that
    // starts at 152. Each rule ends 8 pixels short of the text.
    px::hline(img, (256 - sw) / 2 - 30, (256 - sw) / 2 - 8, 154, subColour);
    px::hline(img, (256 + sw) / 2 + 8, (256 + sw) / 2 + 30, 154, subColour);
    return img;
}

QImage SkinPainter::menuBar() const {
    QImage img = px::canvas(256, 24);
    px::vGradient(img, img.rect(), m_p.menuTop, m_p.menuBottom);
    // The shine fades from 0.22 at y = 1 to 0.022 at y = 10, lighting only the upper half of the
    // bar.
    for (int y = 1; y < 11; ++y)
        for (int x = 0; x < 256; ++x) blend(img, x, y, m_p.menuShine, 0.22 * (11 - y) / 10.0);
    px::hline(img, 0, 255, 0, m_p.menuShine);
    // Row 22 darkens the bottom edge and row 23 draws the separator.
    px::hline(img, 0, 255, 22, px::darker(m_p.menuBottom, 0.15));
    px::hline(img, 0, 255, 23, m_p.menuLine);
    emblem(img, 9, 4, 15, m_p.orb, px::darker(m_p.orb, 0.25));
    return img;
}

QImage SkinPainter::browser() const {
    QImage img = px::canvas(256, 192);
    px::vGradient(img, img.rect(), m_p.browseTop, m_p.browseBottom, true);
    // The skin's emblem, large and faint, in the lower right corner.
    QImage mark = px::canvas(116, 116);
    // Body and shade share one colour because only the shape is used. Each painted pixel of the
    // mask blends browseMark in at 0.75. Placed at (156, 92), the 116-pixel mark runs past the
    // right and bottom edges, where blend drops it, so only part of the emblem shows.
    emblem(mark, 0, 0, 116, m_p.browseMark, m_p.browseMark);
    for (int y = 0; y < 116; ++y)
        for (int x = 0; x < 116; ++x)
            if (qAlpha(mark.pixel(x, y))) blend(img, 156 + x, 92 + y, m_p.browseMark, 0.75);
    return img;
}

QImage SkinPainter::desktop() const {
    QImage img = px::canvas(256, 192);
    px::vGradient(img, img.rect(), m_p.wallTop, m_p.wallBottom, true);

    Lcg rng{0xC0FFEEu};
    // Each star draws four numbers in a fixed order: its position in the top 120 rows, a mix of
    // 0.35 to 0.94 from wallTop to orb, and a 1-in-7 chance of being big. Changing this order
    // moves every star.
    for (int i = 0; i < m_p.stars; ++i) {
        const int x = rng.next(256), y = rng.next(120);
        const double t = 0.35 + rng.next(60) / 100.0;
        sparkle(img, x, y, px::mix(m_p.wallTop, m_p.orb, t), rng.next(7) == 0);
    }

    const double ox = 188, oy = 50, orbR = 17;
    // The glow is drawn before the orb so the disc covers its bright centre.
    glow(img, ox, oy, 64, m_p.orbGlow, 0.6);
    if (m_p.crescentMoon) {
        for (int y = int(oy - orbR); y <= int(oy + orbR); ++y)
            for (int x = int(ox - orbR); x <= int(ox + orbR); ++x) {
                const double d = std::hypot(x + 0.5 - ox, y + 0.5 - oy);
                // Disc pixels are kept only when they are more than orbR - 2 = 15 from a point 8
                // right and 5 up of the centre.
                const double di = std::hypot(x + 0.5 - (ox + 8), y + 0.5 - (oy - 5));
                if (d <= orbR && di > orbR - 2) px::put(img, x, y, m_p.orb);
            }
    } else {
        // A slightly darker disc is overdrawn by one 2 smaller and shifted up-left by 1. This
        // leaves a thin darker rim on the lower right.
        px::disc(img, ox, oy, orbR, px::darker(m_p.orb, 0.06));
        px::disc(img, ox - 1, oy - 1, orbR - 2, m_p.orb);
    }

    // Two rows of hills, each with a lit rim along its crest.
    auto hills = [&](double base, double a1, double f1, double p1, double a2, double f2, double p2,
                     const QColor& colour) {
        const QColor rim = px::mix(colour, m_p.orbGlow, 0.35);
        for (int x = 0; x < 256; ++x) {
            // Each crest is the sum of two sines, so the far row varies by up to 13 pixels around
            // 128 and the near row by up to 14 around 150. Each column is filled to the bottom,
            // and its top pixel is recoloured as the rim.
            const int top =
                int(std::lround(base + a1 * std::sin(x / f1 + p1) + a2 * std::sin(x / f2 + p2)));
            px::vline(img, x, top, 191, colour);
            px::put(img, x, top, rim);
        }
    };
    hills(128, 9, 26, 0.6, 4, 11, 1.9, m_p.hillFar);
    // The near row is drawn second and covers the lower part of the far row.
    hills(150, 10, 34, 2.4, 4, 14, 0.3, m_p.hillNear);
    return img;
}

QImage SkinPainter::client() const {
    QImage img = px::canvas(256, 192);
    px::vGradient(img, img.rect(), m_p.panelTop, m_p.panelBottom, true);
    px::hline(img, 0, 255, 0, px::lighter(m_p.panelTop, 0.25));
    // The skin's emblem, faint, in the corner the information window does not reach.
    QImage mark = px::canvas(40, 40);
    // This uses the same mask approach as the browser. At (206, 142) the 40-pixel mark ends at
    // (245, 181), so it stays whole on the canvas.
    emblem(mark, 0, 0, 40, m_p.panelLine, m_p.panelLine);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (qAlpha(mark.pixel(x, y))) blend(img, 206 + x, 142 + y, m_p.panelLine, 0.6);
    return img;
}

QImage SkinPainter::textView() const {
    QImage img = px::canvas(256, 192);
    px::vGradient(img, img.rect(), m_p.paperTop, m_p.paperBottom, true);
    // The margin is two pixels wide: column 3 is half-way between paper and margin colour, and
    // column 4 is the full margin colour.
    px::vline(img, 3, 0, 191, px::mix(m_p.paperTop, m_p.paperMargin, 0.5));
    px::vline(img, 4, 0, 191, m_p.paperMargin);
    return img;
}

QImage SkinPainter::button(int width, int height, const QString& label) const {
    QImage img = px::canvas(width, height);
    // The radius-2 corners stay transparent. Row 1 gets a highlight from x = 2 to width - 3,
    // inside the border.
    px::roundedBox(img, img.rect(), 2, m_p.faceBorder, m_p.faceTop, m_p.faceBottom);
    px::hline(img, 2, width - 3, 1, px::lighter(m_p.faceTop, 0.35));
    const PixelFont& font = PixelFont::label();
    // The + 1 puts an odd leftover pixel on the left. For example, width 50 with a 17-pixel label
    // gives x = 17, with 16 pixels to the right.
    const int x = (width - font.width(label) + 1) / 2;
    const int y = (height - font.height()) / 2;
    // The emboss copy is drawn one row lower first. The label then covers all of it except its
    // bottom row, which shows as the light line under the text.
    font.draw(img, x, y + 1, label, m_p.faceEmboss);
    font.draw(img, x, y, label, m_p.faceText);
    return img;
}

QImage SkinPainter::windowButton(char kind) const {
    QImage img = px::canvas(14, 14);
    // Any kind other than 'c' or 'n' gets the minimise face.
    if (kind == 'c') {
        px::roundedBox(img, img.rect(), 2, px::darker(m_p.closeBottom, 0.45), m_p.closeTop,
                       m_p.closeBottom);
        px::hline(img, 2, 11, 1, px::lighter(m_p.closeTop, 0.35));
        const QColor x = QColor(255, 255, 255);
        // Each diagonal is drawn three times, the extra copies offset one pixel to either side, so
        // the cross has strokes about three pixels thick.
        px::line(img, 4, 4, 9, 9, x);
        px::line(img, 4, 5, 8, 9, x);
        px::line(img, 5, 4, 9, 8, x);
        px::line(img, 9, 4, 4, 9, x);
        px::line(img, 8, 4, 4, 8, x);
        px::line(img, 9, 5, 5, 9, x);
    } else if (kind == 'n') {
        // The disabled button ignores the close colours. It greys the normal face 60% towards mid
        // grey and draws a thin one-pixel cross.
        const QColor grey = px::mix(m_p.faceBottom, QColor(150, 150, 150), 0.6);
        px::roundedBox(img, img.rect(), 2, px::darker(grey, 0.35), px::lighter(grey, 0.3), grey);
        const QColor x = px::darker(grey, 0.25);
        px::line(img, 4, 4, 9, 9, x);
        px::line(img, 9, 4, 4, 9, x);
    } else {
        px::roundedBox(img, img.rect(), 2, m_p.faceBorder, m_p.faceTop, m_p.faceBottom);
        px::hline(img, 2, 11, 1, px::lighter(m_p.faceTop, 0.35));
        // The minimise mark is a 6x2 bar in rows 9 and 10.
        px::fill(img, QRect(4, 9, 6, 2), m_p.faceText);
    }
    return img;
}

QImage SkinPainter::checkBox(bool checked) const {
    QImage img = px::canvas(12, 12);
    // The box is painted on its own 10x10 canvas and copied to (1, 1), skipping its transparent
    // corners. The 12x12 result therefore keeps a one-pixel transparent margin.
    QImage box = px::canvas(10, 10);
    px::roundedBox(box, box.rect(), 1, m_p.faceBorder, px::lighter(m_p.faceTop, 0.3),
                   m_p.faceBottom);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (qAlpha(box.pixel(x, y))) img.setPixel(x + 1, y + 1, box.pixel(x, y));
    if (checked) {
        // Dark tick on a light box, light tick on a dark one.
        const QColor tick = m_p.faceTop.lightness() >= 128 ? m_p.accentDark : m_p.accentLight;
        // Each stroke is doubled one row lower. The short arm runs from (3, 5) to (5, 7) and the
        // long arm rises to (9, 3).
        px::line(img, 3, 5, 5, 7, tick);
        px::line(img, 3, 6, 5, 8, tick);
        px::line(img, 5, 7, 9, 3, tick);
        px::line(img, 5, 8, 9, 4, tick);
    }
    return img;
}

QImage SkinPainter::titleBar(bool active) const {
    const QColor bright = m_p.key(active ? "TitleA_Bright" : "TitleD_Bright");
    const QColor bg = m_p.key(active ? "TitleA_BG" : "TitleD_BG");
    const QColor dark = m_p.key(active ? "TitleA_Dark" : "TitleD_Dark");
    QImage img = px::canvas(256, 16);
    // Rows 1 to 7 run from half-way towards bright to 18% towards it. Rows 8 to 14 run from the
    // base colour to 30% towards dark. The result is a lit upper half over a plainer lower half.
    px::vGradient(img, QRect(0, 1, 256, 7), px::mix(bg, bright, 0.5), px::mix(bg, bright, 0.18));
    px::vGradient(img, QRect(0, 8, 256, 7), bg, px::mix(bg, dark, 0.3));
    px::hline(img, 0, 255, 0, bright);
    px::hline(img, 0, 255, 15, dark);
    px::vline(img, 0, 0, 15, bright);
    // The bright left edge is drawn after the dark bottom line, so it wins at the bottom-left
    // pixel. The right edge starts at row 1, so the top-right pixel keeps the bright top line.
    px::vline(img, 255, 1, 15, dark);
    return img;
}

QImage SkinPainter::progressBack() const {
    const QColor end = m_p.key("ProgressEnd");
    const QColor last = m_p.key("ProgressLast");
    QImage img = px::canvas(256, 16);
    px::vGradient(img, QRect(0, 1, 256, 14), end, last);
    // Two dark rows at the top and a dark left edge, against light bottom and right edges, make
    // the track look sunken.
    px::hline(img, 0, 255, 1, px::darker(end, 0.25));
    px::hline(img, 0, 255, 0, px::darker(end, 0.45));
    px::hline(img, 0, 255, 15, px::lighter(last, 0.35));
    px::vline(img, 0, 0, 15, px::darker(end, 0.45));
    px::vline(img, 255, 0, 15, px::lighter(last, 0.35));
    // Seven ticks at x = 32, 64, ..., 224 cover rows 3 to 12, in the colour half-way between the
    // two ends.
    for (int x = 32; x < 256; x += 32) px::vline(img, x, 3, 12, px::mix(end, last, 0.5));
    return img;
}

QImage SkinPainter::progressFill() const {
    QImage img = px::canvas(256, 16);
    px::vGradient(img, QRect(0, 1, 256, 7), m_p.accentLight, m_p.accent);
    px::vGradient(img, QRect(0, 8, 256, 7), px::darker(m_p.accent, 0.06),
                  px::mix(m_p.accent, m_p.accentDark, 0.55));
    for (int y = 1; y < 15; ++y)
        for (int x = 0; x < 256; ++x)
            if ((x + y) % 12 < 4) blend(img, x, y, QColor(255, 255, 255), 0.16);
    px::hline(img, 0, 255, 0, m_p.accentDark);
    px::hline(img, 0, 255, 15, m_p.accentDark);
    px::vline(img, 0, 0, 15, m_p.accentDark);
    return img;
}

QImage SkinPainter::scrollTrack() const {
    // The base colour is 70% of the way from FrameDark to ClientBG.
    const QColor base = px::mix(m_p.key("FrameDark"), m_p.key("ClientBG"), 0.7);
    QImage img = px::canvas(8, 8);
    const QColor cols[8] = {
        m_p.key("FrameDark"),    px::darker(base, 0.12), px::darker(base, 0.05), base, base, base,
        px::lighter(base, 0.15), px::lighter(base, 0.4)};
    // Each column gets a single colour, from the frame colour on the left through the base to a
    // light right edge. The result is a tile of identical rows.
    for (int x = 0; x < 8; ++x) px::vline(img, x, 0, 7, cols[x]);
    return img;
}

static void thumbColumns(QImage& img, const QColor& sb, int y0, int y1) {
    const QColor cols[8] = {px::darker(sb, 0.45),
                            px::lighter(sb, 0.45),
                            px::lighter(sb, 0.22),
                            px::lighter(sb, 0.1),
                            sb,
                            px::darker(sb, 0.08),
                            px::darker(sb, 0.2),
                            px::darker(sb, 0.45)};
    // Both sides are dark, with a highlight just inside the left edge and shade deepening to the
    // right, so the thumb looks rounded.
    for (int x = 0; x < 8; ++x) px::vline(img, x, y0, y1, cols[x]);
}

QImage SkinPainter::scrollThumb() const {
    QImage img = px::canvas(8, 8);
    thumbColumns(img, m_p.key("ScrollBar"), 0, 7);
    return img;
}

QImage SkinPainter::scrollEnd() const {
    const QColor sb = m_p.key("ScrollBar");
    QImage img = px::canvas(8, 8);
    // The columns stop at rows 1 to 6, and rows 0 and 7 are closed with dark lines from x = 1 to
    // 6. The four corner pixels stay transparent.
    thumbColumns(img, sb, 1, 6);
    px::hline(img, 1, 6, 0, px::darker(sb, 0.45));
    px::hline(img, 1, 6, 7, px::darker(sb, 0.45));
    // Grip: two ridges across the middle.
    px::hline(img, 2, 5, 2, px::lighter(sb, 0.6));
    px::hline(img, 2, 5, 3, px::darker(sb, 0.35));
    // The grip alternates light and dark rows from 2 to 5, which reads as two raised ridges.
    px::hline(img, 2, 5, 4, px::lighter(sb, 0.6));
    px::hline(img, 2, 5, 5, px::darker(sb, 0.35));
    return img;
}

QImage SkinPainter::speedGauge() const {
    QImage img = px::canvas(118, 22);
    px::roundedBox(img, img.rect(), 2, m_p.faceBorder, m_p.faceTop, m_p.faceBottom);
    px::hline(img, 2, 115, 1, px::lighter(m_p.faceTop, 0.35));
    const PixelFont& font = PixelFont::label();
    const QString label = QStringLiteral("SD SPEED");
    font.draw(img, 6, 9, label, m_p.faceEmboss);
    font.draw(img, 6, 8, label, m_p.faceText);
    // Eight bars rising left to right, from light to deep accent.
    for (int i = 0; i < 8; ++i) {
        const int x = 50 + i * 8;
        // Integer division gives heights 4, 5, 7, 9, 10, 12, 14 and 16 for i = 0..7, and every bar
        // ends on row 17. Bars are 6 wide at an 8-pixel pitch and span x = 50 to 111.
        const int h = 4 + i * 12 / 7;
        const QRect bar(x, 18 - h, 6, h);
        const QColor c = px::mix(m_p.accentLight, m_p.accentDark, i / 7.0);
        px::fill(img, bar, c);
        px::outline(img, bar, px::darker(c, 0.35));
        // Each bar gets an outline darker than its fill, then a light line one row below its top.
        px::hline(img, x + 1, x + 4, bar.top() + 1, px::lighter(c, 0.35));
    }
    return img;
}
