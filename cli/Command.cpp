#include "cli/Command.h"

#include <QFileInfo>
#include <algorithm>

#include "cli/CheckCommand.h"
#include "cli/SkinCommands.h"

namespace cli {

namespace {

int help(const Command& self, const QStringList& arguments, Streams& io);

bool isHelpOption(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

const Command* find(const QString& name) {
    for (const Command& command : commands())
        if (command.name == name) return &command;
    return nullptr;
}

int help(const Command& self, const QStringList& arguments, Streams& io) {
    if (arguments.isEmpty()) {
        io.out << usage();
        return Success;
    }
    if (arguments.size() > 1)
        return usageError(io, QStringLiteral("help takes one command"), &self);
    const Command* command = find(arguments.first());
    if (!command)
        return usageError(io, QStringLiteral("unknown command \"%1\"").arg(arguments.first()),
                          &self);
    io.out << commandHelp(*command);
    return Success;
}

}  // namespace

QString skinFolderProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("\"%1\" does not exist").arg(path);
    if (!info.isDir()) return QStringLiteral("\"%1\" is not a folder").arg(path);
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("\"%1\" is a folder that cannot be read").arg(path);
    return {};
}

const QList<Command>& commands() {
    static const QList<Command> all{
        {QStringLiteral("check"), QStringLiteral("FOLDER..."),
         QStringLiteral("Report what the card's shell could not read in each skin folder."),
         checkcommand::help(), &checkcommand::run},
        {QStringLiteral("convert"), QStringLiteral("SOURCE DEST [--layout sp4|sp3] [--replace]"),
         QStringLiteral("Open a skin as the editor does and save it whole, card-ready, into DEST."),
         skincommands::convertHelp(), &skincommands::convert},
        {QStringLiteral("render"),
         QStringLiteral("SKIN -o FILE.png [--view standard|logo|client] [--device-colours]"),
         QStringLiteral("Write the photo studio's picture of a skin (PNG, JPEG, BMP, ...)."),
         skincommands::renderHelp(), &skincommands::render},
        {QStringLiteral("help"), QStringLiteral("[COMMAND]"),
         QStringLiteral("Show this help, or the full help of one command."),
         QStringLiteral("Shows the list of commands, or the full description of COMMAND.\n"),
         &help},
    };
    return all;
}

QString usage() {
    QString text = QStringLiteral(
                       "Usage: %1 COMMAND [ARGUMENTS...]\n"
                       "\n"
                       "Works on SCDS1 skin folders without the editor's windows.\n"
                       "\n"
                       "Commands:\n")
                       .arg(QLatin1String(programName));
    QStringList lines;
    qsizetype width = 0;
    for (const Command& command : commands()) {
        lines << command.name + u' ' + command.synopsis;
        width = std::max(width, lines.last().size());
    }
    for (qsizetype i = 0; i < lines.size(); ++i)
        text +=
            QStringLiteral("  %1  %2\n").arg(lines[i].leftJustified(width), commands()[i].summary);
    text += QStringLiteral(
                "\n"
                "Options: --help (or -h) before or after a command shows its help.\n"
                "Run \"%1 help COMMAND\" for the details and exit status of a command.\n")
                .arg(QLatin1String(programName));
    return text;
}

QString commandHelp(const Command& command) {
    return QStringLiteral("Usage: %1 %2 %3\n\n%4")
        .arg(QLatin1String(programName), command.name, command.synopsis, command.help);
}

int usageError(Streams& io, const QString& message, const Command* command) {
    io.err << programName << ": " << message << "\n";
    if (command)
        io.err << "Usage: " << programName << ' ' << command->name << ' ' << command->synopsis
               << "\n";
    io.err << "Run \"" << programName << " help"
           << (command ? QString(u' ' + command->name) : QString()) << "\" for more.\n";
    return UsageError;
}

int run(const QStringList& arguments, Streams& io) {
    if (arguments.isEmpty()) {
        io.err << programName << ": no command given\n\n" << usage();
        return UsageError;
    }
    const QString& name = arguments.first();
    if (isHelpOption(name)) return help(*find(QStringLiteral("help")), arguments.mid(1), io);
    const Command* command = find(name);
    if (!command) {
        io.err << programName << ": unknown command \"" << name << "\"\n\n" << usage();
        return UsageError;
    }
    const QStringList rest = arguments.mid(1);
    // "--help" anywhere among the options (before a "--") asks for the command's help.
    for (const QString& argument : rest) {
        if (argument == QLatin1String("--")) break;
        if (isHelpOption(argument)) {
            io.out << commandHelp(*command);
            return Success;
        }
    }
    return command->run(*command, rest, io);
}

}  // namespace cli
