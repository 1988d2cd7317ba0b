#include "core/skin/SkinLoader.h"

#include <QFileInfo>
#include <QHash>

#include "core/pictures/ImageFile.h"
#include "core/skin/Skin.h"
#include "core/skinini/SkinIniReader.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/text/StringViews.h"

namespace skinloader {

namespace {

// The files of the folders a load reads from, each folder listed once.
class Lookup : public filelookup::FolderIndex {
public:
    explicit Lookup(QHash<QString, QByteArray>* filesRead) : m_filesRead(filesRead) {}

    // The picture in the file at `path`, its bytes kept when the caller asked for them.
    std::optional<QImage> read(const QString& path) { return keepingBytes(path, imagefile::read); }

    // The same, the picture left in its file to be decoded when first needed where it can be.
    std::optional<SharedEncodedPicture> readLater(const QString& path) {
        return keepingBytes(path, imagefile::readLater);
    }

    // The file `name` from the skin, else from the default skin; empty when in neither.
    QString ownOrDefault(const QString& folder, const QString& defaultSkin, const QString& name) {
        const QString own = findFile(folder, name);
        return own.isEmpty() ? findFile(defaultSkin, name) : own;
    }

    QString companionOf(const QString& bitmapPath) {
        const QFileInfo bitmap(bitmapPath);
        return findFile(bitmap.path() + u'/', bitmap.completeBaseName() + QStringLiteral(".gif"));
    }

private:
    template <class Picture>
    std::optional<Picture> keepingBytes(const QString& path,
                                        std::optional<Picture> (*read)(const QString&,
                                                                       QByteArray*)) {
        QByteArray bytes;
        std::optional<Picture> picture = read(path, m_filesRead ? &bytes : nullptr);
        if (!bytes.isNull()) m_filesRead->insert(path, bytes);
        return picture;
    }

    QHash<QString, QByteArray>* m_filesRead;
};

// `path` relative to whichever of the two folders holds it.
QString relativeName(const QString& path, const QString& folder, const QString& defaultSkin) {
    for (const QString& base : {folder, defaultSkin})
        if (!base.isEmpty() && path.startsWith(base)) {
            QString rest = path.mid(base.size());
            while (rest.startsWith(u'/')) rest.remove(0, 1);
            return rest;
        }
    return QFileInfo(path).fileName();
}

// Notes that the file at `path` could not be read, and why (a picture's reason when none is
// given).
void noteUnread(Loaded& loaded, const QString& path, const QString& folder,
                const QString& defaultSkin, const QString& reason = {}) {
    const bool fromSkin = !folder.isEmpty() && path.startsWith(folder);
    loaded.unread.append({relativeName(path, folder, defaultSkin),
                          reason.isEmpty() ? imagefile::problem(path) : reason, fromSkin});
}

// Gives `working` its bitmap and the skin its companion. False, with the unreadable file
// noted, when either cannot be read.
bool takeBitmap(Skin& skin, Lookup& lookup, const QString& working, const QString& path,
                const QString& folder, const QString& defaultSkin, Loaded& loaded) {
    const std::optional<SharedEncodedPicture> bitmap = lookup.readLater(path);
    if (!bitmap) {
        noteUnread(loaded, path, folder, defaultSkin);
        return false;
    }
    // The companion counts only beside the bitmap that is used.
    const QString gif = lookup.companionOf(path);
    std::optional<QImage> companion;
    if (!gif.isEmpty()) {
        companion = lookup.read(gif);
        if (!companion) {
            noteUnread(loaded, gif, folder, defaultSkin);
            return false;
        }
    }
    skin.editPicture(working, [&bitmap](WorkingPicture& p) { p.setPicture(*bitmap); });
    skin.setCompanion(working, companion.value_or(QImage()));
    return true;
}

// Each group goes on past a picture that cannot be read: that one element keeps what it showed,
// the others still come from the skin.
void loadScreens(Skin& skin, Lookup& lookup, const QString& folder, const QString& defaultSkin,
                 Loaded& loaded) {
    for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures) {
        const QString own = lookup.findFile(folder, qs(screen.file));
        const bool fromSkin = !own.isEmpty();
        const QString path = fromSkin ? own : lookup.findFile(defaultSkin, qs(screen.file));
        // A screen is decoded when a view first shows it or a change first draws on it.
        const std::optional<SharedEncodedPicture> read = lookup.readLater(path);
        if (!read) {
            if (!path.isEmpty()) noteUnread(loaded, path, folder, defaultSkin);
            continue;
        }
        const SharedEncodedPicture& file = *read;

        skin.editPicture(qs(screen.sourceKey), [&file](WorkingPicture& p) {
            p.setSize(file->size());
            p.setPicture(file);
        });
        // The source is the file now, shown 1:1, no longer an imported picture.
        skin.setSourceFile(qs(screen.sourceKey), QByteArray());
        skin.setFit(qs(screen.file), Skin::Fit::None);
        if (fromSkin) {
            // The skin's own picture is placed afresh, at the top-left corner.
            const QPoint at(0, 0);
            if (screen.movable) skin.setOffset(qs(screen.file), at);
            skin.editPicture(qs(screen.file), [&file, at](WorkingPicture& p) {
                p.empty();
                p.drawAt(file, at);
            });
        } else {
            // The default skin's picture fills the box; the offset is left as it was.
            skin.editPicture(qs(screen.file), [&file](WorkingPicture& p) { p.setPicture(file); });
        }
        loaded.screens.append({&screen, fromSkin});
    }
}

void loadIcons(Skin& skin, Lookup& lookup, const QString& folder, const QString& defaultSkin,
               Loaded& loaded) {
    for (const skinlayout::Icon& icon : skinlayout::icons) {
        const QString file = qs(icon.file);
        const QString path = lookup.ownOrDefault(folder, defaultSkin, file);
        if (path.isEmpty()) continue;  // missing from both: the picture stays as it was
        if (takeBitmap(skin, lookup, file, path, folder, defaultSkin, loaded))
            loaded.icons.append(&icon);
    }
}

void loadCommands(Skin& skin, Lookup& lookup, const QString& folder, const QString& defaultSkin,
                  Loaded& loaded) {
    for (const skinlayout::CommandBitmap& command : skinlayout::commandBitmaps) {
        const QString path = lookup.ownOrDefault(folder, defaultSkin, qs(command.read));
        if (path.isEmpty()) continue;  // missing from both: the picture stays as it was
        if (takeBitmap(skin, lookup, qs(command.read), path, folder, defaultSkin, loaded))
            loaded.commands.append(&command);
    }
}

void loadJingles(Skin& skin, Lookup& lookup, const QString& folder, const QString& defaultSkin,
                 Loaded& loaded) {
    const std::pair<std::string_view, Skin::Jingle> jingles[] = {
        {skinlayout::startupJingle, Skin::Jingle::Startup},
        {skinlayout::shutdownJingle, Skin::Jingle::Shutdown}};
    for (const auto& [name, which] : jingles) {
        // Missing from both: the jingle stays as it was.
        const QString path = lookup.ownOrDefault(folder, defaultSkin, qs(name));
        if (path.isEmpty()) continue;
        // The jingle is only named here, played and copied later: what it is, is looked at now.
        const RegularFile file(path, RegularFile::jingleLimit);
        if (file.isOpen())
            skin.setJingle(which, path);
        else
            noteUnread(loaded, path, folder, defaultSkin, file.reason());
    }
}

}  // namespace

