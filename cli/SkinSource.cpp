/*
 * Opens the skin a command line names and keeps what the command needs from it. A folder is
 * checked with skinFolderProblem and read in place. Any other existing file is checked to be a
 * regular file, then unpacked through SkinArchive; its skipped entries are reported, and one skin
 * is chosen by --skin or taken as the archive's only one. A failed open() leaves folder, label and
 * name empty with problem() and m_usage set, which refuse() then reports.
 */
#include "cli/SkinSource.h"

#include <QDir>
#include <QFileInfo>

#include "core/state/RegularFile.h"

namespace cli {

namespace {

// cleanPath drops a trailing slash except on a root such as "/", which already ends with one and
// must not become "//".
QString asFolder(const QString& path) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Each skin goes on its own line indented by two spaces, the first after a newline so it follows
// the message's colon; no skins give an empty string.
QString listed(const QStringList& skins) {
    QString lines;
    for (const QString& skin : skins) lines += QStringLiteral("\n  ") + skin;
    return lines;
}

}  // namespace

bool SkinSource::open(const QString& path, const std::optional<QString>& skin,
                      const QString& command, Streams& io) {
    // Every field is reset first, so nothing from an earlier open survives a failed one.
    m_archive.close();
    m_folder.clear();
    m_label.clear();
    m_name.clear();
    m_problem.clear();
    m_usage = false;

    const QFileInfo info(path);
    if (info.isDir()) {
        m_problem = skinFolderProblem(path);
        // A sound folder is still refused when --skin is given, as a usage error.
        if (m_problem.isEmpty() && skin) {
            m_problem =
                QStringLiteral("\"%1\" is a folder; --skin picks a skin in an archive").arg(path);
            m_usage = true;
        }
        if (!m_problem.isEmpty()) return false;
        m_folder = asFolder(path);
        m_label = path;
        // Taken from the cleaned absolute path, so "." or "Blue/" still give the folder's own
        // name.
        m_name = QFileInfo(QDir::cleanPath(info.absoluteFilePath())).fileName();
        return true;
    }
    // Neither a folder nor an existing file, so skinFolderProblem words the message for a mistyped
    // name.
    if (!info.exists()) {
        m_problem = skinFolderProblem(path);
        m_usage = true;  // a name mistyped
        return false;
    }

    // An archive is read by its name: a named pipe or a device under an archive's name would
    // keep the read waiting, or never end.
    if (const RegularFile file(path, RegularFile::anySize); !file.isOpen()) {
        m_problem = QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.reason());
        return false;
    }
    // Skipped entries are reported whether or not the archive opened.
    const bool opened = m_archive.open(path);
    for (const SkinArchive::Skipped& entry : m_archive.skipped())
        io.err << programName << ": " << command << ": " << path << ": skipped " << entry.message()
               << "\n";
    if (!opened) {
        m_problem = m_archive.error();
        // A file that is no archive at all was named by mistake; one that is an archive but
        // cannot be opened (damaged, encrypted, too large, without a skin) was named right.
        const SkinArchive::Failure failure = m_archive.failure();
        m_usage = failure == SkinArchive::Failure::NotFound ||
                  failure == SkinArchive::Failure::NotAnArchive;
        return false;
    }
    const QStringList& skins = m_archive.skins();
    QString chosen;
    if (skin) {
        chosen = *skin;
        if (m_archive.skinFolder(chosen).isEmpty()) {
            m_problem = QStringLiteral("\"%1\" holds no skin at \"%2\"; its skins:%3")
                            .arg(path, chosen, listed(skins));
            m_usage = true;
            m_archive.close();
            return false;
        }
    } else if (skins.size() > 1) {
        m_problem = QStringLiteral("\"%1\" holds %2 skins; choose one with --skin PATH:%3")
                        .arg(path)
                        .arg(skins.size())
                        .arg(listed(skins));
        m_usage = true;
        m_archive.close();
        return false;
    } else {
        // SkinArchive::open succeeds only when at least one skin was found, so first() always has
        // one.
        chosen = skins.first();
    }
    m_folder = m_archive.skinFolder(chosen);
    // The skin folder with the unpack folder's path cut off: unpacked at "/tmp/w" with skin folder
    // "/tmp/w/Blue/", this gives "/Blue" and a label of "pack.zip/Blue"; for a skin at the top it
    // is empty.
    const QString inside =
        QDir::cleanPath(m_folder).mid(QDir::cleanPath(m_archive.folder()).size());
    m_label = path + inside;
    m_name = m_archive.skinName(chosen);
    return true;
}

int SkinSource::refuse(Streams& io, const Command& command) const {
    // Both branches return UsageError; only a command-line problem adds the command's usage.
    if (m_usage) return usageError(io, command.name + QStringLiteral(": ") + m_problem, &command);
    io.err << programName << ": " << command.name << ": " << m_problem << "\n";
    return UsageError;
}

}  // namespace cli
