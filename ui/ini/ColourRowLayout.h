#pragma once

#include <span>
#include <string_view>

// Where the colour editor shows each colour row of colourrows::all(), in the same order: its
// page and place, and the objectNames of its swatch and "+" button. The row's description
// label is named after its language key "Ligne07nnn" (nnn the row's number), its key label
// "Key" + the field, and its text box after the field.
namespace colourrowlayout {

struct Place {
    std::string_view field;  // the skin.ini key, as in colourrows::all()
    int page;                // 1 to 3
    int y;                   // the row's place inside the tab control
    std::string_view swatch;
    std::string_view plusButton;
};

std::span<const Place> all();

// The key as the row shows it: the field without "MWC_".
std::string_view keyLabel(std::string_view field);

// The row whose colour the text view's sample line on the third page takes.
inline constexpr std::string_view textViewSampleField = "TextViewText";

}  // namespace colourrowlayout
