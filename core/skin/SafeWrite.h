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
namespace safewrite {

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

    // Brings the files written to the disk, then puts each in place of its target. False when
    // that failed; `failedTarget` then names the first file not put in place, as it was
    // given.
    bool commit(QString* failedTarget = nullptr);

private:
    struct Pending {
        QString temporary;
        QString target;  // the file replaced
        QString path;    // as it was given
    };
    // Opens a new temporary file beside `target`, or returns false.
    bool begin(const QString& target, QFile& out);
    // Writes the temporary file for `path` with `fill` and keeps it for the commit; a file
    // `fill` could not complete is removed.
    bool write(const QString& path, const std::function<bool(QFile& out)>& fill);
    void discard();

    QList<Pending> m_pending;
};

// Writes `bytes` to `path`. False when the file could not be written; the old file stands.
bool writeFile(const QString& path, const QByteArray& bytes);

// Copies the file `source` to `target`, in the same way.
bool copyFile(const QString& source, const QString& target);

// Makes every write fail once `bytes` bytes of it are written, as a full card does; a negative
// value ends that. For tests only.
void failWritesAfter(qint64 bytes);

}  // namespace safewrite
