#include "core/text/LanguageFile.h"

#include <QDir>

#include "core/text/TextFile.h"

namespace languagefile {

namespace {

// Splits decoded text at CR LF, a lone CR or a lone LF. The whole file is decoded first so that
// the UTF-8 check sees every byte; line ends are the same characters in either encoding.
QList<QStringView> lines(QStringView text) {
    QList<QStringView> result;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        result.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) result.append(text.sliced(start));
    return result;
}

}  // namespace

QList<Entry> parse(const QByteArray& bytes) {
    const QString text = textfile::decodeLanguageText(bytes);
    QList<Entry> entries;
    for (const QStringView line : lines(text)) {
        const qsizetype star = line.indexOf(u'*');
        if (star < 0) continue;
        const qsizetype end = line.indexOf(u'*', star + 1);
        const QStringView value =
            end < 0 ? line.sliced(star + 1) : line.sliced(star + 1, end - star - 1);
        entries.append({line.first(star).toString(), value.toString()});
    }
    return entries;
}

QStringList listLanguages(const QString& folder) {
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.ini")});
    dir.setFilter(QDir::Files);  // regular files only, hidden ones left out
    dir.setSorting(QDir::Unsorted);
    QStringList names;
    const QStringList files = dir.entryList();
    for (QString name : files) {
        names.append(name.remove(QStringLiteral(".ini"), Qt::CaseSensitive));
    }
    return names;
}

}  // namespace languagefile
