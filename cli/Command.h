#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The commands of trelvane-cli and the dispatcher that picks one by its name.
namespace cli {

inline constexpr auto programName = "trelvane-cli";

// Exit status of the program, the same for every command.
enum Exit : int {
    Success = 0,     // the command did all it was asked and found nothing wrong
    Failure = 1,     // it ran, and what it was asked about is not as it should be
    UsageError = 2,  // the command line is wrong: nothing was done
};

// Where a command writes: results to `out`, errors to `err`.
struct Streams {
    QTextStream& out;
    QTextStream& err;
};

struct Command {
    QString name;
    QString synopsis;  // the arguments after the name, as the usage shows them
    QString summary;   // one line for the list of commands
    QString help;      // the full description, shown by "help NAME" and "NAME --help"
    // Runs the command (`self`: this entry) with the arguments that follow its name; returns
    // the exit status.
    int (*run)(const Command& self, const QStringList& arguments, Streams& io);
};

// Every command, in the order the usage lists them.
const QList<Command>& commands();

// The usage of the whole program: every command on a line.
QString usage();

// The usage and full description of one command.
QString commandHelp(const Command& command);

// Writes "trelvane-cli: message" and the hint to the usage on `io.err`; returns UsageError.
int usageError(Streams& io, const QString& message, const Command* command = nullptr);

// Why `path` cannot be read as a skin folder ("\"PATH\" does not exist", "... is not a folder",
// "... is a folder that cannot be read"), or nothing when it can.
QString skinFolderProblem(const QString& path);

// Runs the command line `arguments` (without the program name); returns the exit status.
int run(const QStringList& arguments, Streams& io);

}  // namespace cli
