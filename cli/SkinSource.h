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

private:
    SkinArchive m_archive;
    QString m_folder;
    QString m_label;
    QString m_name;
    QString m_problem;
};

}  // namespace cli
