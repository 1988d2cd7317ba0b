// Skin archives unpacked (SkinArchive::open) from archives built from the input.
//
// The first byte picks how the input becomes an archive. Mode 0 takes the rest as the archive's
// bytes, as they are: the readers meet damaged and hostile data. The other modes write an
// archive with libarchive's writer (zip, stored zip, 7z, tar, tar.gz, tar.bz2, tar.xz) from
// records of the rest, each a kind byte, a name-length byte, that many name tokens, a 16-bit
// little-endian length and that many bytes of content (a link's target for a link). The name
// tokens are path pieces ("/", "\", "..", ".", "skin.ini", "C:", ...), so that climbing,
// absolute and clashing paths are met often. The limits are small (16 KiB, 32 entries) so that
// the fuzzer reaches them.
//
// Rules:
// - a failed open keeps nothing: no folder, no skins, an error message, and the work folder
//   empty;
// - an open archive's folder lies in the work folder, holds only plain files and folders, at
//   most the byte limit in all, and skins() are exactly its folders holding a skin.ini (any
//   letter case);
// - nothing is written beside the work folder;
// - for a built archive that opened: every file unpacked has the path and the content of a
//   regular entry with a safe name, and every such entry not skipped is there; in a tar, every
//   link, device or FIFO and every entry whose name is absolute or climbs is in skipped();
// - closing removes the folder.

#include <archive.h>
#include <archive_entry.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "FuzzCheck.h"
#include "core/archive/SkinArchive.h"

