#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>

// Writing files so that each is either all there or not changed at all: the new content goes to
// a temporary file in the same folder, which replaces the old file only once it is complete and
// on the disk. A card that fills up or is pulled out in the middle leaves the good file where it
// was.
//
// A symbolic link standing where a file is written is replaced by the new file: nothing is ever
// written to, through or below a link's target. Skin folders come from strangers, and a link
// named "skin.ini" pointing elsewhere must not turn a save into a write outside the folder.
namespace safewrite {

// What stopped a write: the file, as it was given, and the system's reason in words.
struct Failure {
    QString path;
    QString reason;  // "No space left on device", "Permission denied", ...
    bool isEmpty() const { return path.isEmpty(); }
    // "PATH: REASON"
    QString message() const;
};

// Several files replaced together: each is written to its temporary file as it comes, and only
// commit() puts them all in place, after one flush of the disk for the lot (a flush for each
// file would cost more than writing it). When a write fails, or the batch ends without a commit,
// no file is replaced and the temporary files are removed.
class Batch {
public:
    Batch() = default;
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    // Writes `bytes` for `path`. False when it could not be written.
    bool writeFile(const QString& path, const QByteArray& bytes);
    // Copies the file `source` for `target`.
    bool copyFile(const QString& source, const QString& target);

    // Brings the files written to the disk, then puts each in place of its target, in the order
    // they were written. False when that failed: the files put in place before the failure
    // stay, the others are left as they were and no temporary file remains.
    bool commit();

    // Why the last write or commit failed; empty when nothing failed.
    const Failure& failure() const { return m_failure; }

private:
    struct Pending {
        QString temporary;
        QString path;  // the file replaced, as it was given
    };
    // Opens a new temporary file beside `target`, or returns false.
    bool begin(const QString& target, QFile& out);
    // Writes the temporary file for `path` with `fill` and keeps it for the commit; a file
    // `fill` could not complete is removed.
    bool write(const QString& path, const std::function<bool(QFile& out)>& fill);
    void discard();
    void fail(const QString& path, const QString& reason);

    QList<Pending> m_pending;
    Failure m_failure;
};

// Writes `bytes` to `path`. False when the file could not be written; the old file stands and
// `failure`, when given, says why.
bool writeFile(const QString& path, const QByteArray& bytes, Failure* failure = nullptr);

// Copies the file `source` to `target`, in the same way.
bool copyFile(const QString& source, const QString& target, Failure* failure = nullptr);

// Writes `bytes` as the new file `path`, which must not exist yet (a folder being filled that
// nobody else reads, such as a skin written beside the one it will replace). False, with
// `failure` filled and nothing left at `path`, when it could not be written. Nothing is flushed:
// flushTree() brings a whole folder to the disk at once.
bool writeNewFile(const QString& path, const QByteArray& bytes, Failure* failure = nullptr);
// Copies the file `source` as the new file `target`, in the same way.
bool copyToNewFile(const QString& source, const QString& target, Failure* failure = nullptr);
// Brings every file below `folder`, and the folder's own entries, to the disk. False, with
// `failure` filled, when the system could not.
bool flushTree(const QString& folder, Failure* failure = nullptr);

// Makes `folder` a real folder where a symbolic link (to a folder or anything else) stands: the
// link is removed and an empty folder made in its place. True when `folder` is a real folder
// afterwards; false, with `failure` filled, when it could not be made or a file stands there.
bool replaceLinkedFolder(const QString& folder, Failure* failure = nullptr);

// Makes every write fail once `bytes` bytes of it are written, as a full card does; a negative
// value ends that. For tests only.
void failWritesAfter(qint64 bytes);

}  // namespace safewrite
