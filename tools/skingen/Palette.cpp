/*
 * Builds the three built-in palettes and looks up their named colours. Each palette comes from its
 * own function, which fills two kinds of data. One is the ini map, read by name through key(); the
 * other is the plain colour, count and flag fields read directly by code that holds the palette,
 * such as IconPainter. All three maps carry the same 31 names, and palettes() returns the three in
 * a fixed order with the default first.
 */
#include "Palette.h"

#include <cstdio>
#include <cstdlib>

// A name missing from the map is treated as a programming error. The message gives the palette's
// location and the missing name, and the process aborts rather than returning a fallback colour.
QColor Palette::key(std::string_view name) const {
    auto it = ini.find(name);
    if (it == ini.end()) {
        // %.*s with an explicit length because a string_view need not end in a null; qPrintable's
        // text lives only for this call.
        std::fprintf(stderr, "palette %s has no colour %.*s\n", qPrintable(location),
                     int(name.size()), name.data());
        std::abort();
    }
    return it->second;
}

// Prefixes '#' so QColor reads the six hex digits as red, green and blue. Text QColor cannot parse
// gives an invalid colour rather than an error, so a mistyped entry below would not stop the run.
static QColor hex(const char* text) {
    return QColor(QString::fromLatin1("#") + QLatin1String(text));
}

// The default palette. Its location, shown in key()'s error message, is a bare name, while the
// other two carry a Collection/ prefix.
static Palette defaut() {
    Palette p;
    p.location = QStringLiteral("Defaut");
    p.title = QStringLiteral("Defaut");
    p.author = QStringLiteral("Trelvane");
    p.lastUpdate = QStringLiteral("1/3/2008");
    p.logoLine = QStringLiteral("DEFAUT");
    // The map is replaced wholesale by these 31 names. Any name key() is asked for must be here,
    // or the run aborts.
    p.ini = {
        {"DesktopBG", hex("4A7CBA")},
        {"TitleA_Bright", hex("A8CCF4")},
        {"TitleA_Dark", hex("1E4584")},
        {"TitleA_BG", hex("3E78C8")},
        {"TitleA_Text", hex("FFFFFF")},
        {"TitleA_TextShadow", hex("17366A")},
        {"TitleD_Bright", hex("D0D6E0")},
        {"TitleD_Dark", hex("566274")},
        {"TitleD_BG", hex("8A96AA")},
        {"TitleD_Text", hex("FFFFFF")},
        {"ScrollBar", hex("6E9AD8")},
        {"FrameBright", hex("8EB1E9")},
        {"FrameDark", hex("40669E")},
        {"ClientBG", hex("E8EFF8")},
        {"ClientText", hex("1C2838")},
        {"FileSelectBG", hex("FFFFFF")},
        {"FileSelectText", hex("1C2838")},
        {"FileSelectCursor", hex("2D7CDC")},
        {"FileSelectPlay", hex("92B8E8")},
        {"TextViewBG", hex("F7F4EC")},
        {"TextViewText", hex("2A2A2A")},
        {"ProgressEnd", hex("24487C")},
        {"ProgressLast", hex("5A84BE")},
        {"MWC_MenuSelectBG", hex("FFFFFF")},
        {"MWC_MenuSelectText", hex("1C2838")},
        {"MWC_MenuText", hex("E2ECFA")},
        {"MWC_MenuLetfBG", hex("7C9ED2")},
        {"MWC_MenuSubSelectBG", hex("2D7CDC")},
        {"MWC_MenuSubSelectText", hex("FFFFFF")},
        {"MWC_MenuSubText", hex("1C2838")},
        {"MWC_MenuSubFlag", hex("14233A")},
    };
    // The fields outside the map are set one by one; a field a palette leaves out keeps whatever
    // Palette's declaration gives it, as crescentMoon and sunEmblem do here.
    p.wallTop = hex("86B2E4");
    p.wallBottom = hex("2E5C9C");
    p.orb = hex("F4F6FC");
    p.orbGlow = hex("A8C8EE");
    p.hillFar = hex("3F6DAA");
    p.hillNear = hex("2A5088");
    // stars is a count, not a colour: 6 here, 60 in Minuit, 0 in Ambre.
    p.stars = 6;
    p.browseTop = hex("F4F8FD");
    p.browseBottom = hex("D6E4F4");
    p.browseMark = hex("CBDBEF");
    p.panelTop = hex("F4F8FC");
    p.panelBottom = hex("DDE7F4");
    p.panelLine = hex("C2D3EA");
    p.paperTop = hex("FBF9F3");
    p.paperBottom = hex("F1EDE2");
    p.paperMargin = hex("E6C9C4");
    p.menuTop = hex("5C93DC");
    p.menuBottom = hex("2C60AC");
    p.menuShine = hex("9CC2F0");
    p.menuLine = hex("1B3F78");
    p.faceTop = hex("FFFFFF");
    p.faceBottom = hex("CCDCF0");
    p.faceBorder = hex("3D669F");
    p.faceText = hex("1B3564");
    p.faceEmboss = hex("FFFFFF");
    p.closeTop = hex("F08A78");
    p.closeBottom = hex("C0392B");
    // IconPainter derives the DS card strip, the floppy body and the film frame from accent; the
    // arrow and the floppy's written lines use accentLight.
    p.accent = hex("3A86E0");
    p.accentLight = hex("A6CCF6");
    p.accentDark = hex("1E4F96");
    // The folder icon's flap shades from folder, its top rule uses folderLight, and the wall and
    // tab use folderDark.
    p.folder = hex("F2C450");
    p.folderLight = hex("FCE49A");
    p.folderDark = hex("C8902A");
    // ink is the outline icon() draws around every icon and around the parent folder's arrow.
    p.ink = hex("22324A");
    p.logoTop = hex("D8E8FA");
    p.logoBottom = hex("5A8ED0");
    p.logoText = hex("FFFFFF");
    p.logoShadow = hex("23497E");
    return p;
}

