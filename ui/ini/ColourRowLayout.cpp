/*
 * Holds the fixed screen places of the 31 colour rows and hands them out as a span, and keyLabel()
 * trims the "MWC_" prefix for display. LanceurINI pairs these entries with colourrows::all() by
 * index alone, so both tables must keep the same order. Within a page, y grows in steps of 20,
 * with skipped steps where a page leaves room.
 */
#include "ui/ini/ColourRowLayout.h"

#include <array>

namespace colourrowlayout {

namespace {

// Page 2 skips y=97 and y=197 and jumps from 277 to 323; page 3 has only five rows.
constexpr std::array<Place, 31> kPlaces{{
    {"MWC_MenuSelectBG", 1, 57, "MSBGc", "cmdMSBG"},
    {"MWC_MenuSelectText", 1, 77, "MSTc", "cmdMST"},
    {"MWC_MenuText", 1, 97, "MTc", "cmdMT"},
    {"MWC_MenuLetfBG", 1, 117, "MLBGc", "cmdMLBG"},
    {"MWC_MenuSubSelectBG", 1, 137, "MSSBGc", "cmdMSSBG"},
    {"MWC_MenuSubSelectText", 1, 157, "MSSTc", "cmdMSST"},
    {"MWC_MenuSubText", 1, 177, "MSTbc", "cmdMSTb"},
    {"MWC_MenuSubFlag", 1, 197, "MSFc", "cmdMSF"},
    {"ClientBG", 1, 217, "CBGc", "cmdCBG"},
    {"FrameBright", 2, 57, "FBc", "cmdFB"},
    {"FrameDark", 2, 77, "FDc", "cmdFD"},
    {"FileSelectCursor", 2, 117, "FSCc", "cmdFSC"},
    {"FileSelectPlay", 2, 137, "FSPc", "cmdFSP"},
    {"FileSelectBG", 2, 157, "FSBGc", "cmdFSBG"},
    {"FileSelectText", 2, 177, "FSTc", "cmdFST"},
    {"TitleA_Text", 2, 217, "TATc", "cmdTAT"},
    {"TitleA_TextShadow", 2, 237, "TATSc", "cmdTATS"},
    {"TitleD_Text", 2, 257, "TDTc", "cmdTDT"},
    {"ClientText", 2, 277, "CTc", "cmdCT"},
    {"TitleA_BG", 2, 323, "TABGc", "cmdTABG"},
    {"TitleA_Bright", 2, 343, "TABc", "cmdTAB"},
    {"TitleA_Dark", 2, 363, "TADc", "cmdTAD"},
    {"TitleD_BG", 2, 383, "TDBGc", "cmdTDBG"},
    {"TitleD_Bright", 2, 403, "TDBc", "cmdTDB"},
    {"TitleD_Dark", 2, 423, "TDDc", "cmdTDD"},
    {"DesktopBG", 2, 443, "DBGc", "cmdDBG"},
    {"ProgressEnd", 3, 57, "PEc", "cmdPE"},
    {"ProgressLast", 3, 77, "PLc", "cmdPL"},
    {"ScrollBar", 3, 97, "SBc", "cmdSB"},
    {"TextViewBG", 3, 117, "TVBGc", "cmdTVBG"},
    {"TextViewText", 3, 137, "TVTc", "cmdTVT"},
}};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const Place> all() { return kPlaces; }

// Only a leading "MWC_" is removed: "MWC_MenuText" gives "MenuText", and "ClientBG" stays as it
// is.
std::string_view keyLabel(std::string_view field) {
    return field.starts_with("MWC_") ? field.substr(4) : field;
}

}  // namespace colourrowlayout
