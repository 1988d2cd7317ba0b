#pragma once

#include <QString>
#include <QStringList>

#include "cli/Command.h"

// trelvane-cli check FOLDER...: what the card's shell could not read in each skin folder.
namespace checkcommand {

QString help();

// Checks every folder of `arguments` and writes a line "FOLDER: FILE: sentence" on `io.out` for
// each finding. Success when the card reads everything in every folder, Failure when not,
// UsageError (nothing checked) when no folder is given, an option is unknown, or an argument is
// not a folder that can be read. Never writes a file.
int run(const cli::Command& self, const QStringList& arguments, cli::Streams& io);

}  // namespace checkcommand
