// Files dropped from the file manager on the main window: a skin folder or its skin.ini opens
// that skin; a picture dropped on a screen of the preview is imported into that screen.
#include <QFileInfo>

#include "app/Editor.h"
#include "app/ReadRefusal.h"
#include "core/archive/SkinArchive.h"
#include "core/pictures/ImageFile.h"
#include "core/preview/PreviewElement.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/state/SkinLayout.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/FileDrop.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

// A skin.ini that is no regular file (a named pipe, say) is taken too: opening it says why it is
// not read.
bool isSkinIni(const QFileInfo& file) {
    return file.exists() && !file.isDir() &&
           file.fileName().compare(qs(skinlayout::skinIni), Qt::CaseInsensitive) == 0;
}

bool isArchive(const QFileInfo& file) {
    return file.isFile() && SkinArchive::isArchiveName(file.fileName());
}

// A skin folder holds a skin.ini, whatever its letter case.
bool isSkinFolder(const QFileInfo& folder) {
    return folder.isDir() && isSkinIni(QFileInfo(filelookup::findNoCase(
                                 folder.absoluteFilePath() + u'/', qs(skinlayout::skinIni))));
}

}  // namespace

void Editor::wireDrops() {
    new FileDrop(
        m_lanceur.get(),
        [](const QString& path) {
            const QFileInfo file(path);
            return isSkinIni(file) || isSkinFolder(file) || isArchive(file);
        },
        [this](const QString& path, QPoint) {
            if (!m_lanceur->isEnabled()) return;  // a skin is being opened or saved meanwhile
            const QFileInfo file(path);
            if (isSkinIni(file))
                openSkinIni(path);
            else if (isSkinFolder(file))
                openSkinFolder(path);
            else if (isArchive(file))
                openArchive(path);
        });
}

void Editor::wirePreviewDrops() {
    PreviewView* preview = m_lanceur->preview();
    // The drop lands on the frontmost of the preview's pictures that take one, and only while
    // that picture's import can be made.
    auto targetAt = [this, preview](QPoint at) -> const PreviewDrop* {
        QStringList names;
        for (const PreviewDrop& drop : m_previewDrops) names.append(drop.element);
        const PreviewElement* element = preview->elementAt(at, names);
        if (!element) return nullptr;
        for (const PreviewDrop& drop : m_previewDrops)
            if (drop.element == element->objectName()) return drop.available() ? &drop : nullptr;
        return nullptr;
    };
    new FileDrop(
        preview, [](const QString& path) { return FileDrop::isPictureOrRefused(path); },
        [this, targetAt](const QString& path, QPoint at) {
            const PreviewDrop* target = targetAt(at);
            if (!target) return;
            // A file that is not read is told on this window, whichever screen it was meant for.
            if (readrefusal::refused(m_lanceur.get(), m_state.TextTable, path,
                                     imagefile::fileLimit()))
                return;
            if (FileDrop::isPicture(path)) target->import(path);
        },
        [targetAt](const QString&, QPoint at) { return targetAt(at) != nullptr; });
}

bool Editor::openPath(const QString& path, QString* problem) {
    const QFileInfo file(QFileInfo(path).absoluteFilePath());
    // A named pipe, a device or a socket is not read, whatever its name.
    if (file.exists() && !file.isDir()) {
        const RegularFile regular(file.filePath(), RegularFile::anySize);
        if (!regular.isOpen()) {
            if (problem) *problem = regular.reason();
            return false;
        }
    }
    if (isSkinIni(file)) {
        openSkinIni(file.filePath());
        return true;
    }
    if (isSkinFolder(file)) {
        openSkinFolder(file.filePath());
        return true;
    }
    if (isArchive(file)) {
        openArchive(file.filePath());
        return true;  // a refusal was told to the user
    }
    if (!file.isFile() || !FileDrop::isPicture(file.filePath())) return false;
    m_lanceur->buildSteps();  // the screens' imports are wired with them
    // The desktop is the screen a picture of one's own is most often wanted on.
    for (const PreviewDrop& drop : m_previewDrops) {
        if (drop.element != u"imgDesktopA" || !drop.available()) continue;
        drop.import(file.filePath());
        m_lanceur->wizard()->setCurrentIndex(2);  // "Etape 02", where the desktop is placed
        return true;
    }
    return false;
}

void Editor::addPreviewDrop(const QString& element, std::function<bool()> available,
                            std::function<void(const QString& path)> import) {
    m_previewDrops.append({element, std::move(available), std::move(import)});
}
