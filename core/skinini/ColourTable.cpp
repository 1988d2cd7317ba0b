/*
 * Holds the constant tables that drive both reading and writing skin.ini: the key rules in test
 * order, the eight menu keys, the nine recognised comment lines, and the field order built from
 * the key rules. fieldIndex maps a field name to its position in that order. ColourSlots stores
 * one text per position, so slot and setSlot quietly ignore any name outside the 35 fields.
 * maxFieldLength derives each field's length budget from the shell's line limit.
 */
#include "core/skinini/ColourTable.h"

#include <algorithm>
#include <array>

namespace skinini {

namespace {

// A line's key is compared with these in turn and the first exact match wins; no key appears
// twice, so the first match is also the only one. FirstSix cuts "ClientBG=ABCDEFGH" to "ABCDEF".
constexpr std::array<KeyRule, 34> kKeyRules{{
    {"Title", Kept::Whole},
    {"Author", Kept::Whole},
    {"LastUpdate", Kept::Whole},
    {"DesktopBG", Kept::Whole},
    {"TitleA_Bright", Kept::Whole},
    {"TitleA_Dark", Kept::Whole},
    {"TitleA_BG", Kept::Whole},
    {"TitleA_Text", Kept::FirstSix},
    {"TitleA_TextShadow", Kept::FirstSix},
    {"TitleD_Bright", Kept::Whole},
    {"TitleD_Dark", Kept::Whole},
    {"TitleD_BG", Kept::Whole},
    {"TitleD_Text", Kept::FirstSix},
    {"ScrollBar", Kept::Whole},
    {"FrameBright", Kept::FirstSix},
    {"FrameDark", Kept::FirstSix},
    {"ClientBG", Kept::FirstSix},
    {"ClientText", Kept::FirstSix},
    {"FileSelectBG", Kept::FirstSix},
    {"FileSelectText", Kept::FirstSix},
    {"FileSelectCursor", Kept::FirstSix},
    {"FileSelectPlay", Kept::FirstSix},
    {"TextViewBG", Kept::FirstSix},
    {"TextViewText", Kept::FirstSix},
    {"ProgressEnd", Kept::Whole},
    {"ProgressLast", Kept::Whole},
    {"MWC_MenuSelectBG", Kept::FirstSix},
    {"MWC_MenuSelectText", Kept::FirstSix},
    {"MWC_MenuText", Kept::FirstSix},
    {"MWC_MenuLetfBG", Kept::FirstSix},
    {"MWC_MenuSubSelectBG", Kept::FirstSix},
    {"MWC_MenuSubSelectText", Kept::FirstSix},
    {"MWC_MenuSubText", Kept::FirstSix},
    {"MWC_MenuSubFlag", Kept::FirstSix},
}};

constexpr std::array<std::string_view, 8> kMenuKeys{
    "MWC_MenuSelectBG",    "MWC_MenuSelectText",    "MWC_MenuText",    "MWC_MenuLetfBG",
    "MWC_MenuSubSelectBG", "MWC_MenuSubSelectText", "MWC_MenuSubText", "MWC_MenuSubFlag",
};

// The writer leaves a menu key switched off when its field holds exactly the text of its line
// here, so these lines must stay equal to ";" plus the key.
constexpr std::array<CommentLine, 9> kCommentLines{{
    {";MWC_MenuSelectBG", "MWC_MenuSelectBG"},
    {";MWC_MenuSelectText", "MWC_MenuSelectText"},
    {";MWC_MenuText", "MWC_MenuText"},
    {";MWC_MenuLetfBG", "MWC_MenuLetfBG"},
    {";MWC_MenuSubSelectBG", "MWC_MenuSubSelectBG"},
    {";MWC_MenuSubSelectText", "MWC_MenuSubSelectText"},
    {";MWC_MenuSubText", "MWC_MenuSubText"},
    {";MWC_MenuSubFlag", "MWC_MenuSubFlag"},
    {menuBackgroundLine, menuBackgroundField},
}};

// The fields are filled in the order the keys are tested, the menu background last.
constexpr std::array<std::string_view, 35> kFieldOrder = [] {
    // Slots 0 to 33 mirror kKeyRules one for one, and slot 34 is the menu background. Changing the
    // rule count means changing both array sizes and this last index.
    std::array<std::string_view, 35> order{};
    for (std::size_t i = 0; i < kKeyRules.size(); ++i) order[i] = kKeyRules[i].key;
    order[34] = menuBackgroundField;
    return order;
}();

// A linear search over 35 names. -1 marks a name that is no field, which every caller checks
// before indexing.
int fieldIndex(std::string_view field) {
    const auto it = std::find(kFieldOrder.begin(), kFieldOrder.end(), field);
    return it == kFieldOrder.end() ? -1 : int(it - kFieldOrder.begin());
}

}  // namespace

std::span<const KeyRule> keyRules() { return kKeyRules; }

std::span<const CommentLine> commentLines() { return kCommentLines; }

std::span<const std::string_view> fieldOrder() { return kFieldOrder; }

int maxFieldLength(std::string_view field) {
    if (field == menuBackgroundField) return maxLineLength;
    if (fieldIndex(field) < 0) return -1;
    // The key and its "=" take up part of the line, so "Title" gets 128 - 5 - 1 = 122.
    return maxLineLength - int(field.size()) - 1;
}

std::span<const std::string_view> menuKeys() { return kMenuKeys; }

// 35 empty texts, one per field, so a field no read has touched reads as empty.
ColourSlots::ColourSlots() : m_slots(qsizetype(kFieldOrder.size())) {}

// An unknown name reads as empty, just like an empty slot.
QString ColourSlots::slot(std::string_view field) const {
    const int i = fieldIndex(field);
    return i < 0 ? QString() : m_slots[i];
}

void ColourSlots::setSlot(std::string_view field, const QString& text) {
    const int i = fieldIndex(field);
    if (i >= 0) m_slots[i] = text;
}

}  // namespace skinini
