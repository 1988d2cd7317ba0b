#pragma once

#include <QString>
#include <array>
#include <span>
#include <string_view>

// The 31 colour keys of skin.ini, in the order the colour editor shows them: the colour each
// falls back to for a special text, and the preview elements its text recolours. (The menu
// background picture takes ClientBG's colour through the skin itself.)
namespace colourrows {

enum class Property {
    ShapeFill,    // back colour of a filled shape
    TextColour,   // text colour of a label
    LineColour,   // colour of a line
    BorderColour  // border colour of an outline shape
};

// A preview element, or the range first..last of a control array ("TFrameBright" 0 to 5).
struct Element {
    std::string_view name;
    int first = -1;  // -1: not an array
    int last = -1;
    Property property = Property::ShapeFill;
};

struct Row {
    int number;                       // 1 to 31
    std::string_view field;           // the skin.ini key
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
