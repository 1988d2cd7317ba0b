#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

class PreviewScene;

// The display options of a preview: nine check boxes that show and hide parts of the
// miniature, and the photo studio's three views. None of them changes the skin. The windows'
// controls and the command line's picture of a skin apply them through here alike.
namespace displayoptions {

// What the nine options show of the miniature when they are on.
enum class Option {
    MenuTexts,     // the menu bar's texts
    MenuCursor,    // the menu bar's cursor
    NarrowCursor,  // the cursor narrowed to a mark (hides nothing)
    DropDown,      // the drop-down menu
    FileList,      // the file list
    ExtraIcons,    // the file-type icons beyond the first two
    InfoWindow,    // the information window
    ProgressBar,   // the progress bar
    Clock,         // the clock's text
};

// The nine options, in the order the photo studio's views set them, and whether each starts on.
struct Box {
    Option option;
    bool checked;
};
inline constexpr Box boxes[] = {
    {Option::MenuTexts, true},  {Option::MenuCursor, true},  {Option::NarrowCursor, false},
    {Option::DropDown, true},   {Option::FileList, true},    {Option::ExtraIcons, true},
    {Option::InfoWindow, true}, {Option::ProgressBar, true}, {Option::Clock, true},
};

// What the option does to the scene when it is on or off.
void applyBox(PreviewScene& scene, Option option, bool on);

// The photo studio's views: the file browser over the desktop, the launch screen over the file
// browser, the information windows over the text reader.
enum class View { Standard, Logo, Client };

// Places and shows the scene's elements for `view`, and gives the options that stay usable in
// it (the others are off and cannot be chosen).
QList<Option> applyView(PreviewScene& scene, View view);

// The whole view as the studio shows it once chosen: its elements, and every usable box at its
// starting value, the others unticked.
void showView(PreviewScene& scene, View view);

// The drop-down menu's place: where each of its elements (the menu cursor with it) stands
// across, to be put back by restoreDropDown.
using DropDownPlace = QHash<QString, int>;
DropDownPlace dropDownPlace(const PreviewScene& scene);
void restoreDropDown(PreviewScene& scene, const DropDownPlace& place);
// Moves the drop-down menu and its cursor `dx` pixels across, within the menu bar.
void moveDropDown(PreviewScene& scene, int dx);

// Fills the progress bar to `fraction` (0 to 1) of its 256 pixels.
void setProgressFill(PreviewScene& scene, double fraction);

// The elements named, shown or hidden.
void setVisible(PreviewScene& scene, const QStringList& names, bool visible);

}  // namespace displayoptions
