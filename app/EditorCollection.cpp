// The collection lists and the language list.
#include <QComboBox>
#include <QListWidget>

#include "app/Editor.h"
#include "core/assembly/CollectionScan.h"
#include "core/state/SkinLayout.h"
#include "core/text/LanguageFile.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/Names.h"

namespace {

// The drop-down lists that offer the collection's skins, in the order the scan fills them.
// On the main window: the screen pictures and jingles, then the skin.ini list last.
const char* const mainLists[] = {"CbEcranLancement01", "CbAudioStartup", "CbAudioShutdown",
                                 "CbBarreMenu",        "CbEcranFile",    "CbEcranDesktop",
                                 "CbClient",           "CbText"};

}  // namespace

void Editor::CollectionScan() {
    // The 21 collection lists in order, then the menu background list of the colour editor.
    QList<QComboBox*> lists;
    for (const char* name : mainLists)
        lists.append(m_lanceur->control<QComboBox>(QString::fromLatin1(name)));
    lists.append(m_commands->control<QComboBox>(QStringLiteral("CbCommandes")));
    for (const char* name :
         {"Cpth", "Crph", "Cnds", "Cgba", "Csav", "Cunk", "Ctxt", "Cbmp", "Cdpg", "Cwav"})
        lists.append(m_commands->control<QComboBox>(QString::fromLatin1(name)));
    lists.append(m_lanceur->control<QComboBox>(QStringLiteral("CbINI")));
    lists.append(m_ini->control<QComboBox>(QStringLiteral("Cbsunmenu")));

    auto* skins = m_lanceur->control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
    auto* languages = m_lanceur->control<QComboBox>(QStringLiteral("CblisteLangue"));
    skins->clear();
    const QString resting = m_state.TextTable.text(u"CMD07");
    for (QComboBox* list : lists) {
        list->clear();
        list->setPlaceholderText(resting);
        list->setCurrentIndex(-1);
    }
    languages->clear();
    languages->setPlaceholderText(QStringLiteral("Select your language:"));
    languages->setCurrentIndex(-1);

    const QStringList names = collection::listEntries(m_state.paths.collection());
    skins->addItems(names);
    for (QComboBox* list : lists) {
        list->addItems(names);
        list->setCurrentIndex(-1);
    }

    m_state.StartupAudioSource = m_state.DefaultSkin() + qs(skinlayout::startupJingle);
    m_state.ShutdownAudioSource = m_state.DefaultSkin() + qs(skinlayout::shutdownJingle);

    languages->setEnabled(false);
    languages->addItems(languagefile::listLanguages(m_state.paths.languages()));
    languages->setCurrentIndex(-1);
    languages->setEnabled(true);
}
