/*
 * Holds the 31 colour rows in a fixed constexpr table and answers questions about it: all() hands
 * out the whole table as a span, find() looks a row up by its key, and isSpecialText() says
 * whether a text falls back to a row's default colour.
 */
#include "core/colours/ColourRows.h"

namespace colourrows {

namespace {

using P = Property;

constexpr Element one(std::string_view name, Property property) {
    return Element{name, -1, -1, property};
}

constexpr Element range(std::string_view name, int first, int last, Property property) {
    return Element{name, first, last, property};
}

// Each entry gives the row number, the skin.ini key, the default colour text, up to three elements
// and how many of those are used. A row with an element count of 0 recolours no preview element,
// and entries past the count are default-constructed with empty names.
constexpr std::array<Row, 31> kRows{{
    {1, "MWC_MenuSelectBG", "FFFFFF", {one("TMWC_MenuSelectBG", P::ShapeFill)}, 1},
    {2, "MWC_MenuSelectText", "000000", {one("TMWC_MenuSelectText", P::TextColour)}, 1},
    {3,
     "MWC_MenuText",
     "7292C8",
     {one("TMWC_MenuText1", P::TextColour), one("TMWC_MenuText2", P::TextColour),
      one("TMWC_MenuText3", P::TextColour)},
     3},
    {4, "MWC_MenuLetfBG", "7292C8", {one("TMWC_MenuLetfBG", P::ShapeFill)}, 1},
    {5, "MWC_MenuSubSelectBG", "7292C8", {one("TMWC_MenuSubSelectBG", P::ShapeFill)}, 1},
    {6, "MWC_MenuSubSelectText", "FFFFFF", {one("TMWC_MenuSubSelectText", P::TextColour)}, 1},
    {7, "MWC_MenuSubText", "000000", {range("TMWC_MenuSubText", 0, 2, P::TextColour)}, 1},
    {8, "MWC_MenuSubFlag", "000000", {one("TMWC_MenuSubFlag", P::ShapeFill)}, 1},
    {9, "ClientBG", "D8E6F5", {}, 0},
    {10,
     "FrameBright",
     "8EB1E9",
     {range("TFrameBright", 0, 5, P::LineColour), one("TFrameBrightcadre", P::BorderColour)},
     2},
    {11, "FrameDark", "7292C8", {range("TFrameDark", 0, 5, P::LineColour)}, 1},
    {12, "FileSelectCursor", "2D95FF", {one("TFileSelectCursor", P::ShapeFill)}, 1},
    {13, "FileSelectPlay", "83B6EA", {one("TFileSelectPlay", P::ShapeFill)}, 1},
    {14, "FileSelectBG", "EDF5FD", {range("TFileSelectBG", 0, 1, P::TextColour)}, 1},
    {15, "FileSelectText", "000000", {range("TFileSelectText", 0, 1, P::TextColour)}, 1},
    {16, "TitleA_Text", "FFFFFF", {one("TTitleA_Text", P::TextColour)}, 1},
    {17, "TitleA_TextShadow", "3C64B4", {range("TTitleA_TextShadow", 0, 1, P::TextColour)}, 1},
    {18, "TitleD_Text", "FFFFFF", {one("TTitleD_Text", P::TextColour)}, 1},
    {19, "ClientText", "000000", {range("TClienttext", 0, 5, P::TextColour)}, 1},
    {20, "TitleA_BG", "000000", {}, 0},
    {21, "TitleA_Bright", "000000", {}, 0},
    {22, "TitleA_Dark", "000000", {}, 0},
    {23, "TitleD_BG", "000000", {}, 0},
    {24, "TitleD_Bright", "000000", {}, 0},
    {25, "TitleD_Dark", "000000", {}, 0},
    {26, "DesktopBG", "000000", {}, 0},
    {27, "ProgressEnd", "000000", {}, 0},
    {28, "ProgressLast", "000000", {}, 0},
    {29, "ScrollBar", "000000", {}, 0},
    {30, "TextViewBG", "7292C8", {}, 0},
    {31, "TextViewText", "000000", {}, 0},
}};

}  // namespace

std::span<const Row> all() { return kRows; }

// Searches in table order and compares keys exactly, so letter case counts: "clientbg" finds
// nothing.
const Row* find(std::string_view field) {
    for (const Row& row : kRows)
        if (row.field == field) return &row;
    return nullptr;
}

bool isSpecialText(const Row& row, const QString& text) {
    // The empty text and "-1" are special for every row, whether or not it is an MWC_ row.
    if (text.isEmpty() || text == QLatin1String("-1")) return true;
    // For MWC_MenuText the only other special text is ";MWC_MenuText", 13 characters long. The
    // length check rejects texts of any other size before the characters are compared.
    if (!row.field.starts_with("MWC_")) return false;
    return text.size() == qsizetype(row.field.size()) + 1 && text.startsWith(u';') &&
           QStringView(text).mid(1) == QLatin1String(row.field.data(), qsizetype(row.field.size()));
}

}  // namespace colourrows
