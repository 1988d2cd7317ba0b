#include "core/state/RegularFile.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#endif

namespace {

// What is read at a time once the size the file had at its opening is read: a file that grows
// meanwhile is followed only up to the limit.
constexpr qint64 kGrowthChunk = 64 * 1024;

// "4 MiB", "64 KiB" or "1000 bytes": a limit as a message gives it.
QString sizeText(qint64 bytes) {
    constexpr qint64 mebibyte = 1 << 20;
    constexpr qint64 kibibyte = 1 << 10;
    if (bytes >= mebibyte && bytes % mebibyte == 0)
        return QStringLiteral("%1 MiB").arg(bytes / mebibyte);
    if (bytes >= kibibyte && bytes % kibibyte == 0)
        return QStringLiteral("%1 KiB").arg(bytes / kibibyte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

#ifdef Q_OS_UNIX
QString systemMessage(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

RegularFile::Problem kindOf(mode_t mode) {
    if (S_ISREG(mode)) return RegularFile::Problem::None;
    if (S_ISDIR(mode)) return RegularFile::Problem::Folder;
    if (S_ISFIFO(mode)) return RegularFile::Problem::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return RegularFile::Problem::Device;
    if (S_ISSOCK(mode)) return RegularFile::Problem::Socket;
    return RegularFile::Problem::NotRegular;
}
#endif

}  // namespace

RegularFile::RegularFile(const QString& path, qint64 limit) : m_path(path), m_limit(limit) {
    if (path.isEmpty()) {
        refuse(Problem::Missing);
        return;
    }
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    // What the path names is looked at before it is opened: opening some devices does something
    // of its own (a tape rewinds, a terminal line is taken).
    struct stat named;
    if (::stat(name.constData(), &named) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            refuse(Problem::Missing);
        } else {
            m_systemReason = systemMessage(error);
            refuse(Problem::Unopenable);
        }
        return;
    }
    if (const Problem kind = kindOf(named.st_mode); kind != Problem::None) {
        refuse(kind);
        return;
    }
    if (named.st_size > limit) {
        refuse(Problem::TooLarge);
        return;
    }
    // Opened without waiting, and looked at again once open: a named pipe that took the file's
    // place meanwhile would otherwise keep the open waiting for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_systemReason = systemMessage(errno);
        refuse(Problem::Unopenable);
        return;
    }
    struct stat opened;
    Problem problem = Problem::None;
    if (::fstat(fd, &opened) != 0) {
        m_systemReason = systemMessage(errno);
        problem = Problem::Unopenable;
    } else {
        problem = kindOf(opened.st_mode);
        if (problem == Problem::None && opened.st_size > limit) problem = Problem::TooLarge;
    }
    if (problem != Problem::None) {
        ::close(fd);
        refuse(problem);
        return;
    }
    // A regular file's reads wait for the disk as usual.
    if (const int flags = ::fcntl(fd, F_GETFL); flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    m_file = std::make_unique<QFile>();
    if (!m_file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        m_systemReason = m_file->errorString();
        m_file.reset();
        ::close(fd);
        refuse(Problem::Unopenable);
        return;
    }
    m_size = opened.st_size;
#else
    // No named pipes or devices live among the files here; the checks are the file system's.
    const QFileInfo info(path);
    if (!info.exists()) {
        refuse(Problem::Missing);
        return;
    }
    if (info.isDir()) {
        refuse(Problem::Folder);
        return;
    }
    if (!info.isFile()) {
        refuse(Problem::NotRegular);
        return;
    }
    if (info.size() > limit) {
        refuse(Problem::TooLarge);
        return;
    }
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly)) {
        m_systemReason = m_file->errorString();
        refuse(Problem::Unopenable);
        return;
    }
    m_size = m_file->size();
    if (m_size > limit) refuse(Problem::TooLarge);
#endif
}

RegularFile::~RegularFile() = default;

void RegularFile::refuse(Problem problem) {
    m_problem = problem;
    m_file.reset();
    m_size = 0;
    if (problem == Problem::TooLarge || problem == Problem::Unopenable) return;
    // What the file is was told by what the link leads to; the message names both.
    const QFileInfo info(m_path);
    if (info.isSymLink()) m_linkTarget = info.symLinkTarget();
}

QString RegularFile::reason() const {
    QString what;
    switch (m_problem) {
        case Problem::None:
            return {};
        case Problem::Missing:
            what = QStringLiteral("missing");
            break;
        case Problem::Folder:
            what = QStringLiteral("a folder");
            break;
        case Problem::NamedPipe:
            what = QStringLiteral("a named pipe (FIFO)");
            break;
        case Problem::Device:
            what = QStringLiteral("a device");
            break;
        case Problem::Socket:
            what = QStringLiteral("a socket");
            break;
        case Problem::NotRegular:
            what = QStringLiteral("not a regular file");
            break;
        case Problem::TooLarge:
            what = QStringLiteral("larger than the %1 allowed").arg(sizeText(m_limit));
            break;
        case Problem::Unopenable:
            what = QStringLiteral("cannot be opened: %1").arg(m_systemReason);
            break;
    }
    if (!m_linkTarget.isEmpty())
        what += QStringLiteral(" (%1, through a symbolic link)").arg(m_linkTarget);
    return what;
}

std::unique_ptr<QFile> RegularFile::takeFile() { return std::move(m_file); }

std::optional<QByteArray> RegularFile::readAll() {
    if (!isOpen() || !m_file) return std::nullopt;
    QByteArray bytes = m_file->read(m_size);
    // A file that grew since its opening is read on, one byte past the limit at most, which
    // tells it is too large.
    for (;;) {
        const qint64 room = m_limit - bytes.size();
        const QByteArray more = m_file->read(room >= kGrowthChunk ? kGrowthChunk : room + 1);
        if (more.isEmpty()) break;
        bytes += more;
        if (bytes.size() > m_limit) {
            refuse(Problem::TooLarge);
            return std::nullopt;
        }
    }
    return bytes;
}
