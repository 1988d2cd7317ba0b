#include "cli/CheckCommand.h"

#include <QFileInfo>

#include "core/skin/SkinCheck.h"

namespace checkcommand {

QString help() {
    return QStringLiteral(
        "Reports, a line each, what the card's shell could not read in each skin folder:\n"
        "\n"
        "  FOLDER: FILE: what is wrong\n"
        "\n"
        "  - a missing file of the layout (the card uses the default skin's file instead);\n"
        "    submenu.bmp is optional;\n"
        "  - a bitmap not in the form the card reads: an uncompressed \"BM\" file with a\n"
        "    40-byte header, one plane, 8 or 24 bits per pixel, rows stored bottom-up and\n"
        "    all the pixel data its header announces;\n"
        "  - a picture of the wrong size for its place (256x192 screens, 256x24 menu bar,\n"
        "    170x170 submenu.bmp, 32x32 icons, each command bitmap at its own size);\n"
        "  - a skin.ini line over 128 characters or not ending in CR LF.\n"
        "\n"
        "File names are matched without regard to letter case, as on the card.\n"
        "Nothing is written. A folder the card reads whole prints nothing.\n"
        "\n"
        "Exit status:\n"
        "  0  the card reads everything in every FOLDER\n"
        "  1  at least one FOLDER has a finding\n"
        "  2  usage error: no FOLDER, an unknown option, or a FOLDER that is not a\n"
        "     readable folder (then no folder is checked)\n"
        "\n"
        "A FOLDER that starts with \"-\" is given after \"--\".\n");
}

int run(const cli::Command& self, const QStringList& arguments, cli::Streams& io) {
    QStringList folders;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && argument.startsWith(u'-') && argument.size() > 1) {
            return cli::usageError(io, QStringLiteral("check: unknown option \"%1\"").arg(argument),
                                   &self);
        } else {
            folders << argument;
        }
    }
    if (folders.isEmpty())
        return cli::usageError(io, QStringLiteral("check: no FOLDER given"), &self);

    // Every argument is looked at before any folder is checked, so that a mistyped name stops
    // the run before it prints half its results.
    QStringList problems;
    for (const QString& folder : folders) {
        const QString problem = cli::skinFolderProblem(folder);
        if (!problem.isEmpty()) problems << problem;
    }
    if (!problems.isEmpty()) {
        for (qsizetype i = 0; i + 1 < problems.size(); ++i)
            io.err << cli::programName << ": check: " << problems[i] << "\n";
        return cli::usageError(io, QStringLiteral("check: ") + problems.last(), &self);
    }

    int status = cli::Success;
    for (const QString& folder : folders) {
        const QList<skincheck::Finding> findings = skincheck::check(folder);
        for (const skincheck::Finding& finding : findings)
            io.out << folder << ": " << finding.file << ": " << finding.message << "\n";
        if (!findings.isEmpty()) status = cli::Failure;
    }
    return status;
}

}  // namespace checkcommand
