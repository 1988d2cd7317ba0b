#pragma once

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A folder of the program's own in the system's temporary folder (an archive unpacked, a skin
// saved to be zipped), removed when the object goes. While it lives, a lock file beside it
// names the running program, so that a later start can tell the folders of programs that
// ended without removing them (killed, crashed) from those still in use, and remove them.
class PrivateFolder {
public:
    // Makes `parent`/`prefix`XXXXXX (the system's temporary folder when `parent` is empty).
    explicit PrivateFolder(const QString& prefix, const QString& parent = QString());
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString errorString() const { return m_folder.errorString(); }
    // The folder, without a trailing "/".
    QString path() const { return m_folder.path(); }

    // Removes from `parent` (the system's temporary folder when empty) the folders named
    // `prefix`... whose program no longer runs. A folder without its lock file is taken for
    // abandoned once it is an hour old (earlier versions made none).
    static void removeAbandoned(const QString& prefix, const QString& parent = QString());

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QLockFile> m_lock;
};
