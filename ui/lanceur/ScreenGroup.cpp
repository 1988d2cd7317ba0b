/*
 * Builds one screen picture's controls on a tab page from a ScreenGroup row and returns their
 * pointers in a ScreenControls for the handlers. Every widget is placed relative to the row's x
 * and y, with the import button and arrow cross at importX, and each caption comes from
 * designText.
 */
#include "ui/lanceur/ScreenGroup.h"

#include <QSlider>

#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Names.h"

ScreenControls buildScreenGroup(QWidget* page, const ScreenGroup& g) {
    ScreenControls c;
    form::label(page, qs(g.headingKey), designText(g.headingKey.data()), QRect(g.x, g.y, 440, 20),
                form::LabelLook::Heading);
    c.list = form::dropDown(page, qs(g.list), designText("CMD07"),
                            QRect(g.x, g.y + 24, g.listWidth, 21));
    c.import =
        form::button(page, qs(g.import), designText("CMD08"), QRect(g.importX, g.y + 24, 66, 21));
    form::label(page, qs(g.fileKey), designText(g.fileKey.data()),
                QRect(g.x, g.y + 50, g.listWidth, 17));
    // A picture that is not movable stops here, so its slider, arrows, fit and fill stay null in
    // the returned ScreenControls and the row's names for them go unused.
    if (!g.picture().movable) return c;
    c.slider =
        form::slider(page, qs(g.slider), QRect(g.x, g.y + 88, g.sliderWidth, 25), 1, 100, 50, 5);
    c.slider->setToolTip(designText("CMD64"));
    c.arrows =
        form::arrowCross(page, QPoint(g.importX, g.y + 48),
                         {qs(g.arrows[0]), qs(g.arrows[1]), qs(g.arrows[2]), qs(g.arrows[3])});
    // Left of the arrow cross, between the file line and the slider.
    constexpr int width = 62;
    // With importX 392 and width 62, fit spans x 256 to 318 and fill spans 322 to 384, leaving 4
    // pixels between them and 8 before the arrow cross at 392.
    c.fit = form::button(page, qs(g.fit), designText("CMD55"),
                         QRect(g.importX - 8 - 2 * width - 4, g.y + 67, width, 20));
    c.fill = form::button(page, qs(g.fill), designText("CMD56"),
                          QRect(g.importX - 8 - width, g.y + 67, width, 20));
    return c;
}
