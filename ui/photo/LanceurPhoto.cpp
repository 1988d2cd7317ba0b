/*
 * Builds the photo studio window, which is a picture of the handheld with the studio preview set
 * into its screen windows and two mask pictures drawn over it. A right-hand column holds a title,
 * the back button, the display options, the three view choices and the screenshot buttons. Only
 * construction happens here, and the header's accessors hand these controls to whatever wires
 * them. Everything below the display options is stacked from the bottom that buildDisplayOptions
 * reports, so a change in that block moves the rest of the column.
 */
#include "ui/photo/LanceurPhoto.h"

#include <QLabel>

#include "ui/widgets/DesignText.h"
#include "ui/widgets/DisplayOptions.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"

LanceurPhoto::LanceurPhoto()
    : EditorWindow(QStringLiteral("LanceurPhoto"), QStringLiteral("Trelvane SCDS1"),
                   QSize(774, 563)) {
    // The studio backdrop continues the handheld picture's own background.
    setAutoFillBackground(true);
    // Auto-fill paints the Window role of the palette, so setting that colour is what fills the
    // backdrop around the handheld picture.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 228));
    setPalette(pal);

    form::image(this, QStringLiteral("ImgConsole"), QRect(0, 0, 540, 563))
        ->setImageFile(QStringLiteral(":/resources/Handheld.png"));
    // The two screens lie in the handheld's screen windows, 286 pixels apart.
    m_preview =
        new PreviewView(this, PreviewScene::Kind::Studio, {QPoint(0, 0), QPoint(0, 286), QColor()});
    m_preview->setObjectName(QStringLiteral("PreviewStudio"));
    // The view's second origin puts the lower screen 286 pixels below the upper one inside this
    // 256 by 478 area over the handheld picture.
    m_preview->setGeometry(143, 41, 256, 478);
    // In front of everything: what an element draws below the lower edge of either screen.
    form::image(this, QStringLiteral("ImgMaskTop"), QRect(0, 233, 545, 57))
        ->setImageFile(QStringLiteral(":/resources/MaskTop.png"));
    // The masks are created after the preview, so they stack above it and hide whatever an element
    // draws past the lower edge of each screen.
    form::image(this, QStringLiteral("ImgMaskBottom"), QRect(0, 519, 545, 41))
        ->setImageFile(QStringLiteral(":/resources/MaskBottom.png"));

    using form::LabelLook;
    // This literal is only the first caption; the caption table later replaces it with the CMD49
    // text for this window's Titre11.
    form::label(this, QStringLiteral("Titre11"), QStringLiteral("Atelier Photo:"),
                QRect(552, 8, 214, 24), LabelLook::Title);
    m_back =
        form::button(this, QStringLiteral("CmdBack"), designText("CMD47"), QRect(552, 34, 214, 23));
    m_displayOptions = buildDisplayOptions(this, QPoint(552, 66), DisplayOptionsLayout::OneColumn);
    // y is where the display options end, and the widgets below are offset from it: the heading at
    // y, the views panel at y + 18, and the screenshot buttons at y + 82 and y + 110.
    const int y = m_displayOptions.bottom;

    form::label(this, QStringLiteral("STitre14"), designText("STitre14"), QRect(552, y, 214, 17),
                LabelLook::Heading);
    QWidget* views = form::panel(this, QStringLiteral("FrameViews"), QRect(552, y + 18, 214, 60));
    // The views are filled into m_displayOptions after buildDisplayOptions has returned, in the
    // order OptAFF01 to OptAFF03, and only the first starts checked.
    m_displayOptions.views = {form::option(views, QStringLiteral("OptAFF01"), designText("CMD50"),
                                           QRect(4, 0, 210, 19), true),
                              form::option(views, QStringLiteral("OptAFF02"), designText("CMD51"),
                                           QRect(4, 20, 210, 19), false),
                              form::option(views, QStringLiteral("OptAFF03"), designText("CMD52"),
                                           QRect(4, 40, 210, 19), false)};
    // The caption table later sets this button's text from CMD38 by the name CmdScreenshot01.
    m_screenshots.take = form::button(this, QStringLiteral("CmdScreenshot01"),
                                      QStringLiteral("Screenshot"), QRect(552, y + 82, 214, 25));
    m_screenshots.openFolder = form::button(this, QStringLiteral("CmdScreenshot02"),
                                            designText("CMD39"), QRect(552, y + 110, 214, 25));
}
