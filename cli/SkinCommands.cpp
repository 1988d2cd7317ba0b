/*
 * Implements convert, render and pack. Each parses its arguments with parse and first checks
 * everything that can be settled without loading: operands, options, overlapping paths, names and
 * an existing target. It then opens the given skin through cli::SkinSource, finds the default skin
 * the program ships with, and loads the skin on top of it with openSkin. convert saves the result
 * as a folder through skinsaver::save, render encodes skinrender::studio's picture and writes it
 * with safewrite::writeFile, and pack hands it to skinpack::pack. Command-line problems return
 * UsageError, and write problems are named on io.err and return Failure.
 */
#include "cli/SkinCommands.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <filesystem>
#include <optional>
#include <system_error>

#include "cli/SkinSource.h"
#include "core/archive/SkinPack.h"
#include "core/skin/SafeWrite.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinRender.h"
#include "core/skin/SkinSaver.h"
#include "core/state/AppPaths.h"
#include "core/state/FileLookup.h"

namespace skincommands {

namespace {

// The arguments of a command: its operands, and its options with their values.
struct Parsed {
    QStringList operands;
    // A repeated option keeps its last value, since insert replaces it.
    QHash<QString, QString> values;  // "--layout" -> "sp3"
    QSet<QString> flags;             // "--replace"
    // Non-empty once parsing has stopped at a bad argument.
    QString error;
};

// Options count only before "--". A value option takes the next argument even when it starts with
// "-", so "-o --view" gives -o the value "--view", and a lone "-" is an operand. "a --layout sp3
// -- -b" gives the operands "a" and "-b" and --layout = sp3. The first unknown option, or a value
// option at the end, stops parsing with an error.
Parsed parse(const QStringList& arguments, const QStringList& valueOptions,
             const QStringList& flagOptions) {
    Parsed parsed;
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (options && argument == u"--") {
            options = false;
        } else if (options && valueOptions.contains(argument)) {
            if (i + 1 >= arguments.size()) {
                parsed.error = QStringLiteral("%1 needs a value").arg(argument);
                return parsed;
            }
            parsed.values.insert(argument, arguments[++i]);
        } else if (options && flagOptions.contains(argument)) {
            parsed.flags.insert(argument);
        } else if (options && argument.startsWith(u'-') && argument.size() > 1) {
            parsed.error = QStringLiteral("unknown option \"%1\"").arg(argument);
            return parsed;
        } else {
            parsed.operands << argument;
        }
    }
    return parsed;
}

// The default skin the program ships with, found as the editor finds it.
QString defaultSkin(cli::Streams& io) {
    // The search starts from the folder of the running program. On failure every folder looked in
    // is listed on io.err, and the empty result makes the caller return Failure.
    const DataSearch search = findAppPaths(QCoreApplication::applicationDirPath(), QString());
    if (search.paths) return search.paths->defaultSkin();
    io.err << cli::programName << ": the program's data was not found; looked in:\n";
    for (const QString& folder : search.searched) io.err << "  " << folder << "\n";
    return {};
}

QString asFolder(const QString& path) {
    // Gives an absolute, cleaned path with one trailing slash: "skins/../out" run from /work gives
    // "/work/out/", and "/" stays "/" because cleanPath keeps the root's slash.
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Opens `folder` as the editor opens a skin: on top of the default skin, as at start-up.
// Returns the files of the skin that could not be read.
QList<skinloader::Loaded::Unread> openSkin(Skin& skin, const QString& folder,
                                           const QString& defaults) {
    // The first open lays the default skin over itself, as at start-up, so every part the folder
    // lacks is already the default's. Only the unread list of the second open, the folder's, is
    // returned.
    skinrender::open(skin, defaults, defaults);
    return skinrender::open(skin, folder, defaults).unread;
}

// Names on the error output the files of the skin that could not be read, and what was written
// in their place.
void reportUnread(const QList<skinloader::Loaded::Unread>& unread, const QString& command,
                  cli::Streams& io) {
    // fromSkin marks a file of the skin that could not be read and was replaced by the default's.
    // Otherwise the default skin's own file is the one that failed. Neither case stops the
    // command.
    for (const skinloader::Loaded::Unread& file : unread) {
        if (file.fromSkin)
            io.err << cli::programName << ": " << command << ": " << file.file << ": "
                   << file.reason << "; the default skin's " << file.file << " written\n";
        else
            io.err << cli::programName << ": " << command << ": the default skin's " << file.file
                   << ": " << file.reason << "\n";
    }
}

// The --skin option, when given.
std::optional<QString> skinOption(const Parsed& parsed) {
    // A --skin given with an empty value is still present, as an empty string.
    const auto it = parsed.values.constFind(QStringLiteral("--skin"));
    return it == parsed.values.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

// The layout --layout names, or nothing for a name that is no layout.
std::optional<skinini::Layout> layoutOption(const Parsed& parsed) {
    // An absent --layout means sp4, and the name is matched in any letter case, so "SP3" is
    // accepted. Any other name yields nothing and leads to a usage error.
    const QString name =
        parsed.values.value(QStringLiteral("--layout"), QStringLiteral("sp4")).toLower();
    if (name == u"sp4") return skinini::Layout::SP4;
    if (name == u"sp3") return skinini::Layout::SP3;
    return std::nullopt;
}

// The command line's names of the stages of a save.
QString englishStage(skinsaver::Stage stage) {
    // Returns an empty string for a stage outside these seven.
    switch (stage) {
        case skinsaver::Stage::Folder:
            return QStringLiteral("the skin folder");
        case skinsaver::Stage::MenuPictures:
            return QStringLiteral("menu pictures");
        case skinsaver::Stage::Icons:
            return QStringLiteral("icons");
        case skinsaver::Stage::Commands:
            return QStringLiteral("command bitmaps");
        case skinsaver::Stage::SkinIni:
            return QStringLiteral("skin.ini");
        case skinsaver::Stage::StartupJingle:
            return QStringLiteral("startup jingle");
        case skinsaver::Stage::ShutdownJingle:
            return QStringLiteral("shutdown jingle");
    }
    return {};
}

// Why a save did not write the skin folder `dest`, and what is left there.
QString saveProblem(const skinsaver::Result& result, const QString& dest) {
    // The C locale formats the sizes the same way whatever the user's locale is.
    const QLocale c = QLocale::c();
    // The three outcomes that write nothing have sentences of their own. Every other outcome falls
    // through to the generic message below.
    switch (result.outcome) {
        case skinsaver::Outcome::ReadOnly:
            return QStringLiteral("\"%1\" lies on a read-only volume; nothing was written")
                .arg(dest);
        case skinsaver::Outcome::NoRoom:
            return QStringLiteral("the skin needs %1 and the volume of \"%2\" has %3 free; "
                                  "nothing was written")
                .arg(c.formattedDataSize(result.needed), dest,
                     c.formattedDataSize(result.available));
        case skinsaver::Outcome::BadName:
            return QStringLiteral("\"%1\" cannot name a folder on the card: %2")
                .arg(result.name, skinsaver::ruleText(result.rule));
        default:
            break;
    }
    // Says what is left at DEST. After the swap the new skin stands, though the write was not
    // confirmed. When replacing, the old DEST is as it was. Otherwise no DEST was made.
    const QString left = result.swapped ? QStringLiteral("the new skin is in place, but the "
                                                         "volume did not confirm the write")
                         : result.replacing
                             ? QStringLiteral("\"%1\" is as it was").arg(dest)
                             : QStringLiteral("no \"%1\" was made").arg(dest);
    // Names the failed file's message when there is one, otherwise DEST, followed by the stage.
    return QStringLiteral("could not write %1 (%2); %3")
        .arg(result.failure.isEmpty() ? dest : result.failure.message(),
             englishStage(result.stage), left);
}

// The format Qt writes for the extension of `file` ("jpg" -> "jpeg"); PNG for a name without
// one; empty for an extension no writer knows.
QByteArray formatFor(const QString& file) {
    // QFileInfo::suffix is the part after the last dot. "shot.JPG" gives "jpeg", "shot" gives
    // "png", and "shot.xyz" gives an empty result when no Qt writer knows it, which render turns
    // into a usage error.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix.isEmpty()) return "png";
    const QByteArray format = suffix == u"jpg" ? QByteArray("jpeg") : suffix.toLatin1();
    return QImageWriter::supportedImageFormats().contains(format) ? format : QByteArray();
}

// True when `inner` is `outer` or lies inside it: the same folders on disk, however spelt.
bool isWithin(const QString& inner, const QString& outer) {
    // Walks from inner up through each of its parents and asks whether an existing one is the same
    // file as outer. A DEST not yet made is thus judged by its nearest existing ancestors, and
    // other spellings of the same folder are caught. For inner "/a/b/new" and outer "/a": "new"
    // does not exist, "/a/b" is not "/a", and "/a" is, giving true. Errors land in `error` and
    // count as no match. The walk ends at the root, or when no relative part is left.
    std::error_code error;
    std::filesystem::path path(QDir::cleanPath(inner).toStdU16String());
    const std::filesystem::path target(QDir::cleanPath(outer).toStdU16String());
    for (;;) {
        if (std::filesystem::exists(path, error) &&
            std::filesystem::equivalent(path, target, error))
            return true;
        if (!path.has_relative_path() || path.parent_path() == path) return false;
        path = path.parent_path();
    }
}

}  // namespace

QString convertHelp() {
    return QStringLiteral(
        "Opens the skin SOURCE as the editor opens a skin, then saves it as the editor\n"
        "saves a whole skin into the folder DEST: every screen, icon and command bitmap\n"
        "as a 24-bit bitmap the card reads, skin.ini in the chosen layout and the two\n"
        "jingles. Whatever SOURCE lacks comes from the default skin; 16-bit, RLE or\n"
        "top-down bitmaps and names in any letter case are read as the editor reads them,\n"
        "so the result is a complete skin the card reads.\n"
        "\n"
        "SOURCE is a skin folder, or an archive holding one (.zip, .7z, .rar, .tar, bare\n"
        "or compressed with gzip, bzip2 or xz), unpacked into a temporary folder that is\n"
        "removed at the end. The archive's skin is its folder that holds skin.ini, at any\n"
        "depth. Entries that are never unpacked (absolute paths, paths with \"..\", links,\n"
        "devices, FIFOs) are named on the error output; an archive that unpacks to more\n"
        "than 64 MiB or holds more than 4096 entries is refused, as is a damaged or\n"
        "encrypted one.\n"
        "\n"
        "  --layout sp4|sp3  the layout of skin.ini (default sp4)\n"
        "  --replace         write over DEST when it is already a folder\n"
        "  --skin PATH       the skin at PATH in the archive (\".\" for its top); without\n"
        "                    it, an archive that holds several lists their paths\n"
        "\n"
        "A picture of SOURCE that cannot be read is named on the error output, and the\n"
        "default skin's file is written in its place. A drop-down menu picture\n"
        "submenu.bmp is kept. A symbolic link standing in DEST is replaced by the file\n"
        "or folder written, never written through.\n"
        "\n"
        "DEST is written whole into a hidden folder beside it, then swapped in: a convert\n"
        "that fails or is stopped part-way leaves the old DEST whole, or no DEST, and the\n"
        "next convert to that folder settles what a stopped one left. Files of an old\n"
        "DEST that the skin does not write (GIF companions, your own) stay. DEST must be\n"
        "a folder name the card can hold: none of \\ / : * ? \" < > | or a control\n"
        "character, no dot or space at its end, not CON, PRN, AUX, NUL, COM1-COM9 or\n"
        "LPT1-LPT9 (with any extension), at most 255 characters.\n"
        "\n"
        "SOURCE is never written to: DEST may not be SOURCE, lie inside it or hold it.\n"
        "\n"
        "Exit status:\n"
        "  0  the skin was written\n"
        "  1  a file of DEST could not be written (the file, the reason and the stage are\n"
        "     named, and what is left of DEST), DEST's volume is read-only or too full\n"
        "     (nothing is written), or DEST exists without --replace\n"
        "  2  usage error: not two operands, an unknown option or layout, a SOURCE\n"
        "     that is neither a readable folder nor an archive holding a skin, an\n"
        "     archive whose skin --skin does not pick (its skins are listed), a DEST\n"
        "     that is, holds or lies inside SOURCE, or a DEST the card cannot hold\n");
}

int convert(const cli::Command& self, const QStringList& arguments, cli::Streams& io) {
    const Parsed parsed = parse(arguments, {QStringLiteral("--layout"), QStringLiteral("--skin")},
                                {QStringLiteral("--replace")});
    if (!parsed.error.isEmpty())
        return cli::usageError(io, QStringLiteral("convert: ") + parsed.error, &self);
    // Exactly two operands are needed; a third is an error, not ignored.
    if (parsed.operands.size() != 2)
        return cli::usageError(io, QStringLiteral("convert: give SOURCE and DEST"), &self);
    const std::optional<skinini::Layout> layout = layoutOption(parsed);
    if (!layout)
        return cli::usageError(io,
                               QStringLiteral("convert: the layout is sp4 or sp3, not \"%1\"")
                                   .arg(parsed.values.value(QStringLiteral("--layout"))),
                               &self);
    const QString& source = parsed.operands[0];
    const QString& dest = parsed.operands[1];
    cli::SkinSource skinSource;
    // When SOURCE cannot be opened, the command ends with whatever refuse reports and returns.
    if (!skinSource.open(source, skinOption(parsed), QStringLiteral("convert"), io))
        return skinSource.refuse(io, self);
    // An archive's skin lies in a folder of its own: only a folder given as SOURCE can be hit.
    if (!skinSource.isArchive()) {
        // The absolute parent is tested too because a relative DEST has no parent of its own to
        // walk to: in "convert . out", the working folder is what matches SOURCE. The second test
        // catches a DEST above SOURCE, as in "convert skins/A skins".
        if (isWithin(dest, source) || isWithin(QFileInfo(dest).absolutePath(), source))
            return cli::usageError(io, QStringLiteral("convert: DEST may not lie inside SOURCE"),
                                   &self);
        if (isWithin(source, dest))
            return cli::usageError(io, QStringLiteral("convert: DEST may not hold SOURCE"), &self);
    }
    const QFileInfo target(dest);
    // Only DEST's last component is held to the card's rules: "out/CON" is refused, and the
    // folders above it are not checked.
    const skinsaver::NameRule rule = skinsaver::nameRule(target.fileName());
    if (rule != skinsaver::NameRule::Fine)
        return cli::usageError(io,
                               QStringLiteral("convert: \"%1\" cannot name a folder on the card: %2")
                                   .arg(target.fileName(), skinsaver::ruleText(rule)),
                               &self);
    // A folder whose name differs only in letter case is the same folder on the card.
    const QString standing =
        filelookup::findNoCase(asFolder(target.absolutePath()), target.fileName());
    const QFileInfo existing(standing.isEmpty() ? dest : standing);
    // A file in the way is a Failure, not a usage error, whatever --replace says.
    if (existing.exists() && !existing.isDir()) {
        io.err << cli::programName << ": convert: \"" << dest << "\" is a file\n";
        return cli::Failure;
    }
    if (existing.isDir() && !parsed.flags.contains(QStringLiteral("--replace"))) {
        io.err << cli::programName << ": convert: \"" << dest
               << "\" exists; give --replace to write over it\n";
        return cli::Failure;
    }

    // The default skin is looked up only once the command line has passed every check.
    const QString defaults = defaultSkin(io);
    if (defaults.isEmpty()) return cli::Failure;
    Skin skin;
    // Unreadable files are named but do not stop the convert.
    reportUnread(openSkin(skin, skinSource.folder(), defaults), QStringLiteral("convert"), io);
    QDir().mkpath(target.absolutePath());

    // DEST is written whole beside where it goes and swapped in: a run that fails or is stopped
    // leaves the old DEST whole, or no DEST.
    skinsaver::Questions questions;
    // Both questions are answered yes because the command line has already settled replacing:
    // either DEST is absent or --replace was given.
    questions.replaceFolder = [] { return true; };
    questions.replaceIni = [](const QString&) { return true; };
    // The parent, as a folder path with its trailing slash, and the leaf name are passed
    // separately.
    const skinsaver::Result result = skinsaver::save(skin, asFolder(target.absolutePath()),
                                                     target.fileName(), *layout, questions);
    if (result.outcome != skinsaver::Outcome::Done) {
        io.err << cli::programName << ": convert: " << saveProblem(result, dest) << "\n";
        return cli::Failure;
    }
    // Only a finished save prints "SOURCE -> DEST" on io.out.
    io.out << source << " -> " << dest << "\n";
    return cli::Success;
}

QString renderHelp() {
    return QStringLiteral(
        "Opens the skin SKIN as the editor opens a skin and writes the photo studio's\n"
        "picture of it, both screens in the handheld, to FILE: the same pixels as the\n"
        "studio's screenshot in that view, in the format FILE's extension names (.png,\n"
        ".jpg, .bmp, ...; PNG when it has none). SKIN is a skin folder, or an archive\n"
        "holding one, opened as convert opens its SOURCE.\n"
        "\n"
        "  -o FILE           the picture to write (required)\n"
        "  --view standard   the file browser over the desktop (default)\n"
        "  --view logo       the launch screen over the file browser\n"
        "  --view client     the information windows over the text reader\n"
        "  --device-colours  the screens in the console's colours (five bits a channel)\n"
        "  --skin PATH       the skin at PATH in the archive, as convert takes it\n"
        "\n"
        "Nothing but FILE is written.\n"
        "\n"
        "Exit status:\n"
        "  0  the picture was written\n"
        "  1  FILE could not be written (the reason is named)\n"
        "  2  usage error: no SKIN or -o, an unknown option or view, an extension of\n"
        "     FILE no picture format has, a SKIN that is neither a readable folder nor an\n"
        "     archive holding a skin, or an archive whose skin --skin does not pick\n");
}

int render(const cli::Command& self, const QStringList& arguments, cli::Streams& io) {
    const Parsed parsed =
        parse(arguments, {QStringLiteral("-o"), QStringLiteral("--view"), QStringLiteral("--skin")},
              {QStringLiteral("--device-colours")});
    if (!parsed.error.isEmpty())
        return cli::usageError(io, QStringLiteral("render: ") + parsed.error, &self);
    if (parsed.operands.size() != 1)
        return cli::usageError(io, QStringLiteral("render: give one SKIN folder"), &self);
    // value() gives an empty string for a missing -o, so an -o with an empty value is refused the
    // same way.
    const QString file = parsed.values.value(QStringLiteral("-o"));
    if (file.isEmpty()) return cli::usageError(io, QStringLiteral("render: give -o FILE"), &self);
    // The format is settled before the skin is opened, so a bad extension costs no unpacking.
    const QByteArray format = formatFor(file);
    if (format.isEmpty())
        return cli::usageError(io,
                               QStringLiteral("render: no picture format is written as \".%1\"")
                                   .arg(QFileInfo(file).suffix()),
                               &self);
    // View names must match exactly, unlike --layout, so "Logo" is a usage error.
    const QString viewName =
        parsed.values.value(QStringLiteral("--view"), QStringLiteral("standard"));
    using displayoptions::View;
    std::optional<View> view;
    if (viewName == u"standard") view = View::Standard;
    if (viewName == u"logo") view = View::Logo;
    if (viewName == u"client") view = View::Client;
    if (!view)
        return cli::usageError(
            io,
            QStringLiteral("render: the view is standard, logo or client, not \"%1\"")
                .arg(viewName),
            &self);
    cli::SkinSource source;
    if (!source.open(parsed.operands[0], skinOption(parsed), QStringLiteral("render"), io))
        return source.refuse(io, self);

    const QString defaults = defaultSkin(io);
    if (defaults.isEmpty()) return cli::Failure;
    Skin skin;
    // The unread list is dropped here, so render names no unreadable file.
    openSkin(skin, source.folder(), defaults);
    const QImage picture =
        skinrender::studio(skin, *view, parsed.flags.contains(QStringLiteral("--device-colours")));
    // The picture is encoded into memory first, so a failed encoding leaves FILE untouched and
    // only complete bytes reach writeFile. failure is filled by whichever step failed, and its
    // message names the file and the reason.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    safewrite::Failure failure;
    if (!picture.save(&buffer, format.constData())) failure = {file, QStringLiteral("not encoded")};
    if (!failure.isEmpty() || !safewrite::writeFile(file, bytes, &failure)) {
        io.err << cli::programName << ": render: could not write " << failure.message() << "\n";
        return cli::Failure;
    }
    return cli::Success;
}

QString packHelp() {
    return QStringLiteral(
        "Opens the skin SKIN as convert opens its SOURCE (a skin folder, or an archive\n"
        "holding one) and writes it whole into the zip OUT.zip, to be shared as one\n"
        "file. The zip holds one folder named after the skin, and in it the skin exactly\n"
        "as convert writes it (the same bytes), with preview.png beside skin.ini: the\n"
        "photo studio's standard view, as render draws it. The zip opens again as a SKIN\n"
        "or SOURCE of every command.\n"
        "\n"
        "The folder's name is the Title of the skin's skin.ini, else the name of SKIN's\n"
        "folder (for a skin at the top of an archive, the archive's name less its\n"
        "extension).\n"
        "\n"
        "  --layout sp4|sp3  the layout of skin.ini (default sp4)\n"
        "  --name NAME       the name of the zip's folder instead\n"
        "  --replace         write over OUT.zip when it exists\n"
        "  --skin PATH       the skin at PATH in the archive, as convert takes it\n"
        "\n"
        "OUT.zip replaces an existing file only once it is complete; a symbolic link\n"
        "standing there is replaced, never written through. OUT.zip's folders are made as\n"
        "needed. SKIN is never written to.\n"
        "\n"
        "Exit status:\n"
        "  0  the zip was written\n"
        "  1  the zip could not be written (the file and the reason are named), OUT.zip\n"
        "     exists without --replace, or the skin's Title is no name a folder can take\n"
        "     (give one with --name)\n"
        "  2  usage error: not two operands, an unknown option or layout, an OUT that\n"
        "     does not end in .zip or lies inside SKIN, a --name that no folder can take,\n"
        "     a SKIN that is neither a readable folder nor an archive holding a skin, or\n"
        "     an archive whose skin --skin does not pick (its skins are listed)\n");
}

int pack(const cli::Command& self, const QStringList& arguments, cli::Streams& io) {
    const Parsed parsed = parse(
        arguments, {QStringLiteral("--layout"), QStringLiteral("--name"), QStringLiteral("--skin")},
        {QStringLiteral("--replace")});
    if (!parsed.error.isEmpty())
        return cli::usageError(io, QStringLiteral("pack: ") + parsed.error, &self);
    if (parsed.operands.size() != 2)
        return cli::usageError(io, QStringLiteral("pack: give SKIN and OUT.zip"), &self);
    const std::optional<skinini::Layout> layout = layoutOption(parsed);
    if (!layout)
        return cli::usageError(io,
                               QStringLiteral("pack: the layout is sp4 or sp3, not \"%1\"")
                                   .arg(parsed.values.value(QStringLiteral("--layout"))),
                               &self);
    const QString& given = parsed.operands[0];
    const QString& out = parsed.operands[1];
    // The suffix is matched in any letter case, so "SKIN.ZIP" is accepted and "skin.zipx" is not.
    if (!out.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive))
        return cli::usageError(io, QStringLiteral("pack: OUT must end in .zip"), &self);
    const auto name = parsed.values.constFind(QStringLiteral("--name"));
    // A bad --name is a usage error, found before anything is opened. nameRule is asked again only
    // for the text of the reason.
    if (name != parsed.values.constEnd() && !skinsaver::canNameFolder(*name))
        return cli::usageError(io,
                               QStringLiteral("pack: \"%1\" cannot name a folder on the card: %2")
                                   .arg(*name, skinsaver::ruleText(skinsaver::nameRule(*name))),
                               &self);

    cli::SkinSource source;
    // Once SKIN is open, the overlap test depends on its kind. For an archive, OUT may be neither
    // the archive nor inside it. For a folder, OUT's absolute parent may not be the folder or lie
    // in it, so "pack skins/A skins/A/a.zip" is refused.
    if (!source.open(given, skinOption(parsed), QStringLiteral("pack"), io))
        return source.refuse(io, self);
    // An archive given as SKIN may not be written over; a folder may not receive the zip.
    if (source.isArchive() ? isWithin(out, given) : isWithin(QFileInfo(out).absolutePath(), given))
        return cli::usageError(io, QStringLiteral("pack: OUT may not be SKIN or lie inside it"),
                               &self);
    const QFileInfo target(out);
    // A real folder at OUT is a Failure. A link to a folder falls through and, with --replace, is
    // replaced as a link.
    if (target.isDir() && !target.isSymLink()) {
        io.err << cli::programName << ": pack: \"" << out << "\" is a folder\n";
        return cli::Failure;
    }
    // exists() follows links, so isSymLink also catches a link whose target is gone.
    if ((target.exists() || target.isSymLink()) &&
        !parsed.flags.contains(QStringLiteral("--replace"))) {
        io.err << cli::programName << ": pack: \"" << out
               << "\" exists; give --replace to write over it\n";
        return cli::Failure;
    }
    // Without --name, the folder name comes from skinpack::nameFor. A bad name here is a Failure,
    // not a usage error, since the command line did not give it.
    const QString folderName = name != parsed.values.constEnd()
                                   ? *name
                                   : skinpack::nameFor(source.folder(), source.name());
    if (!skinsaver::canNameFolder(folderName)) {
        io.err << cli::programName << ": pack: the skin's name \"" << folderName
               << "\" cannot name a folder on the card: "
               << skinsaver::ruleText(skinsaver::nameRule(folderName))
               << "; give one with --name\n";
        return cli::Failure;
    }

    const QString defaults = defaultSkin(io);
    if (defaults.isEmpty()) return cli::Failure;
    Skin skin;
    reportUnread(openSkin(skin, source.folder(), defaults), QStringLiteral("pack"), io);
    // OUT's folders are made before packing.
    QDir().mkpath(target.absolutePath());
    const skinpack::Result result = skinpack::pack(skin, folderName, *layout, out);
    if (!result.written()) {
        io.err << cli::programName << ": pack: " << result.message();
        // The stage is added only when saving the skin failed.
        if (result.problem == skinpack::Problem::Save)
            io.err << " (" << englishStage(result.stage) << ")";
        io.err << "\n";
        return cli::Failure;
    }
    // Only a written zip prints "SKIN -> OUT.zip" on io.out.
    io.out << given << " -> " << out << "\n";
    return cli::Success;
}

}  // namespace skincommands
