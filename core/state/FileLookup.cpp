#include "core/state/FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace filelookup {

namespace {

QString swappedCase(const QString& name) {
    QString swapped = name;
    for (QChar& c : swapped) c = c.isUpper() ? c.toLower() : c.toUpper();
    return swapped;
}

// The entry of `folder` (ending with "/", or empty for the current folder) equal to `name`
// letter case aside: `name` itself where the folder holds it so spelt, else the first such
// entry; empty when there is none.
QString listedEntry(const QString& folder, const QString& name) {
    const QStringList entries =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (entries.contains(name)) return name;
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

}  // namespace

QString findNoCase(const QString& folder, const QString& relative) {
    QString current = folder;
    if (!current.isEmpty() && !current.endsWith(u'/')) current += u'/';
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QFileInfo::exists(folder + relative) ? folder + relative : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString found;
        if (QFileInfo::exists(current + part)) {
            // On a file system blind to letter case (Windows' NTFS, a FAT card mounted on
            // Linux) a name exists in every spelling, so its existence does not say how it is
            // spelt on disk; there it also exists with its letters' case swapped, and only then
            // is the folder listed.
            const QString swapped = swappedCase(part);
            if (swapped != part && QFileInfo::exists(current + swapped))
                found = listedEntry(current, part);
            if (found.isEmpty()) found = part;
        } else {
            found = listedEntry(current, part);
        }
        if (found.isEmpty()) return {};
        current += found;
        if (i + 1 < parts.size()) current += u'/';
    }
    return current;
}

QString findFile(const QString& folder, const QString& relative) {
    const QString path = findNoCase(folder, relative);
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    return info.exists() && !info.isDir() ? path : QString();
}

QString FolderIndex::findFile(const QString& folder, const QString& relative) {
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    // Only plain names below a folder given as a folder are looked up in the listings.
    if (!folder.endsWith(u'/') || parts.isEmpty() || parts.contains(QStringLiteral(".")) ||
        parts.contains(QStringLiteral("..")))
        return filelookup::findFile(folder, relative);
    QString current = folder;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QFileInfo* entry = find(current, parts[i]);
        if (!entry) return {};
        if (i + 1 == parts.size())
            return entry->exists() && !entry->isDir() ? current + entry->fileName() : QString();
        current += entry->fileName() + u'/';
    }
    return {};
}

// The exact name first, if it exists, else the first entry equal to it letter case aside, in
// the order findNoCase goes through a folder.
const QFileInfo* FolderIndex::find(const QString& folder, const QString& name) {
    auto it = m_entries.find(folder);
    if (it == m_entries.end()) {
        QList<Entry> entries;
        for (const QFileInfo& info : QDir(folder).entryInfoList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            entries.append({info.fileName(), info});
        it = m_entries.insert(folder, entries);
    }
    for (const Entry& entry : std::as_const(*it))
        if (entry.name == name && entry.info.exists()) return &entry.info;
    for (const Entry& entry : std::as_const(*it))
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) return &entry.info;
    return nullptr;
}

}  // namespace filelookup
