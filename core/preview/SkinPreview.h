#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "core/colours/ColourRows.h"

class PreviewScene;
class Skin;

// What a preview scene shows of the skin: the colours of its texts and the pictures of its
// files. The windows recolour their previews through here as each colour text changes, and the
// command line draws a skin's picture with it.
namespace skinpreview {

// The colour a row's text gives its elements: the row's default for a special text; nothing
// when the text is no colour.
std::optional<QColor> colourOf(const colourrows::Row& row, const QString& text);

// Recolours the scene's elements of `row` for the text `text`.
void applyColour(PreviewScene& scene, const colourrows::Row& row, const QString& text);

// The menu background's colour for the text of its row, which never takes a default.
std::optional<QColor> menuBackgroundColour(const colourrows::Row& row, const QString& text);

// A bitmap of the skin as the previews show it: its GIF companion where the skin has one, else
// the bitmap with its pure green (00FF00) see-through, as the card's shell draws it.
QImage shownBitmap(const Skin& skin, const QString& working);

// The information window of the previews shows this much of the information screen's top-left
// corner.
inline constexpr QSize infoExcerptSize(200, 90);

// Shows in the scene every element fed by the skin's picture `picture` (a working picture's
// name): the screens, the information excerpt, the bars and buttons, the icons and the menu
// background, with GIF companions where the skin has them.
void showPicture(PreviewScene& scene, const Skin& skin, const QString& picture);

// Every picture of the skin as the scene shows it.
void showPictures(PreviewScene& scene, const Skin& skin);

// Recolours the scene's elements of the colour field `field` for the text `text`; a field that
// is no colour changes nothing.
void showColour(PreviewScene& scene, const QString& field, const QString& text);

// The whole skin: every colour and every picture.
void show(PreviewScene& scene, const Skin& skin);

// The clock's text, with its shadow, as the bottom bar shows it.
void showClock(PreviewScene& scene, const QString& caption);

}  // namespace skinpreview
