#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// DATA/Options.ini: the one setting kept between runs, the line "Language=" + name.
namespace optionsfile {

// The values of the lines whose key (the text before the first "=") is exactly "Language",
// in file order. The value runs from the first "=" to a second "=" or the end of the line.
// Empty lines, other keys and a "Language" line without "=" give nothing.
QStringList languageValues(const QByteArray& bytes);

// Replaces the whole file with the single line "Language=" + name (CR LF). False on failure.
bool writeLanguage(const QString& path, const QString& name);

}  // namespace optionsfile
