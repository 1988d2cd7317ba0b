#include "core/archive/SkinArchive.h"

#include "core/state/PrivateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QtGlobal>
#ifdef Q_OS_WIN
#include <direct.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include "core/archive/LibArchive.h"
#include "core/archive/Utf8Names.h"

namespace {

using SkipReason = SkinArchive::SkipReason;

// The archive names opened, longest first so that ".tar.gz" is taken whole before ".gz" could be.
constexpr std::array<const char*, 10> kSuffixes{".tar.bz2", ".tar.gz", ".tar.xz", ".tbz2", ".tgz",
                                                ".txz",     ".tar",    ".zip",    ".rar",  ".7z"};

const QString kSkinIni = QStringLiteral("skin.ini");

// The error number libarchive gives when no reader recognises the data (its private
// ARCHIVE_ERRNO_FILE_FORMAT, EILSEQ on POSIX systems).
constexpr int kUnknownFormat = EILSEQ;

QString notAnArchive(const QString& path) {
    return QStringLiteral(
               "\"%1\" is not an archive that can be opened: zip, 7z, rar, or tar bare or "
               "compressed with gzip, bzip2 or xz")
        .arg(path);
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The few file system calls the unpacker makes itself, for the exact reason of a failure (a
// name too long, a file or folder in the way) that Qt's file classes do not give. Each returns
// -1 with errno set when it fails.
#ifdef Q_OS_WIN
// Windows names files in UTF-16, and the C library's narrow calls would take the name in the
// ANSI code page: the wide calls are used. Files are opened in binary mode, or the C library
// would write every LF as CR LF. Windows has no O_NOFOLLOW; nothing below the unpacking root is
// a link either way, as none is ever made there.
int makeFolderAt(const QString& path) { return ::_wmkdir(path.toStdWString().c_str()); }
int openNewFile(const QString& path) {
    return ::_wopen(path.toStdWString().c_str(),
                    _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}
#else
int makeFolderAt(const QString& path) { return ::mkdir(QFile::encodeName(path).constData(), 0700); }
// O_NOFOLLOW: a link is never written through, though none is ever made here.
int openNewFile(const QString& path) {
    return ::open(QFile::encodeName(path).constData(),
                  O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
}
#endif

// libarchive's own words for its last error, or a plain fallback.
QString archiveReason(archive* a) {
    const char* text = la().archive_error_string(a);
    return text && *text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
}

struct ReaderDeleter {
    void operator()(archive* a) const { la().archive_read_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderDeleter>;

// A reader of the archive kinds skins are shared in, and of those only: zip, 7z, rar (v4 and
// v5) and tar, the tar bare or compressed with gzip, bzip2 or xz. Every other format and filter
// libarchive knows stays off, so no reader that a skin never needs ever sees outside data.
Reader newReader() {
    if (!libarchive::load()) return Reader();
    Reader a(la().archive_read_new());
    if (!a) return a;
    la().archive_read_support_format_zip(a.get());
    la().archive_read_support_format_7zip(a.get());
    la().archive_read_support_format_rar(a.get());
    la().archive_read_support_format_rar5(a.get());
    la().archive_read_support_format_tar(a.get());
    la().archive_read_support_format_gnutar(a.get());
    la().archive_read_support_filter_gzip(a.get());
    la().archive_read_support_filter_bzip2(a.get());
    la().archive_read_support_filter_xz(a.get());
    return a;
}

// The entry's name as the archive gives it: UTF-8 where libarchive can give it so, else the
// bytes as the file system would read them. Empty when it has none.
QString entryName(archive_entry* entry) {
    if (const char* utf8 = la().archive_entry_pathname_utf8(entry)) return QString::fromUtf8(utf8);
    if (const char* raw = la().archive_entry_pathname(entry)) return QFile::decodeName(raw);
    return {};
}

// The components of an entry's name below the archive's top, or why it may not be unpacked.
// Both "/" and "\" separate components: archives made on Windows use either, and a "..\"
// must not pass as part of a name.
struct CleanPath {
    QStringList parts;  // empty for the top itself ("./")
    std::optional<SkipReason> refused;
};

CleanPath cleanPath(const QString& name) {
    if (name.isEmpty()) return {{}, SkipReason::Unnamed};
    QString path = name;
    path.replace(u'\\', u'/');
    if (path.startsWith(u'/')) return {{}, SkipReason::AbsolutePath};
    const QStringList raw = path.split(u'/');
    // "C:" in front: a path from the root of a Windows drive.
    const QString& first = raw.first();
    if (first.size() >= 2 && first[1] == u':' && first[0].isLetter())
        return {{}, SkipReason::AbsolutePath};
    CleanPath clean;
    for (const QString& part : raw) {
        if (part.isEmpty() || part == u".") continue;
        if (part == u"..") return {{}, SkipReason::ParentFolder};
        clean.parts << part;
    }
    return clean;
}

// Unpacks one archive into `root` (ending with "/"), keeping the counts and the skipped entries.
class Unpacker {
public:
    Unpacker(const QString& root, const SkinArchive::Limits& limits,
             QList<SkinArchive::Skipped>& skipped)
        : m_root(root), m_limits(limits), m_skipped(skipped) {}

    // True when every entry was unpacked or skipped; else `error` says why.
    bool run(const QString& archivePath, QString& error);

private:
    enum class Step { Done, Skipped, Failed };

    Step unpackEntry(archive* a, archive_entry* entry, QString& error);
    Step makeFolder(const QStringList& parts, const QString& entry);
    Step writeFile(archive* a, archive_entry* entry, const QStringList& parts, const QString& name,
                   QString& error);
    void skip(const QString& entry, SkipReason reason) { m_skipped.append({entry, reason}); }
    static QString damageMessage(archive* a, archive_entry* entry, const QString& archivePath);

    QString m_root;
    SkinArchive::Limits m_limits;
    QList<SkinArchive::Skipped>& m_skipped;
    qint64 m_written = 0;
    QString m_archivePath;
};

QString Unpacker::damageMessage(archive* a, archive_entry* entry, const QString& archivePath) {
    const QString reason = archiveReason(a);
    const bool encrypted = (entry && la().archive_entry_is_encrypted(entry)) ||
                           la().archive_read_has_encrypted_entries(a) > 0 ||
                           reason.contains(QStringLiteral("encrypt"), Qt::CaseInsensitive) ||
                           reason.contains(QStringLiteral("passphrase"), Qt::CaseInsensitive);
    if (encrypted)
        return QStringLiteral(
                   "\"%1\" is encrypted (protected by a password): an encrypted archive cannot be "
                   "opened")
            .arg(archivePath);
    return QStringLiteral("\"%1\" is damaged: %2").arg(archivePath, reason);
}

bool Unpacker::run(const QString& archivePath, QString& error) {
    m_archivePath = archivePath;
    const Utf8Names names;
    const Reader a = newReader();
    if (!a) {
        error = QStringLiteral("\"%1\" cannot be read: out of memory").arg(archivePath);
        return false;
    }
    // Opening reads the first block, to tell the archive's kind and start its decompression:
    // past the file's own open, a failure there is the archive's.
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("\"%1\" cannot be read: %2").arg(archivePath, file.errorString());
        return false;
    }
    file.close();
#ifdef Q_OS_WIN
    // The wide form on Windows, whose narrow file names are in the ANSI code page.
    const int opened =
        la().archive_read_open_filename_w(a.get(), archivePath.toStdWString().c_str(), 64 * 1024);
#else
    const int opened = la().archive_read_open_filename(
        a.get(), QFile::encodeName(archivePath).constData(), 64 * 1024);
#endif
    if (opened != ARCHIVE_OK) {
        error = la().archive_errno(a.get()) == kUnknownFormat
                    ? notAnArchive(archivePath)
                    : damageMessage(a.get(), nullptr, archivePath);
        return false;
    }
    int entries = 0;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = la().archive_read_next_header(a.get(), &entry);
        if (status == ARCHIVE_EOF) return true;
        if (status < ARCHIVE_WARN) {
            // Nothing at all read: the file is no archive of a kind opened here.
            if (entries == 0 && la().archive_errno(a.get()) == kUnknownFormat &&
                la().archive_format(a.get()) == 0)
                error = notAnArchive(archivePath);
            else
                error = damageMessage(a.get(), nullptr, archivePath);
            return false;
        }
        if (++entries > m_limits.maxEntries) {
            error = QStringLiteral(
                        "\"%1\" holds more than %2 entries: not opened (no skin has so many "
                        "files)")
                        .arg(archivePath)
                        .arg(m_limits.maxEntries);
            return false;
        }
        if (la().archive_entry_is_encrypted(entry)) {
            error = damageMessage(a.get(), entry, archivePath);
            return false;
        }
        if (unpackEntry(a.get(), entry, error) == Step::Failed) return false;
    }
}

Unpacker::Step Unpacker::unpackEntry(archive* a, archive_entry* entry, QString& error) {
    const QString name = entryName(entry);
    const CleanPath path = cleanPath(name);
    if (path.refused) {
        skip(name, *path.refused);
        return Step::Skipped;
    }
    // A hard link may name any file, even one outside the archive's folder: never made.
    if (la().archive_entry_hardlink(entry)) {
        skip(name, SkipReason::HardLink);
        return Step::Skipped;
    }
    switch (la().archive_entry_filetype(entry)) {
        case AE_IFREG:
            if (path.parts.isEmpty()) {
                skip(name, SkipReason::Unnamed);
                return Step::Skipped;
            }
            return writeFile(a, entry, path.parts, name, error);
        case AE_IFDIR:
            return makeFolder(path.parts, name);
        case AE_IFLNK:
            skip(name, SkipReason::SymbolicLink);
            return Step::Skipped;
        case AE_IFCHR:
        case AE_IFBLK:
            skip(name, SkipReason::Device);
            return Step::Skipped;
        case AE_IFIFO:
            skip(name, SkipReason::Fifo);
            return Step::Skipped;
        case AE_IFSOCK:
            skip(name, SkipReason::Socket);
            return Step::Skipped;
        default:
            skip(name, SkipReason::OtherKind);
            return Step::Skipped;
    }
}

Unpacker::Step Unpacker::makeFolder(const QStringList& parts, const QString& entry) {
    // Nothing below the root is ever a link (none is made), so each component is a real folder
    // made here, inside the root, or a file in the way.
    QString path = m_root;
    for (const QString& part : parts) {
        path += part + u'/';
        if (makeFolderAt(path) == 0) continue;
        const int error = errno;
        const QFileInfo there(path);
        if (error == EEXIST && there.isDir() && !there.isSymLink()) continue;
        skip(entry, error == ENAMETOOLONG ? SkipReason::LongName : SkipReason::Clash);
        return Step::Skipped;
    }
    return Step::Done;
}

Unpacker::Step Unpacker::writeFile(archive* a, archive_entry* entry, const QStringList& parts,
                                   const QString& name, QString& error) {
    if (parts.size() > 1) {
        const Step made = makeFolder(parts.first(parts.size() - 1), name);
        if (made != Step::Done) return made;
    }
    const QString path = m_root + parts.join(u'/');
    // A file already there under this name is written over: the later entry wins, as with tar.
    const int fd = openNewFile(path);
    if (fd < 0) {
        const int code = errno;
        // Windows' C library says EACCES, not EISDIR, where a folder stands under the name.
        const bool folderThere = code == EACCES && QFileInfo(path).isDir();
        if (code == EISDIR || code == ENOTDIR || code == EEXIST || code == ELOOP || folderThere) {
            skip(name, SkipReason::Clash);
            return Step::Skipped;
        }
        if (code == ENAMETOOLONG) {
            skip(name, SkipReason::LongName);
            return Step::Skipped;
        }
        error = QStringLiteral("could not unpack \"%1\" of \"%2\": %3")
                    .arg(name, m_archivePath, systemReason(code));
        return Step::Failed;
    }
    // The bytes are counted as they come out of the archive, before they are written: what
    // its headers say of the sizes is never trusted.
    std::array<char, 64 * 1024> buffer;
    Step step = Step::Done;
    for (;;) {
        const la_ssize_t n = la().archive_read_data(a, buffer.data(), buffer.size());
        if (n == 0) break;
        if (n < 0) {
            error = damageMessage(a, entry, m_archivePath);
            step = Step::Failed;
            break;
        }
        if (n > m_limits.maxBytes - m_written) {
            error = QStringLiteral(
                        "\"%1\" unpacks to more than %2 MiB: not opened (no skin is so large)")
                        .arg(m_archivePath)
                        .arg(double(m_limits.maxBytes) / (1024 * 1024));
            step = Step::Failed;
            break;
        }
        m_written += n;
        for (la_ssize_t done = 0; done < n;) {
            const auto put = ::write(fd, buffer.data() + done, unsigned(n - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                error = QStringLiteral("could not unpack \"%1\" of \"%2\": %3")
                            .arg(name, m_archivePath, systemReason(put < 0 ? errno : EIO));
                step = Step::Failed;
                break;
            }
            done += put;
        }
        if (step == Step::Failed) break;
    }
    if (::close(fd) != 0 && step == Step::Done) {
        error = QStringLiteral("could not unpack \"%1\" of \"%2\": %3")
                    .arg(name, m_archivePath, systemReason(errno));
        step = Step::Failed;
    }
    return step;
}

// The skins below `root`: each folder holding a file named skin.ini, letter case aside.
QStringList findSkins(const QString& root) {
    QSet<QString> found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.nextFileInfo());
        if (file.fileName().compare(kSkinIni, Qt::CaseInsensitive) != 0 || !file.isFile()) continue;
        const QString relative = QDir(root).relativeFilePath(file.path());
        found.insert(relative.isEmpty() ? QStringLiteral(".") : relative);
    }
    QStringList skins(found.begin(), found.end());
    skins.sort();
    return skins;
}

// `skin` as skins() spells it: no "./" in front, no "/" at the end, "." for the top.
QString normalisedSkin(QString skin) {
    while (skin.startsWith(QStringLiteral("./"))) skin.remove(0, 2);
    while (skin.endsWith(u'/')) skin.chop(1);
    return skin.isEmpty() ? QStringLiteral(".") : skin;
}

}  // namespace

QString SkinArchive::Skipped::message() const {
    QString why;
    switch (reason) {
        case SkipReason::AbsolutePath:
            why = QStringLiteral("an absolute path");
            break;
        case SkipReason::ParentFolder:
            why = QStringLiteral("a path with \"..\"");
            break;
        case SkipReason::SymbolicLink:
            why = QStringLiteral("a symbolic link");
            break;
        case SkipReason::HardLink:
            why = QStringLiteral("a hard link");
            break;
        case SkipReason::Device:
            why = QStringLiteral("a device");
            break;
        case SkipReason::Fifo:
            why = QStringLiteral("a FIFO");
            break;
        case SkipReason::Socket:
            why = QStringLiteral("a socket");
            break;
        case SkipReason::OtherKind:
            why = QStringLiteral("neither a file nor a folder");
            break;
        case SkipReason::Unnamed:
            why = QStringLiteral("no name a file can take");
            break;
        case SkipReason::LongName:
            why = QStringLiteral("a name too long for this computer");
            break;
        case SkipReason::Clash:
            why = QStringLiteral("a file and a folder of the same name");
            break;
    }
    return QStringLiteral("\"%1\" (%2)").arg(entry, why);
}

QStringList SkinArchive::nameFilters() {
    QStringList filters;
    for (const char* suffix : kSuffixes) filters << u'*' + QString::fromLatin1(suffix);
    return filters;
}

bool SkinArchive::isArchiveName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const char* suffix : kSuffixes) {
        const QString s = QString::fromLatin1(suffix);
        if (name.endsWith(s, Qt::CaseInsensitive)) return true;
    }
    return false;
}

QString SkinArchive::baseName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const char* suffix : kSuffixes) {
        const QString s = QString::fromLatin1(suffix);
        if (name.size() > s.size() && name.endsWith(s, Qt::CaseInsensitive))
            return name.first(name.size() - s.size());
    }
    return name;
}

