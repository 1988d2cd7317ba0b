#pragma once

#include <span>
#include <string_view>

// Which controls each language key captions, on which window. The text applier walks this one
// table; a control added later is captioned by adding its row here.
namespace captiontargets {

enum class Window { Lanceur, LanceurINI, LanceurCommandesIcones, LanceurPhoto };

enum class Kind {
    Caption,      // the caption of a label, button, check box, option button or preview text
    TabCaption,   // the caption of tab `tab` of the tab control named `control`
    RestingText,  // the text a drop-down list shows while nothing is chosen
};

struct Target {
    std::string_view key;
    Window window;
    std::string_view control;  // objectName
    Kind kind = Kind::Caption;
    int tab = -1;
};

// Every row, in the order of the keys. Keys that caption nothing (the messages "Code01001" to
// "Code01043", "Ligne06002" and "Ligne06003") have no row.
std::span<const Target> all();

}  // namespace captiontargets
