/*
 * Paints a scene by filling each screen black, then drawing the visible elements back to front,
 * each shifted to its screen's corner and clipped to that screen. A non-empty exposed region skips
 * the screens and elements outside it. renderStudio runs the same paint over the handheld picture,
 * can pass the two screens through toDeviceColours, then lays the masks on top.
 */
#include "core/preview/ScenePainter.h"

#include <QPainter>

#include "core/preview/PreviewScene.h"

namespace scenepainter {

QFont previewFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(7.5);
    return font;
}

void paint(QPainter& p, const PreviewScene& scene, const Places& places, const QRegion& exposed) {
    // Upper first, lower second: the element loop below picks an element's screen by this order.
    const QRect screens[2] = {QRect(places.upper, screenSize), QRect(places.lower, screenSize)};
    for (const QRect& s : screens)
        if (exposed.isEmpty() || exposed.intersects(s)) p.fillRect(s, Qt::black);
    // Built once per paint and shared by every text element.
    const QFont font = previewFont();

    for (const PreviewElement* e : scene.elements()) {
        if (!e->isVisible()) continue;
        const QRect screen = screens[e->screen() == PreviewElement::Screen::Upper ? 0 : 1];
        // An element's area is in its screen's coordinates, so it is shifted by the screen's
        // corner and cut to the screen before the test. An area that spills past its screen
        // therefore never draws for an exposed part of the other screen.
        if (!exposed.isEmpty() &&
            !exposed.intersects(e->area().translated(screen.topLeft()).intersected(screen)))
            continue;
        // save and restore keep each element's clip, transform, pen and brush from reaching the
        // next element.
        p.save();
        p.setClipRect(screen);
        p.translate(screen.topLeft());
        const QRect r = e->rect();
        switch (e->kind()) {
            case PreviewElement::Kind::Picture:
                if (!e->image().isNull()) p.drawImage(r, e->image());
                break;
            case PreviewElement::Kind::PictureBox:
                // Natural size from the top-left corner, cut at the box; the background shows
                // where the picture does not reach.
                p.fillRect(r, e->colour());
                if (!e->image().isNull()) {
                    // IntersectClip narrows the screen's clip to the box, so a picture larger than
                    // the box is cut at both.
                    p.setClipRect(r, Qt::IntersectClip);
                    p.drawImage(r.topLeft(), e->image());
                }
                break;
            case PreviewElement::Kind::FilledRect:
                p.fillRect(r, e->colour());
                break;
            case PreviewElement::Kind::OutlineRect:
                p.setPen(e->colour());
                p.setBrush(Qt::NoBrush);
                // QPainter outlines a QRect one pixel past its right and bottom edges, so the rect
                // is shrunk by one; a 10x10 rect is outlined over columns 0 to 9.
                p.drawRect(r.adjusted(0, 0, -1, -1));
                break;
            case PreviewElement::Kind::FilledCircle:
                p.setPen(Qt::NoPen);
                p.setBrush(e->colour());
                p.drawEllipse(r);
                break;
            case PreviewElement::Kind::Text:
                p.setPen(e->colour());
                p.setFont(font);
                // AlignTop is always added to the element's own alignment, and the text is kept to
                // one line.
                p.drawText(r, int(e->alignment() | Qt::AlignTop) | Qt::TextSingleLine, e->text());
                break;
            case PreviewElement::Kind::Line:
                p.setPen(e->colour());
                p.drawLine(e->line());
                break;
        }
        p.restore();
    }
}

void showDeviceColours(QImage& image, const Places& places) {
    QPainter p(&image);
    // Each screen is copied out, converted and drawn back at the same corner, so pixels outside
    // the two screens keep their colours.
    for (const QPoint& at : {places.upper, places.lower})
        p.drawImage(at, toDeviceColours(image.copy(QRect(at, screenSize))));
}

QImage renderStudio(const PreviewScene& scene, bool deviceColours) {
    // The studio backdrop continues the handheld picture's own background.
    QImage out(studioSize, QImage::Format_RGB32);
    out.fill(QColor(224, 224, 228));
    QPainter p(&out);
    p.drawImage(QRect(0, 0, 540, 563), QImage(QStringLiteral(":/resources/Handheld.png")));
    // No exposed region is passed, so the whole scene is drawn.
    paint(p, scene, studioPlaces);
    if (deviceColours) {
        // One image takes one active painter at a time, so this painter ends before
        // showDeviceColours opens its own and begins again for the masks.
        p.end();
        showDeviceColours(out, studioPlaces);
        p.begin(&out);
    }
    // In front of everything: what an element draws below the lower edge of either screen.
    p.drawImage(QRect(0, 233, 545, 57), QImage(QStringLiteral(":/resources/MaskTop.png")));
    p.drawImage(QRect(0, 519, 545, 41), QImage(QStringLiteral(":/resources/MaskBottom.png")));
    return out;
}

QImage toDeviceColours(const QImage& image) {
    // RGB32 lets each scan line be read as QRgb values whatever the input's format.
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    // The 256 values of a channel, each cut to five bits and widened back.
    uchar widened[256];
    for (int c = 0; c < 256; ++c) {
        const int c5 = c >> 3;
        // The top three of the five bits fill the freed low bits, so 0 stays 0 and 255 stays 255;
        // 200 gives c5 = 25, then 200 | 6 = 206.
        widened[c] = uchar((c5 << 3) | (c5 >> 2));
    }
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // qRgb writes an opaque pixel, so any alpha of the input is dropped.
            line[x] = qRgb(widened[qRed(c)], widened[qGreen(c)], widened[qBlue(c)]);
        }
    }
    return out;
}

}  // namespace scenepainter
