#include "ui/lanceur/Lanceur.h"

#include "core/state/SkinLayout.h"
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
    m_player =
        lanceurtabs::buildOpening(m_wizard->addPage(designText("Onglet02")), m_pictures, m_jingles);
    lanceurtabs::buildMainScreens(m_wizard->addPage(designText("Onglet03")), m_pictures);
    lanceurtabs::buildInfoScreens(m_wizard->addPage(designText("Onglet04")), m_pictures);
    m_finishing = lanceurtabs::buildFinishing(m_wizard->addPage(designText("Onglet05")));
    m_saving = lanceurtabs::buildSaving(m_wizard->addPage(designText("Onglet06")));
    m_wizard->setCurrentIndex(0);

    // The hidden natural-size copies from which the screen pictures are placed and nudged.
    for (std::size_t i = 0; i < skinlayout::screenPictures.size(); ++i) {
        const std::string_view name = skinlayout::screenPictures[i].source;
        PictureBox* source = form::pictureBox(this, QString::fromLatin1(name.data(), name.size()),
                                              QRect(0, 0, 1, 1), Qt::white);
        source->hide();
        m_pictures.screens[i].source = source;
    }

    // Above the tab row, outside the tabs.
    m_back =
        form::button(this, QStringLiteral("CmdOB"), designText("Onglet07"), QRect(584, 8, 89, 17));
    m_next =
        form::button(this, QStringLiteral("CmdON"), designText("Onglet08"), QRect(680, 8, 89, 17));
}
