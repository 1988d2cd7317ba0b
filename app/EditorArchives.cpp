// Skins shared as archives (.zip, .7z, .rar, .tar...): opened like a skin folder, from a private
// temporary folder the archive is unpacked into.
#include <QInputDialog>
#include <algorithm>

#include "app/Editor.h"
#include "app/ReadRefusal.h"
#include "core/archive/SkinArchive.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/state/SkinLayout.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/Prompts.h"

bool Editor::openArchive(const QString& path) {
    // The archive is read by its name: a named pipe or a device under an archive's name would
    // keep the read waiting, or never end.
    if (readrefusal::refused(m_lanceur.get(), m_state.TextTable, path, RegularFile::anySize))
        return false;
    const QString title = QStringLiteral("Trelvane SCDS1");
    auto archive = std::make_unique<SkinArchive>();
    if (!archive->open(path)) {
        // The reason in the interface language; the English error() is the command line's.
        const QString reason = archive->failureText(
            m_state.TextTable.text(SkinArchive::failureKey(archive->failure())));
        prompts::tell(m_lanceur.get(), title, m_state.TextTable.text(u"Code01049") + u'\n' + reason,
                      true);
        return false;
    }
    QString skin = archive->skins().first();
    if (archive->skins().size() > 1) {
        bool chosen = false;
        skin = QInputDialog::getItem(m_lanceur.get(), title, m_state.TextTable.text(u"Code01050"),
                                     archive->skins(), 0, false, &chosen);
        if (!chosen) return false;
    }
    if (!mayLeaveSkin()) return false;
    const QString folder = archive->skinFolder(skin);
    const QString ini = filelookup::findNoCase(folder, qs(skinlayout::skinIni));
    // The new archive is kept before the skin opens: opening lets go of the one before.
    m_archive = std::move(archive);
    openSkin(ini, folder, true, path);
    emit skinOpened(path);  // the archive is what the user opened, and what recent skins offer

    // What the archive held and was not unpacked is missing from the skin shown: the user is
    // told, lest the default skin's files that stand in for them pass for the archive's.
    if (!m_archive->skipped().isEmpty()) {
        // A few names say enough; an archive may skip thousands of entries.
        constexpr qsizetype shown = 10;
        QStringList names;
        for (const SkinArchive::Skipped& s :
             m_archive->skipped().first(std::min(shown, m_archive->skipped().size())))
            names.append(u'"' + s.entry + u'"');
        if (m_archive->skipped().size() > shown) names.append(QStringLiteral("…"));
        prompts::tell(m_lanceur.get(), title,
                      m_state.TextTable.text(u"Code01051").arg(names.join(QStringLiteral(", "))) +
                          u'\n' + m_state.TextTable.text(u"Code01094"));
    }
    return true;
}
