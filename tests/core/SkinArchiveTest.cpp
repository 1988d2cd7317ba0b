// Skin archives unpacked by the core alone: each kind of archive, skins at any depth, several
// skins, and the archives of strangers: hostile entries, bombs, damaged and encrypted files.
// Every archive is made here (ArchiveFixtures.h; the `7z` program for the encrypted 7z, which
// libarchive cannot write).
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

#include "ArchiveFixtures.h"
#include "core/archive/SkinArchive.h"
#include "support/Files.h"

using archivefixtures::Entry;
using archivefixtures::Format;
using Kind = archivefixtures::Entry::Kind;

// Declaring these types as metatypes lets them serve as data-driven test columns, read back with
// QFETCH.
Q_DECLARE_METATYPE(archivefixtures::Entry)
Q_DECLARE_METATYPE(archivefixtures::Format)
Q_DECLARE_METATYPE(SkinArchive::SkipReason)

namespace {

// A small skin: the archive reader never looks inside the files, only at their names.
QList<Entry> skinEntries(const QString& prefix,
                         const QString& iniName = QStringLiteral("skin.ini")) {
    // Four files, one of them in the subfolder "ico", so every archive holds at least one nested
    // folder. The bytes add up to 3038: the ini text is 24 bytes, the two bitmaps 7 each, and the
    // sound 3000. The limits test relies on that total.
    return {{prefix + iniName, "[SkinInfo]\r\nTitle=Nuit\r\n"},
            {prefix + QStringLiteral("logo.bmp"), QByteArray("BM logo", 7)},
            {prefix + QStringLiteral("ico/nds.bmp"), QByteArray("BM icon", 7)},
            {prefix + QStringLiteral("startup.mp3"), QByteArray(3000, 'm')}};
}

// The files `entries` describe, by path below their common `prefix`.
QMap<QString, QByteArray> expectedFiles(const QList<Entry>& entries, const QString& prefix) {
    // The map is keyed by path below the prefix. With prefix "Nuit/", the entry "Nuit/ico/nds.bmp"
    // becomes "ico/nds.bmp". With an empty prefix, every file keeps its whole path.
    QMap<QString, QByteArray> files;
    // Only file entries count, so links, FIFOs and devices never appear here. If a path comes
    // twice, insert keeps the later bytes.
    for (const Entry& e : entries)
        if (e.kind == Kind::File && e.path.startsWith(prefix))
            files.insert(e.path.mid(prefix.size()), e.bytes);
    // Tests compare this map with archivefixtures::filesBelow, so names and bytes must match
    // exactly, and so must the count.
    return files;
}

// Hidden and system entries are listed too, so nothing left behind can escape a check. The default
// sort is by name, which callers depend on: a name sorts before the same name plus ".lock".
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A zip's central directory claiming `size` unpacked bytes for the entry `name`, whatever its
// data holds: a bomb that lies about itself.
void lieAboutSize(QByteArray& zip, const QByteArray& name, quint32 size) {
    // The search steps over every central directory header in turn. Each search restarts just past
    // the last signature found, so every entry with a matching name gets the new size.
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0;
         at = zip.indexOf("PK\x01\x02", at + 4)) {
        // The value is read as a little-endian 16-bit number, as all zip header fields are stored.
        const auto u16 = [&](qsizetype i) {
            return quint16(quint8(zip[i]) | quint8(zip[i + 1]) << 8);
        };
        // In a central directory header, the name length sits at offset 28 and the name itself
        // begins at offset 46. Headers for any other name are left alone.
        if (zip.mid(at + 46, u16(at + 28)) != name) continue;
        // The size is written to the uncompressed-size field at offset 24, lowest byte first. A
        // size of 100 becomes the bytes 0x64, 0, 0, 0. The data and its CRC stay as they were.
        for (int i = 0; i < 4; ++i) zip[at + 24 + i] = char((size >> (8 * i)) & 0xFF);
    }
}

}  // namespace

// Every slot below shares one temporary folder, which holds both the archives and the work folder.
// Qt Test calls init before each test and cleanup after it.
class SkinArchiveTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The folder archives are unpacked into, looked at after each test for what is left.
    QString work;

    // Archives are written straight into the temporary folder, beside the work folder and never
    // inside it. That keeps them out of the cleanup check.
    QString archivePath(const QString& name) { return dir.filePath(name); }

    // make returns a QString, so QVERIFY cannot be used here, because it returns from void
    // functions only. qFatal stops the whole run instead, since a test without its archive would
    // prove nothing.
    QString make(const QString& name, Format format, const QList<Entry>& entries) {
        const QString path = archivePath(name);
        // Removing any file left from an earlier row means the writer always starts from nothing.
        QFile::remove(path);
        QString error;
        if (!archivefixtures::write(path, format, entries, &error))
            qFatal("could not make %s: %s", qPrintable(name), qPrintable(error));
        return path;
    }

