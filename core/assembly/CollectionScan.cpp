/*
 * Lists a collection folder's entries and merges two name lists, putting both in one order with
 * sortNames, which compares names ignoring letter case first and breaks ties by exact comparison.
 */
#include "core/assembly/CollectionScan.h"

#include <QDir>
#include <algorithm>

namespace collection {

void sortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.compare(b, Qt::CaseSensitive) < 0;
    });
}

QStringList listEntries(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) return {};
    QStringList names =
        dir.entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    sortNames(names);
    return names;
}

QStringList mergeNames(const QStringList& own, const QStringList& shipped) {
    QStringList names = own + shipped;
    sortNames(names);
    // std::unique only drops equal names that sit next to each other, and the sort puts exact
    // duplicates side by side; names that differ only in letter case both stay.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace collection
