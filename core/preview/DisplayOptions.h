#pragma once

#include <QStringList>
#include <string_view>

class PreviewScene;

// The display options of a preview: nine check boxes that show and hide parts of the
// miniature, and the photo studio's three views. None of them changes the skin. The windows'
// controls and the command line's picture of a skin apply them through here alike.
namespace displayoptions {

// The nine check boxes, in the order the photo studio's views set them, with their caption key
// and whether they start checked.
struct Box {
    const char* name;
    const char* key;
    bool checked;
};
inline constexpr Box boxes[] = {
    {"ChekAFF05", "CMD22", true}, {"ChekAFF08", "CMD23", true}, {"ChekAFF06", "CMD24", false},
    {"ChekAFF01", "CMD25", true}, {"ChekAFF02", "CMD26", true}, {"ChekAFF04", "CMD27", true},
    {"ChekAFF03", "CMD28", true}, {"ChekAFF07", "CMD29", true}, {"ChekAFF09", "CMD53", true},
};

// What the check box `box` does to the scene when it is ticked (`on`) or not.
void applyBox(PreviewScene& scene, std::string_view box, bool on);

// The photo studio's views: the file browser over the desktop, the launch screen over the file
// browser, the information windows over the text reader.
enum class View { Standard, Logo, Client };

// Places and shows the scene's elements for `view`, and gives the check boxes that stay usable
// in it (the others are unticked and disabled).
QStringList applyView(PreviewScene& scene, View view);

// The whole view as the studio shows it once chosen: its elements, and every usable box at its
// starting value, the others unticked.
void showView(PreviewScene& scene, View view);

// The elements named, shown or hidden.
void setVisible(PreviewScene& scene, const QStringList& names, bool visible);

}  // namespace displayoptions
