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
#include <QStringDecoder>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include "core/archive/LibArchive.h"
#include "core/archive/Utf8Names.h"

namespace {

using SkipReason = SkinArchive::SkipReason;
using Failure = SkinArchive::Failure;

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

// The characters 0x80 to 0xFF of the DOS code page 437, in which zip tools on Windows long wrote
// names (and still do where a name needs no more); 0x00 to 0x7F are ASCII.
constexpr std::array<char16_t, 128> kCp437High{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

QString fromCp437(const char* bytes) {
    QString name;
    for (const char* p = bytes; *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        name += byte < 0x80 ? QChar(byte) : QChar(kCp437High[byte - 0x80]);
    }
    return name;
}

bool isUtf8(const char* bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(QByteArrayView(bytes));
    return !decoder.hasError();
}

// The entry's name as the archive gives it: UTF-8 where libarchive can give it so, else the
// bytes as the file system would read them. Empty when it has none.
//
// A zip entry without the UTF-8 flag carries its name in whatever the tool that wrote it used.
// libarchive hands such a name over as its bytes (on Windows it reads them in the system's DOS
// code page itself): bytes that are valid UTF-8 are taken so, as tools on Linux and macOS write
// them; any others came from a tool on Windows, and are read in the DOS code page 437.
QString entryName(archive_entry* entry, bool zip) {
#ifndef Q_OS_WIN
    if (zip) {
        const char* raw = la().archive_entry_pathname(entry);
        if (raw && !isUtf8(raw)) return fromCp437(raw);
    }
#else
    Q_UNUSED(zip);
#endif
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

    // True when every entry was unpacked or skipped; else `error` says why and failure() what
    // kind of failure it was.
    bool run(const QString& archivePath, QString& error);
    Failure failure() const { return m_failure; }

private:
    enum class Step { Done, Skipped, Failed };

    Step unpackEntry(archive* a, archive_entry* entry, QString& error);
    Step makeFolder(const QStringList& parts, const QString& entry);
    Step writeFile(archive* a, archive_entry* entry, const QStringList& parts, const QString& name,
                   QString& error);
    void skip(const QString& entry, SkipReason reason) { m_skipped.append({entry, reason}); }
    // Says why the archive is damaged, or that it is encrypted, as libarchive reports it.
    QString damageMessage(archive* a, archive_entry* entry);

    QString m_root;
    SkinArchive::Limits m_limits;
    QList<SkinArchive::Skipped>& m_skipped;
    qint64 m_written = 0;
    QString m_archivePath;
    Failure m_failure = Failure::None;
};

QString Unpacker::damageMessage(archive* a, archive_entry* entry) {
    const QString& archivePath = m_archivePath;
    const QString reason = archiveReason(a);
    const bool encrypted = (entry && la().archive_entry_is_encrypted(entry)) ||
                           la().archive_read_has_encrypted_entries(a) > 0 ||
                           reason.contains(QStringLiteral("encrypt"), Qt::CaseInsensitive) ||
                           reason.contains(QStringLiteral("passphrase"), Qt::CaseInsensitive);
    m_failure = encrypted ? Failure::Encrypted : Failure::Damaged;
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
        m_failure = Failure::Unreadable;
        error = QStringLiteral("\"%1\" cannot be read: out of memory").arg(archivePath);
        return false;
    }
    // Opening reads the first block, to tell the archive's kind and start its decompression:
    // past the file's own open, a failure there is the archive's.
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_failure = Failure::Unreadable;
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
        if (la().archive_errno(a.get()) == kUnknownFormat) {
            m_failure = Failure::NotAnArchive;
            error = notAnArchive(archivePath);
        } else {
            error = damageMessage(a.get(), nullptr);
        }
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
                la().archive_format(a.get()) == 0) {
                m_failure = Failure::NotAnArchive;
                error = notAnArchive(archivePath);
            } else {
                error = damageMessage(a.get(), nullptr);
            }
            return false;
        }
        if (++entries > m_limits.maxEntries) {
            m_failure = Failure::TooManyEntries;
            error = QStringLiteral(
                        "\"%1\" holds more than %2 entries: not opened (no skin has so many "
                        "files)")
                        .arg(archivePath)
                        .arg(m_limits.maxEntries);
            return false;
        }
        if (la().archive_entry_is_encrypted(entry)) {
            error = damageMessage(a.get(), entry);
            return false;
        }
        if (unpackEntry(a.get(), entry, error) == Step::Failed) return false;
    }
}

Unpacker::Step Unpacker::unpackEntry(archive* a, archive_entry* entry, QString& error) {
    const bool zip = (la().archive_format(a) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP;
    const QString name = entryName(entry, zip);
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
        m_failure = Failure::Unpacking;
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
            error = damageMessage(a, entry);
            step = Step::Failed;
            break;
        }
        if (n > m_limits.maxBytes - m_written) {
            m_failure = Failure::TooLarge;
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
                m_failure = Failure::Unpacking;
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
        m_failure = Failure::Unpacking;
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

QStringView SkinArchive::failureKey(Failure failure) {
    switch (failure) {
        case Failure::None:
            break;
        case Failure::NotFound:
            return u"Code01085";
        case Failure::NotAnArchive:
            return u"Code01086";
        case Failure::Damaged:
            return u"Code01087";
        case Failure::Encrypted:
            return u"Code01088";
        case Failure::TooLarge:
            return u"Code01089";
        case Failure::TooManyEntries:
            return u"Code01090";
        case Failure::NoSkin:
            return u"Code01091";
        case Failure::Unreadable:
            return u"Code01092";
        case Failure::Unpacking:
            return u"Code01093";
    }
    return {};
}

QString SkinArchive::failureText(const QString& sentence) const {
    QString text = sentence;
    text.replace(QStringLiteral("%1"), QDir::toNativeSeparators(m_archivePath));
    if (m_failure == Failure::TooLarge)
        text.replace(QStringLiteral("%2"), QString::number(double(m_limits.maxBytes) / (1 << 20)));
    else if (m_failure == Failure::TooManyEntries)
        text.replace(QStringLiteral("%2"), QString::number(m_limits.maxEntries));
    return text;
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
    m_limits = limits;
    const QFileInfo info(archivePath);
    if (!info.exists()) {
        m_failure = Failure::NotFound;
        m_error = QStringLiteral("\"%1\" does not exist").arg(archivePath);
        return false;
    }
    if (info.isDir()) {
        m_failure = Failure::NotAnArchive;
        m_error = QStringLiteral("\"%1\" is a folder, not an archive").arg(archivePath);
        return false;
    }
    const QString parent = workFolder.isEmpty() ? QDir::tempPath() : workFolder;
    auto folder =
        std::make_unique<PrivateFolder>(QString::fromLatin1(workFolderPrefix), parent);
    if (!folder->isValid()) {
        m_failure = Failure::Unpacking;
        m_error = QStringLiteral("no temporary folder could be made to unpack \"%1\": %2")
                      .arg(archivePath, folder->errorString());
        return false;
    }
    const QString root = folder->path() + u'/';
    Unpacker unpacker(root, limits, m_skipped);
    if (!unpacker.run(archivePath, m_error)) {
        m_failure = unpacker.failure();
        return false;  // the folder goes with `folder`
    }
    m_skins = findSkins(root);
    if (m_skins.isEmpty()) {
        m_failure = Failure::NoSkin;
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
    m_failure = Failure::None;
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