private slots:
    // The QTemporaryDir member removes the folder and all it holds when the test object is
    // destroyed.
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Each test gets a fresh, empty work folder. Removing it first clears whatever a failed
    // earlier test may have left.
    void init() {
        work = dir.filePath(QStringLiteral("work"));
        QDir(work).removeRecursively();
        QVERIFY(QDir().mkpath(work));
    }

    // Whatever a test opened, nothing is left once its archives are gone.
    void cleanup() { QCOMPARE(entriesOf(work), QStringList()); }

    // Every format is tried with the skin at the top and one folder deep. Deeper and UTF-8 paths
    // are tried with zip only.
    void opensEachKindAtAnyDepth_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("prefix");  // where the skin lies in the archive
        QTest::addColumn<QString>("skin");    // as skins() lists it
        QTest::addColumn<QString>("name");    // skinName()

        const QList<std::pair<Format, const char*>> formats{
            {Format::Zip, "zip"},      {Format::SevenZip, "7z"},    {Format::Tar, "tar"},
            {Format::TarGz, "tar.gz"}, {Format::TarBz2, "tar.bz2"}, {Format::TarXz, "tar.xz"}};
        for (const auto& [format, tag] : formats) {
            // A skin at the top is listed as ".". Its name is the archive's base name, which is
            // "shared" because every row's archive is called "shared" plus its extension.
            QTest::addRow("%s, at the top", tag) << format << ""
                                                 << "."
                                                 << "shared";
            QTest::addRow("%s, one folder deep", tag) << format << "Nuit/"
                                                      << "Nuit"
                                                      << "Nuit";
        }
        // A skin's name is the last folder of its path, so "skins/2011/Aube" is named "Aube".
        QTest::newRow("zip, three folders deep") << Format::Zip << "skins/2011/Aube/"
                                                 << "skins/2011/Aube"
                                                 << "Aube";
        QTest::newRow("zip, a name in UTF-8")
            << Format::Zip << QStringLiteral("Thème d'été/") << QStringLiteral("Thème d'été")
            << QStringLiteral("Thème d'été");
    }

    // Each kind opens whole, the files byte for byte; the skin is found at any depth.
    void opensEachKindAtAnyDepth() {
        QFETCH(Format, format);
        QFETCH(QString, prefix);
        QFETCH(QString, skin);
        QFETCH(QString, name);
        const QList<Entry> entries = skinEntries(prefix);
        const QString path =
            make(QStringLiteral("shared") + archivefixtures::extension(format), format, entries);

        SkinArchive archive;
        // The message from error() is shown only if open fails, which makes a failing row easier
        // to read.
        QVERIFY2(archive.open(path, {}, work), qPrintable(archive.error()));
        QVERIFY(archive.isOpen());
        QCOMPARE(archive.error(), QString());
        QCOMPARE(archive.skipped().size(), 0);
        QCOMPARE(archive.skins(), QStringList{skin});
        QCOMPARE(archive.skinName(skin), name);
        const QString folder = archive.skinFolder(skin);
        // Each skin folder lies inside the unpacked folder and ends with a slash, so callers can
        // append file names directly.
        QVERIFY(folder.startsWith(archive.folder()) && folder.endsWith(u'/'));
        // The unpacked folder is made inside the work folder handed to open, never beside it.
        QVERIFY(archive.folder().startsWith(work + u'/'));
        QCOMPARE(archivefixtures::filesBelow(folder), expectedFiles(entries, prefix));
        // Unpacked files and folders are the user's alone. Windows keeps no such rights in the
        // file: the access list of the user's temporary folder keeps it private there.
#ifndef Q_OS_WIN
        struct stat info;
        // Appending "skin.ini" to the skin folder works only because that folder ends with a
        // slash.
        QCOMPARE(::stat(QFile::encodeName(folder + QStringLiteral("skin.ini")).constData(), &info),
                 0);
        // The mask 0077 covers every group and other permission bit, so the file must be readable
        // and writable by its owner alone.
        QCOMPARE(info.st_mode & 0077, 0u);
#endif
    }

    // Zip, 7z and a compressed tar each store names their own way, so each is tried under the "C"
    // locale.
    void namesBeyondAsciiUnderTheCLocale_data() {
        QTest::addColumn<Format>("format");
        QTest::newRow("zip") << Format::Zip;
        QTest::newRow("7z") << Format::SevenZip;
        QTest::newRow("tar.gz") << Format::TarGz;
    }
    // Under the "C" locale, as in a service or a bare shell, a name beyond ASCII still comes
    // out whole.
    void namesBeyondAsciiUnderTheCLocale() {
        QFETCH(Format, format);
        // setlocale returns text that a later call may overwrite, so it is copied into a
        // QByteArray before the locale is changed.
        const QByteArray locale = setlocale(LC_ALL, nullptr);
        // The "C" locale is set before the archive is written as well as while it is read.
        setlocale(LC_ALL, "C");
        const QString prefix = QStringLiteral("Été à Noël/");
        const QList<Entry> entries = skinEntries(prefix);
        const QString path =
            make(QStringLiteral("c-locale") + archivefixtures::extension(format), format, entries);
        SkinArchive archive;
        const bool opened = archive.open(path, {}, work);
        // The locale is restored before any check runs. A failing QVERIFY returns at once, and it
        // would otherwise leave the "C" locale in place for every later test.
        setlocale(LC_ALL, locale.constData());
        QVERIFY2(opened, qPrintable(archive.error()));
        QCOMPARE(archive.skipped().size(), 0);
        // The skin is listed without the prefix's trailing slash.
        QCOMPARE(archive.skins(), QStringList{prefix.chopped(1)});
        // skinFolder accepts the path with its trailing slash, as the several-skins test also
        // shows.
        QCOMPARE(archivefixtures::filesBelow(archive.skinFolder(prefix)),
                 expectedFiles(entries, prefix));
    }

