#include "core/skin/SafeWrite.h"

#include "core/state/RegularFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace safewrite {

namespace {

qint64 failAfter = -1;

// Writes `size` bytes into the temporary file, stopping where a test makes the "card" full.
bool put(QFile& out, const char* data, qint64 size, qint64& written) {
    if (failAfter >= 0 && written + size > failAfter) {
        const qint64 room = std::max<qint64>(0, failAfter - written);
        out.write(data, room);
        return false;
    }
    if (out.write(data, size) != size) return false;
    written += size;
    return true;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// From UTF-16, as Qt holds the name: the library makes the system's form of it (UTF-8 on Linux,
// UTF-16 on Windows).
std::filesystem::path native(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Brings what was written to the files `paths` onto the disk. False, with errno set, when it
// could not.
bool flushToDisk(const QStringList& paths) {
#ifdef Q_OS_LINUX
    // One flush of each file system holding them: the files of a skin lie in one or two folders
    // of one card, so this is one flush where a flush per file would be fifty.
    QSet<QString> folders;
    for (const QString& path : paths) folders.insert(QFileInfo(path).absolutePath());
    for (const QString& folder : folders) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        const bool flushed = ::syncfs(fd) == 0;
        ::close(fd);
        if (!flushed) return false;
    }
    return true;
#elif defined(Q_OS_UNIX)
    for (const QString& path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0) return false;
        const bool flushed = ::fsync(fd) == 0;
        ::close(fd);
        if (!flushed) return false;
    }
    return true;
#elif defined(Q_OS_WIN)
    // Windows flushes a file, never a folder; flushing a file also writes its entry in the
    // folder, so the same calls serve after the renames. A file that cannot be opened for
    // writing (one made read-only) cannot be flushed and is left to the system.
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) continue;
        if (::_commit(file.handle()) != 0) return false;
    }
    return true;
#else
    Q_UNUSED(paths);
    return true;
#endif
}

}  // namespace

void failWritesAfter(qint64 bytes) { failAfter = bytes; }

QString Failure::message() const { return path + QStringLiteral(": ") + reason; }

Batch::~Batch() { discard(); }

void Batch::fail(const QString& path, const QString& reason) {
    if (m_failure.isEmpty()) m_failure = {path, reason};
}

void Batch::discard() {
    for (const Pending& p : std::as_const(m_pending)) QFile::remove(p.temporary);
    m_pending.clear();
}

bool Batch::begin(const QString& target, QFile& out) {
    const QFileInfo info(target);
    // A link is replaced whatever it points to; a real folder is never replaced by a file.
    if (!info.isSymLink() && info.isDir()) {
        fail(target, QStringLiteral("a folder stands where the file should be"));
        return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporary = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                  QStringLiteral(".%1.tmp").arg(
                                      QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        out.setFileName(temporary);
        // NewOnly: never an existing file, never through a link planted under that name.
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The new file keeps the rights of the one it replaces (not those of a link's
            // target, which is no part of the folder).
            if (info.exists() && !info.isSymLink()) out.setPermissions(info.permissions());
            return true;
        }
        if (!QFile::exists(temporary)) {  // the folder refuses new files
            fail(target, out.errorString());
            return false;
        }
    }
    fail(target, QStringLiteral("no temporary file could be made beside it"));
    return false;
}

bool Batch::write(const QString& path, const std::function<bool(QFile& out)>& fill) {
    QFile out;
    if (!begin(path, out)) return false;
    const bool filled = fill(out);
    const bool complete = filled && out.flush();
    QString reason = out.error() != QFileDevice::NoError ? out.errorString() : QString();
    out.close();
    if (reason.isEmpty() && out.error() != QFileDevice::NoError) reason = out.errorString();
    if (!complete || !reason.isEmpty()) {
        QFile::remove(out.fileName());
        // A write the test switch cut short reads as the full card it stands for.
        fail(path, reason.isEmpty() ? systemReason(filled ? EIO : ENOSPC) : reason);
        return false;
    }
    m_pending.append({out.fileName(), path});
    return true;
}

bool Batch::writeFile(const QString& path, const QByteArray& bytes) {
    return write(path, [&bytes](QFile& out) {
        qint64 written = 0;
        return put(out, bytes.constData(), bytes.size(), written);
    });
}

bool Batch::copyFile(const QString& source, const QString& path) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(source, in.errorString());
        return false;
    }
    bool readFailed = false;
    const bool copied = write(path, [&in, &readFailed](QFile& out) {
        char buffer[64 * 1024];
        qint64 written = 0;
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n < 0) readFailed = true;
            if (n < 0 || (n > 0 && !put(out, buffer, n, written))) return false;
            if (n == 0) return true;
        }
    });
    if (readFailed) m_failure = {source, in.errorString()};
    return copied;
}