QString companionOf(const QString& bitmapPath) {
    const QFileInfo bitmap(bitmapPath);
    return filelookup::findFile(bitmap.path() + u'/',
                                bitmap.completeBaseName() + QStringLiteral(".gif"));
}

bool loadMenuPicture(Skin& skin, const QString& folder, QList<Loaded::Unread>* unread) {
    const QString path = filelookup::findFile(folder, qs(skinlayout::submenu.file));
    if (path.isEmpty()) return false;
    const std::optional<QImage> picture = imagefile::read(path);
    if (!picture) {
        if (unread)
            unread->append({relativeName(path, folder, {}), imagefile::problem(path), true});
        return false;
    }
    skin.editPicture(qs(skinlayout::submenu.file),
                     [&picture](WorkingPicture& p) { p.setPicture(*picture); });
    skin.setMenuPicture(true);
    return true;
}

bool readIni(Skin& skin, const QString& iniPath) {
    // The file's keys go over what the skin holds: the skin is the one record of its texts,
    // so that an undone read leaves nothing behind for the next one.
    skinini::ColourSlots table;
    for (const std::string_view field : skinini::fieldOrder())
        table.setSlot(field, skin.text(qs(field)));
    if (!skinini::readFile(iniPath, table)) return false;
    skinini::fillFields(table, [&skin](std::string_view field, const QString& text) {
        // A field keeps what fits on a line the card's shell can read.
        const int limit = skinini::maxFieldLength(field);
        skin.setText(qs(field), limit >= 0 ? text.left(limit) : text);
    });
    return true;
}

Loaded loadPictures(Skin& skin, const QString& folder, const QString& defaultSkin,
                    QHash<QString, QByteArray>* filesRead) {
    Loaded loaded;
    Lookup lookup(filesRead);
    loadScreens(skin, lookup, folder, defaultSkin, loaded);
    loadIcons(skin, lookup, folder, defaultSkin, loaded);
    loadCommands(skin, lookup, folder, defaultSkin, loaded);
    loadJingles(skin, lookup, folder, defaultSkin, loaded);
    return loaded;
}

}  // namespace skinloader