#ifndef Q_OS_WIN
    // Each row pairs the raw bytes stored as the folder's name with the name the skin must end up
    // with.
    void namesWithoutTheUtf8Flag_data() {
        QTest::addColumn<QByteArray>("folder");  // the folder's name as the zip stores it
        QTest::addColumn<QString>("skin");
        QTest::newRow("DOS code page") << QByteArray("\x90t\x82 rouge") << "Été rouge";
        QTest::newRow("DOS box drawing and Greek")
            << QByteArray("\xC9\xCD\xBB \xE1\xE0\x9E") << "╔═╗ ßα₧";
        QTest::newRow("UTF-8, unmarked") << QByteArray("Été rouge") << "Été rouge";
    }
    // A zip made on Windows marks no name as UTF-8: a name that is not UTF-8 is read in the DOS
    // code page, one that is stays as it is.
    void namesWithoutTheUtf8Flag() {
        QFETCH(QByteArray, folder);
        QFETCH(QString, skin);
        const QString path = archivePath(QStringLiteral("legacy.zip"));
        QString error;
        // The legacy writer stores names without the UTF-8 flag, which is the case under test.
        QVERIFY2(archivefixtures::writeLegacyZip(path,
                                                 {{folder + "/skin.ini", "[SkinInfo]\r\n"},
                                                  {folder + "/logo.bmp", "BM"}},
                                                 &error),
                 qPrintable(error));
        const QByteArray zip = readBytes(path);
        // The archive must begin with a local file header, so byte 7 is read from that header.
        QVERIFY(zip.startsWith("PK\x03\x04"));
        // The flags are a two-byte little-endian field at offset 6 of the local header, so zip[7]
        // is their high byte, and bit 11 is 0x08 within it.
        QCOMPARE(quint8(zip[7]) & 0x08, 0);  // bit 11 of the flags: no UTF-8 name

        SkinArchive archive;
        QVERIFY2(archive.open(path, {}, work), qPrintable(archive.error()));
        QCOMPARE(archive.skins(), QStringList{skin});
        QCOMPARE(archive.skinName(skin), skin);
        // Only the converted folder is unpacked. No second spelling of its name is left beside it.
        QCOMPARE(entriesOf(archive.folder()), QStringList{skin});
        QCOMPARE(readBytes(archive.skinFolder(skin) + "logo.bmp"), QByteArray("BM"));
    }
