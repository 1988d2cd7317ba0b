#include "core/state/FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace filelookup {

QString findNoCase(const QString& folder, const QString& relative) {
    QString exact = folder + relative;
    if (QFileInfo::exists(exact)) return exact;

    QString current = folder;
    if (!current.isEmpty() && !current.endsWith(u'/')) current += u'/';
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString candidate = current + parts[i];
        QString found;
        if (QFileInfo::exists(candidate)) {
            found = parts[i];
        } else {
            const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(parts[i], Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
            }
        }
        if (found.isEmpty()) return {};
        current += found;
        if (i + 1 < parts.size()) current += u'/';
    }
    return current;
}

QString findFile(const QString& folder, const QString& relative) {
    const QString path = findNoCase(folder, relative);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

}  // namespace filelookup
