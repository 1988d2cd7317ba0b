#include "app/Jingles.h"

#include <QComboBox>
#include <QPushButton>

#include "app/ReadRefusal.h"
#include "core/state/AppPaths.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/state/SkinLayout.h"
#include "core/text/LanguageTexts.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/AudioPlayer.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/Prompts.h"

namespace {

// Whether the jingle at `path` may be handed on (to the player, or to the saver to copy): a
// regular file within the jingles' limit.
bool isJingleFile(const QString& path) {
    return RegularFile(path, RegularFile::jingleLimit).isOpen();
}

}  // namespace

Jingles::Jingles(Lanceur& main, Skin& skin, const AppPaths& paths, const LanguageTexts& texts)
    : m_main(main), m_skin(skin), m_paths(paths), m_texts(texts) {
    wire(main.jingles()[0], Source::Startup, skinlayout::startupJingle);
    wire(main.jingles()[1], Source::Shutdown, skinlayout::shutdownJingle);
}

void Jingles::wire(const JingleControls& controls, Source source, std::string_view file) {
    QComboBox* skins = controls.list;
    connect(skins, &QComboBox::activated, this, [this, skins, source, file](int index) {
        const QString skin = m_paths.collectionSkin(skins->itemText(index));
        take(source, file, filelookup::findNoCase(skin, qs(file)));
    });
    connect(controls.import, &QPushButton::clicked, this,
            [this, source, file] { this->import(source, file); });
    connect(controls.test, &QPushButton::clicked, this, [this, source] { play(source); });
}

void Jingles::take(Source source, std::string_view file, const QString& candidate) {
    Skin::Edit edit(m_skin, Skin::EditKind::Jingle);
    if (isJingleFile(candidate)) {
        m_skin.setJingle(source, candidate);
    } else {
        const QString fallback = filelookup::findFile(m_paths.defaultSkin(), qs(file));
        if (fallback.isEmpty()) return;
        m_skin.setJingle(source, fallback);
    }
    play(source);
}

void Jingles::import(Source source, std::string_view file) {
    const LanguageTexts& texts = m_texts;
    const std::optional<QString> chosen =
        prompts::openFile(&m_main, QStringLiteral("Trelvane SCDS1: ") + texts.text(u"Code01026"),
                          QString(), texts.text(u"Code01027") + QStringLiteral(" (*.mp3)"));
    if (!chosen) return;
    // A file that is not read (a named pipe, a device, one too large) changes nothing.
    if (readrefusal::refused(&m_main, texts, *chosen, RegularFile::jingleLimit)) return;
    // Any other existing file is taken as it is: neither copied nor checked for its format.
    take(source, file, *chosen);
}

void Jingles::play(Source source) {
    const QString path = m_skin.jingle(source);
    if (isJingleFile(path)) player()->play(path);
}

AudioPlayer* Jingles::player() const { return m_main.player(); }
