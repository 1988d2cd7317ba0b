/*
 * Draws the editor's own pictures from the palette given to the constructor and writes them to a
 * folder. The sample screens, saving picture and game icon are built from SkinPainter, IconPainter
 * and palette keys, so they follow that palette. The welcome banner shrinks both sample screens
 * onto a drawn handheld and fans out every palette from palettes(). arrow and appIcon use no
 * palette colour. writeAll draws the handheld once, cuts both masks from it, and stops at the
 * first picture that fails to save.
 */
#include "EditorPictures.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "IconPainter.h"
#include "PixelFont.h"
#include "Pixels.h"
#include "SkinPainter.h"

namespace {

// The alpha defaults to fully opaque, so three-argument calls give solid colours.
QColor rgb(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

// The painter composites src over dst at (x, y) with its default source-over mode, and it ends
// when it leaves scope at the end of the call.
void drawAt(QImage& dst, const QImage& src, int x, int y) {
    QPainter p(&dst);
    p.drawImage(x, y, src);
}

// Text in the pixel font with a one-pixel (times scale) drop shadow.
void shadowText(QImage& img, const PixelFont& font, int x, int y, const QString& text,
                const QColor& colour, const QColor& shadow, int scale) {
    // The shadow is drawn first so the text lands on top of it. Its offset is scale / 2 + 1 on
    // both axes: 1 pixel at scale 1, 2 at scale 2, 3 at scale 5.
    font.draw(img, x + scale / 2 + 1, y + scale / 2 + 1, text, shadow, scale);
    font.draw(img, x, y, text, colour, scale);
}

// Text in the pixel font whose colour runs from `top` to `bottom` down the glyphs.
void gradientText(QImage& img, const PixelFont& font, int x, int y, const QString& text,
                  const QColor& top, const QColor& bottom, int scale) {
    // The glyphs are drawn in white on a separate layer the size of the image. Only pixels whose
    // alpha in that layer is non-zero are then replaced in img, so the layer acts as a stencil and
    // the glyphs' own colour is discarded.
    QImage layer = px::canvas(img.width(), img.height());
    font.draw(layer, x, y, text, Qt::white, scale);
    // h is the glyph height in image rows. The loop also stops at the image's last row, so text
    // running off the bottom is cut rather than written out of range.
    const int h = font.height() * scale;
    for (int py = y; py < y + h && py < img.height(); ++py) {
        // The fraction runs from 0 on the first row to 1 on the last row of the glyphs. For a
        // height of 35 rows, row y + 17 gets 17 / 34 = 0.5, halfway between top and bottom.
        // std::max keeps a one-row font from dividing by zero.
        const QColor c = px::mix(top, bottom, double(py - y) / std::max(1, h - 1));
        for (int pxl = 0; pxl < img.width(); ++pxl)
            if (qAlpha(layer.pixel(pxl, py))) img.setPixel(pxl, py, c.rgba());
    }
}

// A soft shadow under a rounded rectangle: stacked translucent layers.
void softShadow(QPainter& p, const QRectF& r, double radius, const QPointF& offset, int spread,
                int alpha) {
    // The layers are drawn from the widest (grown by spread on every side) down to r itself. Each
    // has the same alpha, so the darkness builds up towards the middle where most layers overlap.
    p.setPen(Qt::NoPen);
    for (int i = spread; i >= 0; --i) {
        // Integer division: with spread 6 and alpha 90, each of the seven layers gets alpha 12.
        p.setBrush(QColor(0, 0, 0, alpha / (spread + 1)));
        // The corner radius grows with the inset, so every layer's corners stay concentric with
        // the rectangle's own.
        p.drawRoundedRect(r.adjusted(-i, -i, i, i).translated(offset), radius + i, radius + i);
    }
}

}  // namespace

EditorPictures::EditorPictures(const Palette& skin) : m_skin(skin) {}

// Builds a 256 × 192 upper screen in the palette's colours: menu bar on top, file browser below,
// two rows of file icons and a scroll bar. Every fill comes before the text that sits on it, and
// the frame lines come last, over everything else.
QImage EditorPictures::sampleUpperScreen() const {
    const SkinPainter skin(m_skin);
    const IconPainter icons(m_skin);
    QImage img = px::canvas(256, 192, Qt::black);
    drawAt(img, skin.browser(), 0, 23);
    drawAt(img, skin.menuBar(), 0, 0);
    const PixelFont& font = PixelFont::label();
    // The highlight box is filled before the "SAVE" label, so the label reads on top of it.
    px::fill(img, QRect(34, 3, 39, 20), m_skin.key("MWC_MenuSelectBG"));
    font.draw(img, 38, 9, "SAVE", m_skin.key("MWC_MenuSelectText"));
    font.draw(img, 94, 9, "OTHER", m_skin.key("MWC_MenuText"));
    font.draw(img, 149, 9, "SETUP", m_skin.key("MWC_MenuText"));
    font.draw(img, 220, 9, "HELP", m_skin.key("MWC_MenuText"));
    drawAt(img, px::binaryAlpha(icons.icon("rph")), 17, 29);
    drawAt(img, px::binaryAlpha(icons.icon("pth")), 81, 29);
    drawAt(img, px::binaryAlpha(icons.icon("pth")), 141, 29);
    drawAt(img, gameIcon(), 198, 29);
    // The two filled entries use FileSelectPlay and FileSelectCursor, and their labels below are
    // written in the FileSelectBG colour so they stand out on those fills.
    px::fill(img, QRect(122, 63, 62, 17), m_skin.key("FileSelectPlay"));
    px::fill(img, QRect(185, 63, 62, 17), m_skin.key("FileSelectCursor"));
    font.draw(img, 8, 68, "...", m_skin.key("FileSelectText"));
    font.draw(img, 66, 68, "GAMES/", m_skin.key("FileSelectText"));
    font.draw(img, 126, 68, "MEDIA/", m_skin.key("FileSelectBG"));
    font.draw(img, 189, 68, "MIRELO", m_skin.key("FileSelectBG"));
    // Both icon rows share the x positions in xs; only the row y differs, 95 for the first row and
    // 143 for the second.
    const char* row1[] = {"nds", "gba", "sav", "unk"};
    const char* row2[] = {"txt", "bmp", "wav", "dpg"};
    const int xs[] = {17, 81, 137, 193};
    for (int i = 0; i < 4; ++i) {
        drawAt(img, px::binaryAlpha(icons.icon(row1[i])), xs[i], 95);
        drawAt(img, px::binaryAlpha(icons.icon(row2[i])), xs[i], 143);
    }
    QPainter p(&img);
    // Drawing into a QRect scales the source to fit it. The track is stretched to 8 × 167 from row
    // 24, then the thumb and the two end caps are drawn over it.
    p.drawImage(QRect(248, 24, 8, 167), skin.scrollTrack());
    p.drawImage(QRect(248, 47, 8, 120), px::binaryAlpha(skin.scrollThumb()));
    p.drawImage(QRect(248, 42, 8, 8), px::binaryAlpha(skin.scrollEnd()));
    p.drawImage(QRect(248, 164, 8, 8), px::binaryAlpha(skin.scrollEnd()));
    // The painter is ended here, so the direct pixel writes that follow happen with no painter
    // open on the image.
    p.end();
    // Light on the top and left edges and dark on the right and bottom give the frame its raised
    // look.
    px::hline(img, 0, 255, 23, m_skin.key("FrameBright"));
    px::vline(img, 0, 23, 191, m_skin.key("FrameBright"));
    px::vline(img, 255, 23, 191, m_skin.key("FrameDark"));
    px::hline(img, 0, 255, 191, m_skin.key("FrameDark"));
    return img;
}

// The desktop is converted to ARGB32 first, so both QPainter and the px helpers work on one known
// pixel format.
QImage EditorPictures::sampleLowerScreen() const {
    const SkinPainter skin(m_skin);
    QImage img = skin.desktop().convertToFormat(QImage::Format_ARGB32);
    QPainter p(&img);
    p.drawImage(QRect(23, 44, 214, 16), skin.titleBar(true));
    // Only the client picture's first 200 × 90 pixels are used, stretched to 206 wide to fill the
    // window under its title bar.
    p.drawImage(QRect(23, 60, 206, 90), skin.client().copy(0, 0, 200, 90));
    p.drawImage(29, 62, gameIcon());
    p.drawImage(221, 45, px::binaryAlpha(skin.windowButton('c')));
    p.drawImage(190, 65, px::binaryAlpha(skin.button(35, 15, "CHANGE")));
    p.drawImage(168, 81, px::binaryAlpha(skin.button(57, 15, "MULTISV")));
    p.drawImage(176, 98, px::binaryAlpha(skin.button(48, 15, "SETPATCH")));
    p.drawImage(QRect(0, 161, 256, 16), skin.progressBack());
    // The progress background spans the full 256 columns, while only the fill's first 128 columns
    // are drawn over it.
    p.drawImage(QPoint(0, 161), skin.progressFill(), QRect(0, 0, 128, 16));
    p.drawImage(QRect(0, 177, 256, 16), skin.titleBar(false));
    p.end();
    const PixelFont& font = PixelFont::label();
    // The text is written after p.end(), so the pixel font writes straight into the image.
    shadowText(img, font, 29, 48, "FILE INFO", m_skin.key("TitleA_Text"),
               m_skin.key("TitleA_TextShadow"), 1);
    const QColor text = m_skin.key("ClientText");
    font.draw(img, 68, 68, "SAVE 512K", text);
    font.draw(img, 68, 82, "NO. UNK.", text);
    font.draw(img, 28, 100, "TYPE:NDSROM", text);
    font.draw(img, 28, 114, "MIRELO", text);
    const QString clock = QStringLiteral("2008/02/19 14:00");
    // Right-aligned: the string's width is subtracted, so its last column ends at x 250 whatever
    // the string's length.
    font.draw(img, 250 - font.width(clock), 181, clock, m_skin.key("TitleD_Text"));
    // The frame outlines the sample window, from x 23 to 236 and from row 44 to 149.
    px::hline(img, 23, 236, 44, m_skin.key("FrameBright"));
    px::vline(img, 23, 44, 149, m_skin.key("FrameBright"));
    px::hline(img, 23, 236, 149, m_skin.key("FrameDark"));
    px::vline(img, 236, 44, 149, m_skin.key("FrameDark"));
    return img;
}

QImage EditorPictures::welcome() const {
    // The image starts uninitialised. The first fillRect covers all of it with the calm colour,
    // and the sky gradient then covers the top 300 rows.
    QImage img(441, 417, QImage::Format_ARGB32);
    const QColor calm = rgb(244, 247, 251);
    {
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, 300);
        sky.setColorAt(0, rgb(196, 220, 246));
        sky.setColorAt(0.75, rgb(232, 240, 250));
        sky.setColorAt(1, calm);
        p.fillRect(img.rect(), calm);
        p.fillRect(QRect(0, 0, 441, 300), sky);
        p.setRenderHint(QPainter::Antialiasing);
        // Gentle arcs in the sky.
        p.setPen(QPen(rgb(255, 255, 255, 110), 14));
        p.setBrush(Qt::NoBrush);
        // Both ellipses are centred at y 420, below the 417-row image, so only their upper arcs
        // show.
        p.drawEllipse(QPointF(220, 420), 330, 250);
        p.setPen(QPen(rgb(255, 255, 255, 70), 6));
        p.drawEllipse(QPointF(220, 420), 300, 224);
    }

