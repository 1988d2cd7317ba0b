/*
 * Applies picks from the chooser window's combo boxes to the Skin. A command set replaces the
 * command bitmaps from one collection skin, and an icon list replaces one icon picture. Each file
 * is looked up first in the chosen skin's folder, then in the default skin's, and read with
 * imagefile::read. Each handler works inside a Skin::Edit that lives until it returns. The close
 * button, the check mark and the icons also get a GIF companion found beside the bitmap used.
 */
#include "app/CommandSets.h"

#include <QComboBox>
#include <QFileInfo>
#include <QRadioButton>
#include <optional>

#include "core/pictures/ImageFile.h"
#include "core/skin/Skin.h"
#include "core/state/AppPaths.h"
#include "core/state/FileLookup.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"

namespace {

// Callers treat an empty result from filelookup::findFile as a file that is absent.
QString existingFile(const QString& folder, const QString& relative) {
    return filelookup::findFile(folder, relative);
}

// The GIF of the same base name beside `bitmap`, or an empty string.
QString gifCompanion(const QString& bitmap) {
    const QFileInfo info(bitmap);
    // "/skins/A/close.bmp" looks for "close.gif" in "/skins/A/"; completeBaseName drops only the
    // last suffix, so "a.b.bmp" gives "a.b.gif".
    return existingFile(info.path() + u'/', info.completeBaseName() + QStringLiteral(".gif"));
}

// Leaves a window enabled again however the operation inside ends.
class DisabledWhile {
public:
    // The window stays disabled for the object's whole lifetime, so each early return in
    // takeCommandSet() still re-enables it; copying is deleted so re-enabling happens once.
    explicit DisabledWhile(QWidget& window) : m_window(window) { m_window.setEnabled(false); }
    ~DisabledWhile() { m_window.setEnabled(true); }
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

private:
    QWidget& m_window;
};

}  // namespace

CommandSets::CommandSets(LanceurCommandesIcones& window, Skin& skin, const AppPaths& paths)
    : m_window(window), m_skin(skin), m_paths(paths) {
    QComboBox* commands = window.commandSets();
    // activated fires on a user's pick, and the item's text is taken as the collection skin's
    // name.
    connect(commands, &QComboBox::activated, this,
            [this, commands](int index) { takeCommandSet(commands->itemText(index)); });

    for (std::size_t i = 0; i < skinlayout::icons.size(); ++i) {
        const skinlayout::Icon& icon = skinlayout::icons[i];
        // iconLists() is indexed in step with skinlayout::icons, so both must hold the same
        // entries in the same order; the lambda keeps a reference to the table entry.
        QComboBox* list = window.iconLists()[i];
        connect(list, &QComboBox::activated, this,
                [this, list, &icon](int index) { takeIcon(icon, list->itemText(index)); });
    }
}

QString CommandSets::collectionSkin(const QString& name) const {
    return m_paths.collectionSkin(name);
}

void CommandSets::takeCommandSet(const QString& name) {
    LanceurCommandesIcones& window = m_window;
    const DisabledWhile busy(window);
    // Every picture change below is made while this edit is alive, up to any early return.
    Skin::Edit edit(m_skin, Skin::EditKind::Set, QStringLiteral("commands"));
    const QString chosen = collectionSkin(name);
    const QString fallback = m_paths.defaultSkin();

    // The int index allows the comparison with closeButtonIndex and checkMarkIndex.
    for (int i = 0; i < int(skinlayout::commandBitmaps.size()); ++i) {
        const skinlayout::CommandBitmap& command = skinlayout::commandBitmaps[i];
        QString path = existingFile(chosen, qs(command.read));
        // The chosen skin's bitmap wins; the default skin's fills in one that is missing.
        if (path.isEmpty()) path = existingFile(fallback, qs(command.read));
        if (path.isEmpty()) continue;  // in neither skin: the box keeps its picture

        const std::optional<QImage> bitmap = imagefile::read(path);
        if (!bitmap) return;  // this bitmap and the ones after it keep their pictures
        m_skin.editPicture(qs(command.read),
                           [&bitmap](WorkingPicture& p) { p.setPicture(*bitmap); });

        if (i != skinlayout::closeButtonIndex && i != skinlayout::checkMarkIndex) continue;
        // The companion counts only beside the bitmap that was used.
        std::optional<QImage> shown = bitmap;
        const QString gif = gifCompanion(path);
        if (!gif.isEmpty()) {
            shown = imagefile::read(gif);
            if (!shown) return;
        }
        m_skin.setCompanion(qs(command.read), gif.isEmpty() ? QImage() : *shown);
    }
}

void CommandSets::takeIcon(const skinlayout::Icon& icon, const QString& name) {
    const QString file = qs(icon.file);  // and the key of its picture
    auto show = [this, &file](const QImage& bitmap) {
        m_skin.editPicture(file, [&bitmap](WorkingPicture& p) { p.setPicture(bitmap); });
    };
    // One edit of kind Choice, keyed by the icon's file, spans the change.
    Skin::Edit edit(m_skin, Skin::EditKind::Choice, file);

    std::optional<QImage> shown;
    // When neither skin holds the file, no picture or companion is set.
    if (const QString own = existingFile(collectionSkin(name), file); !own.isEmpty()) {
        const std::optional<QImage> bitmap = imagefile::read(own);
        if (!bitmap) return;
        show(*bitmap);
        const QString gif = gifCompanion(own);
        // Here an unreadable GIF clears the companion instead of stopping, unlike in
        // takeCommandSet(); the bitmap stays set either way.
        shown = gif.isEmpty() ? bitmap : imagefile::read(gif);
        m_skin.setCompanion(file, gif.isEmpty() || !shown ? QImage() : *shown);
    } else if (const QString fallback = existingFile(m_paths.defaultSkin(), file);
               !fallback.isEmpty()) {
        // The default skin's bitmap goes everywhere; its GIF is not looked for.
        shown = imagefile::read(fallback);
        if (!shown) return;
        show(*shown);
        m_skin.setCompanion(file, QImage());
    }
}
