#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A language file: one entry per line, key + "*" + text. The key is the text before the first
// "*", the text runs to the next "*" or to the end of the line. Nothing is trimmed; lines
// without "*" are skipped. Unknown keys are kept here and dropped by the text table.
namespace languagefile {

struct Entry {
    QString key;
    QString text;
};

QList<Entry> parse(const QByteArray& bytes);

// The language names offered in the list: the "*.ini" files of `folder` (letter case aside),
// in file-system order, each name with every ".ini" (lower case exactly) removed.
QStringList listLanguages(const QString& folder);

}  // namespace languagefile
