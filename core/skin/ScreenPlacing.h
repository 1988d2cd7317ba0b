#pragma once

#include <QImage>
#include <QSize>

#include "core/skin/Skin.h"
#include "core/state/SkinLayout.h"

class RegularFile;

// How a screen's working picture is made from its source: the source as imported, scaled by
// its fit, drawn with its top-left corner at the screen's offset; and how the navigation
// screen's picture runs on into the desktop in the dual-screen modes. The windows, the saver
// and the command line all see the working pictures these rules make.
namespace screenplacing {

// The rows below the navigation screen's top row where the desktop starts in `mode`.
int dualRows(Skin::DualMode mode);

// `picture` scaled smoothly to `area`: whole inside it, centred on black, or covering it,
// centred and cut at the edges. Only the part that is kept is scaled.
QImage scaledTo(const QImage& picture, QSize area, bool cover);

// The navigation screen and the desktop, which the dual-screen modes join.
const skinlayout::ScreenPicture& navigation();
const skinlayout::ScreenPicture& desktop();

// Redraws the working picture of `screen` (a screen picture or the menu background) from its
// source, fit and offset. The navigation screen in a dual-screen mode is scaled to the rows of
// both screens, and the desktop then continues it: the desktop shows the same picture further
// down and takes it as its own source.
// With `over`, the picture is drawn over what the screen shows instead of an emptied screen
// (the dual-screen options redraw so).
void compose(Skin& skin, const skinlayout::ScreenPicture& screen, bool over = false);

// Makes `picture`, read from the file whose bytes are `file` (empty when not kept), the
// imported source of `screen`: placed 1:1 at the top-left corner, movable and scalable.
void import(Skin& skin, const skinlayout::ScreenPicture& screen, const QImage& picture,
            const QByteArray& file);

// Reads the picture file `in` (opened within imagefile::fileLimit()) once and imports it into
// `screen` as import() does, the file kept for the history when it is smaller than the decoded
// picture. False, with nothing changed, when it cannot be read (in.problem() then says why) or
// holds no picture.
bool importFile(Skin& skin, const skinlayout::ScreenPicture& screen, RegularFile& in);

}  // namespace screenplacing
