// "Etape 02": the menu bar, the navigation screen and the desktop, with the hidden-area marker
// and the dual-screen modes.
#include <QCheckBox>

#include "ui/lanceur/Lanceur.h"
#include "ui/lanceur/ScreenGroup.h"
#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/PictureBox.h"

namespace lanceurtabs {

// Fills screens 1 to 3 and leaves 0, 4 and 5 to the other steps' builders. The three working boxes
// stack at x 487: the menu bar runs from y 40 to 64, the navigation screen from 64 to 256, and the
// desktop starts at 264.
void buildMainScreens(QWidget* page, PictureTabControls& controls) {
    form::label(page, QStringLiteral("Titre03"), designText("Titre03"), QRect(8, 36, 470, 24),
                form::LabelLook::Title);
    for (int screen : {1, 2, 3})
        controls.screens[std::size_t(screen)] = buildScreenGroup(page, screenGroups[screen]);

    controls.screens[1].working =
        form::pictureBox(page, QStringLiteral("imgSCMenu"), QRect(487, 40, 256, 24), Qt::black);
    PictureBox* cfile =
        form::pictureBox(page, QStringLiteral("ImgCFile"), QRect(487, 64, 256, 192), Qt::black);
    controls.screens[2].working = cfile;
    controls.screens[3].working =
        form::pictureBox(page, QStringLiteral("ImgDesktop"), QRect(487, 264, 256, 192), Qt::black);
    // The band the shell covers at the bottom of the navigation screen; shown while unchecked.
    Shape* band = form::shape(cfile, QStringLiteral("WindowSign"), QRect(0, 168, 256, 24),
                              QColor(128, 128, 128), QColor(128, 128, 128));
    // The band lies at y 168 of the 192-high navigation box (168+24 = 192), so it covers the
    // bottom 24 rows. It starts hidden because the check box below starts checked, and the band
    // shows only while that box is unchecked.
    band->hide();
    controls.bandMarker = band;

    controls.hiddenBand = form::checkBox(page, QStringLiteral("CheckCFile01"), designText("CMD11"),
                                         QRect(487, 462, 256, 20), true);
    QWidget* modes = form::panel(page, QStringLiteral("FrameDual"), QRect(487, 484, 256, 24));
    // The three modes share the FrameDual panel, and OptDualOff starts selected. Their x positions
    // 0, 86 and 172, each 82 wide, end at 254, inside the panel's 256.
    controls.dualModes = {form::option(modes, QStringLiteral("OptDualOff"), designText("CMD12"),
                                       QRect(0, 2, 82, 20), true),
                          form::option(modes, QStringLiteral("OptDual02"), designText("CMD13"),
                                       QRect(86, 2, 82, 20), false),
                          form::option(modes, QStringLiteral("OptDual01"), designText("CMD14"),
                                       QRect(172, 2, 82, 20), false)};
}

}  // namespace lanceurtabs
