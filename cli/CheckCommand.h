#pragma once

#include <QString>
#include <QStringList>

#include "cli/Command.h"

// trelvane-cli check SKIN...: what the card's shell could not read in each skin, a skin folder or
// an archive holding one.
namespace checkcommand {

QString help();

// Checks every skin of `arguments` and writes a line "SKIN: FILE: sentence" on `io.out` for each
// finding. Success when the card reads everything in every skin, Failure when not, UsageError
// (nothing checked) when no skin is given, an option is unknown, or an argument is neither a
// folder that can be read nor an archive holding a skin (--skin choosing among several). Never
// writes a file, but for the archives unpacked into temporary folders while it runs.
int run(const cli::Command& self, const QStringList& arguments, cli::Streams& io);

}  // namespace checkcommand
