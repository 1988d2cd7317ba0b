#pragma once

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
// holds.
QString findFile(const QString& folder, const QString& relative);

}  // namespace filelookup
