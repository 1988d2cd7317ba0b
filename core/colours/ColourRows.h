#pragma once

#include <QString>
#include <array>
#include <span>
#include <string_view>

// The 31 colour rows of the colour editor: where each field stands, its swatch, its "+" button,
// the colour its swatch falls back to, and the preview elements its text recolours.
namespace colourrows {

enum class Property {
    ShapeFill,      // back colour of a filled shape
    TextColour,     // text colour of a label
    LineColour,     // colour of a line
    BorderColour,   // border colour of an outline shape
    MenuBackground  // background colour of the menu background picture (ClientBG)
};

// A preview element, or the range first..last of a control array ("TFrameBright" 0 to 5).
struct Element {
    std::string_view name;
    int first = -1;  // -1: not an array
    int last = -1;
    Property property = Property::ShapeFill;
    bool editorOnly = false;  // exists on the colour editor only (TTextViewText, Imgsubmenu)
};

struct Row {
    int number;                       // 1 to 31
    std::string_view field;           // objectName of the text box, the skin.ini key
    int page;                         // 1 to 3
    int y;                            // row position inside the tab control
    std::string_view descriptionKey;  // language key of its description label ("Ligne07001")
    std::string_view keyLabel;        // the key as shown, without "MWC_"
    std::string_view swatch;          // objectName of the swatch
    std::string_view plusButton;      // objectName of the "+" button
    std::string_view defaultColour;   // skin colour text shown for a special text
    std::array<Element, 3> elements;  // in recolouring order; unused entries have empty names
    int elementCount;
};

std::span<const Row> all();

// The row of a field, or nullptr.
const Row* find(std::string_view field);

// "-1" and the empty text, and for the MWC_ fields ";" + the field's own key. Exact comparison.
bool isSpecialText(const Row& row, const QString& text);

}  // namespace colourrows
