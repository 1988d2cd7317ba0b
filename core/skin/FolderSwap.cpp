#include "core/skin/FolderSwap.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/state/FileLookup.h"

namespace folderswap {

namespace {

std::function<Fault(Step)>& faultHook() {
    static std::function<Fault(Step)> hook;
    return hook;
}

Fault faultAt(Step step) { return faultHook() ? faultHook()(step) : Fault::None; }

const QString newSuffix = QStringLiteral(".trelvane-new");
const QString oldSuffix = QStringLiteral(".trelvane-old");

// The part of the hidden names that stands for `name`: the name itself, or for a long one its
// beginning and a hash of it, so that the hidden names stay within what a folder name may hold.
QString hiddenBase(const QString& name) {
    if (name.size() <= 200) return name;
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    return name.left(190) + u'~' + QString::fromLatin1(hash.toHex().left(8));
}

bool isShortened(const QString& base) {
    static const QRegularExpression shortened(QStringLiteral("^.{190}~[0-9a-f]{8}$"));
    return shortened.match(base).hasMatch();
}

std::filesystem::path native(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Renames `from` to `to` (both on one volume), which must not exist. The system's reason on
// failure.
QString rename(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(native(from), native(to), error);
    return error ? QString::fromLocal8Bit(error.message().c_str()) : QString();
}

bool exists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Removes `path` and what it holds; a link is removed itself, never followed.
void removeTree(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

// A temporary file that a single-file write leaves when it is cut short: ".NAME.xxxxxxxx.tmp".
bool isOwnTemporaryFile(const QString& name) {
    static const QRegularExpression temporary(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.tmp$"));
    return temporary.match(name).hasMatch();
}

// The entries of `folder`, hidden ones and broken links included.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The entry of `entries` that names `name` on the card, letter case aside (the exact name first).
QString sameOnCard(const QStringList& entries, const QString& name) {
    if (entries.contains(name)) return name;
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

bool isRealFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// Moves into `to` every entry of `from` that `to` does not hold yet (letter case aside), going
// down into the folders both hold; links are moved as links. Each move is recorded in `moved`
// so that it can be undone. An earlier write's temporary files are left behind, to go with the
// old folder.
bool carry(const QString& from, const QString& to, QList<std::pair<QString, QString>>& moved,
           safewrite::Failure& failure) {
    const QStringList present = entriesOf(to);
    for (const QString& entry : entriesOf(from)) {
        if (isOwnTemporaryFile(entry)) continue;
        const QString source = from + u'/' + entry;
        const QString same = sameOnCard(present, entry);
        if (same.isEmpty()) {
            const QString target = to + u'/' + entry;
            const QString problem = rename(source, target);
            if (!problem.isEmpty()) {
                failure = {source, problem};
                return false;
            }
            moved.append({source, target});
        } else if (isRealFolder(source) && isRealFolder(to + u'/' + same)) {
            if (!carry(source, to + u'/' + same, moved, failure)) return false;
        }
    }
    return true;
}

// Puts back what carry() moved, the last move first.
void uncarry(const QList<std::pair<QString, QString>>& moved) {
    for (auto it = moved.crbegin(); it != moved.crend(); ++it) rename(it->second, it->first);
}

// Finishes or rolls back what a swap of the folder `name` in `parent` (ending with "/") left.
// `target` is the folder as it stands, letter case aside; empty when there is none.
void recover(const QString& parent, const QString& name, const QString& target) {
    const QString staging = parent + u'.' + hiddenBase(name) + newSuffix;
    const QString aside = parent + u'.' + hiddenBase(name) + oldSuffix;
    if (!exists(aside)) {
        // Cut short before the swap began: the old folder is whole, the new one never was.
        if (exists(staging)) removeTree(staging);
        return;
    }
    if (!target.isEmpty()) {
        // Cut short after the new folder took its place: only the old one's removal was left.
        if (exists(staging)) removeTree(staging);
        removeTree(aside);
        return;
    }
    if (isRealFolder(staging)) {
        // Cut short between the renames: the new folder was complete on the disk before the old
        // one moved aside. The swap is finished.
        QList<std::pair<QString, QString>> moved;
        safewrite::Failure failure;
        if (carry(aside, staging, moved, failure) && rename(staging, parent + name).isEmpty()) {
            removeTree(aside);
            return;
        }
        uncarry(moved);
    }
    // The old folder alone is whole: it goes back.
    if (rename(aside, parent + name).isEmpty() && exists(staging)) removeTree(staging);
}

QString withSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

}  // namespace

QString stagingName(const QString& name) { return u'.' + hiddenBase(name) + newSuffix; }
QString asideName(const QString& name) { return u'.' + hiddenBase(name) + oldSuffix; }

void setFaultHook(std::function<Fault(Step)> hook) { faultHook() = std::move(hook); }

void recoverAll(const QString& folder) {
    const QString parent = withSlash(folder);
    const QStringList entries = entriesOf(parent);
    // The hidden names and the folders they stand for.
    QHash<QString, QString> byBase;
    for (const QString& entry : entries)
        if (!entry.startsWith(u'.')) byBase.insert(hiddenBase(entry), entry);
    QSet<QString> bases;
    for (const QString& entry : entries) {
        if (!entry.startsWith(u'.')) continue;
        for (const QString& suffix : {newSuffix, oldSuffix})
            if (entry.endsWith(suffix) && entry.size() > suffix.size() + 1)
                bases.insert(entry.mid(1, entry.size() - 1 - suffix.size()));
    }
    for (const QString& base : std::as_const(bases)) {
        const QString standing = byBase.value(base);
        if (!standing.isEmpty()) {
            recover(parent, standing, parent + standing);
        } else if (isShortened(base)) {
            // The full name is unknown: only what needs no name is tidied.
            const QString staging = parent + u'.' + base + newSuffix;
            if (!exists(parent + u'.' + base + oldSuffix) && exists(staging)) removeTree(staging);
        } else {
            const QString found = filelookup::findNoCase(parent, base);
            recover(parent, base, found);
        }
    }
}

Staging::~Staging() {
    if (m_open) discard();
}

void Staging::fail(const QString& path, const QString& reason) {
    // Paths inside the hidden folder are named where they were going.
    QString shown = path;
    if (shown.startsWith(m_staging + u'/') || shown == m_staging)
        shown = m_target + shown.mid(m_staging.size());
    m_failure = {shown, reason};
}

void Staging::discard() {
    removeTree(m_staging);
    m_open = false;
}

bool Staging::begin(const QString& parent, const QString& name) {
    m_parent = withSlash(parent);
    m_name = name;
    m_failure = {};
    // What earlier saves into this folder left is tidied first (under whatever spelling).
    recoverAll(m_parent);
    QString found = filelookup::findNoCase(m_parent, name);
    const QFileInfo standing(found);
    if (!found.isEmpty() && standing.isSymLink() && standing.isDir()) {
        // A skin folder that is a link to a folder elsewhere: the folder it points to is the
        // skin, replaced where it lies.
        const QFileInfo real(standing.canonicalFilePath());
        m_parent = withSlash(real.absolutePath());
        m_name = real.fileName();
        found = real.absoluteFilePath();
    } else if (!found.isEmpty()) {
        m_name = standing.fileName();
    }
    m_target = m_parent + m_name;
    m_staging = m_parent + stagingName(m_name);
    m_replacing = exists(m_target);
    if (m_replacing && !isRealFolder(m_target)) {
        m_failure = {m_target, QStringLiteral("a file stands where the skin folder should be")};
        return false;
    }
    std::error_code error;
    if (!std::filesystem::create_directory(native(m_staging), error) || error) {
        m_failure = {m_target, error ? QString::fromLocal8Bit(error.message().c_str())
                                     : QStringLiteral("a hidden folder of an earlier save "
                                                      "stands in the way")};
        return false;
    }
    m_open = true;
    return true;
}

QString Staging::targetPath(const QString& relative) const { return m_target + u'/' + relative; }

QString Staging::oldFile(const QString& relative) const {
    if (!m_replacing) return {};
    return filelookup::findFile(withSlash(m_target), relative);
}

bool Staging::makeFolder(const QString& relative) {
    std::error_code error;
    std::filesystem::create_directory(native(m_staging + u'/' + relative), error);
    if (error) fail(m_staging + u'/' + relative, QString::fromLocal8Bit(error.message().c_str()));
    return !error;
}

bool Staging::writeFile(const QString& relative, const QByteArray& bytes) {
    safewrite::Failure failure;
    if (safewrite::writeNewFile(m_staging + u'/' + relative, bytes, &failure)) return true;
    fail(failure.path, failure.reason);
    return false;
}

bool Staging::copyFile(const QString& source, const QString& relative) {
    safewrite::Failure failure;
    if (safewrite::copyToNewFile(source, m_staging + u'/' + relative, &failure)) return true;
    fail(failure.path, failure.reason);
    return false;
}

bool Staging::commit() {
    safewrite::Failure failure;
    // Before anything of the old folder moves, the new one is on the disk whole.
    Fault fault = faultAt(Step::Flush);
    if (fault == Fault::Crash) return m_open = false;
    if (fault == Fault::Fail || !safewrite::flushTree(m_staging, &failure)) {
        fail(fault == Fault::Fail ? m_staging : failure.path,
             fault == Fault::Fail ? QStringLiteral("Input/output error") : failure.reason);
        discard();
        return false;
    }

    const QString aside = m_parent + asideName(m_name);
    QList<std::pair<QString, QString>> moved;
    // Puts the old folder back as it was, then drops the new one.
    auto rollBack = [&](const QString& path, const QString& reason) {
        uncarry(moved);
        if (m_replacing) rename(aside, m_target);
        fail(path, reason);
        discard();
        return false;
    };
    if (m_replacing) {
        fault = faultAt(Step::MoveOldAside);
        if (fault == Fault::Crash) return m_open = false;
        const QString problem =
            fault == Fault::Fail ? QStringLiteral("Input/output error") : rename(m_target, aside);
        if (!problem.isEmpty()) {
            fail(m_target, problem);
            discard();
            return false;
        }
        fault = faultAt(Step::CarryFiles);
        if (fault == Fault::Crash) return m_open = false;
        if (fault == Fault::Fail) return rollBack(m_target, QStringLiteral("Input/output error"));
        if (!carry(aside, m_staging, moved, failure)) {
            // The old folder's file is named where the user knows it.
            QString path = failure.path;
            if (path.startsWith(aside)) path = m_target + path.mid(aside.size());
            return rollBack(path, failure.reason);
        }
    }
    fault = faultAt(Step::MoveNewIn);
    if (fault == Fault::Crash) return m_open = false;
    const QString problem =
        fault == Fault::Fail ? QStringLiteral("Input/output error") : rename(m_staging, m_target);
    if (!problem.isEmpty()) return rollBack(m_target, problem);
    m_open = false;
    m_swapped = true;

    // The new names on the disk before the save is reported done, then the old folder goes.
    if (!safewrite::flushTree(m_target, &failure)) {
        m_failure = failure;
        return false;
    }
    if (m_replacing) removeTree(aside);
    return true;
}

}  // namespace folderswap
