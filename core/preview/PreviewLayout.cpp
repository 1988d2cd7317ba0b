#include "core/preview/PreviewLayout.h"

namespace previewlayout {

namespace {

using Kind = PreviewElement::Kind;
using Screen = PreviewElement::Screen;

PreviewElement* text(PreviewScene& scene, const QString& name, Screen screen, QRect rect,
                     const QColor& colour, const QString& caption) {
    PreviewElement* e = scene.add(name, Kind::Text, screen, rect);
    e->setColour(colour);
    e->setText(caption);
    return e;
}

}  // namespace

void build(PreviewScene& scene) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor menuBlue(114, 146, 200);

    // Upper screen: the menu bar's words.
    text(scene, QStringLiteral("TMWC_MenuText3"), Screen::Upper, {220, 5, 41, 17}, menuBlue,
         QStringLiteral("Aide"));
    text(scene, QStringLiteral("TMWC_MenuText2"), Screen::Upper, {149, 5, 41, 17}, menuBlue,
         QStringLiteral("Options"));
    text(scene, QStringLiteral("TMWC_MenuText1"), Screen::Upper, {94, 5, 41, 17}, menuBlue,
         QStringLiteral("Autres"));
    text(scene, QStringLiteral("TMWC_MenuSelectText"), Screen::Upper, {35, 5, 41, 18}, black,
         QStringLiteral("Sauver"));

    // Lower screen: the information window's title and the clock of the bottom title bar.
    const QString fileInfo = QStringLiteral("File Info //MPCF/Mirelo 1files ");
    PreviewElement* shadow1 =
        text(scene, QStringLiteral("TTitleA_TextShadow(1)"), Screen::Lower, {97, 179, 153, 17},
             black, QStringLiteral("2008/02/19 14:00:00 25.5C "));
    shadow1->setAlignment(Qt::AlignRight);
    shadow1->setVisible(false);
    text(scene, QStringLiteral("TTitleA_TextShadow(0)"), Screen::Lower, {30, 45, 193, 17}, black,
         fileInfo);
    text(scene, QStringLiteral("TTitleA_Text"), Screen::Lower, {29, 44, 153, 17}, white, fileInfo);
    PreviewElement* clock =
        text(scene, QStringLiteral("TTitleD_Text"), Screen::Lower, {96, 177, 153, 17}, white,
             QStringLiteral("2008/02/19 14:00:00 25.5C "));
    clock->setAlignment(Qt::AlignRight);
}

}  // namespace previewlayout
