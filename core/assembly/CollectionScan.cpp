#include "core/assembly/CollectionScan.h"

#include <QDir>

namespace collection {

QStringList listEntries(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) return {};
    return dir.entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
}

}  // namespace collection
