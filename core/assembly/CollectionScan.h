#pragma once

#include <QString>
#include <QStringList>

namespace collection {

// Sorts names without regard to letter case, so that every system lists them in one order;
// names that differ only in letter case keep a fixed order too.
void sortNames(QStringList& names);

// The names directly inside the collection folder (folders and ordinary files, hidden entries
// left out), sorted by sortNames. A missing folder lists nothing.
QStringList listEntries(const QString& folder);

// The names of both lists once each, sorted by sortNames: the user's collection and the
// sample skins, or the user's and the shipped language files. A name held by both is listed
// once (it opens the user's own).
QStringList mergeNames(const QStringList& own, const QStringList& shipped);

}  // namespace collection