SkinArchive::SkinArchive() = default;
SkinArchive::~SkinArchive() = default;
SkinArchive::SkinArchive(SkinArchive&& other) noexcept = default;
SkinArchive& SkinArchive::operator=(SkinArchive&& other) noexcept = default;

bool SkinArchive::open(const QString& archivePath, const Limits& limits,
                       const QString& workFolder) {
    close();
    m_archivePath = archivePath;
    const QFileInfo info(archivePath);
    if (!info.exists()) {
        m_error = QStringLiteral("\"%1\" does not exist").arg(archivePath);
        return false;
    }
    if (info.isDir()) {
        m_error = QStringLiteral("\"%1\" is a folder, not an archive").arg(archivePath);
        return false;
    }
    const QString parent = workFolder.isEmpty() ? QDir::tempPath() : workFolder;
    auto folder =
        std::make_unique<PrivateFolder>(QString::fromLatin1(workFolderPrefix), parent);
    if (!folder->isValid()) {
        m_error = QStringLiteral("no temporary folder could be made to unpack \"%1\": %2")
                      .arg(archivePath, folder->errorString());
        return false;
    }
    const QString root = folder->path() + u'/';
    Unpacker unpacker(root, limits, m_skipped);
    if (!unpacker.run(archivePath, m_error)) return false;  // the folder goes with `folder`
    m_skins = findSkins(root);
    if (m_skins.isEmpty()) {
        m_error = QStringLiteral("\"%1\" holds no skin: none of its folders has a skin.ini")
                      .arg(archivePath);
        return false;
    }
    m_folder = std::move(folder);
    return true;
}

void SkinArchive::close() {
    m_folder.reset();
    m_archivePath.clear();
    m_error.clear();
    m_skipped.clear();
    m_skins.clear();
}

QString SkinArchive::folder() const { return m_folder ? m_folder->path() + u'/' : QString(); }

QString SkinArchive::skinFolder(const QString& skin) const {
    const QString path = normalisedSkin(skin);
    if (!m_folder || !m_skins.contains(path)) return {};
    return path == u"." ? folder() : folder() + path + u'/';
}

QString SkinArchive::skinName(const QString& skin) const {
    const QString path = normalisedSkin(skin);
    if (!m_folder || !m_skins.contains(path)) return {};
    return path == u"." ? baseName(m_archivePath) : path.section(u'/', -1);
}
