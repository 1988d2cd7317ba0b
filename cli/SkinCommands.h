#pragma once

#include <QString>
#include <QStringList>

#include "cli/Command.h"

// trelvane-cli convert, render and pack: a skin (a folder, or an archive holding one) opened as
// the editor opens it, then saved as the editor saves a whole skin, pictured as the photo studio
// shows it, or saved and zipped to be shared.
namespace skincommands {

QString convertHelp();
// convert SOURCE DEST [--layout sp4|sp3] [--replace] [--skin PATH]
int convert(const cli::Command& self, const QStringList& arguments, cli::Streams& io);

QString renderHelp();
// render SKIN -o FILE.png [--view standard|logo|client] [--device-colours] [--skin PATH]
int render(const cli::Command& self, const QStringList& arguments, cli::Streams& io);

QString packHelp();
// pack SKIN OUT.zip [--layout sp4|sp3] [--name NAME] [--replace] [--skin PATH]
int pack(const cli::Command& self, const QStringList& arguments, cli::Streams& io);

}  // namespace skincommands
