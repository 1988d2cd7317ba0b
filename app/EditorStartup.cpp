// Start-up: clock, language, collection lists, default skin, card folder check.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/Editor.h"
#include "core/preview/PreviewScene.h"
#include "core/preview/SkinPreview.h"
#include "core/state/FileLookup.h"
#include "core/text/OptionsFile.h"
#include "core/text/TextFile.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PreviewView.h"

void Editor::StartupSequence() {
    m_state.clock = ClockTexts::capture(m_setup.now());

    const QString options = m_state.paths.optionsFile();
    if (!QFileInfo::exists(options)) {
        BuiltinTexts();
    } else {
        textfile::LineReader reader(options);
        if (!reader.isOpen()) return;  // an options file that cannot be opened stops start-up here
        // A later usable "Language" line replaces an earlier one. Without any such line, or with
        // an empty or unusable one, the French texts are installed too, so that no message of
        // the editor is ever shown empty. The file is read a line at a time, and a name
        // repeated on the following line is not looked up again.
        QString language;
        bool anyValue = false;
        bool builtin = false;
        QString lastChecked;
        bool lastUsable = false;
        optionsfile::forEachLanguageValue(reader, [&](QStringView value) {
            anyValue = true;
            if (value.isEmpty()) {
                builtin = true;
                return;
            }
            if (value != lastChecked) {
                lastChecked = value.toString();
                lastUsable = QFileInfo::exists(m_state.paths.languageFile(lastChecked));
            }
            if (lastUsable)
                language = lastChecked;
            else
                builtin = true;
        });
        if (!anyValue || builtin) BuiltinTexts();
        m_state.LanguageFilePath = m_state.paths.languageFile(language);
        LanguageLoader();
    }

    CollectionScan();
    writeClockCaption();

    m_state.SkinIniPath = m_state.DefaultSkin() + QStringLiteral("skin.ini");
    m_state.SkinFolder = m_state.DefaultSkin();
    m_lanceur->setEnabled(false);
    m_skin.startDocument(m_state.DefaultSkin(), QString());
    SkinLoader();
    m_skin.resetHistory();  // the skin the editor starts with is nothing to undo
    m_skin.markSaved();
    m_lanceur->setEnabled(true);

    m_started = true;
    // Steps built before start-up (none are, unless asked for) show what it found.
    if (m_lanceur->hasSteps()) {
        m_lanceur->saving().saveIni->setEnabled(true);
        m_lanceur->saving().saveAs->setEnabled(true);
        m_cardDrives->refresh();
        m_cardDrives->check();
    }

    // Cards come and go while the editor runs; the list follows them without "Actualiser".
    auto* volumeWatch = new QTimer(this);
    volumeWatch->setInterval(1000);
    connect(volumeWatch, &QTimer::timeout, this, [this] {
        if (m_cardDrives) m_cardDrives->follow();
    });
    volumeWatch->start();
}

void Editor::writeClockCaption() {
    const QString caption = m_state.clock.caption();
    for (PreviewView* view : {m_lanceur->hasSteps() ? m_lanceur->preview() : nullptr,
                              m_ini ? m_ini->preview() : nullptr})
        if (view) skinpreview::showClock(*view->scene(), caption);
}