namespace {

enum class Mode { Raw, Zip, ZipStored, SevenZip, Tar, TarGz, TarBz2, TarXz };

constexpr std::array<const char*, 16> kTokens{"/",    "\\",  ".",   "..",    "skin.ini", "SKIN.INI",
                                              "Nuit", "ico", "a",   "b.bmp", "C:",       "Skin.Ini",
                                              "//",   "./",  "../", "x"};

struct Record {
    enum class Kind { File, Folder, SymLink, HardLink, Fifo, Device };
    Kind kind = Kind::File;
    QString name;
    QByteArray bytes;
};

const SkinArchive::Limits kLimits{16 * 1024, 32};

// The path components of `name` when it is safe to unpack, as the rules of SkinArchive put
// them: "/" and "\" separate, "" and "." vanish; absolute, drive and ".." paths are not safe.
std::optional<QStringList> safeParts(QString name) {
    name.replace(u'\\', u'/');
    if (name.isEmpty() || name.startsWith(u'/')) return std::nullopt;
    const QStringList raw = name.split(u'/');
    if (raw.first().size() >= 2 && raw.first()[1] == u':' && raw.first()[0].isLetter())
        return std::nullopt;
    QStringList parts;
    for (const QString& part : raw) {
        if (part == u"..") return std::nullopt;
        if (!part.isEmpty() && part != u".") parts << part;
    }
    return parts;
}

QList<Record> readRecords(const uint8_t* data, size_t size) {
    QList<Record> records;
    size_t at = 0;
    while (at + 2 <= size) {
        Record record;
        record.kind = Record::Kind(data[at] % 6);
        const size_t tokens = std::min<size_t>(data[at + 1], size - at - 2);
        at += 2;
        for (size_t i = 0; i < tokens; ++i)
            record.name += QLatin1String(kTokens[data[at + i] % kTokens.size()]);
        at += tokens;
        if (at + 2 > size) break;
        const size_t length = std::min<size_t>(data[at] | data[at + 1] << 8, size - at - 2);
        record.bytes = QByteArray(reinterpret_cast<const char*>(data + at + 2), qsizetype(length));
        at += 2 + length;
        records.append(record);
    }
    return records;
}

// Writes `records` as an archive of `mode` at `path`; returns those the writer took, or
// nothing when it could not make the archive at all.
std::optional<QList<Record>> writeArchive(const QString& path, Mode mode,
                                          const QList<Record>& records) {
    std::unique_ptr<archive, int (*)(archive*)> a(archive_write_new(), archive_write_free);
    int set = ARCHIVE_OK;
    switch (mode) {
        case Mode::Raw:
            return std::nullopt;
        case Mode::Zip:
        case Mode::ZipStored:
            set = archive_write_set_format_zip(a.get());
            if (set == ARCHIVE_OK && mode == Mode::ZipStored)
                set = archive_write_set_options(a.get(), "zip:compression=store");
            break;
        case Mode::SevenZip:
            set = archive_write_set_format_7zip(a.get());
            break;
        case Mode::Tar:
            set = archive_write_set_format_pax_restricted(a.get());
            break;
        case Mode::TarGz:
            set = archive_write_set_format_ustar(a.get());
            if (set == ARCHIVE_OK) set = archive_write_add_filter_gzip(a.get());
            break;
        case Mode::TarBz2:
            set = archive_write_set_format_gnutar(a.get());
            if (set == ARCHIVE_OK) set = archive_write_add_filter_bzip2(a.get());
            break;
        case Mode::TarXz:
            set = archive_write_set_format_pax(a.get());
            if (set == ARCHIVE_OK) set = archive_write_add_filter_xz(a.get());
            break;
    }
    if (set != ARCHIVE_OK ||
        archive_write_open_filename(a.get(), QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return std::nullopt;
    QList<Record> written;
    for (const Record& record : records) {
        // libarchive's writers refuse an empty name as fatal, and then leak their buffers when
        // freed: no record is written without one (the readers meet empty names in mode 0).
        if (record.name.isEmpty()) continue;
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                       archive_entry_free);
        archive_entry_set_pathname(entry.get(), record.name.toLatin1().constData());
        archive_entry_set_perm(entry.get(), 0644);
        qint64 size = 0;
        switch (record.kind) {
            case Record::Kind::File:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                size = record.bytes.size();
                break;
            case Record::Kind::Folder:
                archive_entry_set_filetype(entry.get(), AE_IFDIR);
                break;
            case Record::Kind::SymLink:
                archive_entry_set_filetype(entry.get(), AE_IFLNK);
                archive_entry_set_symlink(entry.get(), record.bytes.toHex().constData());
                break;
            case Record::Kind::HardLink:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                archive_entry_set_hardlink(entry.get(), record.bytes.isEmpty()
                                                            ? "skin.ini"
                                                            : record.bytes.toHex().constData());
                break;
            case Record::Kind::Fifo:
                archive_entry_set_filetype(entry.get(), AE_IFIFO);
                break;
            case Record::Kind::Device:
                archive_entry_set_filetype(entry.get(), AE_IFBLK);
                archive_entry_set_rdev(entry.get(), 0x0801);
                break;
        }
        archive_entry_set_size(entry.get(), size);
        const int header = archive_write_header(a.get(), entry.get());
        if (header == ARCHIVE_FATAL) return std::nullopt;
        if (header < ARCHIVE_WARN) continue;  // a kind or name this format cannot hold
        if (size > 0 && archive_write_data(a.get(), record.bytes.constData(), size_t(size)) != size)
            return std::nullopt;
        written.append(record);
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK) return std::nullopt;
    return written;
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A name as the skipped list is compared with it: "\" as "/", without the empty and "."
// components a writer or reader may add or drop (the "/" after a folder's name, "//" in a long
// tar name).
QString comparable(const QString& name) {
    QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    parts.removeIf([](const QString& part) { return part.isEmpty() || part == u"."; });
    return parts.join(u'/');
}

QString describe(const SkinArchive& archive) {
    QString text = archive.error();
    for (const SkinArchive::Skipped& s : archive.skipped()) text += u'\n' + s.message();
    return text;
}

// The rules of a built archive that opened.
void checkBuilt(const SkinArchive& archive, const QList<Record>& written, Mode mode,
                const QMap<QString, QByteArray>& files) {
    QSet<QString> skipped;
    for (const SkinArchive::Skipped& s : archive.skipped()) skipped.insert(comparable(s.entry));
    const bool tar =
        mode == Mode::Tar || mode == Mode::TarGz || mode == Mode::TarBz2 || mode == Mode::TarXz;
    QMap<QString, QList<QByteArray>> contents;  // what each safe path may hold
    for (const Record& record : written) {
        const std::optional<QStringList> parts = safeParts(record.name);
        if (record.kind == Record::Kind::Folder || !parts || parts->isEmpty()) continue;
        const QString path = parts->join(u'/');
        if (record.kind != Record::Kind::File) {
            // Zip and 7z keep fewer kinds than tar: what they cannot mark may come back as a
            // plain file, empty or holding the link's target.
            if (!tar) contents[path] << QByteArray() << record.bytes.toHex();
            continue;
        }
        contents[path].append(record.bytes);
        // A name ending in "/" may be read back as a folder's.
        const QString name = QString(record.name).replace(u'\\', u'/');
        if (!skipped.contains(comparable(name)) && !name.endsWith(u'/'))
            FUZZ_CHECK(files.contains(path), path + u'\n' + describe(archive));
    }
    for (auto it = files.begin(); it != files.end(); ++it) {
        FUZZ_CHECK(contents.contains(it.key()), it.key());
        FUZZ_CHECK(contents[it.key()].contains(it.value()), it.key());
    }
    if (!tar) return;
    for (const Record& record : written) {
        const bool unsafeKind =
            record.kind == Record::Kind::SymLink || record.kind == Record::Kind::HardLink ||
            record.kind == Record::Kind::Fifo || record.kind == Record::Kind::Device;
        if (unsafeKind || !safeParts(record.name))
            FUZZ_CHECK(skipped.contains(comparable(record.name)),
                       record.name + u'\n' + describe(archive));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QString scratch = fuzzcheck::scratchFolder();
    const QString work = scratch + QStringLiteral("/work");
    const QString path = scratch + QStringLiteral("/input.archive");
    QDir(work).removeRecursively();
    QFile::remove(path);
    FUZZ_CHECK(QDir().mkpath(work), work);

    const Mode mode = Mode(data[0] % 8);
    std::optional<QList<Record>> written;
    if (mode == Mode::Raw) {
        FUZZ_CHECK(fuzzcheck::writeFile(path, QByteArrayView(data + 1, qsizetype(size - 1))), path);
    } else {
        written = writeArchive(path, mode, readRecords(data + 1, size - 1));
        if (!written) return 0;
    }
    const QStringList beside = entriesOf(scratch);

    SkinArchive archive;
    const bool opened = archive.open(path, kLimits, work);
    FUZZ_CHECK(entriesOf(scratch) == beside, describe(archive));
    if (!opened) {
        FUZZ_CHECK(!archive.error().isEmpty(), QStringLiteral("no message"));
        FUZZ_CHECK(!archive.isOpen() && archive.folder().isEmpty() && archive.skins().isEmpty(),
                   describe(archive));
        FUZZ_CHECK(entriesOf(work).isEmpty(), describe(archive));
        return 0;
    }

    const QString folder = archive.folder();
    FUZZ_CHECK(archive.error().isEmpty(), archive.error());
    FUZZ_CHECK(folder.startsWith(work + u'/') && entriesOf(work).size() == 1, folder);
    QMap<QString, QByteArray> files;
    QSet<QString> skins;
    qint64 total = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.nextFileInfo());
        FUZZ_CHECK(!info.isSymLink() && (info.isFile() || info.isDir()), info.filePath());
        if (!info.isFile()) continue;
        QFile file(info.filePath());
        FUZZ_CHECK(file.open(QIODevice::ReadOnly), info.filePath());
        const QString relative = QDir(folder).relativeFilePath(info.filePath());
        files.insert(relative, file.readAll());
        total += info.size();
        if (info.fileName().compare(QStringLiteral("skin.ini"), Qt::CaseInsensitive) == 0) {
            const QString skin = QDir(folder).relativeFilePath(info.path());
            skins.insert(skin.isEmpty() ? QStringLiteral(".") : skin);
        }
    }
    FUZZ_CHECK(total <= kLimits.maxBytes, QString::number(total));
    QStringList expected(skins.begin(), skins.end());
    expected.sort();
    FUZZ_CHECK(archive.skins() == expected,
               archive.skins().join(u',') + QStringLiteral(" / ") + expected.join(u','));
    for (const QString& skin : archive.skins())
        FUZZ_CHECK(QFileInfo(archive.skinFolder(skin)).isDir(), skin);
    if (written) checkBuilt(archive, *written, mode, files);

    archive.close();
    FUZZ_CHECK(entriesOf(work).isEmpty(), folder);
    return 0;
}
