#pragma once

#include <QString>
#include <QStringList>

// The editor's command line: `trelvane [--help] [--version] [SKIN]`.
namespace commandline {

struct Parsed {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString skin;     // the folder, skin.ini or picture to open at start; empty for none
    QString message;  // what is wrong, for Error
};

// Reads `arguments` (the program's name first, Qt's own options already taken out).
Parsed parse(const QStringList& arguments);

// What --help prints: usage, options and the SKIN argument, no line wider than 80 columns.
// Needs a QCoreApplication, whose first argument names the program.
QString helpText();
// What --version prints: "trelvane 2.3".
QString versionText();

}  // namespace commandline
