#include "core/skin/SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace safewrite {

namespace {

qint64 failAfter = -1;

// Writes `size` bytes into the temporary file, stopping where a test makes the "card" full.
bool put(QSaveFile& out, const char* data, qint64 size, qint64& written) {
    if (failAfter >= 0 && written + size > failAfter) {
        const qint64 room = std::max<qint64>(0, failAfter - written);
        out.write(data, room);
        return false;
    }
    if (out.write(data, size) != size) return false;
    written += size;
    return true;
}

}  // namespace

void failWritesAfter(qint64 bytes) { failAfter = bytes; }

bool writeFile(const QString& path, const QByteArray& bytes) {
    if (QFileInfo(path).isDir()) return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    qint64 written = 0;
    if (!put(out, bytes.constData(), bytes.size(), written)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool copyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly) || QFileInfo(target).isDir()) return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[64 * 1024];
    qint64 written = 0;
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0 || (n > 0 && !put(out, buffer, n, written))) {
            out.cancelWriting();
            return false;
        }
        if (n == 0) break;
    }
    return out.commit();
}

}  // namespace safewrite
