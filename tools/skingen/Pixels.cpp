/*
 * Implements the px helpers as direct pixel writes on ARGB32 images, with no QPainter path. Nearly
 * every primitive writes through put or a rectangle clipped to the image, so shapes may run past
 * the edges. Colours are interpolated per channel, alpha included, by mix, which lighter, darker,
 * hGradient and roundedBox build on. flatten and binaryAlpha reduce soft alpha to two states,
 * cutting at alpha 128, the same limit addOutline uses to decide what is opaque.
 */
#include "Pixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace px {

QImage canvas(int w, int h, const QColor& fillColour) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fillColour);
    return img;
}

// Rounds to the nearest value before clamping, so mixing black and white at 0.5 gives 127.5,
// stored as 128.
static int clamp255(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor(clamp255(a.red() + (b.red() - a.red()) * t),
                  clamp255(a.green() + (b.green() - a.green()) * t),
                  clamp255(a.blue() + (b.blue() - a.blue()) * t),
                  clamp255(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QColor lighter(const QColor& c, double t) { return mix(c, QColor(255, 255, 255, c.alpha()), t); }
QColor darker(const QColor& c, double t) { return mix(c, QColor(0, 0, 0, c.alpha()), t); }

void put(QImage& img, int x, int y, const QColor& c) {
    // Off-image coordinates are dropped silently. This test is what lets lines, discs and hills
    // overhang the canvas.
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c.rgba());
}

void fill(QImage& img, const QRect& r, const QColor& c) {
    // Clipping first accepts rectangles that stick out or lie wholly outside. An empty
    // intersection draws nothing.
    const QRect clipped = r.intersected(img.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) img.setPixel(x, y, c.rgba());
}

void hline(QImage& img, int x0, int x1, int y, const QColor& c) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) put(img, x, y, c);
}

void vline(QImage& img, int x, int y0, int y1, const QColor& c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) put(img, x, y, c);
}

void line(QImage& img, int x0, int y0, int x1, int y1, const QColor& c) {
    // Bresenham: crisp one-pixel lines.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // err holds the combined error of both axes, with dy kept negative. One pass steps in x, in y
    // or, on a diagonal, in both.
    int err = dx + dy;
    for (;;) {
        put(img, x0, y0, c);
        // The end test follows the put, so the last point is drawn and a zero-length line still
        // paints one pixel.
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void outline(QImage& img, const QRect& r, const QColor& c) {
    hline(img, r.left(), r.right(), r.top(), c);
    hline(img, r.left(), r.right(), r.bottom(), c);
    vline(img, r.left(), r.top(), r.bottom(), c);
    vline(img, r.right(), r.top(), r.bottom(), c);
}

void disc(QImage& img, double cx, double cy, double r, const QColor& c) {
    // The box is widened to whole pixels and each pixel is tested at its centre. With cx 188 and r
    // 17 the scan covers x 171..205 and keeps centres within 17.
    const int x0 = int(std::floor(cx - r)), x1 = int(std::ceil(cx + r));
    const int y0 = int(std::floor(cy - r)), y1 = int(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) put(img, x, y, c);
        }
}

// Rounds a channel to the card's 5-bit steps, nudged by the threshold of the dither matrix.
static int dither5(double v, int x, int y) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double step = 255.0 / 31.0;
    // Worked case, v = 100: level is about 12.16. At (0, 0) the threshold is 0.03, so the value
    // rounds up to 13 steps, 107. At (1, 0) the threshold is 0.53, so it stays at 12 steps, 99.
    const double level = v / step;
    const double threshold = (bayer[y & 3][x & 3] + 0.5) / 16.0;
    int q = int(std::floor(level));
    if (level - q > threshold) ++q;
    return std::clamp(int(std::lround(q * step)), 0, 255);
}

