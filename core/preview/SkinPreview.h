#pragma once

#include <QColor>
#include <QImage>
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

// Brings the scene's copies of the working pictures into step with the skin: the screens, the
// information excerpt, the title, progress and scroll bars and the buttons of the information
// window. The icons, the check mark, the close button and the menu background follow their
// own changes and are left alone.
void syncPictures(PreviewScene& scene, const Skin& skin);

// Every picture of the skin as the scene shows it once a skin is opened and the previews are
// in step: what syncPictures gives, the icons and buttons (their GIF companions where the skin
// has them) and the menu background.
void showPictures(PreviewScene& scene, const Skin& skin);

// The whole skin: every colour and every picture.
void show(PreviewScene& scene, const Skin& skin);

}  // namespace skinpreview
