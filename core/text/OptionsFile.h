#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

#include "core/text/TextFile.h"

// DATA/Options.ini: the one setting kept between runs, the line "Language=" + name.
namespace optionsfile {

// Hands `onValue` the value of each line whose key (the text before the first "=") is exactly
// "Language", in file order, one line in memory at a time. The value runs from the first "="
// to a second "=" or the end of the line. Empty lines, other keys and a "Language" line without
// "=" give nothing. The file is decoded like a language file, so a name written as UTF-8 comes
// back intact. False when the file cannot be read.
bool forEachLanguageValue(textfile::LineReader& reader,
                          const std::function<void(QStringView value)>& onValue);

// All those values of the file held in `bytes`.
QStringList languageValues(const QByteArray& bytes);

// Replaces the whole file with the single line "Language=" + name (CR LF). False on failure.
bool writeLanguage(const QString& path, const QString& name);

}  // namespace optionsfile