bool Batch::commit() {
    QStringList temporaries;
    for (const Pending& p : std::as_const(m_pending)) temporaries << p.temporary;
    if (!flushToDisk(temporaries)) {
        if (!m_pending.isEmpty()) fail(m_pending.first().path, systemReason(errno));
        discard();
        return false;
    }
    QStringList placed;
    while (!m_pending.isEmpty()) {
        const Pending p = m_pending.takeFirst();
        // Renaming over the old file replaces it in one step: a reader sees the old or the new.
        // A link standing there is replaced itself; its target is never touched.
        std::error_code error;
        std::filesystem::rename(native(p.temporary), native(p.path), error);
        if (error) {
            QFile::remove(p.temporary);
            fail(p.path, QString::fromLocal8Bit(error.message().c_str()));
            discard();
            return false;
        }
        placed << p.path;
    }
    // The new names too must be on the disk before the save is reported done: a card pulled
    // out right after then holds every file under its name.
    if (!flushToDisk(placed)) {
        if (!placed.isEmpty()) fail(placed.last(), systemReason(errno));
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes, Failure* failure) {
    Batch batch;
    const bool written = batch.writeFile(path, bytes) && batch.commit();
    if (failure) *failure = batch.failure();
    return written;
}

bool copyFile(const QString& source, const QString& target, Failure* failure) {
    Batch batch;
    const bool copied = batch.copyFile(source, target) && batch.commit();
    if (failure) *failure = batch.failure();
    return copied;
}

namespace {

// Fills the new file `path` with `fill`; a file `fill` could not complete is removed.
bool writeNew(const QString& path, Failure* failure,
              const std::function<bool(QFile& out, QString& readProblem)>& fill) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (failure) *failure = {path, out.errorString()};
        return false;
    }
    QString readProblem;
    const bool filled = fill(out, readProblem);
    const bool complete = filled && out.flush();
    QString reason = out.error() != QFileDevice::NoError ? out.errorString() : QString();
    out.close();
    if (reason.isEmpty() && out.error() != QFileDevice::NoError) reason = out.errorString();
    if (complete && reason.isEmpty()) return true;
    QFile::remove(path);
    if (failure) {
        if (!readProblem.isEmpty())
            *failure = {QString(), readProblem};
        else
            // A write the test switch cut short reads as the full card it stands for.
            *failure = {path, reason.isEmpty() ? systemReason(filled ? EIO : ENOSPC) : reason};
    }
    return false;
}

}  // namespace

bool writeNewFile(const QString& path, const QByteArray& bytes, Failure* failure) {
    return writeNew(path, failure, [&bytes](QFile& out, QString&) {
        qint64 written = 0;
        return put(out, bytes.constData(), bytes.size(), written);
    });
}

bool copyToNewFile(const QString& source, const QString& target, Failure* failure) {
    // Only a regular file is copied: a named pipe put in the jingle's place would never end.
    RegularFile regular(source, RegularFile::jingleLimit);
    if (!regular.isOpen()) {
        if (failure) *failure = {source, regular.reason()};
        return false;
    }
    QFile& in = regular.file();
    const bool copied = writeNew(target, failure, [&in](QFile& out, QString& readProblem) {
        char buffer[64 * 1024];
        qint64 written = 0;
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n < 0) readProblem = in.errorString();
            if (n < 0 || (n > 0 && !put(out, buffer, n, written))) return false;
            if (n == 0) return true;
        }
    });
    if (!copied && failure && failure->path.isEmpty()) failure->path = source;
    return copied;
}

bool flushTree(const QString& folder, Failure* failure) {
    QStringList paths{folder};
#ifndef Q_OS_LINUX
    // Without a flush of the whole file system, each file is flushed on its own.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
#endif
    if (flushToDisk(paths)) return true;
    if (failure) *failure = {folder, systemReason(errno)};
    return false;
}

bool replaceLinkedFolder(const QString& folder, Failure* failure) {
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        // Only the link goes; what it points to stays as it is.
        std::error_code error;
        std::filesystem::remove(native(folder), error);
        if (!error) std::filesystem::create_directory(native(folder), error);
        if (error) {
            if (failure) *failure = {folder, QString::fromLocal8Bit(error.message().c_str())};
            return false;
        }
        return true;
    }
    return info.isDir();
}

}  // namespace safewrite
