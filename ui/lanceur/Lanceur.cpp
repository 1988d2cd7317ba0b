/*
 * Builds the main window's wizard. The welcome page is filled at once, the five step pages are
 * added empty with only their captions, and the stepping buttons sit above the tab row. buildSteps
 * fills the five step pages the first time any page after the welcome page is about to show, or
 * when one of the header's step accessors asks for a control. It runs at most once: it fills pages
 * 1 to 5 in order, adds the hidden source pictures, then emits stepsReady so the wiring code can
 * connect the new controls.
 */
#include "ui/lanceur/Lanceur.h"

#include <array>
#include <string_view>

#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"
#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TabControl.h"

Lanceur::Lanceur()
    : EditorWindow(QStringLiteral("Lanceur"), QStringLiteral("Trelvane SCDS1[*]"),
                   QSize(774, 533)) {
    m_wizard = new TabControl(this);
    m_wizard->setObjectName(QStringLiteral("SSTab1"));
    m_wizard->setGeometry(8, 8, 761, 521);

    m_welcome = lanceurtabs::buildWelcome(m_wizard->addPage(designText("Onglet01")));
    for (const char* caption : {"Onglet02", "Onglet03", "Onglet04", "Onglet05", "Onglet06"})
        m_wizard->addPage(designText(caption));
    m_wizard->setCurrentIndex(0);
    // A step is built before its page first shows.
    connect(m_wizard, &TabControl::aboutToShow, this, [this](int index) {
        // Index 0 is the welcome page, which the constructor already built. Any other index starts
        // the one-time build, and later calls return at once.
        if (index > 0) buildSteps();
    });

    // Above the tab row, outside the tabs.
    m_back =
        form::button(this, QStringLiteral("CmdOB"), designText("Onglet07"), QRect(584, 8, 89, 17));
    m_next =
        form::button(this, QStringLiteral("CmdON"), designText("Onglet08"), QRect(680, 8, 89, 17));
}

void Lanceur::buildSteps() {
    if (m_stepsBuilt) return;
    // The flag is set before any builder runs, so a call made while the build is under way returns
    // instead of adding a second set of controls.
    m_stepsBuilt = true;
    m_player = lanceurtabs::buildOpening(m_wizard->page(1), m_pictures, m_jingles);
    lanceurtabs::buildMainScreens(m_wizard->page(2), m_pictures);
    lanceurtabs::buildInfoScreens(m_wizard->page(3), m_pictures);
    m_finishing = lanceurtabs::buildFinishing(m_wizard->page(4));
    m_saving = lanceurtabs::buildSaving(m_wizard->page(5));

    // The hidden natural-size copies from which the screen pictures are placed and nudged.
    // Their names, in the order of the skin's screen pictures.
    static constexpr std::array<std::string_view, skinlayout::screenPictures.size()> sourceNames{
        "ImglogoTemp",    "ImgSCMenuTemp", "ImgCFileTemp",
        "ImgDesktopTemp", "ImgclientTemp", "Imgc_textTemp"};
    // One source box per screen picture, and index i matches screens[i]. The tab builders above
    // set only each screen's working box, so the sources are added here, after the screens are
    // filled in.
    for (std::size_t i = 0; i < skinlayout::screenPictures.size(); ++i) {
        PictureBox* source =
            form::pictureBox(this, qs(sourceNames[i]), QRect(0, 0, 1, 1), Qt::white);
        source->hide();
        m_pictures.screens[i].source = source;
    }
    // Emitted last, once every step control and every source box exists.
    emit stepsReady();
}
