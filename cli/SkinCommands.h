#pragma once

#include <QString>
#include <QStringList>

#include "cli/Command.h"

// trelvane-cli convert and render: a skin (a folder, or an archive holding one) opened as the
// editor opens it, then saved as the editor saves a whole skin, or pictured as the photo studio
// shows it.
namespace skincommands {

QString convertHelp();
// convert SOURCE DEST [--layout sp4|sp3] [--replace] [--skin PATH]
int convert(const cli::Command& self, const QStringList& arguments, cli::Streams& io);

QString renderHelp();
// render SKIN -o FILE.png [--view standard|logo|client] [--device-colours] [--skin PATH]
int render(const cli::Command& self, const QStringList& arguments, cli::Streams& io);

}  // namespace skincommands