void vGradient(QImage& img, const QRect& r, const QColor& top, const QColor& bottom, bool dither) {
    const QRect clipped = r.intersected(img.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        // t comes from the unclipped rectangle, so a gradient cut by the image edge keeps its
        // colours. The last row reaches `bottom` exactly, a one-row rectangle takes `top`, and
        // every pixel written is opaque.
        const double t = r.height() > 1 ? double(y - r.top()) / (r.height() - 1) : 0.0;
        const double red = top.red() + (bottom.red() - top.red()) * t;
        const double green = top.green() + (bottom.green() - top.green()) * t;
        const double blue = top.blue() + (bottom.blue() - top.blue()) * t;
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            QColor c = dither
                           ? QColor(dither5(red, x, y), dither5(green, x, y), dither5(blue, x, y))
                           : QColor(clamp255(red), clamp255(green), clamp255(blue));
            img.setPixel(x, y, c.rgba());
        }
    }
}

void hGradient(QImage& img, const QRect& r, const QColor& left, const QColor& right) {
    for (int x = r.left(); x <= r.right(); ++x) {
        const double t = r.width() > 1 ? double(x - r.left()) / (r.width() - 1) : 0.0;
        vline(img, x, r.top(), r.bottom(), mix(left, right, t));
    }
}

bool outsideRounded(int x, int y, int w, int h, int radius) {
    const int cx = std::min(x, w - 1 - x);
    const int cy = std::min(y, h - 1 - y);
    // The corners are cut diagonally. With radius 2, (0, 0), (1, 0) and (0, 1) fall outside, while
    // (1, 1) is inside because 1 + 1 is not below 2.
    return cx + cy < radius;
}

void roundedBox(QImage& img, const QRect& r, int radius, const QColor& border,
                const QColor& faceTop, const QColor& faceBottom) {
    const int w = r.width(), h = r.height();
    for (int y = 0; y < h; ++y) {
        // Rows 1 and h - 2, the first and last inside the border, get exactly faceTop and
        // faceBottom. The clamp only affects the border rows.
        const double t = h > 3 ? double(y - 1) / (h - 3) : 0.0;
        const QColor face = mix(faceTop, faceBottom, std::clamp(t, 0.0, 1.0));
        for (int x = 0; x < w; ++x) {
            if (outsideRounded(x, y, w, h, radius)) continue;
            // A kept pixel becomes border when it lies on the rectangle's edge or has a
            // 4-neighbour outside the cut shape. This keeps the border one pixel thick along the
            // diagonal corners.
            const bool edge =
                x == 0 || y == 0 || x == w - 1 || y == h - 1 ||
                outsideRounded(x - 1, y, w, h, radius) || outsideRounded(x + 1, y, w, h, radius) ||
                outsideRounded(x, y - 1, w, h, radius) || outsideRounded(x, y + 1, w, h, radius);
            put(img, r.left() + x, r.top() + y, edge ? border : face);
        }
    }
}

void addOutline(QImage& img, const QColor& ink) {
    // Testing a copy stops freshly painted ink from counting as opaque, so the outline stays one
    // pixel wide instead of spreading.
    const QImage src = img.copy();
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < src.width() && y < src.height() &&
               qAlpha(src.pixel(x, y)) >= 128;
    };
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (!opaque(x, y) &&
                (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
                img.setPixel(x, y, ink.rgba());
}

QImage flatten(const QImage& img, const QColor& key) {
    QImage out(img.size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            out.setPixel(x, y, qAlpha(p) < 128 ? key.rgb() : qRgb(qRed(p), qGreen(p), qBlue(p)));
        }
    return out;
}

QImage binaryAlpha(const QImage& img) {
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, y);
            out.setPixel(
                x, y,
                qAlpha(p) < 128 ? qRgba(0, 0, 0, 0) : qRgba(qRed(p), qGreen(p), qBlue(p), 255));
        }
    return out;
}

bool saveBmp(const QImage& img, const QString& path) {
    // The conversion discards alpha, so pictures with transparency go through flatten first to
    // keep it as the key colour.
    return img.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

}  // namespace px
