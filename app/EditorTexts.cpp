// Interface texts: the built-in French texts, language files and the language list.
#include <QComboBox>
#include <QFileInfo>

#include "app/Editor.h"
#include "app/QtTranslation.h"
#include "core/text/LanguageFile.h"
#include "core/text/OptionsFile.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/text/CaptionTargets.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/Prompts.h"

void Editor::BuiltinTexts() {
    m_state.TextTable.installBuiltin();
    captiontargets::applyBuiltinLabels(*m_lanceur);
    prompts::setAllPicturesDescription(m_state.TextTable.text(u"Code01046"));
    qttranslation::follow(languagefile::builtinLanguage());
}

void Editor::LanguageLoader() {
    if (!m_state.TextTable.loadFile(m_state.LanguageFilePath)) return;
    applyTexts();
    qttranslation::follow(QFileInfo(m_state.LanguageFilePath).completeBaseName());
}

void Editor::applyTexts(EditorWindow* only) {
    using captiontargets::Window;
    // The window of a target; none while that window is not built (it gets its texts then).
    auto windowOf = [this](Window w) -> EditorWindow* {
        switch (w) {
            case Window::Lanceur:
                return m_lanceur.get();
            case Window::LanceurINI:
                return m_ini.get();
            case Window::LanceurCommandesIcones:
                return m_commands.get();
            case Window::LanceurPhoto:
                return m_photo.get();
        }
        return nullptr;
    };
    for (const Window w : {Window::Lanceur, Window::LanceurINI, Window::LanceurCommandesIcones,
                           Window::LanceurPhoto}) {
        EditorWindow* shown = windowOf(w);
        if (shown && (!only || shown == only)) captiontargets::apply(*shown, w, m_state.TextTable);
    }
    // The card status keeps what the last check found, said in the language: the captions
    // above put its waiting text back.
    if (m_cardDrives && (!only || only == m_lanceur.get())) m_cardDrives->retranslate();
    if (only) return;
    m_textsApplied = true;
    prompts::setAllPicturesDescription(m_state.TextTable.text(u"Code01046"));
}

void Editor::wireTexts() {
    auto* languages = m_lanceur->welcome().languages;
    connect(languages, &QComboBox::activated, this,
            [this, languages](int index) { chooseLanguage(languages->itemText(index)); });
}

void Editor::chooseLanguage(const QString& name) {
    m_state.LanguageFilePath = m_state.paths.languageFile(name);
    if (name == languagefile::builtinLanguage() && !QFileInfo::exists(m_state.LanguageFilePath)) {
        // The built-in French, offered in the list beside the files: every text, the labels'
        // own included, goes back to French at once.
        m_state.TextTable.installBuiltin(LanguageTexts::Keys::All);
        applyTexts();
        qttranslation::follow(name);
    } else {
        LanguageLoader();
    }
    // The choice is remembered in the options file of the user's data folder (DATA in portable
    // use), made on the first choice.
    if (m_state.paths.makeUserFolder(m_state.paths.userData()))
        optionsfile::writeLanguage(m_state.paths.optionsFile(), name);
}
