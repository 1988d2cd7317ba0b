#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

// A rule a fuzz target checks. When it does not hold the target says which rule and why, then
// stops the run as a crash does, so that libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition, what)                                                \
    do {                                                                           \
        if (!(condition)) fuzzcheck::fail(__FILE__, __LINE__, #condition, (what)); \
    } while (0)

namespace fuzzcheck {

[[noreturn]] inline void fail(const char* file, int line, const char* condition,
                              const QString& what) {
    std::fprintf(stderr, "\n%s:%d: rule broken: %s\n    %s\n", file, line, condition,
                 qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

// The first bytes of `bytes` in hexadecimal, for the messages.
inline QString hex(QByteArrayView bytes, qsizetype shown = 48) {
    QString text =
        QString::fromLatin1(bytes.first(qMin(bytes.size(), shown)).toByteArray().toHex(' '));
    if (bytes.size() > shown) text += QStringLiteral(" ... (%1 bytes)").arg(bytes.size());
    return text;
}

// A folder of the process's own for the files a target writes, in memory when the system has a
// memory file system (writing there costs far less than on a disk); removed at exit.
inline const QString& scratchFolder() {
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        auto made =
            shm.isDir() && shm.isWritable()
                ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/trelvane-fuzz-XXXXXX"))
                : std::make_unique<QTemporaryDir>();
        if (!made->isValid()) fail(__FILE__, __LINE__, "scratch folder", made->errorString());
        return made;
    }();
    static const QString path = dir->path();
    return path;
}

inline bool writeFile(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), bytes.size()) == bytes.size();
}

}  // namespace fuzzcheck
