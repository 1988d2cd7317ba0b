#pragma once

#include <QString>
#include <optional>

#include "cli/Command.h"
#include "core/archive/SkinArchive.h"

namespace cli {

// A skin named on the command line: a skin folder, or an archive (.zip, .7z, .rar, .tar...)
// holding one, unpacked into a private temporary folder for as long as this object lives.
class SkinSource {
public:
    // Opens `path` for the command `command` ("convert"): a folder as it is; any other file as
    // an archive, whose skin is the one at `skin` (a path inside the archive, as
    // SkinArchive::skins() lists them) or its only one. Entries of the archive that were skipped
    // are named on `io.err`, a line each. False when `path` is no skin that can be opened:
    // problem() then says why, listing the archive's skins when it holds several and `skin` picks
    // none of them.
    bool open(const QString& path, const std::optional<QString>& skin, const QString& command,
              Streams& io);

    // The skin folder to read, ending with "/".
    const QString& folder() const { return m_folder; }
    // How the output names the skin: the folder as given, or "ARCHIVE/PATH-IN-ARCHIVE" (the
    // archive alone for a skin at its top).
    const QString& label() const { return m_label; }
    // The name of the skin's folder: the folder's own, or the one it has in the archive.
    const QString& name() const { return m_name; }
    bool isArchive() const { return m_archive.isOpen(); }
    const QString& problem() const { return m_problem; }
    // True when the problem is the command line's: a path that names nothing, or a file that is
    // no archive; --skin that picks no skin of the archive, is missing where the archive holds
    // several, or is given for a folder. Otherwise the command line is right and what it names
    // cannot be opened (damaged, encrypted, too large, holding no skin...).
    bool problemIsUsage() const { return m_usage; }
    // Reports problem() for `command` on `io.err`, with the command's usage only when
    // problemIsUsage(); returns UsageError, the status of a skin that cannot be opened.
    int refuse(Streams& io, const Command& command) const;

private:
    SkinArchive m_archive;
    QString m_folder;
    QString m_label;
    QString m_name;
    QString m_problem;
    bool m_usage = false;
};

}  // namespace cli
