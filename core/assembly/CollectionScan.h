#pragma once

#include <QString>
#include <QStringList>

namespace collection {

// The names directly inside the collection folder (folders and ordinary files, hidden entries
// left out), in the order the file system gives them. A missing folder lists nothing.
QStringList listEntries(const QString& folder);

}  // namespace collection
