#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

class PrivateFolder;

// A skin as people share it: a .zip, .7z, .rar or .tar (.gz, .bz2, .xz) archive holding a skin
// folder somewhere inside. The archive is unpacked into a private temporary folder, and each of
// its folders that holds a skin.ini (any letter case, at any depth) is a skin that opens like a
// skin folder on disk. The unpacked files live as long as the SkinArchive that holds them: the
// folder is removed when it is closed or destroyed.
//
// Archives come from strangers, so unpacking trusts nothing in them:
// - an entry with an absolute path or a ".." component, a link (symbolic or hard), a device, a
//   FIFO or a socket is never written; it is skipped and named in skipped();
// - every file is written below the temporary folder, and nothing but plain files and folders
//   is made there;
// - unpacking stops, with nothing kept, past maxBytes written in total (counted as the bytes
//   are written, whatever the archive's headers announce) or past maxEntries entries;
// - a damaged, encrypted or unknown archive is refused with a message, and nothing is kept.
//
// Reading uses libarchive only, never an external program.
// How much an archive may unpack to. A skin is about 2 MiB in some 60 files: the limits are far
// above any skin and far below what would fill a disk.
struct SkinArchiveLimits {
    qint64 maxBytes = 64 * 1024 * 1024;  // bytes written, all files together
    int maxEntries = 4096;               // entries of the archive, skipped ones included
};

class SkinArchive {
public:
    using Limits = SkinArchiveLimits;

    // Why an entry was not unpacked.
    enum class SkipReason {
        AbsolutePath,  // "/etc/x", "\x" or "C:/x": a path that does not start in the archive
        ParentFolder,  // a ".." component, which could climb out of the folder
        SymbolicLink,
        HardLink,
        Device,  // a character or block device
        Fifo,
        Socket,
        OtherKind,  // none of the kinds above, nor a file or a folder
        Unnamed,    // a name that cannot be read, or a file whose name is empty
        LongName,   // a name longer than the file system takes
        Clash,      // a file where a folder of an earlier entry stands, or the other way round
    };

    // Why open() failed, as a kind; error() says it in full.
    enum class Failure {
        None,
        NotFound,        // no file at the path
        NotAnArchive,    // a folder, or a file of no archive kind opened here
        Damaged,         // a kind opened here, but it cannot be read to its end
        Encrypted,       // protected by a password
        TooLarge,        // it unpacks to more than Limits::maxBytes
        TooManyEntries,  // it holds more than Limits::maxEntries entries
        NoSkin,          // none of its folders holds a skin.ini
        Unreadable,      // the file cannot be read
        Unpacking,       // the temporary folder cannot be made or written
    };

    struct Skipped {
        QString entry;  // the entry's name as the archive gives it
        SkipReason reason;
        // "\"ENTRY\" (a symbolic link)": the name and the reason in a few English words.
        QString message() const;
    };

    // The file names opened as archives, for file dialogs and drops: "*.zip", "*.7z", "*.rar",
    // "*.tar", "*.tar.gz", "*.tgz", "*.tar.bz2", "*.tbz2", "*.tar.xz", "*.txz".
    // The private folders archives are unpacked into start so ("trelvane-archive-XXXXXX").
    static constexpr const char* workFolderPrefix = "trelvane-archive-";

    static QStringList nameFilters();
    // The language key of the sentence that tells `failure` to the user ("Code01085"...); in it
    // "%1" stands for the archive and, for TooLarge and TooManyEntries, "%2" for the limit.
    // Empty for None.
    static QStringView failureKey(Failure failure);
    // True when `path` ends in one of those names, letter case aside. open() does not need it:
    // it reads the archive's kind from its content.
    static bool isArchiveName(const QString& path);
    // The archive's file name without its archive extensions ("Nuit.tar.gz" -> "Nuit"), or
    // whole when nothing would be left (".zip").
    static QString baseName(const QString& path);

    SkinArchive();
    ~SkinArchive();
    SkinArchive(SkinArchive&& other) noexcept;
    SkinArchive& operator=(SkinArchive&& other) noexcept;
    SkinArchive(const SkinArchive&) = delete;
    SkinArchive& operator=(const SkinArchive&) = delete;

    // Unpacks the archive at `archivePath` into a new temporary folder inside `workFolder` (the
    // system's temporary folder when empty), closing what was open before. True when it was
    // unpacked whole and holds at least one skin. False, with error() saying why, when it could
    // not be read, is damaged or encrypted, goes past `limits` or holds no skin: then nothing is
    // kept (no folder, no skins), and skipped() still names what was skipped up to there.
    bool open(const QString& archivePath, const Limits& limits = {},
              const QString& workFolder = QString());
    // Removes the unpacked files. The object is then as newly made.
    void close();

    bool isOpen() const { return m_folder != nullptr; }
    // The archive's path, as given to open().
    const QString& archivePath() const { return m_archivePath; }
    // Why the last open() failed, in one English sentence; empty after a success.
    const QString& error() const { return m_error; }
    // The kind of that failure; None after a success.
    Failure failure() const { return m_failure; }
    // `sentence`, the text of failureKey(failure()) in the interface language, with the
    // archive's path for "%1" and the limit passed for "%2".
    QString failureText(const QString& sentence) const;
    // The entries left out, in archive order.
    const QList<Skipped>& skipped() const { return m_skipped; }

    // The skins found: the path inside the archive of each folder that holds a skin.ini, "/"
    // between components, without a trailing "/", "." for the archive's top; sorted.
    const QStringList& skins() const { return m_skins; }
    // The path of the unpacked folder of the skin `skin` (one of skins(), or a spelling of it
    // with "./" in front or "/" at the end), ending with "/"; empty when there is no such skin.
    QString skinFolder(const QString& skin) const;
    // The name of the folder of `skin`: its last component, or the archive's baseName() for a
    // skin at the top of the archive. Empty when there is no such skin.
    QString skinName(const QString& skin) const;
    // The temporary folder everything was unpacked into, ending with "/"; empty when not open.
    QString folder() const;

private:
    QString m_archivePath;
    QString m_error;
    Failure m_failure = Failure::None;
    Limits m_limits;
    QList<Skipped> m_skipped;
    QStringList m_skins;
    std::unique_ptr<PrivateFolder> m_folder;
};
