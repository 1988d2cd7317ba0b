#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <limits>
#include <memory>
#include <optional>

// A file the user names (a picture to import, a skin.ini, a language file, a jingle, a file of a
// skin folder) is read only when it is a regular file, and never past a size limit. A named pipe
// would keep the open or the read waiting for a writer that never comes, and a device such as
// /dev/zero never ends: both are refused before anything is read, whatever they are named and
// through however many symbolic links they are reached. Every read of such a file goes through
// here.
class RegularFile {
public:
    // Why a path is not read.
    enum class Problem {
        None,        // a regular file within the limit, open
        Missing,     // nothing there (a dangling symbolic link included)
        Folder,      // a folder
        NamedPipe,   // a named pipe (FIFO)
        Device,      // a character or block device
        Socket,      // a socket
        NotRegular,  // any other kind of file system entry
        TooLarge,    // a regular file larger than the limit
        Unopenable,  // the system refused to open it (see systemReason())
    };

    // The largest jingle read: some minutes of MP3, far more than the card's shell plays.
    static constexpr qint64 jingleLimit = qint64(64) << 20;
    // No size limit: for a reader that stops at its own limit, or one that only asks what the
    // path names.
    static constexpr qint64 anySize = std::numeric_limits<qint64>::max();

    // Opens `path` for reading when it names a regular file (or a symbolic link to one) of at
    // most `limit` bytes. The open never waits: what the path names is looked at first, and the
    // file is opened so that a named pipe put in its place meanwhile is found out instead of
    // waited on.
    RegularFile(const QString& path, qint64 limit);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    const QString& path() const { return m_path; }
    qint64 limit() const { return m_limit; }
    bool isOpen() const { return m_problem == Problem::None; }
    Problem problem() const { return m_problem; }
    // Where the symbolic link `path` leads, when it is one and what it leads to is refused;
    // empty otherwise.
    const QString& linkTarget() const { return m_linkTarget; }
    // The system's words for Problem::Unopenable.
    const QString& systemReason() const { return m_systemReason; }
    // Why the file is not read, in a few English words for a message: "a named pipe (FIFO)",
    // "a device (/dev/zero, through a symbolic link)", "larger than the 4 MiB allowed", ...
    // Empty while it is open.
    QString reason() const;

    // The file's size when it was opened.
    qint64 size() const { return m_size; }
    // The open file, at its start. Only while isOpen().
    QFile& file() { return *m_file; }
    // Hands the open file over to a reader that stops at a limit of its own; nothing is left
    // open here.
    std::unique_ptr<QFile> takeFile();

    // The whole file. Nothing when it is not open, or when it has grown past the limit since it
    // was opened (problem() is TooLarge then): no more than the limit is ever read.
    std::optional<QByteArray> readAll();

private:
    void refuse(Problem problem);

    QString m_path;
    qint64 m_limit;
    Problem m_problem = Problem::None;
    QString m_linkTarget;
    QString m_systemReason;
    qint64 m_size = 0;
    std::unique_ptr<QFile> m_file;
};
