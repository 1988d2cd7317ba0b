// Loading a whole skin into the editor; the previews follow the skin by themselves.
#include <QLabel>

#include "app/Editor.h"
#include "core/skin/SkinCheck.h"
#include "core/skin/SkinLoader.h"
#include "ui/lanceur/Lanceur.h"

void Editor::SkinLoader() {
    SkinIniReader();
    // The card check below looks at the very bytes the load read.
    QHash<QString, QByteArray> filesRead;
    skinloader::loadPictures(m_skin, m_state.SkinFolder, m_state.DefaultSkin(), &filesRead);

    // A word when the card's shell could not read some of the skin's files.
    const int unreadable = skincheck::fileCount(skincheck::check(m_state.SkinFolder, filesRead));
    m_lanceur->welcome().cardNotice->setText(
        unreadable ? m_state.TextTable.text(u"Code01045").arg(unreadable) : QString());
}
