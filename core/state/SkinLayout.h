#pragma once

#include <array>
#include <string_view>

// The layout of a skin folder: every file the editor reads and writes, the picture box that
// holds it and its size in pixels. The loader, the saver, the chooser window and the preview
// all read these tables; nobody retypes a list of names.
namespace skinlayout {

// The six screen pictures, in load order. `source` is the hidden natural-size copy from which
// a working picture is redrawn at its placement offset.
struct ScreenPicture {
    std::string_view file;
    std::string_view working;
    std::string_view source;
    int width;
    int height;
    bool movable;  // has a placement offset (all but the menu bar)
};

inline constexpr std::array<ScreenPicture, 6> screenPictures{{
    {"logo.bmp", "Imglogo", "ImglogoTemp", 256, 192, true},
    {"scmenu.bmp", "imgSCMenu", "ImgSCMenuTemp", 256, 24, false},
    {"c_file.bmp", "ImgCFile", "ImgCFileTemp", 256, 192, true},
    {"desktop.bmp", "ImgDesktop", "ImgDesktopTemp", 256, 192, true},
    {"client.bmp", "imgclient", "ImgclientTemp", 256, 192, true},
    {"c_text.bmp", "imgc_text", "Imgc_textTemp", 256, 192, true},
}};

// The drop-down menu background, written only while the picture option is chosen.
inline constexpr ScreenPicture submenu{"submenu.bmp", "Imgsubmenu", "ImgsubmenuTemp",
                                       170,           170,          true};

inline constexpr std::string_view iconFolder = "ico";
inline constexpr int iconSize = 32;

// The ten file-type icons of the "ico" sub-folder, in load order. The working picture is
// "img" + base; the GIF companion base + ".gif" feeds the preview when it stands beside it.
struct Icon {
    std::string_view base;
    std::string_view working;
};

inline constexpr std::array<Icon, 10> icons{{
    {"bmp", "imgbmp"},
    {"dpg", "imgdpg"},
    {"gba", "imggba"},
    {"nds", "imgnds"},
    {"pth", "imgpth"},
    {"rph", "imgrph"},
    {"sav", "imgsav"},
    {"txt", "imgtxt"},
    {"unk", "imgunk"},
    {"wav", "imgwav"},
}};

// The 24 command bitmaps, in index (load) order. `written` is the name the saver gives the
// file; `read` the name looked up (lookups ignore letter case, so both find the same file).
struct CommandBitmap {
    std::string_view read;
    std::string_view written;
    std::string_view working;
    int width;
    int height;
};

inline constexpr std::array<CommandBitmap, 24> commandBitmaps{{
    {"add.bmp", "ADD.bmp", "imgadd", 24, 15},
    {"del.bmp", "DEL.bmp", "imgdel", 24, 15},
    {"load.bmp", "load.bmp", "imgload", 25, 15},
    {"ok.bmp", "ok.bmp", "imgok", 25, 15},
    {"save.bmp", "save.bmp", "imgsave", 25, 15},
    {"wait.bmp", "wait.bmp", "imgwait", 25, 15},
    {"sdspeed.bmp", "sdspeed.bmp", "imgsdspeed", 118, 22},
    {"titlea.bmp", "titlea.bmp", "imgtitlea", 256, 16},
    {"titled.bmp", "titled.bmp", "imgtitled", 256, 16},
    {"copy.bmp", "COPY.bmp", "imgcopy", 28, 15},
    {"change.bmp", "change.bmp", "imgchange", 35, 15},
    {"default.bmp", "DEFAUlT.bmp", "imgdefault", 40, 15},
    {"setpatch.bmp", "SETPATCH.bmp", "imgsetpatch", 48, 15},
    {"mulitsv.bmp", "MULITSV.bmp", "imgmulitsv", 57, 15},
    {"prgbard.bmp", "prgbard.bmp", "imgprgbard", 256, 16},
    {"prgbara.bmp", "prgbara.bmp", "imgprgbara", 256, 16},
    {"miniBtn.bmp", "miniBtn.bmp", "imgminiBtn", 14, 14},
    {"noclose.bmp", "noclose.bmp", "imgnoclose", 14, 14},
    {"closebtn.bmp", "closebtn.bmp", "imgclosebtn", 14, 14},
    {"uncheck.bmp", "uncheck.bmp", "imguncheck", 12, 12},
    {"check.bmp", "check.bmp", "imgcheck", 12, 12},
    {"sb_part.bmp", "sb_part.bmp", "imgsb_part", 8, 8},
    {"sb_body.bmp", "sb_body.bmp", "imgsb_body", 8, 8},
    {"sb_bg.bmp", "sb_bg.bmp", "imgsb_bg", 8, 8},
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
