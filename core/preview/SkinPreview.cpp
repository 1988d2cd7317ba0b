#include "core/preview/SkinPreview.h"

#include "core/colours/ColourNotation.h"
#include "core/preview/PreviewScene.h"
#include "core/skin/Skin.h"
#include "core/state/SkinLayout.h"

namespace skinpreview {

namespace {

QString qs(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString arrayName(std::string_view name, int index) {
    return qs(name) + u'(' + QString::number(index) + u')';
}

void setImage(PreviewScene& scene, const QString& name, const QImage& image) {
    if (PreviewElement* e = scene.element(name)) e->setImage(image);
}

QImage working(const Skin& skin, const char* name) {
    return skin.picture(QString::fromLatin1(name)).displayed();
}

QImage shown(const Skin& skin, std::string_view workingName) {
    return shownBitmap(skin, qs(workingName));
}

}  // namespace

QImage shownBitmap(const Skin& skin, const QString& working) {
    const QImage companion = skin.companion(working);
    if (!companion.isNull()) return companion;
    QImage image = skin.picture(working).displayed().convertToFormat(QImage::Format_ARGB32);
    const QRgb green = qRgb(0, 255, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == green) line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

std::optional<QColor> colourOf(const colourrows::Row& row, const QString& text) {
    return colournotation::skinTextToColour(
        colourrows::isSpecialText(row, text) ? qs(row.defaultColour) : text);
}

std::optional<QColor> menuBackgroundColour(const colourrows::Row& row, const QString& text) {
    if (colourrows::isSpecialText(row, text)) return std::nullopt;
    return colournotation::skinTextToColour(text);
}

void applyColour(PreviewScene& scene, const colourrows::Row& row, const QString& text) {
    // Every assignment converts on its own; a text that does not convert changes nothing.
    const std::optional<QColor> colour = colourOf(row, text);
    if (!colour) return;
    for (int e = 0; e < row.elementCount; ++e) {
        const colourrows::Element& element = row.elements[e];
        if (element.property == colourrows::Property::MenuBackground || element.editorOnly)
            continue;
        const int first = element.first < 0 ? 0 : element.first;
        const int last = element.first < 0 ? 0 : element.last;
        for (int i = first; i <= last; ++i) {
            const QString name = element.first < 0 ? qs(element.name) : arrayName(element.name, i);
            if (PreviewElement* target = scene.element(name)) target->setColour(*colour);
        }
    }
}

void syncPictures(PreviewScene& scene, const Skin& skin) {
    setImage(scene, QStringLiteral("Imglogo"), working(skin, "Imglogo"));
    setImage(scene, QStringLiteral("imgclient"), working(skin, "imgclient"));
    setImage(scene, QStringLiteral("imgSCMenuA"), working(skin, "imgSCMenu"));
    setImage(scene, QStringLiteral("imgC_FileA"), working(skin, "ImgCFile"));
    setImage(scene, QStringLiteral("imgDesktopA"), working(skin, "ImgDesktop"));
    // The information window shows the top-left corner of the information screen.
    WorkingPicture excerpt(QSize(200, 90), Qt::black);
    excerpt.drawAt(working(skin, "imgclient"), QPoint(0, 0));
    setImage(scene, QStringLiteral("imgInfosA"), excerpt.displayed());
    const QImage text = working(skin, "imgc_text");
    setImage(scene, QStringLiteral("imgC_TextA"), text);
    setImage(scene, QStringLiteral("imgc_textA"), text);

    // The command bitmaps shown in the preview: title bars, progress bar, scroll bars, buttons.
    setImage(scene, QStringLiteral("imgtitleaA"), working(skin, "imgtitlea"));
    setImage(scene, QStringLiteral("imgtitledA"), working(skin, "imgtitled"));
    setImage(scene, QStringLiteral("imgprgbard"), working(skin, "imgprgbard"));
    setImage(scene, QStringLiteral("imgprgbara"), working(skin, "imgprgbara"));
    const struct {
        const char* source;
        const char* element;
        int count;
    } scrollBars[] = {{"imgsb_bg", "Imgsb_bgA", 2},
                      {"imgsb_part", "Imgsb_partA", 4},
                      {"imgsb_body", "Imgsb_bodyA", 2}};
    for (const auto& part : scrollBars) {
        const QImage image = working(skin, part.source);
        for (int i = 0; i < part.count; ++i) setImage(scene, arrayName(part.element, i), image);
    }
    setImage(scene, QStringLiteral("ImgchangeA"), working(skin, "imgchange"));
    setImage(scene, QStringLiteral("ImgmulitsvA"), working(skin, "imgmulitsv"));
    setImage(scene, QStringLiteral("ImgsetpatchA"), working(skin, "imgsetpatch"));
}

void showPictures(PreviewScene& scene, const Skin& skin) {
    syncPictures(scene, skin);
    for (const skinlayout::Icon& icon : skinlayout::icons) {
        const QImage image = shown(skin, icon.working);
        if (icon.base == "pth") {
            setImage(scene, QStringLiteral("ImgpthA(0)"), image);
            setImage(scene, QStringLiteral("ImgpthA(1)"), image);
        } else if (icon.base == "rph") {
            setImage(scene, QStringLiteral("ImgrphA"), image);
        } else {
            setImage(scene, QStringLiteral("img") + qs(icon.base), image);
        }
    }
    const auto& commands = skinlayout::commandBitmaps;
    setImage(scene, QStringLiteral("ImgclosebtnA"),
             shown(skin, commands[skinlayout::closeButtonIndex].working));
    setImage(scene, QStringLiteral("imgcheckA"),
             shown(skin, commands[skinlayout::checkMarkIndex].working));
    setImage(scene, QStringLiteral("ImgsubmenuA"), working(skin, "Imgsubmenu"));
}

void show(PreviewScene& scene, const Skin& skin) {
    for (const colourrows::Row& row : colourrows::all())
        applyColour(scene, row, skin.text(qs(row.field)));
    showPictures(scene, skin);
}

}  // namespace skinpreview