    // Title and subtitle in the pixel font.
    const PixelFont& big = PixelFont::label();
    const QString title = QStringLiteral("TRELVANE");
    const int scale = 5;
    const int tw = big.width(title) * scale;
    // Centring: the title's scaled width tw is taken from 441 and halved. The copy at +3, +3 in
    // dark blue drawn first becomes the title's shadow.
    const int tx = (441 - tw) / 2, ty = 16;
    big.draw(img, tx + 3, ty + 3, title, rgb(30, 58, 110, 255), scale);
    gradientText(img, big, tx, ty, title, rgb(92, 156, 236), rgb(30, 76, 160), scale);
    const PixelFont& small = PixelFont::mini();
    const QString sub = QStringLiteral("SKIN EDITOR FOR THE SCDS1");
    // The subtitle is drawn at scale 2, so its width is doubled before it is centred the same way.
    const int sw = small.width(sub) * 2;
    small.draw(img, (441 - sw) / 2, 60, sub, rgb(52, 84, 140), 2);

    // The handheld, opened, with the default skin on both screens.
    const QImage upper =
        sampleUpperScreen().scaled(112, 84, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage lower =
        sampleLowerScreen().scaled(112, 84, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // 220.5 is the horizontal middle of the 441-column image. The lid and base are 180 wide
        // around it, the lid spanning rows 84 to 190 and the base rows 196 to 296.
        const double cx = 220.5;
        const QRectF lid(cx - 90, 84, 180, 106), base(cx - 90, 196, 180, 100);
        // One shadow is cast under the union of lid and base, so the two halves share a single
        // shadow.
        softShadow(p, lid.united(base), 14, QPointF(4, 6), 6, 90);
        QLinearGradient body(0, 84, 0, 296);
        body.setColorAt(0, rgb(70, 78, 96));
        body.setColorAt(1, rgb(38, 43, 54));
        p.setPen(QPen(rgb(24, 28, 36), 1.2));
        p.setBrush(body);
        // The base is drawn first, then the hinge, then the lid, so the lid covers the top of the
        // hinge.
        p.drawRoundedRect(base, 14, 14);
        // Hinge.
        QLinearGradient hinge(0, 184, 0, 204);
        hinge.setColorAt(0, rgb(40, 44, 54));
        hinge.setColorAt(0.5, rgb(108, 116, 134));
        hinge.setColorAt(1, rgb(34, 38, 48));
        p.setBrush(hinge);
        p.drawRoundedRect(QRectF(cx - 78, 184, 156, 18), 8, 8);
        p.setBrush(body);
        p.drawRoundedRect(lid, 14, 14);
        p.setPen(QPen(rgb(120, 130, 152), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(lid.adjusted(1.5, 1.5, -1.5, -1.5), 12.5, 12.5);
        // Bezels and screens.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(18, 20, 26));
        // Each bezel is 124 × 92 around a 112 × 84 screen placed 6 pixels in from its left edge.
        // The lower bezel is 4 rows shorter, ending at 292 just below the screen's last row at
        // 290.
        p.drawRoundedRect(QRectF(cx - 62, 94, 124, 92), 5, 5);
        p.drawRoundedRect(QRectF(cx - 62, 204, 124, 92 - 4), 5, 5);
        p.drawImage(QPointF(cx - 56, 98), upper);
        p.drawImage(QPointF(cx - 56, 206), lower);
        // Pad and buttons on the lower half.
        p.setBrush(rgb(24, 27, 34));
        p.drawRoundedRect(QRectF(cx - 84, 240, 18, 6), 2, 2);
        p.drawRoundedRect(QRectF(cx - 78, 234, 6, 18), 2, 2);
        const QPointF bc(cx + 75, 243);
        const QColor buttons[] = {rgb(236, 110, 96), rgb(248, 196, 80), rgb(96, 176, 120),
                                  rgb(96, 150, 236)};
        // The four face buttons sit 6.5 units above, right, below and left of bc.
        const QPointF offsets[] = {{0, -6.5}, {6.5, 0}, {0, 6.5}, {-6.5, 0}};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(buttons[i]);
            p.drawEllipse(bc + offsets[i], 3.2, 3.2);
        }
        // Speaker dots on the lid.
        p.setBrush(rgb(26, 30, 38));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) {
                // Each side gets a 3 × 2 grid of speaker dots 5 units apart, starting at row 130.
                p.drawEllipse(QPointF(cx - 79 + col * 5, 130 + row * 5), 1.2, 1.2);
                p.drawEllipse(QPointF(cx + 74 + col * 5, 130 + row * 5), 1.2, 1.2);
            }

        // The skins to choose from, fanned out on both sides: start-up logos on the left,
        // desktops on the right.
        static const std::vector<Palette> all = palettes();
        auto fan = [&](double x, double y, double turn, bool logos) {
            // The loop runs from the last palette down to index 0, so the first palette's card is
            // drawn last and lies on top.
            for (int i = int(all.size()) - 1; i >= 0; --i) {
                const SkinPainter painter(all[i]);
                const QImage shot =
                    (logos ? painter.logo() : painter.desktop())
                        .scaled(84, 63, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                p.save();
                // Each card is shifted 30 units down from the one before, and 6 units sideways: to
                // the right for logos and to the left for desktops.
                p.translate(x + i * (logos ? 6 : -6), y + i * 30);
                // The tilt is turn × (1 − i). With turn −7, card 0 tilts −7°, card 1 stands
                // straight and card 2 tilts +7°, so the cards fan out.
                p.rotate(turn * (1 - i));
                // The 90 × 69 card is centred on the translated origin. The 84 × 63 picture placed
                // at −42, −31.5 leaves a 3-unit white border on every side.
                const QRectF card(-45, -34.5, 90, 69);
                softShadow(p, card, 4, QPointF(2, 3), 3, 70);
                p.setPen(Qt::NoPen);
                p.setBrush(rgb(255, 255, 255));
                p.drawRoundedRect(card, 4, 4);
                p.drawImage(QPointF(-42, -31.5), shot);
                p.restore();
            }
        };
        fan(64, 128, -7, true);
        fan(377, 128, 7, false);
    }
    // Sparkles around the title.
    for (auto [x, y] : {std::pair{96, 26}, {350, 22}, {338, 52}, {104, 58}}) {
        // Each sparkle is a white centre with arms three pixels long. The arms fade towards the
        // sky colour with mix factors of 0.25, 0.5 and 0.75.
        px::put(img, x, y, Qt::white);
        px::put(img, x - 1, y, rgb(255, 255, 255, 255));
        for (int d = 1; d <= 3; ++d) {
            const QColor c = px::mix(Qt::white, rgb(196, 220, 246), d / 4.0);
            px::put(img, x + d, y, c);
            px::put(img, x - d, y, c);
            px::put(img, x, y + d, c);
            px::put(img, x, y - d, c);
        }
    }
    // A fine line closes the picture above the calm area kept for the thanks text.
    for (int x = 40; x < 401; ++x)
        px::put(img, x, 312, px::mix(rgb(196, 214, 236), calm, std::abs(x - 220.5) / 181.0));
    // The fine line drawn just before this fades from its own colour at x 220.5 to the calm colour
    // at both ends, because the mix factor |x − 220.5| / 181 nears 1 there. Converting to RGB32
    // then drops the alpha channel.
    return img.convertToFormat(QImage::Format_RGB32);
}

// The 88 × 31 badge gets a vertical gradient, a dark outline, then lighter lines one pixel inside
// along its top and left edges.
QImage EditorPictures::sponsor() const {
    QImage img = px::canvas(88, 31);
    px::vGradient(img, img.rect(), rgb(70, 120, 200), rgb(26, 56, 112));
    px::outline(img, img.rect(), rgb(12, 28, 60));
    px::hline(img, 1, 86, 1, rgb(140, 184, 240));
    px::vline(img, 1, 1, 29, rgb(110, 160, 226));
    // A small game card on the left: grey shell, ridged top, dark label with a blue stripe.
    const QRect card(8, 5, 17, 21);
    px::vGradient(img, card, rgb(226, 230, 236), rgb(170, 176, 188));
    px::outline(img, card, rgb(12, 28, 60));
    // The pixel just inside the card's top-left corner is set to the outline colour, cutting its
    // corner.
    px::put(img, card.left() + 1, card.top() + 1, rgb(12, 28, 60));
    // Ridges every second column from 12 to 22, on rows 7 to 9.
    for (int x = 12; x <= 22; x += 2) px::vline(img, x, 7, 9, rgb(140, 146, 160));
    px::fill(img, QRect(10, 12, 13, 12), rgb(52, 58, 72));
    // The label's top two rows are overpainted in blue, forming the stripe. The two light lines
    // below stand for its text.
    px::fill(img, QRect(10, 12, 13, 2), rgb(58, 134, 224));
    px::hline(img, 12, 20, 17, rgb(200, 206, 216));
    px::hline(img, 12, 18, 20, rgb(200, 206, 216));
    const PixelFont& font = PixelFont::label();
    shadowText(img, font, 32, 7, "SCDS1", Qt::white, rgb(12, 28, 60), 1);
    const PixelFont& small = PixelFont::mini();
    small.draw(img, 32, 19, "COMMUNITY", rgb(250, 214, 110));
    // The badge is returned as RGB32, without alpha.
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage EditorPictures::saving() const {
    QImage img(257, 361, QImage::Format_ARGB32);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 361);
        g.setColorAt(0, rgb(236, 242, 250));
        g.setColorAt(1, rgb(206, 222, 242));
        p.fillRect(img.rect(), g);
        p.setRenderHint(QPainter::Antialiasing);

        // The micro SD card, standing at the bottom.
        const double cx = 128.5;
        QPainterPath cardPath;
        // The card spans x 66.5 to 190.5 and rows 180 to 346. The path steps down 10 rows after x
        // r − 44, forming the raised part of the top edge. An inward notch 8 units deep runs on
        // the right between t + 62 and t + 92, and all four corners are rounded by quadratic
        // curves.
        const double l = cx - 62, r = cx + 62, t = 180, b = 346;
        cardPath.moveTo(l + 8, t);
        cardPath.lineTo(r - 44, t);
        cardPath.lineTo(r - 40, t + 10);
        cardPath.lineTo(r - 8, t + 10);
        cardPath.quadTo(r, t + 10, r, t + 18);
        cardPath.lineTo(r, t + 62);
        cardPath.lineTo(r - 8, t + 70);
        cardPath.lineTo(r - 8, t + 86);
        cardPath.lineTo(r, t + 92);
        cardPath.lineTo(r, b - 8);
        cardPath.quadTo(r, b, r - 8, b);
        cardPath.lineTo(l + 8, b);
        cardPath.quadTo(l, b, l, b - 8);
        cardPath.lineTo(l, t + 8);
        cardPath.quadTo(l, t, l + 8, t);
        // The shadow follows the path's bounding rectangle, so it is a plain rounded rectangle,
        // not the notched outline.
        softShadow(p, cardPath.boundingRect(), 8, QPointF(3, 5), 5, 80);
        QLinearGradient body(0, t, 0, b);
        body.setColorAt(0, rgb(58, 64, 78));
        body.setColorAt(1, rgb(30, 34, 44));
        p.setPen(QPen(rgb(18, 20, 28), 1.5));
        p.setBrush(body);
        p.drawPath(cardPath);
        // Gold contacts along the top edge.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            QLinearGradient gold(0, t + 16, 0, t + 44);
            gold.setColorAt(0, rgb(250, 214, 120));
            gold.setColorAt(1, rgb(196, 146, 52));
            p.setBrush(gold);
            p.drawRoundedRect(QRectF(l + 8 + i * 10.5, t + 18, 7, 26), 2, 2);
        }
        // Label.
        QLinearGradient label(0, t + 100, 0, b - 12);
        label.setColorAt(0, rgb(84, 140, 220));
        label.setColorAt(1, rgb(40, 86, 168));
        p.setBrush(label);
        // The label is inset 10 units from each side, spanning rows t + 98 to b − 12, that is 278
        // to 334.
        p.drawRoundedRect(QRectF(l + 10, t + 98, r - l - 20, b - t - 110), 5, 5);

        // The skin folder above, its pictures falling into the card.
        p.setPen(QPen(rgb(120, 150, 196), 3, Qt::DotLine, Qt::RoundCap));
        // A dotted line from row 120 to 168, then a triangle from row 160 pointing down to 176,
        // just above the card's top at 180.
        p.drawLine(QPointF(cx, 120), QPointF(cx, 168));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(120, 150, 196));
        QPainterPath head;
        head.moveTo(cx - 12, 160);
        head.lineTo(cx + 12, 160);
        head.lineTo(cx, 176);
        head.closeSubpath();
        p.drawPath(head);
    }
    // Pixel parts: the big folder, the flying tiles and the card's label text.
    const IconPainter icons(m_skin);
    // Fast (nearest-pixel) scaling keeps the folder icon's pixels as hard blocks at 96 × 96.
    // Placed at x 80, it sits about centred on 128.5.
    const QImage folder =
        icons.icon("pth").scaled(96, 96, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    {
        QPainter p(&img);
        p.drawImage(80, 12, folder);
        const char* tiles[] = {"bmp", "wav", "nds"};
        const QPoint spots[] = {{30, 44}, {192, 34}, {202, 100}};
        // The three tiles are drawn at their own size, with no scaling.
        for (int i = 0; i < 3; ++i) p.drawImage(spots[i], icons.icon(tiles[i]));
        const SkinPainter skin(m_skin);
        p.drawImage(QRect(16, 100, 48, 36),
                    skin.desktop().scaled(48, 36, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // The white outline is one pixel larger on each side than the 48 × 36 desktop thumbnail at 16,
    // 100. It is drawn after that painter's block has closed.
    px::outline(img, QRect(15, 99, 50, 38), rgb(255, 255, 255));
    const PixelFont& font = PixelFont::label();
    // Each text is centred in a band the full 257 columns wide.
    font.drawCentred(img, 0, 54, 257, 14, "SKIN", m_skin.key("TitleA_Dark"), 2);
    font.drawCentred(img, 0, 292, 257, 16, "MICRO SD", Qt::white, 2);
    PixelFont::mini().drawCentred(img, 0, 318, 257, 10, "SCSHELL/SKIN/", rgb(200, 222, 250));
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage EditorPictures::handheld() const {
    QImage img(handheldWidth, handheldHeight, QImage::Format_ARGB32);
    // The whole picture starts in the backdrop colour, which mask also uses for its border.
    img.fill(backdrop);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF lid(40, 8, 460, 256), base(40, 286, 460, 268);
        // Lid and base get separate shadows because a gap of rows runs between them (264 to 286).
        softShadow(p, lid, 30, QPointF(5, 8), 10, 110);
        softShadow(p, base, 30, QPointF(5, 8), 10, 110);

        // Each half gets a gradient body with a dark outline, then a light inner line inset 3
        // units.
        auto shell = [&](const QRectF& r) {
            QLinearGradient g(0, r.top(), 0, r.bottom());
            g.setColorAt(0, rgb(68, 76, 94));
            g.setColorAt(1, rgb(36, 41, 52));
            p.setPen(QPen(rgb(20, 23, 30), 2));
            p.setBrush(g);
            p.drawRoundedRect(r, 30, 30);
            p.setPen(QPen(rgb(110, 120, 142), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 27, 27);
        };
        // Lower half first, the hinge across it, then the lid.
        shell(base);
        QLinearGradient hinge(0, 254, 0, 298);
        hinge.setColorAt(0, rgb(30, 34, 42));
        hinge.setColorAt(0.45, rgb(112, 122, 142));
        hinge.setColorAt(1, rgb(28, 32, 40));
        p.setPen(QPen(rgb(18, 20, 26), 1.5));
        p.setBrush(hinge);
        p.drawRoundedRect(QRectF(70, 256, 400, 40), 18, 18);
        shell(lid);

        // Bezels around the two screens.
        auto bezel = [&](double y) {
            p.setPen(QPen(rgb(90, 98, 118), 1.5));
            p.setBrush(rgb(16, 18, 24));
            // The bezel starts 16 rows above the screen's top and is 224 rows high, that is 192 +
            // 32, leaving 16 rows of margin above and below the screen.
            p.drawRoundedRect(QRectF(127, y - 16, 288, 224), 10, 10);
        };
        bezel(upperScreenY);
        bezel(lowerScreenY);

        // Speakers on the lid.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(22, 25, 32));
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 4; ++col) {
                // Speaker grids of 5 × 4 holes, 9 units apart, one on each side of the upper
                // screen.
                p.drawEllipse(QPointF(72 + col * 9, 106 + row * 9), 2.4, 2.4);
                p.drawEllipse(QPointF(441 + col * 9, 106 + row * 9), 2.4, 2.4);
            }

        // Cross pad.
        const QPointF pad(84, 400);
        p.setBrush(rgb(22, 25, 32));
        // The cross pad is two crossing 22 × 66 bars with a lighter dot at its middle.
        p.drawRoundedRect(QRectF(pad.x() - 11, pad.y() - 33, 22, 66), 4, 4);
        p.drawRoundedRect(QRectF(pad.x() - 33, pad.y() - 11, 66, 22), 4, 4);
        p.setBrush(rgb(52, 58, 72));
        p.drawEllipse(pad, 6, 6);
        // Face buttons.
        const QPointF face(456, 400);
        const QPointF offsets[] = {{0, -26}, {26, 0}, {0, 26}, {-26, 0}};
        for (const QPointF& o : offsets) {
            // Each gradient's centre is moved 3 left and 4 up from the button's centre, so its
            // light spot sits towards the upper left.
            QRadialGradient g(face + o + QPointF(-3, -4), 14);
            g.setColorAt(0, rgb(236, 238, 244));
            g.setColorAt(1, rgb(170, 176, 190));
            p.setBrush(g);
            p.setPen(QPen(rgb(20, 23, 30), 1.5));
            p.drawEllipse(face + o, 11.5, 11.5);
        }
        // Start and select, the power light.
        p.setPen(QPen(rgb(20, 23, 30), 1.2));
        p.setBrush(rgb(150, 158, 174));
        p.drawRoundedRect(QRectF(444, 466, 24, 9), 4.5, 4.5);
        p.drawRoundedRect(QRectF(444, 486, 24, 9), 4.5, 4.5);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(110, 210, 140));
        p.drawEllipse(QPointF(84, 486), 3.2, 3.2);
        // Microphone hole between the screens' halves.
        p.setBrush(rgb(20, 22, 28));
        p.drawEllipse(QPointF(270, 542), 2, 2);
    }
    // Button letters and the maker's name, in the pixel font.
    const PixelFont& font = PixelFont::label();
    const char* letters[] = {"X", "A", "B", "Y"};
    // The letter spots are the face buttons' centres, face plus the offsets above. Each letter is
    // centred in a 13 × 13 box starting 6 pixels up and left of its spot.
    const QPoint spots[] = {{456, 374}, {482, 400}, {456, 426}, {430, 400}};
    for (int i = 0; i < 4; ++i)
        font.drawCentred(img, spots[i].x() - 6, spots[i].y() - 6, 13, 13, letters[i],
                         rgb(60, 66, 80));
    PixelFont::mini().drawCentred(img, 0, 236, handheldWidth, 7, "TRELVANE", rgb(120, 130, 152));
    // The screen windows: exactly white, exactly where the studio lays its screens.
    px::fill(img, QRect(screenX, upperScreenY, 256, 192), Qt::white);
    px::fill(img, QRect(screenX, lowerScreenY, 256, 192), Qt::white);
    return img.convertToFormat(QImage::Format_RGB32);
}

// The mask is handheldWidth + 5 columns wide and filled with the backdrop colour. It copies the
// handheld picture's band of rows from y to y + height into its top-left, so its rightmost 5
// columns stay backdrop.
QImage EditorPictures::mask(const QImage& handheldPicture, int y, int height) {
    QImage img(handheldWidth + 5, height, QImage::Format_RGB32);
    img.fill(backdrop);
    QPainter p(&img);
    p.drawImage(QPoint(0, 0), handheldPicture, QRect(0, y, handheldWidth, height));
    return img;
}

QImage EditorPictures::gameIcon() const {
    QImage img = px::canvas(32, 32);
    // The gradient covers every pixel, so the icon has no see-through background.
    px::vGradient(img, img.rect(), rgb(22, 30, 74), rgb(70, 96, 170));
    // Stars.
    for (auto [x, y] : {std::pair{4, 5}, {26, 3}, {9, 18}, {28, 14}, {21, 9}, {3, 26}, {24, 24}})
        px::put(img, x, y, rgb(230, 236, 255));
    // A planet rising in the lower right.
    px::disc(img, 30, 34, 11, rgb(236, 150, 80));
    // The planet's discs are centred at or beyond the icon's bottom-right corner, so only part of
    // each shows.
    px::disc(img, 31, 35, 9, rgb(250, 186, 110));
    // The rocket: body, window, fins and flame.
    const QColor hull(240, 242, 248), shade(188, 194, 210), red(220, 60, 70), glass(90, 180, 240);
    for (int y = 4; y <= 21; ++y) {
        // The half-width widens through the nose and then stays at 3. Row 4 and 5 give 1, row 6
        // gives 2, and row 7 onwards gives 3. At row 6 the hull runs from 13 to 17, and column 17
        // is then shaded.
        const int half = y < 7 ? (y - 4) / 2 + 1 : 3;
        px::hline(img, 15 - half, 15 + half - 1 + 1, y, hull);
        px::put(img, 15 + half, y, shade);
    }
    // Row 4 is cleared across the nose before the red tip is laid over rows 3 to 5.
    px::hline(img, 13, 18, 4, Qt::transparent);
    px::put(img, 15, 3, red);
    px::put(img, 16, 3, red);
    px::hline(img, 14, 17, 4, red);
    px::hline(img, 13, 18, 5, red);
    px::disc(img, 16, 11.5, 2.3, rgb(40, 60, 110));
    px::disc(img, 16, 11.5, 1.5, glass);
    // The two fins are 3 × 6 blocks on either side of the hull, each joined to it by a 1 × 2 red
    // piece.
    px::fill(img, QRect(9, 17, 3, 6), red);
    px::fill(img, QRect(20, 17, 3, 6), red);
    px::fill(img, QRect(11, 15, 1, 2), red);
    px::fill(img, QRect(20, 15, 1, 2), red);
    px::hline(img, 12, 19, 21, shade);
    // The flame narrows downwards: 4 columns on rows 22 and 23, then 2 columns on rows 24 to 26,
    // then a single pixel on row 27.
    px::fill(img, QRect(14, 22, 4, 2), rgb(255, 214, 90));
    px::fill(img, QRect(15, 24, 2, 3), rgb(255, 150, 60));
    px::put(img, 15, 27, rgb(230, 90, 50));
    // A frame, as the card's game icons have.
    px::outline(img, img.rect(), rgb(14, 18, 44));
    return img.convertToFormat(QImage::Format_RGB32);
}

// Builds a 17 × 17 black button with a grey outline and a darker second row, then copies in a
// white arrow turned to the direction asked for.
QImage EditorPictures::arrow(char direction) {
    QImage img = px::canvas(17, 17, Qt::black);
    px::outline(img, img.rect(), rgb(70, 70, 70));
    px::hline(img, 1, 15, 1, rgb(48, 48, 48));
    // Drawn pointing up, then turned.
    QImage up = px::canvas(17, 17);
    // Row r of the head spans columns 8 − r to 8 + r. The tip is 1 pixel on row 4 and the widest
    // row is 9 pixels on row 8. The stem is 3 columns by 4 rows below it.
    for (int row = 0; row < 5; ++row) px::hline(up, 8 - row, 8 + row, 4 + row, Qt::white);
    px::fill(up, QRect(7, 9, 3, 4), Qt::white);
    QTransform turn;
    // Any direction other than 'r', 'd' or 'l', including 'u', leaves the transform unturned, so
    // the arrow points up.
    if (direction == 'r')
        turn.rotate(90);
    else if (direction == 'd')
        turn.rotate(180);
    else if (direction == 'l')
        turn.rotate(270);
    // QImage::transformed removes the translation a rotation would add, so a square turned by a
    // multiple of 90° stays 17 × 17 with the arrow around the same centre.
    up = up.transformed(turn);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x)
            if (qAlpha(up.pixel(x, y)) >= 128) img.setPixel(x, y, up.pixel(x, y));
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage EditorPictures::appIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The factor maps the 256-unit grid to size. At size 32 it is 0.125, so a 5-unit pen draws
    // 0.625 pixels wide.
    p.scale(size / 256.0, size / 256.0);  // drawn on a 256-unit grid
    const QColor ink = rgb(24, 26, 40);

    // The two halves of the open handheld, the hinge between them.
    auto half = [&](const QRectF& r) {
        QLinearGradient g(0, r.top(), 0, r.bottom());
        g.setColorAt(0, rgb(92, 102, 128));
        g.setColorAt(1, rgb(46, 52, 70));
        p.setPen(QPen(ink, 5));
        p.setBrush(g);
        p.drawRoundedRect(r, 20, 20);
        p.setPen(QPen(rgb(150, 162, 190), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 15, 15);
    };
    half(QRectF(30, 10, 196, 120));
    // The lid spans rows 10 to 130 and the base 134 to 246. The hinge drawn next, rows 118 to 144,
    // covers the gap between them.
    half(QRectF(30, 134, 196, 112));
    p.setPen(QPen(ink, 4));
    p.setBrush(rgb(64, 72, 94));
    p.drawRoundedRect(QRectF(58, 118, 140, 26), 10, 10);

    // Upper screen: a skin's wallpaper, an evening sky with a crescent moon over two hills.
    const QRectF upper(50, 28, 156, 86);
    QPainterPath upperClip;
    upperClip.addRoundedRect(upper, 6, 6);
    // save() and restore() bracket the clip, so the sky and hills are cut to the screen's rounded
    // corners while the outline drawn after restore() is not clipped.
    p.save();
    p.setClipPath(upperClip);
    QLinearGradient sky(0, upper.top(), 0, upper.bottom());
    sky.setColorAt(0, rgb(46, 58, 142));
    sky.setColorAt(0.65, rgb(196, 112, 150));
    sky.setColorAt(1, rgb(250, 176, 112));
    p.fillRect(upper, sky);
    p.setPen(Qt::NoPen);
    QPainterPath moon, shadow;
    moon.addEllipse(QPointF(164, 56), 17, 17);
    shadow.addEllipse(QPointF(172, 50), 15, 15);
    p.setBrush(rgb(255, 240, 196));
    // The crescent is the moon's circle minus a smaller circle moved up and to the right.
    p.drawPath(moon.subtracted(shadow));
    QPainterPath far;
    far.moveTo(upper.left(), 98);
    far.cubicTo(90, 70, 130, 78, 160, 92);
    far.cubicTo(180, 82, 196, 80, upper.right(), 88);
    far.lineTo(upper.bottomRight());
    far.lineTo(upper.bottomLeft());
    p.setBrush(rgb(110, 64, 120));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(upper.left(), 106);
    near.cubicTo(110, 92, 150, 100, upper.right(), 104);
    near.lineTo(upper.bottomRight());
    near.lineTo(upper.bottomLeft());
    p.setBrush(rgb(58, 34, 84));
    p.drawPath(near);
    p.restore();
    p.setPen(QPen(ink, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(upper, 6, 6);

    // Lower screen: the colour swatches of the skin being made.
    const QRectF lower(50, 150, 156, 82);
    p.setBrush(rgb(238, 240, 246));
    p.drawRoundedRect(lower, 6, 6);
    const QColor swatches[] = {rgb(250, 186, 60), rgb(232, 84, 104), rgb(140, 92, 214),
                               rgb(48, 176, 170), rgb(110, 196, 80), rgb(64, 128, 230)};
    p.setPen(QPen(ink, 3));
    for (int i = 0; i < 6; ++i) {
        p.setBrush(swatches[i]);
        // The six swatches form a 3 × 2 grid: i % 3 picks the column at x 62, 108 or 154, and i /
        // 3 picks the row at y 160 or 196.
        p.drawRoundedRect(QRectF(62 + (i % 3) * 46, 160 + (i / 3) * 36, 38, 28), 5, 5);
    }

    // The paintbrush, its tip on the upper screen, the handle past the lower right corner.
    p.translate(120, 96);
    // In Qt's downward y axis a positive angle turns clockwise. The brush's x axis then points
    // down-right, so the handle's end near unit 157 lands at about (221, 216), near the lower
    // right corner.
    p.rotate(50);
    QPainterPath bristles;
    bristles.moveTo(0, 0);
    bristles.cubicTo(10, -6, 22, -11, 34, -11);
    bristles.lineTo(34, 11);
    bristles.cubicTo(22, 11, 10, 6, 0, 0);
    p.setPen(QPen(ink, 4));
    p.setBrush(rgb(250, 186, 60));
    p.drawPath(bristles);
    QLinearGradient metal(0, -12, 0, 12);
    metal.setColorAt(0, rgb(236, 238, 244));
    metal.setColorAt(0.5, rgb(170, 176, 190));
    metal.setColorAt(1, rgb(110, 116, 132));
    p.setBrush(metal);
    // The 26-unit metal band from x 32 to 58 overlaps the bristles' base. The handle, drawn after
    // it from x 56, covers its last 2 units.
    p.drawRoundedRect(QRectF(32, -13, 26, 26), 4, 4);
    QLinearGradient wood(0, -10, 0, 10);
    wood.setColorAt(0, rgb(236, 104, 84));
    wood.setColorAt(1, rgb(168, 48, 44));
    p.setBrush(wood);
    QPainterPath handle;
    handle.moveTo(56, -10);
    handle.lineTo(150, -7);
    // The arc sweeps −180° from the top of a 14-unit circle, rounding the handle's far end.
    handle.arcTo(QRectF(143, -7, 14, 14), 90, -180);
    handle.lineTo(56, 10);
    handle.closeSubpath();
    p.drawPath(handle);
    // The painter is ended before the image is returned.
    p.end();
    return img;
}

bool EditorPictures::writeAll(const QString& folder) const {
    QDir().mkpath(folder);
    const QImage hand = handheld();
    // Every picture is drawn before anything is saved. The two masks are bands of the shared
    // handheld picture: 57 rows just below the upper screen and 41 rows just below the lower one.
    const QList<QPair<QString, QImage>> pictures = {
        {"Image1.ppm", welcome()},
        {"ImgSponsor01.png", sponsor()},
        {"ImgFinal.png", saving()},
        {"Handheld.png", hand},
        {"MaskTop.png", mask(hand, upperScreenY + 192, 57)},
        {"MaskBottom.png", mask(hand, lowerScreenY + 192, 41)},
        {"IconeJeu.png", gameIcon()},
        {"ArrowUp.png", arrow('u')},
        {"ArrowDown.png", arrow('d')},
        {"ArrowLeft.png", arrow('l')},
        {"ArrowRight.png", arrow('r')},
    };
    // The application icons are saved first, one file per size in appIconSizes. Any failed save
    // returns false at once, leaving the files already written in place.
    for (int size : appIconSizes)
        if (!appIcon(size).save(folder + QStringLiteral("/AppIcon%1.png").arg(size), "PNG"))
            return false;
    // The welcome banner is drawn as the main window first paints: a raw pixel map (PPM) decodes
    // in half the time a bitmap takes and a fraction of a PNG's, so it is kept as one (and stored
    // uncompressed in the program).
    for (const auto& [name, image] : pictures)
        if (!image.save(folder + "/" + name, name.endsWith(".ppm") ? "PPM" : "PNG")) return false;
    // True only when every application icon and every picture in the list has been saved.
    return true;
}
