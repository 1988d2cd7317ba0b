// Interface texts: the built-in French texts, language files and the language list.
#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

#include "app/Editor.h"
#include "app/QtTranslation.h"
#include "core/preview/PreviewElement.h"
#include "core/text/LanguageFile.h"
#include "core/text/LanguageKeys.h"
#include "core/text/OptionsFile.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/text/CaptionTargets.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/TabControl.h"

namespace {

void setCaption(QObject* control, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* element = qobject_cast<PreviewElement*>(control))
        element->setText(text);
}

}  // namespace

void Editor::BuiltinTexts() {
    m_state.TextTable.installBuiltin();
    for (const languagekeys::Key& key : languagekeys::all()) {
        if (!key.setDirectly) continue;
        m_lanceur->control<QLabel>(qs(key.key))
            ->setText(QString::fromUtf8(key.builtin.data(), key.builtin.size()));
    }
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
    for (const captiontargets::Target& t : captiontargets::all()) {
        EditorWindow* shown = windowOf(t.window);
        if (!shown || (only && shown != only)) continue;
        EditorWindow& window = *shown;
        QString text = m_state.TextTable.text(qs(t.key));
        if (!t.arg.empty()) text.replace(QStringLiteral("%1"), qs(t.arg));
        switch (t.kind) {
            case captiontargets::Kind::Caption:
                setCaption(window.control<QObject>(qs(t.control)), text);
                break;
            case captiontargets::Kind::ToolTip:
                window.control<QWidget>(qs(t.control))->setToolTip(text);
                break;
            case captiontargets::Kind::WindowTitle:
                window.setWindowTitle(text);
                break;
            case captiontargets::Kind::TabCaption:
                window.control<TabControl>(qs(t.control))->setTabText(t.tab, text);
                break;
            case captiontargets::Kind::RestingText: {
                auto* list = window.control<QComboBox>(qs(t.control));
                list->setPlaceholderText(text);
                list->setCurrentIndex(-1);
                break;
            }
        }
    }
    if (only) return;
    m_textsApplied = true;
    // The card status keeps what the last check found, said in the new language.
    m_cardDrives->retranslate();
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
    // The choice is remembered where an options file is kept. The user's data folder gets one
    // on the first choice; a portable DATA folder only keeps the one it has.
    const QString options = m_state.paths.optionsFile();
    if (QFileInfo(options).isFile() ||
        (!m_state.paths.isPortable() && m_state.paths.makeUserFolder(m_state.paths.userData())))
        optionsfile::writeLanguage(options, name);
}
