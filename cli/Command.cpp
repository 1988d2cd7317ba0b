/*
 * Holds the table of commands and the dispatcher over it. run picks the entry named by the first
 * argument, answers --version and --help itself, and calls the entry's run pointer with the
 * arguments after the name. usage, commandHelp and usageError build their texts from the same
 * table, and wrapped lays a synopsis out within 80 columns. The help command is one entry of the
 * table, handled by the file-local help.
 */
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

// `head` followed by the words of `synopsis`, broken into lines of at most 80 columns, the
// lines after the first lined up under the first word. An option in brackets ("[--skin PATH]")
// is one word.
QString wrapped(const QString& head, const QString& synopsis) {
    // Spaces inside brackets do not split, so "SOURCE DEST [--layout sp4|sp3]" gives the words
    // "SOURCE", "DEST" and "[--layout sp4|sp3]". Repeated spaces give no empty words.
    constexpr qsizetype columns = 80;
    QStringList words;
    int depth = 0;
    QString word;
    for (const QChar c : synopsis) {
        if (c == u'[') ++depth;
        if (c == u']') --depth;
        if (c == u' ' && depth == 0) {
            if (!word.isEmpty()) words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty()) words << word;
    QString text = head;
    QString line = head;
    // One column wider than the head, so continuation lines start under the first word of the
    // synopsis.
    const QString indent(head.size() + 1, u' ');
    for (const QString& w : words) {
        // The first word always joins the head, because the head is shorter than the indent. For
        // render the head is 26 characters and the words reach 73 with "[--view
        // standard|logo|client]". "[--device-colours]" would make 73+1+18 = 92, so it starts the
        // second line, at 45.
        if (line.size() + 1 + w.size() > columns && line.size() > indent.size()) {
            text += u'\n' + indent + w;
            line = indent + w;
        } else {
            text += u' ' + w;
            line += u' ' + w;
        }
    }
    return text + u'\n';
}

const Command* find(const QString& name) {
    for (const Command& command : commands())
        if (command.name == name) return &command;
    return nullptr;
}

int help(const Command& self, const QStringList& arguments, Streams& io) {
    // No argument lists all commands, one names the command whose help is shown, and more than one
    // is a usage error that shows help's own synopsis.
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

// The folder must be both readable and executable, since listing it and reaching the files in it
// each need one of these.
QString skinFolderProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("\"%1\" does not exist").arg(path);
    if (!info.isDir()) return QStringLiteral("\"%1\" is not a folder").arg(path);
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("\"%1\" is a folder that cannot be read").arg(path);
    return {};
}

const QList<Command>& commands() {
    // Built once, on the first call, when each help text is made. The order here is the order of
    // the usage list.
    static const QList<Command> all{
        {QStringLiteral("check"), QStringLiteral("SKIN... [--skin PATH]"),
         QStringLiteral("Report what the card's shell could not read in each skin."),
         checkcommand::help(), &checkcommand::run},
        {QStringLiteral("convert"),
         QStringLiteral("SOURCE DEST [--layout sp4|sp3] [--replace] [--skin PATH]"),
         QStringLiteral("Open a skin as the editor does and save it whole, card-ready, into DEST."),
         skincommands::convertHelp(), &skincommands::convert},
        {QStringLiteral("render"),
         QStringLiteral(
             "SKIN -o FILE.png [--view standard|logo|client] [--device-colours] [--skin PATH]"),
         QStringLiteral("Write the photo studio's picture of a skin (PNG, JPEG, BMP, ...)."),
         skincommands::renderHelp(), &skincommands::render},
        {QStringLiteral("pack"),
         QStringLiteral("SKIN OUT.zip [--layout sp4|sp3] [--name NAME] [--replace] [--skin PATH]"),
         QStringLiteral("Save a skin whole into one .zip to share, with a preview picture."),
         skincommands::packHelp(), &skincommands::pack},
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
                       "Works on SCDS1 skins without the editor's windows. A skin is a skin\n"
                       "folder, or an archive holding one (.zip, .7z, .rar, .tar, .tar.gz,\n"
                       ".tar.bz2, .tar.xz).\n"
                       "\n"
                       "Commands:\n")
                       .arg(QLatin1String(programName));
    // One line a command, "  NAME SYNOPSIS  SUMMARY", however long: scripts (the manual page's
    // test among them) read the list a line at a time.
    QStringList lines;
    // Every "NAME SYNOPSIS" is padded to the longest so that the summaries line up. render's line
    // is 86 characters and sets the width. commands()[i] matches lines[i] because both walk the
    // same list.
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
                "Options: --help (or -h) before or after a command shows its help;\n"
                "--version alone shows the version.\n"
                "Run \"%1 help COMMAND\" for the details and exit status of a command.\n")
                .arg(QLatin1String(programName));
    return text;
}

QString commandHelp(const Command& command) {
    return wrapped(QStringLiteral("Usage: %1 %2").arg(QLatin1String(programName), command.name),
                   command.synopsis) +
           u'\n' + command.help;
}

int usageError(Streams& io, const QString& message, const Command* command) {
    io.err << programName << ": " << message << "\n";
    if (command)
        io.err << wrapped(
            QStringLiteral("Usage: %1 %2").arg(QLatin1String(programName), command->name),
            command->synopsis);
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
    // --version is understood only as the first argument.
    if (name == QLatin1String("--version")) {
        io.out << programName << ' ' << TRELVANE_VERSION << '\n';
        return Success;
    }
    // "-h check" thus shows check's help, and "-h" alone shows the usage. The table always holds
    // "help", so find cannot return null here.
    if (isHelpOption(name)) return help(*find(QStringLiteral("help")), arguments.mid(1), io);
    const Command* command = find(name);
    if (!command) {
        io.err << programName << ": unknown command \"" << name << "\"\n\n" << usage();
        return UsageError;
    }
    const QStringList rest = arguments.mid(1);
    // "--help" anywhere among the options (before a "--") asks for the command's help.
    for (const QString& argument : rest) {
        // A --help anywhere before "--" wins, even where an option's value would go: "convert a b
        // --skin --help" shows convert's help. After "--" it is passed on as an operand.
        if (argument == QLatin1String("--")) break;
        if (isHelpOption(argument)) {
            io.out << commandHelp(*command);
            return Success;
        }
    }
    return command->run(*command, rest, io);
}

}  // namespace cli
