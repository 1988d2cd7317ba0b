/*
 * Builds each screen's working picture from its source. import() stores a decoded picture as the
 * source, keeps its file, resets the placement and draws it 1:1. compose() later rescales that
 * source by the screen's fit and draws it at the screen's offset. For the navigation screen in a
 * dual mode, compose() also redraws the desktop from the same scaled picture. scaledTo() does the
 * scaling, and a single cached result lets repeated composes with the same source, area and fit
 * skip scaling again.
 */
#include "core/skin/ScreenPlacing.h"

#include <QPainter>

#include "core/pictures/ImageFile.h"
#include "core/state/RegularFile.h"
#include "core/text/StringViews.h"

namespace screenplacing {

namespace {

// The rows of the tall navigation picture that the desktop starts with in "Mode B" and "Mode C".
constexpr int modeBRows = 170;
constexpr int modeCRows = 255;

// The last scaling made: nudging a fitted photo redraws it without scaling the photo again.
struct ScaledCache {
    // Identifies the source by QImage::cacheKey(), so a different or changed picture forces a new
    // scaling.
    qint64 source = 0;
    QSize area;
    bool cover = false;
    QImage scaled;
};

// Returns the cached scaling when source key, area and cover all match; otherwise scales afresh
// and replaces the one entry. The static cache is shared by every caller, so alternating between
// two screens scales each time.
QImage scaledOnce(const QImage& picture, QSize area, bool cover) {
    static ScaledCache cache;
    if (cache.source != picture.cacheKey() || cache.area != area || cache.cover != cover) {
        cache = {picture.cacheKey(), area, cover, scaledTo(picture, area, cover)};
    }
    return cache.scaled;
}

}  // namespace

// The final return covers a value outside the three enumerators.
int dualRows(Skin::DualMode mode) {
    switch (mode) {
        case Skin::DualMode::Off:
            return 0;
        case Skin::DualMode::B:
            return modeBRows;
        case Skin::DualMode::C:
            return modeCRows;
    }
    return 0;
}

QImage scaledTo(const QImage& picture, QSize area, bool cover) {
    // A null picture or an empty area gives a null image.
    if (picture.isNull() || area.isEmpty()) return {};
    if (cover) {
        // Takes the largest centred part of the picture with the area's aspect ratio: a 1000x500
        // picture for a 100x100 area gives a 500x500 part cut from x 250, then scaled to 100x100.
        // boundedTo keeps the part inside the picture and expandedTo keeps it at least 1x1.
        const QSize part = area.scaled(picture.size(), Qt::KeepAspectRatio)
                               .boundedTo(picture.size())
                               .expandedTo(QSize(1, 1));
        const QPoint corner((picture.width() - part.width()) / 2,
                            (picture.height() - part.height()) / 2);
        return picture.copy(QRect(corner, part))
            .scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Fits the whole picture: 1000x500 into 320x240 gives 320x160, drawn at y 40 on the black
    // frame.
    const QSize inside = picture.size().scaled(area, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage framed(area, QImage::Format_RGB32);
    framed.fill(Qt::black);
    QPainter p(&framed);
    p.drawImage((area.width() - inside.width()) / 2, (area.height() - inside.height()) / 2,
                picture.scaled(inside, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return framed;
}

const skinlayout::ScreenPicture& navigation() { return skinlayout::navigationScreen; }
const skinlayout::ScreenPicture& desktop() { return skinlayout::desktopScreen; }

void compose(Skin& skin, const skinlayout::ScreenPicture& screen, bool over) {
    const QString working = qs(screen.file);
    const QImage source = skin.picture(qs(screen.sourceKey)).picture();
    // Only the navigation screen takes the dual rows; it is recognised by address, not by name.
    const bool isNavigation = &screen == &navigation();
    const int rows = isNavigation ? dualRows(skin.dualMode()) : 0;
    const Skin::Fit fit = skin.fit(working);
    QImage shown = source;
    // With a fit, the area spans the screen's height plus the dual rows, so one scaled picture
    // covers both screens: in Mode B, the navigation height plus 170.
    if (fit != Skin::Fit::None && !source.isNull())
        shown =
            scaledOnce(source, QSize(screen.width, screen.height + rows), fit == Skin::Fit::Cover);
    // Only movable screens use a stored offset; the others are drawn at the corner.
    const QPoint at = screen.movable ? skin.offset(working) : QPoint(0, 0);
    skin.editPicture(working, [&shown, at, over](WorkingPicture& p) {
        if (!over) p.empty();
        p.drawAt(shown, at);
    });
    // Outside a dual mode, and for every screen but the navigation one, the desktop is left as it
    // is.
    if (!rows) return;
    // The desktop continues the navigation picture, `rows` further down.
    skin.editPicture(qs(desktop().file), [&shown, at, rows](WorkingPicture& p) {
        p.empty();
        p.drawAt(shown, at - QPoint(0, rows));
    });
    // The desktop's source becomes the scaled navigation picture at its own size, so the desktop's
    // source matches what it shows.
    skin.editPicture(qs(desktop().sourceKey), [&shown](WorkingPicture& p) {
        p.setSize(shown.size());
        p.setPicture(shown);
    });
}

void import(Skin& skin, const skinlayout::ScreenPicture& screen, const QImage& picture,
            const QByteArray& file) {
    const QString working = qs(screen.file);
    skin.editPicture(qs(screen.sourceKey), [&picture](WorkingPicture& p) {
        p.setSize(picture.size());
        p.setPicture(picture);
    });
    // importFile() passes a null array when the file is not kept, which removes any file kept
    // before for this source.
    skin.setSourceFile(qs(screen.sourceKey), file);
    // A fresh import resets the placement: offset at the corner, no fit, and the screen marked
    // placeable.
    if (screen.movable) {
        skin.setOffset(working, QPoint(0, 0));
        skin.setFit(working, Skin::Fit::None);
        skin.setPlaceable(working, true);
    }
    skin.editPicture(working, [&picture](WorkingPicture& p) {
        p.empty();
        p.drawAt(picture, QPoint(0, 0));
    });
}

bool importFile(Skin& skin, const skinlayout::ScreenPicture& screen, RegularFile& in) {
    // The file is read once; the same bytes are decoded and, when kept, stored.
    const std::optional<QByteArray> read = in.readAll();
    if (!read) return false;
    const QByteArray& file = *read;
    const std::optional<QImage> picture = imagefile::decode(file);
    if (!picture) return false;
    import(skin, screen, *picture, file.size() < picture->sizeInBytes() ? file : QByteArray());
    return true;
}

}  // namespace screenplacing
