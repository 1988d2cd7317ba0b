#pragma once

#include <QByteArray>
#include <QString>

// Writing a file so that it is either all there or not changed at all: the new content goes to a
// temporary file in the same folder, which replaces the old file only once it is complete. A
// card that fills up or is pulled out in the middle leaves the good file where it was.
namespace safewrite {

// Writes `bytes` to `path`. False when the file could not be written; the old file stands.
bool writeFile(const QString& path, const QByteArray& bytes);

// Copies the file `source` to `target`, in the same way.
bool copyFile(const QString& source, const QString& target);

// Makes every write fail once `bytes` bytes of it are written, as a full card does; a negative
// value ends that. For tests only.
void failWritesAfter(qint64 bytes);

}  // namespace safewrite
