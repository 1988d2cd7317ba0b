/*
 * Implements the check command. It parses its own options, opens every named skin as a
 * cli::SkinSource before checking any, then runs skincheck::check on each opened folder and prints
 * one line per finding on io.out. Problems in opening skins are collected and reported together,
 * and no skin is checked when there is any. The status is Success, Failure when any skin has a
 * finding, or UsageError.
 */
#include "cli/CheckCommand.h"

#include <QFileInfo>
#include <memory>
#include <optional>
#include <vector>

#include "cli/SkinSource.h"
#include "core/skin/SkinCheck.h"

namespace checkcommand {

QString help() {
    return QStringLiteral(
        "Reports, a line each, what the card's shell could not read in each skin:\n"
        "\n"
        "  SKIN: FILE: what is wrong\n"
        "\n"
        "  - a missing file of the layout (the card uses the default skin's file\n"
        "    instead); submenu.bmp is optional;\n"
        "  - a bitmap not in the form the card reads: an uncompressed \"BM\" file with a\n"
        "    40-byte header, one plane, 8 or 24 bits per pixel, rows stored bottom-up and\n"
        "    all the pixel data its header announces;\n"
        "  - a picture of the wrong size for its place (256x192 screens, 256x24 menu bar,\n"
        "    170x170 submenu.bmp, 32x32 icons, each command bitmap at its own size);\n"
        "  - a skin.ini line over 128 characters or not ending in CR LF;\n"
        "  - a file that cannot be opened, or is no regular file (a named pipe, a device\n"
        "    or a link to one): it is never read.\n"
        "\n"
        "Each SKIN is a skin folder, or an archive holding one (.zip, .7z, .rar, .tar,\n"
        "bare or compressed with gzip, bzip2 or xz). An archive's skin is its folder that\n"
        "holds skin.ini, at any depth; its lines are named ARCHIVE/PATH-IN-ARCHIVE.\n"
        "\n"
        "  --skin PATH  the skin at PATH in each archive (\".\" for the archive's top);\n"
        "               without it, an archive that holds several lists their paths\n"
        "\n"
        "Entries of an archive that are never unpacked (absolute paths, paths with \"..\",\n"
        "links, devices, FIFOs) are named on the error output. An archive that unpacks\n"
        "to more than 64 MiB or holds more than 4096 entries is refused, as is a damaged\n"
        "or encrypted one.\n"
        "\n"
        "File names are matched without regard to letter case, as on the card.\n"
        "Nothing is written. A skin the card reads whole prints nothing.\n"
        "\n"
        "Exit status:\n"
        "  0  the card reads everything in every SKIN\n"
        "  1  at least one SKIN has a finding\n"
        "  2  usage error: no SKIN, an unknown option, a SKIN that is neither a readable\n"
        "     folder nor an archive holding a skin, or an archive whose skin --skin does\n"
        "     not pick (then its skins are listed, and no skin is checked)\n"
        "\n"
        "A SKIN that starts with \"-\" is given after \"--\".\n");
}

int run(const cli::Command& self, const QStringList& arguments, cli::Streams& io) {
    QStringList paths;
    std::optional<QString> skin;
    bool options = true;
    // After "--" every argument is a path, even "--skin" or "-x". A lone "-" is a path too, since
    // only arguments longer than one character count as options. A repeated --skin keeps its last
    // value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && argument == QLatin1String("--skin")) {
            if (i + 1 >= arguments.size())
                return cli::usageError(io, QStringLiteral("check: --skin needs a value"), &self);
            skin = arguments[++i];
        } else if (options && argument.startsWith(u'-') && argument.size() > 1) {
            return cli::usageError(io, QStringLiteral("check: unknown option \"%1\"").arg(argument),
                                   &self);
        } else {
            paths << argument;
        }
    }
    // This is tested after parsing, so an unknown option is reported before a missing SKIN.
    if (paths.isEmpty()) return cli::usageError(io, QStringLiteral("check: no SKIN given"), &self);

    // Every argument is opened before any skin is checked, so that a mistyped name stops the
    // run before it prints half its results. --skin is for the archives among them.
    std::vector<std::unique_ptr<cli::SkinSource>> skins;
    QStringList problems;
    bool usage = false;  // a problem of the command line among them, not only skins unopened
    bool anyArchive = false;
    for (const QString& path : paths) {
        auto source = std::make_unique<cli::SkinSource>();
        // --skin is passed only for paths that are not folders. A path that does not exist also
        // counts as no folder, so it sets anyArchive, and its open failure, not the --skin
        // message, reports it.
        const bool folder = QFileInfo(path).isDir();
        anyArchive = anyArchive || !folder;
        if (source->open(path, folder ? std::nullopt : skin, QStringLiteral("check"), io)) {
            skins.push_back(std::move(source));
        } else {
            problems << source->problem();
            usage = usage || source->problemIsUsage();
        }
    }
    // --skin with only folders given is a problem of the command line.
    if (skin && !anyArchive) {
        problems << QStringLiteral("--skin picks a skin in an archive, and no SKIN is one");
        usage = true;
    }
    if (!problems.isEmpty()) {
        // Every problem but the last is printed as a plain line. The last goes through usageError,
        // with the synopsis and hint, when any problem was of the command line. Either way the
        // status is UsageError and nothing is checked.
        for (qsizetype i = 0; i + 1 < problems.size(); ++i)
            io.err << cli::programName << ": check: " << problems[i] << "\n";
        if (usage) return cli::usageError(io, QStringLiteral("check: ") + problems.last(), &self);
        io.err << cli::programName << ": check: " << problems.last() << "\n";
        return cli::UsageError;
    }

    int status = cli::Success;
    // Every skin is checked even after one has findings, and Failure stays once set. Lines name a
    // skin by its label(), not by the folder it was opened into.
    for (const auto& source : skins) {
        const QList<skincheck::Finding> findings = skincheck::check(source->folder());
        for (const skincheck::Finding& finding : findings)
            io.out << source->label() << ": " << finding.file << ": " << finding.message << "\n";
        if (!findings.isEmpty()) status = cli::Failure;
    }
    return status;
}

}  // namespace checkcommand
