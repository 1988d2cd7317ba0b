/*
 * Splits language files into key/text entries and lists the language names offered to the user.
 * Lines come from textfile's language-line walker. forEachEntry cuts each line at its stars, and
 * parse collects those cuts into a list.
 */
#include "core/text/LanguageFile.h"

#include <QDir>

#include "core/text/TextFile.h"

namespace languagefile {

bool forEachEntry(textfile::LineReader& reader,
                  const std::function<void(QStringView key, QStringView text)>& onEntry) {
    // The result is the walker's own, false when the file cannot be read.
    return textfile::forEachLanguageLine(reader, [&](QStringView line) {
        // A star in the first column gives an empty key. "Onglet01*Home*x" yields key "Onglet01"
        // and text "Home". "Onglet01*Home" runs to the line's end.
        const qsizetype star = line.indexOf(u'*');
        if (star < 0) return;
        const qsizetype end = line.indexOf(u'*', star + 1);
        onEntry(line.first(star),
                end < 0 ? line.sliced(star + 1) : line.sliced(star + 1, end - star - 1));
    });
}

QList<Entry> parse(const QByteArray& bytes) {
    QList<Entry> entries;
    textfile::LineReader reader(bytes);
    forEachEntry(reader, [&](QStringView key, QStringView text) {
        entries.append({key.toString(), text.toString()});
    });
    return entries;
}

QStringList listLanguages(const QString& folder) {
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.ini")});
    // remove() drops every ".ini", so "a.ini.ini" becomes "a", while an upper-case "X.INI" keeps
    // its name.
    dir.setFilter(QDir::Files);  // regular files only, hidden ones left out
    dir.setSorting(QDir::Unsorted);
    QStringList names;
    const QStringList files = dir.entryList();
    for (QString name : files) {
        names.append(name.remove(QStringLiteral(".ini"), Qt::CaseSensitive));
    }
    return names;
}

QString builtinLanguage() { return QStringLiteral("Français"); }

// Only the built-in name is deduplicated. Other names that appear twice stay twice.
QStringList withBuiltin(const QStringList& files) {
    // French comes first, whether built in or from a file of its name.
    QStringList names{builtinLanguage()};
    for (const QString& name : files)
        if (name != names.first()) names.append(name);
    return names;
}

}  // namespace languagefile
