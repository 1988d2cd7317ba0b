#pragma once

// Archives made by the tests themselves, entry by entry, with libarchive's writer: well-formed
// skins in each kind of archive, and the hostile entries a stranger's archive may hold (absolute
// paths, "..", links, devices), which no ordinary archiving tool would write on purpose.
//
// RAR is read but not made here: no free program or library writes RAR archives (its format is
// open to read, its compressor is not), so RAR reading is left to libarchive's own tests.

#include <archive.h>
#include <archive_entry.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <utility>

#include "core/archive/Utf8Names.h"

namespace archivefixtures {

struct Entry {
    enum class Kind { File, Folder, SymLink, HardLink, Fifo, CharDevice };
    Entry() = default;
    Entry(QString path, QByteArray bytes = {}, Kind kind = Kind::File, QString target = {})
        : path(std::move(path)), bytes(std::move(bytes)), kind(kind), target(std::move(target)) {}

    QString path;      // as the archive stores it, hostile or not
    QByteArray bytes;  // a file's content
    Kind kind = Kind::File;
    QString target;  // a link's target
};

enum class Format { Zip, SevenZip, Tar, TarGz, TarBz2, TarXz };

// The usual file name of each kind.
inline QString extension(Format format) {
    switch (format) {
        case Format::Zip:
            return QStringLiteral(".zip");
        case Format::SevenZip:
            return QStringLiteral(".7z");
        case Format::Tar:
            return QStringLiteral(".tar");
        case Format::TarGz:
            return QStringLiteral(".tar.gz");
        case Format::TarBz2:
            return QStringLiteral(".tar.bz2");
        case Format::TarXz:
            return QStringLiteral(".tar.xz");
    }
    return {};
}

// Writes `entries` as an archive of `format` at `path`. With `password`, a zip's files are
// encrypted (traditional PKWARE encryption). False, with `error` set, when libarchive refused.
inline bool write(const QString& path, Format format, const QList<Entry>& entries,
                  QString* error = nullptr, const QByteArray& password = {}) {
    // Names beyond ASCII are written whatever the test's locale (the 7z and pax writers fail on
    // them under "C").
    const Utf8Names names;
    std::unique_ptr<archive, int (*)(archive*)> a(archive_write_new(), archive_write_free);
    auto fail = [&](const char* what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(
                QLatin1String(what),
                QString::fromLocal8Bit(archive_error_string(a.get()) ? archive_error_string(a.get())
                                                                     : "?"));
        return false;
    };
    int set = ARCHIVE_OK;
    switch (format) {
        case Format::Zip:
            set = archive_write_set_format_zip(a.get());
            if (set == ARCHIVE_OK) set = archive_write_set_options(a.get(), "hdrcharset=UTF-8");
            if (set == ARCHIVE_OK && !password.isEmpty()) {
                set = archive_write_set_options(a.get(), "zip:encryption=zipcrypt");
                if (set == ARCHIVE_OK)
                    set = archive_write_set_passphrase(a.get(), password.constData());
            }
            break;
        case Format::SevenZip:
            set = archive_write_set_format_7zip(a.get());
            break;
        case Format::Tar:
        case Format::TarGz:
        case Format::TarBz2:
        case Format::TarXz:
            set = archive_write_set_format_pax_restricted(a.get());
            if (set == ARCHIVE_OK && format == Format::TarGz)
                set = archive_write_add_filter_gzip(a.get());
            if (set == ARCHIVE_OK && format == Format::TarBz2)
                set = archive_write_add_filter_bzip2(a.get());
            if (set == ARCHIVE_OK && format == Format::TarXz)
                set = archive_write_add_filter_xz(a.get());
            break;
    }
    if (set != ARCHIVE_OK) return fail("format");
    if (archive_write_open_filename(a.get(), QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return fail("open");
    for (const Entry& e : entries) {
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                       archive_entry_free);
#ifdef Q_OS_WIN
        // Given in the wide form: libarchive for Windows converts that to the archive's
        // character set without the C library's locale, which cannot be UTF-8 there.
        archive_entry_copy_pathname_w(entry.get(), e.path.toStdWString().c_str());
#else
        archive_entry_set_pathname_utf8(entry.get(), e.path.toUtf8().constData());
#endif
        archive_entry_set_mtime(entry.get(), 1300000000, 0);
        archive_entry_set_perm(entry.get(), 0644);
        qint64 size = 0;
        switch (e.kind) {
            case Entry::Kind::File:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                size = e.bytes.size();
                break;
            case Entry::Kind::Folder:
                archive_entry_set_filetype(entry.get(), AE_IFDIR);
                archive_entry_set_perm(entry.get(), 0755);
                break;
            case Entry::Kind::SymLink:
                archive_entry_set_filetype(entry.get(), AE_IFLNK);
                archive_entry_set_symlink_utf8(entry.get(), e.target.toUtf8().constData());
                break;
            case Entry::Kind::HardLink:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                archive_entry_set_hardlink_utf8(entry.get(), e.target.toUtf8().constData());
                break;
            case Entry::Kind::Fifo:
                archive_entry_set_filetype(entry.get(), AE_IFIFO);
                break;
            case Entry::Kind::CharDevice:
                archive_entry_set_filetype(entry.get(), AE_IFCHR);
                archive_entry_set_rdev(entry.get(), 0x0103);  // 1,3: /dev/null
                break;
        }
        archive_entry_set_size(entry.get(), size);
        if (archive_write_header(a.get(), entry.get()) < ARCHIVE_WARN) return fail("header");
        if (size > 0 && archive_write_data(a.get(), e.bytes.constData(), size_t(size)) != size)
            return fail("data");
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK) return fail("close");
    return true;
}

#ifndef Q_OS_WIN
// Writes a zip of `files` (name, bytes) as zip tools on Windows long did: each name written as
// the bytes given (say in the DOS code page 437), without the flag that marks it UTF-8. The
// names are written under the "C" locale, in which libarchive neither converts them nor sets the
// flag. False, with `error` set, when libarchive refused.
inline bool writeLegacyZip(const QString& path,
                           const QList<std::pair<QByteArray, QByteArray>>& files,
                           QString* error = nullptr) {
    const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t previous = uselocale(plain);
    std::unique_ptr<archive, int (*)(archive*)> a(archive_write_new(), archive_write_free);
    bool written =
        archive_write_set_format_zip(a.get()) == ARCHIVE_OK &&
        archive_write_open_filename(a.get(), QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const auto& [name, bytes] : files) {
        if (!written) break;
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                       archive_entry_free);
        archive_entry_set_pathname(entry.get(), name.constData());
        archive_entry_set_mtime(entry.get(), 1300000000, 0);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_size(entry.get(), bytes.size());
        written =
            archive_write_header(a.get(), entry.get()) == ARCHIVE_OK &&
            archive_write_data(a.get(), bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    written = written && archive_write_close(a.get()) == ARCHIVE_OK;
    if (!written && error) {
        const char* why = archive_error_string(a.get());
        *error = QString::fromLocal8Bit(why ? why : "?");
    }
    uselocale(previous);
    freelocale(plain);
    return written;
}
#endif

// Every file of `folder`, its path inside the archive under `prefix` ("" for the top, else
// ending with "/").
inline QList<Entry> folderEntries(const QString& folder, const QString& prefix) {
    QList<Entry> entries;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) qFatal("could not read %s", qPrintable(path));
        entries.append({prefix + QDir(folder).relativeFilePath(path), file.readAll()});
    }
    return entries;
}

// Every file below `folder` with its bytes, by path relative to it.
inline QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

}  // namespace archivefixtures
