#pragma once

#include <array>
#include <string_view>

#include "core/state/SkinLayout.h"

class PictureBox;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

// The controls of each screen picture on the picture tabs of the main window, in the order of
// skinlayout::screenPictures: the tab builders place them, the handlers find them by these names.
struct ScreenGroup {
    int screen;  // index in skinlayout::screenPictures
    std::string_view headingKey;
    std::string_view fileKey;
    std::string_view list;
    std::string_view import;
    std::array<std::string_view, 4> arrows;  // up, down, left, right; none for the menu bar
    // "Ajuster" (the whole picture inside the screen) and "Remplir" (the screen covered) beside
    // the arrows; none for the menu bar.
    std::string_view fit;
    std::string_view fill;
    std::string_view slider;
    bool nudgeAtStart;  // arrows and slider enabled when the program starts
    // Place on its tab: the heading, the list's width, the "Importer" button's x, the slider's
    // width.
    int x;
    int y;
    int listWidth;
    int importX;
    int sliderWidth;

    constexpr const skinlayout::ScreenPicture& picture() const {
        return skinlayout::screenPictures[screen];
    }
};

inline constexpr std::array<ScreenGroup, 6> screenGroups{{
    {0,
     "STitre01",
     "Ligne02001",
     "CbEcranLancement01",
     "cmdimportimage01",
     {"CmdHautLogo", "CmdBasLogo", "CmdGaucheLogo", "CmdDroiteLogo"},
     "CmdAjusterLogo",
     "CmdRemplirLogo",
     "Slider1",
     false,
     24,
     80,
     377,
     408,
     377},
    {1,
     "STitre04",
     "Ligne03001",
     "CbBarreMenu",
     "CmdImportImageMenu",
     {},
     {},
     {},
     {},
     false,
     24,
     80,
     369,
     392,
     0},
    {2,
     "STitre05",
     "Ligne03002",
     "CbEcranFile",
     "CmdImportImageFile",
     {"CmdHautFile", "CmdBasFile", "CmdGaucheFile", "CmdDroiteFile"},
     "CmdAjusterFile",
     "CmdRemplirFile",
     "Slider2a",
     false,
     24,
     184,
     369,
     392,
     361},
    {3,
     "STitre06",
     "Ligne03003",
     "CbEcranDesktop",
     "CmdImportImageDesktop",
     {"CmdHautDesktop", "CmdBasDesktop", "CmdGaucheDesktop", "CmdDroiteDesktop"},
     "CmdAjusterDesktop",
     "CmdRemplirDesktop",
     "Slider2b",
     false,
     24,
     352,
     369,
     392,
     361},
    {4,
     "STitre07",
     "Ligne04001",
     "CbClient",
     "CmdImportImageClient",
     {"CmdHautClient", "CmdBasClient", "CmdGaucheClient", "CmdDroiteClient"},
     "CmdAjusterClient",
     "CmdRemplirClient",
     "Slider3a",
     true,
     24,
     80,
     369,
     392,
     361},
    {5,
     "STitre08",
     "Ligne04002",
     "CbText",
     "CmdImportImageText",
     {"CmdHautText", "CmdBasText", "CmdGaucheText", "CmdDroiteText"},
     "CmdAjusterText",
     "CmdRemplirText",
     "Slider3b",
     true,
     24,
     288,
     369,
     392,
     361},
}};

// The controls of one screen picture, as the code that works them reaches them.
struct ScreenControls {
    QComboBox* list = nullptr;
    QPushButton* import = nullptr;
    // Up, down, left, right, the step slider, "Ajuster" and "Remplir": none for the menu bar.
    std::array<QPushButton*, 4> arrows{};
    QSlider* slider = nullptr;
    QPushButton* fit = nullptr;
    QPushButton* fill = nullptr;
    PictureBox* working = nullptr;  // the picture as the skin will hold it
    PictureBox* source = nullptr;   // the hidden natural-size picture it is placed from
};

// The controls of the three picture tabs ("Etape 01" to "Etape 03").
struct PictureTabControls {
    std::array<ScreenControls, 6> screens;  // in the order of screenGroups
    QCheckBox* hiddenBand = nullptr;        // CheckCFile01: the band the shell covers, hidden
    QWidget* bandMarker = nullptr;          // WindowSign, shown while that box is unchecked
    // The dual-screen modes: off, "Mode B", "Mode C" (OptDualOff, OptDual02, OptDual01).
    std::array<QRadioButton*, 3> dualModes{};
    // The outlines of the shell's windows over the information picture, and the boxes that
    // show them (CheckInf01 to 03 with WindowP, WindowHelp, WindowMedia).
    std::array<QCheckBox*, 3> windowChecks{};
    std::array<QWidget*, 3> windowMarkers{};
    PictureBox* infoExcerpt = nullptr;  // imgInfos: the information picture's top-left corner
};

// Places the group's heading, collection list, "Importer", file line and, for a movable
// screen, its step slider, arrow cross and the fit and fill buttons on `page`.
ScreenControls buildScreenGroup(QWidget* page, const ScreenGroup& g);
