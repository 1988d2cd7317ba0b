#include "core/state/PrivateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

QString parentOr(const QString& parent) { return parent.isEmpty() ? QDir::tempPath() : parent; }

QString lockOf(const QString& folder) { return folder + QStringLiteral(".lock"); }

}  // namespace

PrivateFolder::PrivateFolder(const QString& prefix, const QString& parent)
    : m_folder(parentOr(parent) + u'/' + prefix + QStringLiteral("XXXXXX")) {
    if (!m_folder.isValid()) return;
    m_lock = std::make_unique<QLockFile>(lockOf(m_folder.path()));
    // Only a program that no longer runs loses its lock: never by age.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) m_lock.reset();  // the folder stays unlocked, and is still usable
}

PrivateFolder::~PrivateFolder() {
    m_folder.remove();
    m_lock.reset();  // unlocking removes the lock file
}

void PrivateFolder::removeAbandoned(const QString& prefix, const QString& parent) {
    const QDir folder(parentOr(parent));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QFileInfo& entry :
         folder.entryInfoList({prefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isSymLink() || !entry.fileName().startsWith(prefix)) continue;
        const QString lockPath = lockOf(entry.absoluteFilePath());
        if (!QFileInfo::exists(lockPath)) {
            if (entry.lastModified() < hourAgo) QDir(entry.absoluteFilePath()).removeRecursively();
            continue;
        }
        // A lock whose program ended is stale: taking it tells that the folder is nobody's.
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            QDir(entry.absoluteFilePath()).removeRecursively();
            lock.unlock();
        }
    }
}
