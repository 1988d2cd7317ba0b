#pragma once

#include <QString>

class LanguageTexts;
class QWidget;
class RegularFile;

// Telling the user that a file they named (through a dialog, a drop or the command line) was not
// read, and why: a named pipe, a device, a file too large (see RegularFile). A refused file
// changes nothing.
namespace readrefusal {

// "The file PATH was not read: it is a named pipe (FIFO)." in the interface language.
QString message(const LanguageTexts& texts, const RegularFile& file);

// Shows message() in a message box, modal on `parent`.
void show(QWidget* parent, const LanguageTexts& texts, const RegularFile& file);

// Whether the file at `path` is there and refused (a named pipe, a device, a file larger than
// `limit`...), which is then shown as show() does. A path with nothing behind it is left to the
// caller, which has its own way with a missing file.
bool refused(QWidget* parent, const LanguageTexts& texts, const QString& path, qint64 limit);

}  // namespace readrefusal
