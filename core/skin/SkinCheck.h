#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// What the card's shell could not read in a skin folder. The shell looks for every file of the
// layout by name (letter case aside) and takes the default skin's file where one is missing; it
// reads only uncompressed bottom-up "BM" bitmaps of 8 or 24 bits with a 40-byte information
// header, at the size of their place, and skin.ini lines of at most 128 characters ending in
// CR LF. Nothing here writes or changes a file.
namespace skincheck {

enum class Kind {
    MissingFile,  // a file of the layout is absent: the default skin's file is shown instead
    Unopenable,   // the file is there but could not be opened on this computer
    BitmapForm,   // not an uncompressed bottom-up 8- or 24-bit BMP with a 40-byte header
    PictureSize,  // a picture whose size is not the size of its place
    LongLine,     // skin.ini lines longer than the card reads
    LineEnd,      // skin.ini lines that do not end in CR LF
    NoSettings,   // skin.ini is empty, or holds no key=value line: the shell finds no colours
};

struct Finding {
    // Path relative to the skin folder, "/" between components: as found in the folder
    // ("ICO/NDS.BMP"), or as the layout names it when it is missing ("ico/nds.bmp").
    QString file;
    Kind kind;
    // One English sentence for the user, without the file name.
    QString message;
};

// Every finding for the skin folder `folder`, in layout order: the six screen pictures, the
// drop-down menu background (only when present: it is optional), the 24 command bitmaps, the
// ten icons, skin.ini and the two jingles. A file may have several findings (a bitmap of the
// wrong form and the wrong size; a skin.ini with long lines and LF-only lines). Empty when the
// card reads everything. `folder` is expected to be an existing folder; for one that does not
// exist, every file of the layout is reported missing. `known` holds the bytes of files just
// read (by path, as skinloader::loadPictures leaves them), looked at instead of reading those
// files again.
QList<Finding> check(const QString& folder, const QHash<QString, QByteArray>& known = {});

// The number of distinct files among `findings`.
int fileCount(const QList<Finding>& findings);

}  // namespace skincheck
