#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

#include "core/text/TextFile.h"

// A language file: one entry per line, key + "*" + text. The key is the text before the first
// "*", the text runs to the next "*" or to the end of the line. Nothing is trimmed; lines
// without "*" are skipped. Unknown keys are kept here and dropped by the text table.
namespace languagefile {

struct Entry {
    QString key;
    QString text;
};

// Hands each entry of the language file read by `reader` to `onEntry`, in file order, one line
// in memory at a time; the views are valid during the call. False when the file cannot be read.
bool forEachEntry(textfile::LineReader& reader,
                  const std::function<void(QStringView key, QStringView text)>& onEntry);

// Every entry of the language file held in `bytes`.
QList<Entry> parse(const QByteArray& bytes);

// The language names offered in the list: the "*.ini" files of `folder` (letter case aside),
// in file-system order, each name with every ".ini" (lower case exactly) removed.
QStringList listLanguages(const QString& folder);

// The name under which the list offers the built-in French texts: "Français".
QString builtinLanguage();
// The list's entries for the language files `files`: the built-in French first, unless a file
// of its name takes its place (that file is then offered, and loaded, as any other).
QStringList withBuiltin(const QStringList& files);

}  // namespace languagefile
