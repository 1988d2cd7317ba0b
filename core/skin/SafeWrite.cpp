#include "core/skin/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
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

// The file a write to `path` replaces: a symbolic link is followed, so that the link stays and
// the file it names gets the new content.
QString replacedFile(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

std::filesystem::path native(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Brings what was written to the files `paths` onto the disk.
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
#else
    Q_UNUSED(paths);
    return true;
#endif
}

}  // namespace

void failWritesAfter(qint64 bytes) { failAfter = bytes; }

Batch::~Batch() { discard(); }

void Batch::discard() {
    for (const Pending& p : std::as_const(m_pending)) QFile::remove(p.temporary);
    m_pending.clear();
}

bool Batch::begin(const QString& target, QFile& out) {
    if (QFileInfo(target).isDir()) return false;
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporary = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                  QStringLiteral(".%1.tmp").arg(
                                      QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        out.setFileName(temporary);
        // NewOnly: never an existing file, never through a link planted under that name.
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The new file keeps the rights of the one it replaces.
            if (info.exists()) out.setPermissions(info.permissions());
            return true;
        }
        if (!QFile::exists(temporary)) return false;  // the folder refuses new files
    }
    return false;
}

bool Batch::write(const QString& path, const std::function<bool(QFile& out)>& fill) {
    const QString target = replacedFile(path);
    QFile out;
    if (!begin(target, out)) return false;
    const bool complete = fill(out) && out.flush();
    out.close();
    if (!complete || out.error() != QFileDevice::NoError) {
        QFile::remove(out.fileName());
        return false;
    }
    m_pending.append({out.fileName(), target, path});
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
    if (!in.open(QIODevice::ReadOnly)) return false;
    return write(path, [&in](QFile& out) {
        char buffer[64 * 1024];
        qint64 written = 0;
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n < 0 || (n > 0 && !put(out, buffer, n, written))) return false;
            if (n == 0) return true;
        }
    });
}

bool Batch::commit(QString* failedTarget) {
    QStringList temporaries;
    for (const Pending& p : std::as_const(m_pending)) temporaries << p.temporary;
    if (!flushToDisk(temporaries)) {
        if (failedTarget && !m_pending.isEmpty()) *failedTarget = m_pending.first().path;
        discard();
        return false;
    }
    while (!m_pending.isEmpty()) {
        const Pending p = m_pending.takeFirst();
        // Renaming over the old file replaces it in one step: a reader sees the old or the new.
        std::error_code error;
        std::filesystem::rename(native(p.temporary), native(p.target), error);
        if (error) {
            QFile::remove(p.temporary);
            if (failedTarget) *failedTarget = p.path;
            discard();
            return false;
        }
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    Batch batch;
    return batch.writeFile(path, bytes) && batch.commit();
}

bool copyFile(const QString& source, const QString& target) {
    Batch batch;
    return batch.copyFile(source, target) && batch.commit();
}

}  // namespace safewrite