#endif

    // The archive's kind comes from its content, not its name.
    void theKindIsReadFromTheContent() {
        // A tar.xz saved under a ".rar" name still opens, so the file's name plays no part in
        // choosing the reader.
        const QString path = make(QStringLiteral("named-wrong.rar"), Format::TarXz,
                                  skinEntries(QStringLiteral("Nuit/")));
        SkinArchive archive;
        QVERIFY2(archive.open(path, {}, work), qPrintable(archive.error()));
        QCOMPARE(archive.skins(), QStringList{"Nuit"});
    }

    void skinIniInAnyLetterCase() {
        // Both the skin's folder and its ini file are written in capitals.
        const QString path = make(QStringLiteral("upper.zip"), Format::Zip,
                                  skinEntries(QStringLiteral("NUIT/"), QStringLiteral("SKIN.INI")));
        SkinArchive archive;
        QVERIFY2(archive.open(path, {}, work), qPrintable(archive.error()));
        QCOMPARE(archive.skins(), QStringList{"NUIT"});
        // The unpacked file keeps the letter case it has in the archive.
        QVERIFY(QFileInfo(archive.skinFolder("NUIT") + "SKIN.INI").isFile());
    }

    // Several skins are listed for the caller to choose; each opens as its own folder.
    void severalSkinsAreListed() {
        // The test has a skin two folders deep, one at depth one, and one at the top. A readme
        // sits in "pack", but "pack" holds no skin.ini of its own.
        QList<Entry> entries = skinEntries(QStringLiteral("pack/Nuit/"));
        entries += skinEntries(QStringLiteral("Aube/"));
        entries += skinEntries(QString());
        entries.append({QStringLiteral("pack/readme.txt"), "two skins and one"});
        const QString path = make(QStringLiteral("several.7z"), Format::SevenZip, entries);

        SkinArchive archive;
        QVERIFY2(archive.open(path, {}, work), qPrintable(archive.error()));
        // The skins come out in this order: the top skin ".", then "Aube", then "pack/Nuit".
        QCOMPARE(archive.skins(), (QStringList{".", "Aube", "pack/Nuit"}));
        QCOMPARE(archivefixtures::filesBelow(archive.skinFolder("Aube")),
                 expectedFiles(entries, "Aube/"));
        // Spellings of the same path; paths that are no skin.
        QCOMPARE(archive.skinFolder("./pack/Nuit/"), archive.skinFolder("pack/Nuit"));
        // An empty path gives the unpacked folder itself, which is where the top skin lies.
        QCOMPARE(archive.skinFolder(""), archive.folder());
        // A folder that holds a skin further down is not a skin, so it gives an empty string.
        QCOMPARE(archive.skinFolder("pack"), QString());
        // Only whole paths from the archive's top are accepted. The last folder name alone does
        // not find a skin.
        QCOMPARE(archive.skinFolder("Nuit"), QString());
        // Paths are matched with their letter case, so "aube" does not find "Aube".
        QCOMPARE(archive.skinFolder("aube"), QString());
        // The top skin takes its name from the archive file, "several.7z", minus its extension.
        QCOMPARE(archive.skinName("."), "several");
        QCOMPARE(archive.skinName("pack/Nuit"), "Nuit");
        QCOMPARE(archive.skinName("pack"), QString());
    }

    // Each row adds one entry that must be skipped, along with the reason skipped() must give for
    // it.
    void hostileEntriesAreSkippedAndNamed_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<Entry>("hostile");
        QTest::addColumn<SkinArchive::SkipReason>("reason");
        using R = SkinArchive::SkipReason;
        const QString planted = QStringLiteral("planted.txt");
        // "WORKPARENT" is a placeholder. The test replaces it with the absolute path of the folder
        // that holds the work folder, which turns this into an absolute path.
        QTest::newRow("absolute path, zip")
            << Format::Zip << Entry{QStringLiteral("WORKPARENT/") + planted, "x"}
            << R::AbsolutePath;
        QTest::newRow("absolute path, tar")
            << Format::Tar << Entry{QStringLiteral("WORKPARENT/") + planted, "x"}
            << R::AbsolutePath;
        // A drive letter counts as an absolute path even where the platform has no drives.
        QTest::newRow("Windows drive")
            << Format::Zip << Entry{"C:/planted.txt", "x"} << R::AbsolutePath;
        // Three rows cover the parent-folder case: ".." at the start, ".." after a real folder,
        // and ".." written with a backslash.
        QTest::newRow("..") << Format::Zip << Entry{"../" + planted, "x"} << R::ParentFolder;
        QTest::newRow(".. inside a path")
            << Format::TarGz << Entry{"Nuit/../../" + planted, "x"} << R::ParentFolder;
        QTest::newRow("..\\ as on Windows")
            << Format::SevenZip << Entry{"..\\" + planted, "x"} << R::ParentFolder;
        QTest::newRow("symbolic link out, zip")
            << Format::Zip << Entry{"Nuit/ico", {}, Kind::SymLink, "WORKPARENT"} << R::SymbolicLink;
        QTest::newRow("symbolic link out, tar")
            << Format::Tar << Entry{"Nuit/desktop.bmp", {}, Kind::SymLink, "/etc/passwd"}
            << R::SymbolicLink;
        // A link is skipped even when its target lies inside the skin, so any link at all is
        // refused.
        QTest::newRow("symbolic link within")
            << Format::TarXz << Entry{"Nuit/c_file.bmp", {}, Kind::SymLink, "logo.bmp"}
            << R::SymbolicLink;
        QTest::newRow("hard link")
            << Format::Tar << Entry{"Nuit/c_text.bmp", {}, Kind::HardLink, "/etc/passwd"}
            << R::HardLink;
        // A hard link to another file in the same archive is skipped all the same.
        QTest::newRow("hard link within")
            << Format::TarBz2 << Entry{"Nuit/c_text.bmp", {}, Kind::HardLink, "Nuit/logo.bmp"}
            << R::HardLink;
        QTest::newRow("FIFO") << Format::Tar << Entry{"Nuit/fifo", {}, Kind::Fifo} << R::Fifo;
        QTest::newRow("device") << Format::SevenZip << Entry{"Nuit/null", {}, Kind::CharDevice}
                                << R::Device;
    }

    // A hostile entry is never made, wherever it points; it is named in skipped(), and the
    // rest of the skin opens.
    void hostileEntriesAreSkippedAndNamed() {
        QFETCH(Format, format);
        QFETCH(Entry, hostile);
        QFETCH(SkinArchive::SkipReason, reason);
        // The entries point into the folder that holds the work folder, where an escape would
        // land.
        const QString parent = dir.filePath(QStringLiteral("outside"));
        // The folder is emptied first so that the check on what lies beside the work folder sees
        // only this run's leftovers.
        QDir(parent).removeRecursively();
        QVERIFY(QDir().mkpath(parent));
        const QString workHere = parent + QStringLiteral("/work");
        QVERIFY(QDir().mkpath(workHere));
        // The placeholder is replaced in both the path and the link target, so both kinds of entry
        // point at the real parent folder.
        hostile.path.replace(QStringLiteral("WORKPARENT"), parent);
        hostile.target.replace(QStringLiteral("WORKPARENT"), parent);

        QList<Entry> entries = skinEntries(QStringLiteral("Nuit/"));
        // The hostile entry goes right after skin.ini, so the reader must carry on past it to
        // reach the rest of the skin.
        entries.insert(1, hostile);
        const QString path =
            make(QStringLiteral("hostile") + archivefixtures::extension(format), format, entries);

        SkinArchive archive;
        QVERIFY2(archive.open(path, {}, workHere), qPrintable(archive.error()));
        // Exactly one entry is skipped: the hostile one. None of the skin's own entries is
        // skipped.
        QCOMPARE(archive.skipped().size(), 1);
        QCOMPARE(archive.skipped().first().reason, reason);
        // Named as the archive gives it (a zip reader gives "\" as "/").
        const SkinArchive::Skipped& skipped = archive.skipped().first();
        // Backslashes are turned into slashes on both sides before comparing, because a zip reader
        // reports "\" as "/" while other readers keep it.
        QCOMPARE(QString(skipped.entry).replace(u'\\', u'/'),
                 QString(hostile.path).replace(u'\\', u'/'));
        // The message names the entry it skips, so a user can tell which entry was dropped.
        QVERIFY(skipped.message().contains(skipped.entry));

        QCOMPARE(archive.skins(), QStringList{"Nuit"});
        QCOMPARE(archivefixtures::filesBelow(archive.skinFolder("Nuit")),
                 expectedFiles(skinEntries(QStringLiteral("Nuit/")), QStringLiteral("Nuit/")));
        // Nothing but the skin's files and their folders below the folder, nothing beside it.
        QCOMPARE(archivefixtures::filesBelow(archive.folder()),
                 expectedFiles(skinEntries(QStringLiteral("Nuit/")), QString()));
        // Every entry below the unpacked folder is walked, hidden ones included, and each must be
        // a plain file or folder, never a link.
        QDirIterator it(archive.folder(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.nextFileInfo());
            QVERIFY2(!info.isSymLink() && (info.isFile() || info.isDir()),
                     qPrintable(info.filePath()));
        }
        // An escaping entry would have landed in the parent folder, which must still hold nothing
        // but the work folder.
        QCOMPARE(entriesOf(parent), QStringList{"work"});
        // The unpacked folder, and beside it the lock that tells a later start it is in use.
        const QStringList beside = entriesOf(workHere);
        // After the open, the work folder holds exactly two entries. entriesOf sorts by name, so
        // index 0 is the folder and index 1 is its lock.
        QCOMPARE(beside.size(), 2);
        // The lock's name is the folder's name plus ".lock".
        QCOMPARE(beside.value(1), beside.value(0) + QStringLiteral(".lock"));
        // This covers entries that tried to write at the root of the file system.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/planted.txt")));
        // close removes both the unpacked folder and its lock. Without this step, the entries
        // would linger until the archive object is destroyed.
        archive.close();
        QCOMPARE(entriesOf(workHere), QStringList());
    }

    // A file where an earlier entry made a folder, and the other way round: the later entry is
    // skipped. The same name twice: the later one wins, as tar does.
    void clashesAndRepeatedNames() {
        // The tar keeps entries in the order they are appended, so the clashing entries come after
        // the files and folders they clash with.
        QList<Entry> entries = skinEntries(QStringLiteral("Nuit/"));
        // "ico" is already a folder, made by "ico/nds.bmp", so a file of that name clashes with
        // it.
        entries.append({QStringLiteral("Nuit/ico"), "a file where a folder is"});
        // "logo.bmp" is already a file, so nothing can be made below it.
        entries.append({QStringLiteral("Nuit/logo.bmp/inner.bmp"), "below a file"});
        // This is the second entry for "startup.mp3". A repeated name is not a clash.
        entries.append({QStringLiteral("Nuit/startup.mp3"), "the later one"});
        const QString path = make(QStringLiteral("clash.tar"), Format::Tar, entries);

        SkinArchive archive;
        QVERIFY2(archive.open(path, {}, work), qPrintable(archive.error()));
        // Only the file-versus-folder cases are skipped. The repeated name is not.
        QCOMPARE(archive.skipped().size(), 2);
        for (const SkinArchive::Skipped& s : archive.skipped())
            QCOMPARE(s.reason, SkinArchive::SkipReason::Clash);
        // Skipped entries are listed in archive order.
        QCOMPARE(archive.skipped()[0].entry, "Nuit/ico");
        QCOMPARE(archive.skipped()[1].entry, "Nuit/logo.bmp/inner.bmp");
        QCOMPARE(readBytes(archive.skinFolder("Nuit") + "startup.mp3"), "the later one");
        // The clash below logo.bmp leaves the earlier file untouched.
        QCOMPARE(readBytes(archive.skinFolder("Nuit") + "logo.bmp"), QByteArray("BM logo", 7));
    }

    void limits_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QList<Entry>>("extra");  // added to a small skin at the top
        QTest::addColumn<qint64>("maxBytes");     // 0: the default limits
        QTest::addColumn<int>("maxEntries");
        QTest::addColumn<QString>("refusal");  // empty: opens

        // 65 MiB is 68157440 bytes, one MiB over the default byte limit. Zeros compress to almost
        // nothing, which makes it a bomb.
        QList<Entry> bomb{{"Nuit/big.bin", QByteArray(65 * 1024 * 1024, '\0')}};
        QTest::newRow("65 MiB of zeros, zip")
            << Format::Zip << bomb << qint64(0) << 0 << "more than 64 MiB";
        QTest::newRow("65 MiB of zeros, tar.xz")
            << Format::TarXz << bomb << qint64(0) << 0 << "more than 64 MiB";
        // 64 MiB in many files: the count is of all files together.
        QList<Entry> spread;
        // Each file stays under the limit. Only their sum of 65 MiB goes past it.
        for (int i = 0; i < 65; ++i)
            spread.append({QStringLiteral("Nuit/part%1.bin").arg(i), QByteArray(1024 * 1024, 'z')});
        QTest::newRow("65 files of 1 MiB")
            << Format::TarGz << spread << qint64(0) << 0 << "more than 64 MiB";
        QList<Entry> many;
        // Entry(path) with no bytes makes empty files, so only the count matters here, not the
        // size.
        for (int i = 0; i < 4093; ++i) many.append(Entry(QStringLiteral("Nuit/f%1").arg(i)));
        // With the skin's four files: 4097 entries.
        QTest::newRow("4097 entries")
            << Format::Zip << many << qint64(0) << 0 << "more than 4096 entries";
        // Dropping one entry leaves 4092 plus the skin's four, which is exactly the default limit
        // of 4096.
        many.removeLast();
        QTest::newRow("4096 entries") << Format::Zip << many << qint64(0) << 0 << "";
        // At the limits set by a caller: exactly at them opens, one past refuses.
        const qint64 own = [] {
            qint64 total = 0;
            for (const Entry& e : skinEntries(QString())) total += e.bytes.size();
            return total;
        }();
        // 3038 plus 1000 bytes is exactly 4038, so this archive opens. In the next row, 1001 bytes
        // makes 4039, which is refused.
        QTest::newRow("exactly at a byte limit")
            << Format::Tar << QList<Entry>{{"x.bin", QByteArray(1000, 'x')}} << own + 1000 << 100
            << "";
        QTest::newRow("a byte past it")
            << Format::Tar << QList<Entry>{{"x.bin", QByteArray(1001, 'x')}} << own + 1000 << 100
            << "more than";
        // The skin's four files plus two more make six entries, exactly the limit. Three more make
        // seven, which is refused.
        QTest::newRow("exactly at an entry limit")
            << Format::SevenZip << QList<Entry>{{"a", "1"}, {"b", "2"}} << qint64(1000000) << 6
            << "";
        QTest::newRow("an entry past it")
            << Format::SevenZip << QList<Entry>{{"a", "1"}, {"b", "2"}, {"c", "3"}}
            << qint64(1000000) << 6 << "more than 6 entries";
        // Skipped entries count too: an archive of links alone is no way round the limit.
        QList<Entry> links;
        // 4093 links plus the skin's four files make 4097 entries, even though every link would be
        // skipped.
        for (int i = 0; i < 4093; ++i)
            links.append({QStringLiteral("l%1").arg(i), {}, Kind::SymLink, "skin.ini"});
        // The links all point at skin.ini, so the refusal comes from the entry count alone.
        QTest::newRow("4097 entries, most of them links")
            << Format::TarGz << links << qint64(0) << 0 << "more than 4096 entries";
    }

    // Past a limit nothing is kept; the bytes are counted as they are written.
    void limits() {
        QFETCH(Format, format);
        QFETCH(QList<Entry>, extra);
        QFETCH(qint64, maxBytes);
        QFETCH(int, maxEntries);
        QFETCH(QString, refusal);
        SkinArchive::Limits limits;
        // A Limits built by default stands for the default limits, 64 MiB and 4096 entries, as the
        // refusal messages show.
        if (maxBytes > 0) limits = {maxBytes, maxEntries};
        const QString path = make(QStringLiteral("limits") + archivefixtures::extension(format),
                                  format, skinEntries(QString()) + extra);
        // The archive itself stays under 2 MiB, so a refusal must come from what unpacking yields,
        // not from the archive's own size.
        QVERIFY(QFileInfo(path).size() < 2 * 1024 * 1024);

        SkinArchive archive;
        const bool opened = archive.open(path, limits, work);
        // An empty refusal marks a row that must open with its one skin at the top.
        if (refusal.isEmpty()) {
            QVERIFY2(opened, qPrintable(archive.error()));
            QCOMPARE(archive.skins(), QStringList{"."});
            return;
        }
        // When an archive is refused, every accessor reports it closed and empty, and nothing
        // stays in the work folder.
        QVERIFY(!opened);
        QVERIFY2(archive.error().contains(refusal), qPrintable(archive.error()));
        // The message names the archive's path.
        QVERIFY(archive.error().contains(path));
        QVERIFY(!archive.isOpen());
        QCOMPARE(archive.folder(), QString());
        QCOMPARE(archive.skins(), QStringList());
        QCOMPARE(archive.skinFolder("."), QString());
        QCOMPARE(entriesOf(work), QStringList());
    }

    // A zip whose directory says its big file holds 100 bytes: the bytes that come out count.
    void aBombThatLiesAboutItsSize() {
        // The 65 MiB of zeros are compressed to a small zip.
        const QString path = make(
            QStringLiteral("liar.zip"), Format::Zip,
            skinEntries(QString()) + QList<Entry>{{"big.bin", QByteArray(65 * 1024 * 1024, 0)}});
        QByteArray zip = readBytes(path);
        // The directory is rewritten to claim 100 bytes. The data still unpacks to 65 MiB, so
        // trusting the claimed size would let the bomb through.
        lieAboutSize(zip, "big.bin", 100);
        QVERIFY(writeBytes(path, zip));
        SkinArchive archive;
        // Either message is accepted. A reader may see the size mismatch as damage before it
        // counts past the limit.
        QVERIFY(!archive.open(path, {}, work));
        // Whichever message appears, nothing of the bomb may stay in the work folder.
        QVERIFY2(
            archive.error().contains("more than 64 MiB") || archive.error().contains("damaged"),
            qPrintable(archive.error()));
        QCOMPARE(entriesOf(work), QStringList());
    }

    void refusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("damage");  // how the good archive `name` is spoilt
        QTest::addColumn<QString>("says");

        // "cut" and "flip" damage an archive that was made correctly, so the reader must notice
        // the damage partway through.
        QTest::newRow("zip cut short") << "d.zip"
                                       << "cut"
                                       << "damaged";
        QTest::newRow("zip with a byte changed") << "d.zip"
                                                 << "flip"
                                                 << "damaged";
        QTest::newRow("7z cut short") << "d.7z"
                                      << "cut"
                                      << "damaged";
        QTest::newRow("7z with a byte changed") << "d.7z"
                                                << "flip"
                                                << "damaged";
        QTest::newRow("tar.gz cut short") << "d.tar.gz"
                                          << "cut"
                                          << "damaged";
        QTest::newRow("tar.xz with a byte changed") << "d.tar.xz"
                                                    << "flip"
                                                    << "damaged";
        // The junk is 5000 bytes of one repeated value, with no archive header.
        QTest::newRow("no archive at all") << "junk.zip"
                                           << "junk"
                                           << "not an archive";
        QTest::newRow("empty file") << "empty.tar.gz"
                                    << "empty"
                                    << "not an archive";
        // A ".bmp" name gets the Zip format from the name checks below, but that format goes
        // unused because this row writes its own bytes.
        QTest::newRow("a picture") << "logo.bmp"
                                   << "bmp"
                                   << "not an archive";
        // This archive opens, but no folder in it holds skin.ini.
        QTest::newRow("no skin.ini") << "noskin.zip"
                                     << "noskin"
                                     << "holds no skin";
        // The only skin.ini is a link, which is skipped. So no skin is found, and the skip is
        // still reported.
        QTest::newRow("skin.ini only as a link") << "linkedini.tar"
                                                 << "linkedini"
                                                 << "holds no skin";
        QTest::newRow("missing") << "missing.zip"
                                 << "missing"
                                 << "does not exist";
        QTest::newRow("a folder") << "folder.zip"
                                  << "folder"
                                  << "is a folder";
        QTest::newRow("encrypted zip") << "secret.zip"
                                       << "encrypted"
                                       << "encrypted";
    }

    // A damaged, unknown or skinless archive is refused with a message; nothing is kept.
    void refusals() {
        QFETCH(QString, name);
        QFETCH(QString, damage);
        QFETCH(QString, says);
        // All rows share a few names, so whatever an earlier row left there is removed first, file
        // or folder.
        const QString path = archivePath(name);
        QFile::remove(path);
        // The "a folder" row leaves a folder at this path, which QFile::remove alone would not
        // clear.
        QDir(path).removeRecursively();
        // A skin with a file large enough that a changed byte falls in compressed data.
        QList<Entry> entries = skinEntries(QStringLiteral("Nuit/"));
        QByteArray noise;
        // The bytes change from one to the next, so they do not shrink to almost nothing when
        // compressed. The middle of the archive then lands in compressed data.
        for (int i = 0; i < 40000; ++i) noise.append(char((i * 7919) ^ (i >> 3)));
        entries.append({QStringLiteral("Nuit/desktop.bmp"), noise});
        // The format follows the name's ending. Names that end in none of these get Zip.
        const Format format = name.endsWith(".7z")       ? Format::SevenZip
                              : name.endsWith(".tar.gz") ? Format::TarGz
                              : name.endsWith(".tar.xz") ? Format::TarXz
                              : name.endsWith(".tar")    ? Format::Tar
                                                         : Format::Zip;
        // A 30000-byte archive would be cut to 20000 bytes, or have byte 15000 XORed with 0x55.
        if (damage == u"cut" || damage == u"flip") {
            make(name, format, entries);
            QByteArray bytes = readBytes(path);
            if (damage == u"cut")
                bytes.truncate(bytes.size() * 2 / 3);
            else
                bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
            QVERIFY(writeBytes(path, bytes));
        } else if (damage == u"junk") {
            QVERIFY(writeBytes(path, QByteArray(5000, '\x5A')));
        } else if (damage == u"empty") {
            QVERIFY(writeBytes(path, {}));
        } else if (damage == u"bmp") {
            QVERIFY(writeBytes(path, QByteArray("BM") + QByteArray(2000, '\0')));
        } else if (damage == u"noskin") {
            // The archive has a folder and a readme, but no skin.ini anywhere.
            make(name, format, {{"Nuit/logo.bmp", "BM"}, {"readme.txt", "no skin here"}});
        } else if (damage == u"linkedini") {
            // Here skin.ini exists only as a link out of the archive.
            make(name, format,
                 {{"Nuit/logo.bmp", "BM"}, {"Nuit/skin.ini", {}, Kind::SymLink, "/etc/passwd"}});
        } else if (damage == u"folder") {
            // The path is a folder, not an archive file.
            QVERIFY(QDir().mkpath(path));
        } else if (damage == u"encrypted") {
            QString error;
            // The last argument is the password the zip is encrypted with.
            QVERIFY2(archivefixtures::write(path, Format::Zip, entries, &error, "secret"),
                     qPrintable(error));
        }

        SkinArchive archive;
        QVERIFY(!archive.open(path, {}, work));
        QVERIFY2(archive.error().contains(says), qPrintable(archive.error()));
        // Every refusal message also names the path it refuses.
        QVERIFY2(archive.error().contains(path), qPrintable(archive.error()));
        QVERIFY(!archive.isOpen());
        QCOMPARE(archive.skins(), QStringList());
        QCOMPARE(archive.folder(), QString());
        QCOMPARE(entriesOf(work), QStringList());
        // The skipped list outlives a failed open, so the one link skipped for this row can still
        // be read.
        if (damage == u"linkedini") QCOMPARE(archive.skipped().size(), 1);
    }

    void encryptedBy7z_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("7z, files encrypted") << QStringList{"-psecret"};
        QTest::newRow("7z, names encrypted too") << QStringList{"-psecret", "-mhe=on"};
        QTest::newRow("zip made by 7z, encrypted") << QStringList{"-psecret", "-tzip"};
    }

    // Archives encrypted by 7-Zip itself (libarchive writes no encrypted 7z).
    void encryptedBy7z() {
        QFETCH(QStringList, options);
        // 7z is looked up on the PATH.
        const QString sevenZip = QStandardPaths::findExecutable(QStringLiteral("7z"));
#ifdef Q_OS_WIN
        // 7-Zip is no part of Windows, and nothing the Windows build brings.
        if (sevenZip.isEmpty()) QSKIP("7-Zip's 7z.exe is not installed: no archive to encrypt");
#endif
        // Outside Windows, a missing 7z fails the test rather than skipping it.
        QVERIFY2(!sevenZip.isEmpty(), "7z (p7zip-full, installed by scripts/setup.sh) is missing");
        const QString source = dir.filePath(QStringLiteral("to-encrypt"));
        QDir(source).removeRecursively();
        // The folders are made before the files are written into them, including "ico" for
        // nds.bmp.
        QVERIFY(QDir().mkpath(source + "/Nuit/ico"));
        for (const Entry& e : skinEntries(QStringLiteral("Nuit/")))
            QVERIFY(writeBytes(source + u'/' + e.path, e.bytes));
        const QString path = archivePath(QStringLiteral("encrypted-by-7z.7z"));
        QFile::remove(path);
        QProcess sevenZ;
        // The working directory is set to the source folder, so the archive's paths start at
        // "Nuit/".
        sevenZ.setWorkingDirectory(source);
        // "a" adds files, "-bd" turns off the progress display, and "-y" answers yes to every
        // prompt. The row's options choose the password, header encryption or the zip type.
        sevenZ.start(sevenZip, QStringList{"a", "-bd", "-y"} + options + QStringList{path, "Nuit"});
        // The test waits at most one minute for 7z to finish.
        QVERIFY(sevenZ.waitForFinished(60000));
        QCOMPARE(sevenZ.exitCode(), 0);

        SkinArchive archive;
        // The encrypted archive is refused with nothing unpacked, even when its file names are
        // readable without the password.
        QVERIFY(!archive.open(path, {}, work));
        QVERIFY2(archive.error().contains("encrypted"), qPrintable(archive.error()));
        QCOMPARE(archive.skins(), QStringList());
        QCOMPARE(entriesOf(work), QStringList());
    }

    // The unpacked folder lives exactly as long as its archive object.
    void theFolderLivesWithItsObject() {
        const QString path =
            make(QStringLiteral("life.zip"), Format::Zip, skinEntries(QStringLiteral("Nuit/")));
        QString first;
        {
            SkinArchive archive;
            // The first open succeeds, so there is an unpacked folder for the failed open to
            // remove.
            QVERIFY(archive.open(path, {}, work));
            first = archive.folder();
            QVERIFY(QFileInfo(first).isDir());
            // Opening again (here a failing open) removes what the first open unpacked.
            QVERIFY(!archive.open(dir.filePath("nothing.zip"), {}, work));
            QVERIFY(!QFileInfo::exists(first));
            // Even a failed open records the path it was given.
            QCOMPARE(archive.archivePath(), dir.filePath("nothing.zip"));
            QVERIFY(archive.open(path, {}, work));
            first = archive.folder();

            // Moved, the folder goes with the new owner; the old one is empty.
            SkinArchive moved(std::move(archive));
            QCOMPARE(moved.folder(), first);
            QVERIFY(!archive.isOpen());
            SkinArchive assigned;
            QVERIFY(assigned.open(path, {}, work));
            const QString second = assigned.folder();
            // Move-assignment first removes the folder the target already held, then takes over
            // the moved one.
            assigned = std::move(moved);
            QVERIFY(!QFileInfo::exists(second));
            QCOMPARE(assigned.folder(), first);
            QVERIFY(QFileInfo(first + "Nuit/skin.ini").isFile());
            // After close, the folder is gone and no skins are listed, but the object can be
            // opened again.
            assigned.close();
            QVERIFY(!QFileInfo::exists(first));
            QCOMPARE(assigned.skins(), QStringList());
            QVERIFY(assigned.open(path, {}, work));
            first = assigned.folder();
        }
        // Leaving the scope destroys the object, and its folder is gone with it.
        QVERIFY(!QFileInfo::exists(first));
    }

    void archiveNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<QString>("base");
        QTest::newRow("zip") << "/x/Nuit.zip" << true << "Nuit";
        QTest::newRow("ZIP") << "Nuit.ZIP" << true << "Nuit";
        QTest::newRow("7z") << "Nuit.7z" << true << "Nuit";
        QTest::newRow("rar") << "Nuit.rar" << true << "Nuit";
        QTest::newRow("tar") << "Nuit.tar" << true << "Nuit";
        QTest::newRow("tar.gz") << "Nuit.v2.tar.gz" << true << "Nuit.v2";
        QTest::newRow("tgz") << "Nuit.tgz" << true << "Nuit";
        QTest::newRow("tar.bz2") << "Nuit.tar.bz2" << true << "Nuit";
        QTest::newRow("tbz2") << "Nuit.tbz2" << true << "Nuit";
        QTest::newRow("tar.xz") << "Nuit.Tar.Xz" << true << "Nuit";
        QTest::newRow("txz") << "Nuit.txz" << true << "Nuit";
        QTest::newRow("gz alone") << "Nuit.gz" << false << "Nuit.gz";
        QTest::newRow("folder") << "/x/Nuit" << false << "Nuit";
        // A file named only ".zip" still counts as an archive, but its base name is kept whole.
        QTest::newRow("only an extension") << "/x/.zip" << true << ".zip";
    }
    void archiveNames() {
        QFETCH(QString, path);
        QFETCH(bool, archive);
        QFETCH(QString, base);
        // Names are judged by extension alone, with letter case ignored. ".gz" alone does not
        // count as an archive.
        QCOMPARE(SkinArchive::isArchiveName(path), archive);
        // baseName strips a two-part extension such as ".tar.gz" whole. A name with no archive
        // extension is returned as it is.
        QCOMPARE(SkinArchive::baseName(path), base);
        bool filtered = false;
        // The filters are matched against the lower-cased file name, and they must agree with
        // isArchiveName on every row.
        for (const QString& filter : SkinArchive::nameFilters())
            filtered = filtered || QDir::match(filter, QFileInfo(path).fileName().toLower());
        QCOMPARE(filtered, archive);
    }
};

// The test runs without a GUI application. The moc output included next supplies the Q_OBJECT code
// for this class, which is defined in this file.
QTEST_GUILESS_MAIN(SkinArchiveTest)
#include "SkinArchiveTest.moc"
