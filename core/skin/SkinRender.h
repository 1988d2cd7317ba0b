#pragma once

#include <QImage>
#include <QString>

#include "core/preview/DisplayOptions.h"
#include "core/skin/SkinLoader.h"
#include "core/skinini/ColourTable.h"

class Skin;

// A skin opened and pictured without the editor's windows, as the editor shows it: what the
// command line converts and draws.
namespace skinrender {

// Opens the skin folder `folder` into `skin` as the editor opens a skin: its skin.ini into the
// texts (keys it lacks keep the skin's texts), every picture and jingle from the
// folder or else from `defaultSkin`, and the menu background in the colour of its text. A
// folder holding a drop-down menu picture "submenu.bmp" keeps it, as the card shows it. Returns
// what was loaded, the files that could not be read among it.
skinloader::Loaded open(Skin& skin, const QString& folder, const QString& defaultSkin);

// The photo studio's picture of `skin` in `view`: the handheld with both screens, the same
// pixels as the studio's screenshot. With `deviceColours`, the screens show the console's
// colours.
QImage studio(const Skin& skin, displayoptions::View view, bool deviceColours);

}  // namespace skinrender
