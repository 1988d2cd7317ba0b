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
    // A file that could not be read (a picture, a jingle, skin.ini): its element kept what it
    // held before.
    struct Unread {
        QString file;    // relative to its folder, "/" between components ("ico/nds.bmp")
        QString reason;  // in a few English words ("cut short", "empty", ...)
        bool fromSkin;   // a file of the skin folder (else of the default skin)
    };
    QList<Screen> screens;                             // in load order, those loaded
    QList<const skinlayout::Icon*> icons;              // likewise
    QList<const skinlayout::CommandBitmap*> commands;  // likewise
    QList<Unread> unread;                              // in load order
};

// Reads `iniPath` into the skin's texts; a key the file lacks keeps the skin's text. False,
// with nothing changed, when the file cannot be opened.
bool readIni(Skin& skin, const QString& iniPath);

// Loads the pictures and jingles of `folder` into `skin`, taking from `defaultSkin` what the
// folder lacks. A picture or jingle that cannot be read leaves its element as it was and is
// listed in `unread`; every other element still loads from the folder.
// With `filesRead`, the bytes of each picture file read whole are left there by path, for a
// look at the same files right after (the card check) without reading them again.
Loaded loadPictures(Skin& skin, const QString& folder, const QString& defaultSkin,
                    QHash<QString, QByteArray>* filesRead = nullptr);

// The GIF companion standing beside the bitmap at `bitmapPath`, or an empty string.
QString companionOf(const QString& bitmapPath);

// Takes the drop-down menu background "submenu.bmp" of `folder`, when it has a readable one, as
// the picture of the menu background (shown at its natural size from the top-left corner over
// the background colour), with the picture option chosen. False, with nothing changed, when the
// folder has none or it cannot be read (`unread` then names it).
bool loadMenuPicture(Skin& skin, const QString& folder, QList<Loaded::Unread>* unread = nullptr);

}  // namespace skinloader
