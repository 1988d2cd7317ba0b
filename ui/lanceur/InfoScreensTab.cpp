// "Etape 03": the information windows and the text reader, with the window outlines.
#include <QCheckBox>

#include "ui/lanceur/Lanceur.h"
#include "ui/lanceur/ScreenGroup.h"
#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/PictureBox.h"

namespace lanceurtabs {

void buildInfoScreens(QWidget* page, PictureTabControls& controls) {
    form::label(page, QStringLiteral("Titre04"), designText("Titre04"), QRect(8, 36, 470, 24),
                form::LabelLook::Title);
    for (int screen : {4, 5})
        controls.screens[std::size_t(screen)] = buildScreenGroup(page, screenGroups[screen]);

    PictureBox* client =
        form::pictureBox(page, QStringLiteral("imgclient"), QRect(488, 72, 256, 192), Qt::black);
    controls.screens[4].working = client;
    controls.screens[5].working =
        form::pictureBox(page, QStringLiteral("imgc_text"), QRect(488, 280, 256, 192), Qt::black);
    // The outlines of the shell's windows over the information picture; never part of it.
    struct Marker {
        const char* box;
        const char* control;
        const char* key;
        QColor colour;
        QColor captionColour;
        QSize size;
        int y;
    };
    const Marker markers[] = {
        {"CheckInf01", "WindowP", "CMD15", QColor(255, 0, 0), QColor(192, 0, 0), QSize(200, 90),
         216},
        // The help window's caption is a darker magenta than its marker: readable on the light
        // window (a contrast of 5:1 rather than 2.7:1).
        {"CheckInf02", "WindowHelp", "CMD16", QColor(255, 0, 255), QColor(170, 0, 170),
         QSize(123, 98), 238},
        {"CheckInf03", "WindowMedia", "CMD17", QColor(0, 0, 255), QColor(0, 0, 255), QSize(256, 16),
         260},
    };
    for (std::size_t i = 0; i < std::size(markers); ++i) {
        const Marker& m = markers[i];
        Shape* outline = form::shape(client, QString::fromLatin1(m.control),
                                     QRect(QPoint(0, 0), m.size), Qt::transparent, m.colour);
        outline->setFilled(false);
        outline->hide();
        QCheckBox* box = form::checkBox(page, QString::fromLatin1(m.box), designText(m.key),
                                        QRect(24, m.y, 361, 20), false);
        box->setStyleSheet(QStringLiteral("color: %1;").arg(m.captionColour.name()));
        controls.windowChecks[i] = box;
        controls.windowMarkers[i] = outline;
    }
    // Holds the top-left 200x90 of the information picture for the preview's window body.
    PictureBox* excerpt =
        form::pictureBox(page, QStringLiteral("imgInfos"), QRect(24, 400, 200, 90), Qt::black);
    excerpt->hide();
    controls.infoExcerpt = excerpt;
}

}  // namespace lanceurtabs
