#pragma once

#include <span>
#include <string_view>

class EditorWindow;
class LanguageTexts;

// Which controls each language key captions, on which window. The text applier walks this one
// table; a control added later is captioned by adding its row here.
namespace captiontargets {

enum class Window { Lanceur, LanceurINI, LanceurCommandesIcones, LanceurPhoto };

enum class Kind {
    Caption,      // the caption of a label, button, check box, option button or preview text
    TabCaption,   // the caption of tab `tab` of the tab control named `control`
    RestingText,  // the text a drop-down list shows while nothing is chosen
    ToolTip,      // the tooltip of a control
    WindowTitle,  // the caption of the window itself (`control` is the window's name)
};

struct Target {
    std::string_view key;
    Window window;
    std::string_view control;  // objectName
    Kind kind = Kind::Caption;
    int tab = -1;
    // Fills "%1" of the key's text: the same sentence captions several controls, each with
    // its own file name.
    std::string_view arg = {};
};

// Every row, in the order of the keys. Keys that caption nothing (the messages "Code01001" to
// "Code01048", "Ligne06002" and "Ligne06003") have no row.
std::span<const Target> all();

// Captions the controls of `window`, which is the window `which`, with `texts`: those it has
// built so far.
void apply(EditorWindow& window, Window which, const LanguageTexts& texts);
// Puts the built-in text of every key that captions the main window's label of its own name
// on that label.
void applyBuiltinLabels(EditorWindow& main);

}  // namespace captiontargets
