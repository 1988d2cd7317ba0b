#pragma once

#include <array>
#include <string_view>

// The layout of a skin folder: every file the editor reads and writes and its size in pixels.
// The skin's picture of a file is keyed by the file's name within the folder ("logo.bmp",
// "ico/bmp.bmp", "add.bmp"). The loader, the saver, the windows and the preview all read these
// tables; nobody retypes a list of names.
namespace skinlayout {

// The six screen pictures, in load order. `sourceKey` names the skin's natural-size picture
// (the file as read, or an imported one) from which the picture of `file` is redrawn at its
// placement offset.
struct ScreenPicture {
    std::string_view file;
    std::string_view sourceKey;
    int width;
    int height;
    bool movable;  // has a placement offset (all but the menu bar)
};

inline constexpr std::array<ScreenPicture, 6> screenPictures{{
    {"logo.bmp", "logo.bmp#source", 256, 192, true},
    {"scmenu.bmp", "scmenu.bmp#source", 256, 24, false},
    {"c_file.bmp", "c_file.bmp#source", 256, 192, true},
    {"desktop.bmp", "desktop.bmp#source", 256, 192, true},
    {"client.bmp", "client.bmp#source", 256, 192, true},
    {"c_text.bmp", "c_text.bmp#source", 256, 192, true},
}};

// The screens the code speaks of by name: the navigation screen (the file list), the desktop
// below it, the information window and the text reader.
inline constexpr const ScreenPicture& navigationScreen = screenPictures[2];
inline constexpr const ScreenPicture& desktopScreen = screenPictures[3];
inline constexpr const ScreenPicture& informationScreen = screenPictures[4];
// The text reader's background, under the text of a file read on the card.
inline constexpr const ScreenPicture& textReaderScreen = screenPictures[5];

// The drop-down menu background, written only while the picture option is chosen.
inline constexpr ScreenPicture submenu{"submenu.bmp", "submenu.bmp#source", 170, 170, true};

inline constexpr std::string_view iconFolder = "ico";
inline constexpr int iconSize = 32;

// The ten file-type icons of the "ico" sub-folder, in load order, with their file within the
// skin folder; the GIF companion base + ".gif" feeds the preview when it stands beside it.
struct Icon {
    std::string_view base;
    std::string_view file;
};

inline constexpr std::array<Icon, 10> icons{{
    {"bmp", "ico/bmp.bmp"},
    {"dpg", "ico/dpg.bmp"},
    {"gba", "ico/gba.bmp"},
    {"nds", "ico/nds.bmp"},
    {"pth", "ico/pth.bmp"},
    {"rph", "ico/rph.bmp"},
    {"sav", "ico/sav.bmp"},
    {"txt", "ico/txt.bmp"},
    {"unk", "ico/unk.bmp"},
    {"wav", "ico/wav.bmp"},
}};

// The 24 command bitmaps, in index (load) order. `written` is the name the saver gives the
// file; `read` the name looked up (lookups ignore letter case, so both find the same file),
// which also keys its skin picture.
struct CommandBitmap {
    std::string_view read;
    std::string_view written;
    int width;
    int height;
};

inline constexpr std::array<CommandBitmap, 24> commandBitmaps{{
    {"add.bmp", "ADD.bmp", 24, 15},           {"del.bmp", "DEL.bmp", 24, 15},
    {"load.bmp", "load.bmp", 25, 15},         {"ok.bmp", "ok.bmp", 25, 15},
    {"save.bmp", "save.bmp", 25, 15},         {"wait.bmp", "wait.bmp", 25, 15},
    {"sdspeed.bmp", "sdspeed.bmp", 118, 22},  {"titlea.bmp", "titlea.bmp", 256, 16},
    {"titled.bmp", "titled.bmp", 256, 16},    {"copy.bmp", "COPY.bmp", 28, 15},
    {"change.bmp", "change.bmp", 35, 15},     {"default.bmp", "DEFAUlT.bmp", 40, 15},
    {"setpatch.bmp", "SETPATCH.bmp", 48, 15}, {"mulitsv.bmp", "MULITSV.bmp", 57, 15},
    {"prgbard.bmp", "prgbard.bmp", 256, 16},  {"prgbara.bmp", "prgbara.bmp", 256, 16},
    {"miniBtn.bmp", "miniBtn.bmp", 14, 14},   {"noclose.bmp", "noclose.bmp", 14, 14},
    {"closebtn.bmp", "closebtn.bmp", 14, 14}, {"uncheck.bmp", "uncheck.bmp", 12, 12},
    {"check.bmp", "check.bmp", 12, 12},       {"sb_part.bmp", "sb_part.bmp", 8, 8},
    {"sb_body.bmp", "sb_body.bmp", 8, 8},     {"sb_bg.bmp", "sb_bg.bmp", 8, 8},
}};

// Indices of the command bitmaps whose preview copies take a GIF companion when one exists.
inline constexpr int closeButtonIndex = 18;
inline constexpr int checkMarkIndex = 20;
// The progress-bar bitmaps, whose width the chooser window can shrink to 16 pixels.
inline constexpr int progressBackIndex = 14;
inline constexpr int progressFillIndex = 15;
inline constexpr int smallProgressWidth = 16;

inline constexpr std::string_view skinIni = "skin.ini";
inline constexpr std::string_view startupJingle = "startup.mp3";
inline constexpr std::string_view shutdownJingle = "shutdown.mp3";

}  // namespace skinlayout
