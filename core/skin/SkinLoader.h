#pragma once

#include <QByteArray>
#include <QHash>

#include <QList>
#include <QString>

#include "core/skinini/ColourTable.h"
#include "core/state/SkinLayout.h"

class Skin;

// Loading a skin folder into the document: every picture, icon, command bitmap and jingle from
// the folder, or from the default skin where the folder lacks it, letter case aside.
namespace skinloader {

// What a load brought in, so that the windows can fill their previews from it.
struct Loaded {
    struct Screen {
        const skinlayout::ScreenPicture* picture;
        bool fromSkin;  // the folder's own file (else the default skin's)
    };
    QList<Screen> screens;                             // in load order, up to a failure
    QList<const skinlayout::Icon*> icons;              // likewise
    QList<const skinlayout::CommandBitmap*> commands;  // those found in either folder
    bool screensComplete = false;
    bool iconsComplete = false;
    bool commandsComplete = false;
};

// Reads `iniPath` into `table` and the skin's texts. False, with nothing changed, when the file
// cannot be opened.
bool readIni(Skin& skin, const QString& iniPath, skinini::ColourSlots& table);

// Loads the pictures and jingles of `folder` into `skin`, taking from `defaultSkin` what the
// folder lacks. Each group (screens, icons, command bitmaps) stops at its first picture that
// cannot be read, leaving the rest of the group as it was; the next group still loads.
// With `filesRead`, the bytes of each picture file read whole are left there by path, for a
// look at the same files right after (the card check) without reading them again.
Loaded loadPictures(Skin& skin, const QString& folder, const QString& defaultSkin,
                    QHash<QString, QByteArray>* filesRead = nullptr);

// The GIF companion standing beside the bitmap at `bitmapPath`, or an empty string.
QString companionOf(const QString& bitmapPath);

}  // namespace skinloader
