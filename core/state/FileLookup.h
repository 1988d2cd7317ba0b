#pragma once

#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>

// Skin files are named on a FAT card, where letter case does not matter ("ADD.bmp" is found as
// "add.bmp"). On a file system that tells cases apart every read of a skin file goes through
// this lookup; writes always use the exact name of the layout table.
namespace filelookup {

// The existing path that matches `folder` + `relative` without regard to the letter case of
// the components of `relative` ("ico/NDS.BMP"), or an empty string when there is none.
// `folder` itself is taken as it is.
QString findNoCase(const QString& folder, const QString& relative);

// The existing file (not a folder) that `folder` + `relative` names, letter case aside, or an
// empty string. Every read of a file below a skin folder ("logo.bmp", "ico/nds.bmp") goes
// through here, so that the loader, the lists, the chooser and the saver agree on what a skin
// holds. A named pipe, a device or a socket of that name is found too, so that its reader
// (through RegularFile) can say why it does not read it rather than call it missing.
QString findFile(const QString& folder, const QString& relative);

// findFile for many names in few folders: each folder is listed once, when first looked in, and
// every later name is found in that listing (the exact name where it exists, else the first
// entry equal to it letter case aside, and only when that is no folder), as findFile finds it. A
// skin's load or check looks up about a hundred names, half of them GIF companions that are not
// there: asking the file system about each of them, and listing the folder again for each
// missing one, cost more than reading the files. The listings are not refreshed: an index
// serves one pass over folders that do not change meanwhile.
class FolderIndex {
public:
    QString findFile(const QString& folder, const QString& relative);

private:
    struct Entry {
        QString name;
        QFileInfo info;
    };
    // The entry `name` of `folder` (ending with "/"), or nullptr.
    const QFileInfo* find(const QString& folder, const QString& name);

    QHash<QString, QList<Entry>> m_entries;  // by folder, ending with "/"
};

}  // namespace filelookup
