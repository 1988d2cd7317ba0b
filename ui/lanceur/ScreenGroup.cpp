#include "ui/lanceur/ScreenGroup.h"

#include <QSlider>

#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"

void buildScreenGroup(QWidget* page, const ScreenGroupLayout& g) {
    const int x = g.heading.x();
    const int y = g.heading.y();
    form::label(page, QString::fromLatin1(g.headingKey), designText(g.headingKey),
                QRect(x, y, 440, 20), form::LabelLook::Heading);
    form::dropDown(page, g.list, designText("CMD07"), QRect(x, y + 24, g.listWidth, 21));
    form::button(page, g.import, designText("CMD08"), QRect(g.importX, y + 24, 66, 21));
    form::label(page, QString::fromLatin1(g.fileKey), designText(g.fileKey),
                QRect(x, y + 50, g.listWidth, 17));
    if (g.sliderWidth == 0) return;
    QSlider* step =
        form::slider(page, g.slider, QRect(x, y + 88, g.sliderWidth, 25), 1, 100, 50, 5);
    step->setToolTip(QStringLiteral("Pas des flèches (pixels)"));
    form::arrowCross(page, QPoint(g.importX, y + 48), g.arrows);
}