// Carries the same map names as the default with its own values. It is the only palette to set
// crescentMoon.
static Palette minuit() {
    Palette p;
    p.location = QStringLiteral("Collection/Minuit");
    p.title = QStringLiteral("Minuit");
    p.author = QStringLiteral("Trelvane");
    p.lastUpdate = QStringLiteral("1/3/2008");
    p.logoLine = QStringLiteral("MINUIT");
    // Same 31 names in the same order as the default; only the values differ.
    p.ini = {
        {"DesktopBG", hex("101C38")},
        {"TitleA_Bright", hex("62D2F2")},
        {"TitleA_Dark", hex("081A36")},
        {"TitleA_BG", hex("1C4C88")},
        {"TitleA_Text", hex("F0F8FF")},
        {"TitleA_TextShadow", hex("040E1E")},
        {"TitleD_Bright", hex("4C5A7A")},
        {"TitleD_Dark", hex("101726")},
        {"TitleD_BG", hex("263250")},
        {"TitleD_Text", hex("B8C8E4")},
        {"ScrollBar", hex("3AA6D8")},
        {"FrameBright", hex("4FC3F7")},
        {"FrameDark", hex("16345E")},
        {"ClientBG", hex("172440")},
        {"ClientText", hex("D8E6F8")},
        {"FileSelectBG", hex("FFFFFF")},
        {"FileSelectText", hex("C6D6F0")},
        {"FileSelectCursor", hex("1E74B2")},
        {"FileSelectPlay", hex("2C4878")},
        {"TextViewBG", hex("111B32")},
        {"TextViewText", hex("C8D8F0")},
        {"ProgressEnd", hex("081226")},
        {"ProgressLast", hex("1C3458")},
        {"MWC_MenuSelectBG", hex("4FC3F7")},
        {"MWC_MenuSelectText", hex("06101F")},
        {"MWC_MenuText", hex("9EB8DE")},
        {"MWC_MenuLetfBG", hex("1E3A68")},
        {"MWC_MenuSubSelectBG", hex("1E74B2")},
        {"MWC_MenuSubSelectText", hex("FFFFFF")},
        {"MWC_MenuSubText", hex("C6D6F0")},
        {"MWC_MenuSubFlag", hex("4FC3F7")},
    };
    p.wallTop = hex("020612");
    p.wallBottom = hex("1E3466");
    p.orb = hex("EEF2DA");
    p.orbGlow = hex("2A4478");
    p.hillFar = hex("14244A");
    p.hillNear = hex("0A1430");
    // 60 stars with the crescent moon on; sunEmblem is left unset.
    p.stars = 60;
    p.crescentMoon = true;
    p.browseTop = hex("0C1428");
    p.browseBottom = hex("1A2A4C");
    p.browseMark = hex("1E3056");
    p.panelTop = hex("1C2C4E");
    p.panelBottom = hex("121E38");
    p.panelLine = hex("2A4068");
    p.paperTop = hex("152242");
    p.paperBottom = hex("0D162C");
    p.paperMargin = hex("2A3E66");
    p.menuTop = hex("1E2E52");
    p.menuBottom = hex("0A1226");
    p.menuShine = hex("3E5A8C");
    p.menuLine = hex("4FC3F7");
    p.faceTop = hex("2E4676");
    p.faceBottom = hex("14203E");
    p.faceBorder = hex("4FC3F7");
    p.faceText = hex("E4F6FF");
    p.faceEmboss = hex("08101F");
    p.closeTop = hex("E07088");
    p.closeBottom = hex("8A2444");
    p.accent = hex("2FA8E0");
    p.accentLight = hex("9AE4FF");
    p.accentDark = hex("125A94");
    p.folder = hex("6FA8DC");
    p.folderLight = hex("B4DAF8");
    p.folderDark = hex("3A6AA8");
    p.ink = hex("050A16");
    p.logoTop = hex("03081A");
    p.logoBottom = hex("1C3266");
    p.logoText = hex("E8F6FF");
    p.logoShadow = hex("1E74B2");
    return p;
}

