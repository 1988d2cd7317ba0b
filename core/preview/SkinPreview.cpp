/*
 * Carries a skin's colour texts and pictures into a preview scene. Each colour row's text becomes
 * one colour, set on every plain or numbered element the row lists. Pictures go through a table
 * built once, which pairs each picture-showing element with a working picture and how it is shown:
 * as it is, as a bitmap with its companion or see-through green, or as the information excerpt.
 * Elements a scene lacks are skipped, so the same calls serve every kind of scene.
 */
#include "core/preview/SkinPreview.h"

#include "core/colours/ColourNotation.h"
#include "core/preview/PreviewScene.h"
#include "core/skin/Skin.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"

namespace skinpreview {

namespace {

// Forms the names of array elements: ("Imgsb_bgA", 1) gives "Imgsb_bgA(1)".
QString arrayName(std::string_view name, int index) {
    return qs(name) + u'(' + QString::number(index) + u')';
}

}  // namespace

QImage shownBitmap(const Skin& skin, const QString& working) {
    const QImage companion = skin.companion(working);
    // A companion is returned as it is; only the bitmap itself gets its green cleared.
    if (!companion.isNull()) return companion;
    QImage image = skin.picture(working).displayed().convertToFormat(QImage::Format_ARGB32);
    // Only a pixel exactly equal to opaque 00FF00 is cleared; a near green stays.
    const QRgb green = qRgb(0, 255, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == green) line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

std::optional<QColor> colourOf(const colourrows::Row& row, const QString& text) {
    // A special text is replaced by the row's default text, which is then converted like any
    // other.
    return colournotation::skinTextToColour(
        colourrows::isSpecialText(row, text) ? qs(row.defaultColour) : text);
}

std::optional<QColor> menuBackgroundColour(const colourrows::Row& row, const QString& text) {
    // Unlike colourOf, a special text gives no colour here instead of the default.
    if (colourrows::isSpecialText(row, text)) return std::nullopt;
    return colournotation::skinTextToColour(text);
}

void applyColour(PreviewScene& scene, const colourrows::Row& row, const QString& text) {
    // Every assignment converts on its own; a text that does not convert changes nothing.
    const std::optional<QColor> colour = colourOf(row, text);
    if (!colour) return;
    for (int e = 0; e < row.elementCount; ++e) {
        const colourrows::Element& element = row.elements[e];
        // A negative first marks a plain element: the loop then runs once and uses the plain name.
        // Otherwise it runs from first to last inclusive, so first 0 and last 3 give "(0)" to
        // "(3)".
        const int first = element.first < 0 ? 0 : element.first;
        const int last = element.first < 0 ? 0 : element.last;
        for (int i = first; i <= last; ++i) {
            const QString name = element.first < 0 ? qs(element.name) : arrayName(element.name, i);
            // Names the scene does not hold are skipped.
            if (PreviewElement* target = scene.element(name)) target->setColour(*colour);
        }
    }
}

namespace {

// How an element of the preview shows a picture of the skin.
enum class Shows {
    Working,  // the working picture as it is
    Bitmap,   // as shownBitmap gives it: the GIF companion, else see-through green
    Excerpt,  // the top-left 200x90 of the working picture: the information window
};

struct Copy {
    QString element;
    QString picture;
    Shows shows;
};

// Every element of the previews that shows a picture of the skin, with the picture it shows.
const QList<Copy>& copies() {
    // The lambda runs on the first call only; later calls return the same table.
    static const QList<Copy> table = [] {
        QList<Copy> t;
        auto add = [&t](const QString& element, std::string_view picture, Shows shows) {
            t.append({element, qs(picture), shows});
        };
        const struct {
            const char* element;
            const char* picture;
        } single[] = {
            {"Imglogo", "logo.bmp"},        {"imgclient", "client.bmp"},
            {"imgSCMenuA", "scmenu.bmp"},   {"imgC_FileA", "c_file.bmp"},
            {"imgDesktopA", "desktop.bmp"}, {"imgC_TextA", "c_text.bmp"},
            {"imgc_textA", "c_text.bmp"},   {"imgtitleaA", "titlea.bmp"},
            {"imgtitledA", "titled.bmp"},   {"imgprgbard", "prgbard.bmp"},
            {"imgprgbara", "prgbara.bmp"},  {"ImgchangeA", "change.bmp"},
            {"ImgmulitsvA", "mulitsv.bmp"}, {"ImgsetpatchA", "setpatch.bmp"},
            {"ImgsubmenuA", "submenu.bmp"},
        };
        // Each plain entry shows its working picture as it is.
        for (const auto& c : single) add(QString::fromLatin1(c.element), c.picture, Shows::Working);
        // Shares client.bmp with imgclient, but shows only the excerpt.
        add(QStringLiteral("imgInfosA"), "client.bmp", Shows::Excerpt);
        const struct {
            const char* picture;
            const char* element;
            int count;
        } scrollBars[] = {{"sb_bg.bmp", "Imgsb_bgA", 2},
                          {"sb_part.bmp", "Imgsb_partA", 4},
                          {"sb_body.bmp", "Imgsb_bodyA", 2}};
        // Each scroll-bar part feeds count numbered elements: sb_part.bmp feeds Imgsb_partA(0) to
        // Imgsb_partA(3).
        for (const auto& part : scrollBars)
            for (int i = 0; i < part.count; ++i)
                add(arrayName(part.element, i), part.picture, Shows::Working);

        for (const skinlayout::Icon& icon : skinlayout::icons) {
            // An icon feeds "img" plus its base, except pth, which feeds two numbered elements,
            // and rph, which has its own name.
            if (icon.base == "pth") {
                add(QStringLiteral("ImgpthA(0)"), icon.file, Shows::Bitmap);
                add(QStringLiteral("ImgpthA(1)"), icon.file, Shows::Bitmap);
            } else if (icon.base == "rph") {
                add(QStringLiteral("ImgrphA"), icon.file, Shows::Bitmap);
            } else {
                add(QStringLiteral("img") + qs(icon.base), icon.file, Shows::Bitmap);
            }
        }
        const auto& commands = skinlayout::commandBitmaps;
        // The close button and the check mark take the read bitmap of their command entries.
        add(QStringLiteral("ImgclosebtnA"), commands[skinlayout::closeButtonIndex].read,
            Shows::Bitmap);
        add(QStringLiteral("imgcheckA"), commands[skinlayout::checkMarkIndex].read, Shows::Bitmap);
        return t;
    }();
    return table;
}

QImage imageFor(const Skin& skin, const Copy& copy) {
    switch (copy.shows) {
        case Shows::Bitmap:
            return shownBitmap(skin, copy.picture);
        case Shows::Excerpt: {
            // The picture is drawn at the corner of a black canvas of infoExcerptSize.
            WorkingPicture excerpt(infoExcerptSize, Qt::black);
            excerpt.drawAt(skin.picture(copy.picture).displayed(), QPoint(0, 0));
            return excerpt.displayed();
        }
        case Shows::Working:
            break;
    }
    // Working leaves the switch and ends here.
    return skin.picture(copy.picture).displayed();
}

}  // namespace

void showPicture(PreviewScene& scene, const Skin& skin, const QString& picture) {
    // Every entry is checked, since one picture can feed several elements: client.bmp feeds
    // imgclient and imgInfosA.
    for (const Copy& copy : copies())
        if (copy.picture == picture)
            if (PreviewElement* e = scene.element(copy.element)) e->setImage(imageFor(skin, copy));
}

void showPictures(PreviewScene& scene, const Skin& skin) {
    for (const Copy& copy : copies())
        if (PreviewElement* e = scene.element(copy.element)) e->setImage(imageFor(skin, copy));
}

void showColour(PreviewScene& scene, const QString& field, const QString& text) {
    // A field with no row changes nothing.
    if (const colourrows::Row* row = colourrows::find(field.toStdString()))
        applyColour(scene, *row, text);
}

void show(PreviewScene& scene, const Skin& skin) {
    // Colours come first, each row taking the skin's text for its field, then every picture.
    for (const colourrows::Row& row : colourrows::all())
        applyColour(scene, row, skin.text(qs(row.field)));
    showPictures(scene, skin);
}

void showClock(PreviewScene& scene, const QString& caption) {
    // The caption goes to the clock text and one shadow element; either is skipped when the scene
    // lacks it.
    for (const char* name : {"TTitleD_Text", "TTitleA_TextShadow(1)"})
        if (PreviewElement* text = scene.element(QString::fromLatin1(name))) text->setText(caption);
}

}  // namespace skinpreview
