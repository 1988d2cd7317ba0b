#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Small pixel-exact drawing helpers. Everything is plain pixel writes (no anti-aliasing), so
// the pictures are the same on every machine.
namespace px {

// The colour the card's shell treats as see-through in its small bitmaps.
inline const QColor keyGreen(0, 255, 0);

QImage canvas(int w, int h, const QColor& fill = Qt::transparent);

QColor mix(const QColor& a, const QColor& b, double t);
QColor lighter(const QColor& c, double t);  // towards white by t (0..1)
QColor darker(const QColor& c, double t);   // towards black by t (0..1)

void put(QImage& img, int x, int y, const QColor& c);
void fill(QImage& img, const QRect& r, const QColor& c);
void hline(QImage& img, int x0, int x1, int y, const QColor& c);
void vline(QImage& img, int x, int y0, int y1, const QColor& c);
void line(QImage& img, int x0, int y0, int x1, int y1, const QColor& c);
void outline(QImage& img, const QRect& r, const QColor& c);
// A filled disc of radius r centred on the pixel grid point (cx, cy) (half-pixel centres).
void disc(QImage& img, double cx, double cy, double r, const QColor& c);

// Vertical or horizontal gradient over `r`. With `dither`, an ordered 4x4 pattern spreads the
// steps of the card's 5-bit-per-channel display so that large gradients do not band.
void vGradient(QImage& img, const QRect& r, const QColor& top, const QColor& bottom,
               bool dither = false);
void hGradient(QImage& img, const QRect& r, const QColor& left, const QColor& right);

// A rectangle with its corners cut by `radius` pixels (1 or 2): border and gradient face.
// Corner pixels outside the shape are left as they are.
void roundedBox(QImage& img, const QRect& r, int radius, const QColor& border,
                const QColor& faceTop, const QColor& faceBottom);
// True when (x, y) lies outside a rectangle of size w x h whose corners are cut by `radius`.
bool outsideRounded(int x, int y, int w, int h, int radius);

// Adds a one-pixel outline of colour `ink` around every opaque pixel (4-neighbourhood).
void addOutline(QImage& img, const QColor& ink);

// Pixels with alpha below half become `key`, the rest opaque: the .bmp form of a picture drawn
// with transparency. The result is RGB32.
QImage flatten(const QImage& img, const QColor& key);
// Alpha made strictly 0 or 255 (GIF keeps one transparent colour, nothing in between).
QImage binaryAlpha(const QImage& img);

// Saves as an uncompressed, bottom-up, 24-bit BMP with a 40-byte header.
bool saveBmp(const QImage& img, const QString& path);

}  // namespace px