// Third palette, the only one to set sunEmblem; crescentMoon is left unset.
static Palette ambre() {
    Palette p;
    p.location = QStringLiteral("Collection/Ambre");
    p.title = QStringLiteral("Ambre");
    p.author = QStringLiteral("Trelvane");
    p.lastUpdate = QStringLiteral("1/3/2008");
    p.logoLine = QStringLiteral("AMBRE");
    // Same 31 names in the same order; only the values differ.
    p.ini = {
        {"DesktopBG", hex("C8643A")},
        {"TitleA_Bright", hex("F8C880")},
        {"TitleA_Dark", hex("6A2812")},
        {"TitleA_BG", hex("BC552C")},
        {"TitleA_Text", hex("FFF6E8")},
        {"TitleA_TextShadow", hex("52200C")},
        {"TitleD_Bright", hex("DCC6A6")},
        {"TitleD_Dark", hex("5C4836")},
        {"TitleD_BG", hex("A2866A")},
        {"TitleD_Text", hex("FFF6E8")},
        {"ScrollBar", hex("D88A3C")},
        {"FrameBright", hex("F0A860")},
        {"FrameDark", hex("8A3A1C")},
        {"ClientBG", hex("FBEEDB")},
        {"ClientText", hex("4A2614")},
        {"FileSelectBG", hex("FFF8EE")},
        {"FileSelectText", hex("4A2614")},
        {"FileSelectCursor", hex("BC552C")},
        {"FileSelectPlay", hex("E8B484")},
        {"TextViewBG", hex("FCF4E4")},
        {"TextViewText", hex("3C2414")},
        {"ProgressEnd", hex("5A2812")},
        {"ProgressLast", hex("9A4A24")},
        {"MWC_MenuSelectBG", hex("FFF4E0")},
        {"MWC_MenuSelectText", hex("5A2410")},
        {"MWC_MenuText", hex("FFE6C4")},
        {"MWC_MenuLetfBG", hex("E49C54")},
        {"MWC_MenuSubSelectBG", hex("BC552C")},
        {"MWC_MenuSubSelectText", hex("FFF6E8")},
        {"MWC_MenuSubText", hex("4A2614")},
        {"MWC_MenuSubFlag", hex("8A3A1C")},
    };
    p.wallTop = hex("F6C474");
    p.wallBottom = hex("C4582E");
    p.orb = hex("FFF0C0");
    p.orbGlow = hex("FAD890");
    p.hillFar = hex("B24E2A");
    p.hillNear = hex("86361A");
    // No stars, with the sun emblem turned on in their place.
    p.stars = 0;
    p.sunEmblem = true;
    p.browseTop = hex("FFF8EC");
    p.browseBottom = hex("F6DDB8");
    p.browseMark = hex("F0D2A6");
    p.panelTop = hex("FFF6E8");
    p.panelBottom = hex("F6E2C4");
    p.panelLine = hex("E8C89C");
    p.paperTop = hex("FEF8EC");
    p.paperBottom = hex("F6EAD2");
    p.paperMargin = hex("E4B8A0");
    p.menuTop = hex("D8703C");
    p.menuBottom = hex("9A3C1A");
    p.menuShine = hex("F4B07A");
    p.menuLine = hex("5E220C");
    p.faceTop = hex("FFF8EA");
    p.faceBottom = hex("F2C88E");
    p.faceBorder = hex("8A3A1C");
    p.faceText = hex("62260E");
    p.faceEmboss = hex("FFFBF2");
    p.closeTop = hex("E88A5A");
    p.closeBottom = hex("A8321A");
    p.accent = hex("E88A2C");
    p.accentLight = hex("FCD08C");
    p.accentDark = hex("9C4A16");
    p.folder = hex("E8A048");
    p.folderLight = hex("FAD49A");
    p.folderDark = hex("AE6420");
    p.ink = hex("4A2210");
    p.logoTop = hex("FCE2AE");
    p.logoBottom = hex("C85C30");
    p.logoText = hex("FFF8EC");
    p.logoShadow = hex("7A2E12");
    return p;
}

// Built anew on each call and returned by value, in the order default, Minuit, Ambre. Painters
// keep a reference to a palette, so the caller must keep the returned vector alive, and not resize
// it, while they use it.
std::vector<Palette> palettes() { return {defaut(), minuit(), ambre()}; }
