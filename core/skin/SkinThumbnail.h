#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The small picture of a skin that the collection shows beside its name: its upper screen as the
// miniature draws it, scaled down. Thumbnails are kept in a cache folder, one PNG per skin
// folder, and made again when the skin's files change. Everything here works on files and
// pictures only, so that it may run outside the window thread.
namespace skinthumbnail {

inline constexpr QSize size(64, 48);

// What the thumbnail of `folder` depends on: the name, size and time of each of its files.
// Two calls give the same stamp exactly when no file of the skin was added, removed or written.
QByteArray stamp(const QString& folder);

// The upper screen of the skin folder `folder` (ending with "/"), opened as the editor opens
// it over `defaultSkin`, scaled to `size`.
QImage render(const QString& folder, const QString& defaultSkin);

// The thumbnail of `folder`: the one kept in `cacheFolder` while the skin's stamp is unchanged,
// else rendered and kept there (a cache that cannot be written only costs the next render).
// `rendered`, when given, says which of the two it was.
QImage cached(const QString& cacheFolder, const QString& folder, const QString& defaultSkin,
              bool* rendered = nullptr);

}  // namespace skinthumbnail
