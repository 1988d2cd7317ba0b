#pragma once

#include <QColor>
#include <QString>
#include <map>
#include <string_view>
#include <vector>

// Everything that differs between the generated skins: the skin.ini texts and colours and the
// colours the pictures are painted with. The painters take one palette and nothing else, so
// the three skins share every line of drawing code.
struct Palette {
    QString location;  // relative to the data folder: "Defaut", "Collection/Minuit", ...
    QString title;
    QString author;
    QString lastUpdate;
    QString logoLine;  // the big word on the start-up logo

    // The 31 colour keys of skin.ini.
    std::map<std::string_view, QColor> ini;
    QColor key(std::string_view name) const;

    // Desktop wallpaper: sky gradient, the moon or sun, two rows of hills, star count.
    QColor wallTop, wallBottom, orb, orbGlow, hillFar, hillNear;
    int stars = 0;
    bool crescentMoon = false;  // a crescent instead of a full disc
    bool sunEmblem = false;     // the skin's emblem is a sun rather than a crescent moon
    // File browser background and its faint watermark.
    QColor browseTop, browseBottom, browseMark;
    // Information-window body.
    QColor panelTop, panelBottom, panelLine;
    // Text reader paper and its margin line.
    QColor paperTop, paperBottom, paperMargin;
    // Menu bar.
    QColor menuTop, menuBottom, menuShine, menuLine;
    // Buttons: face gradient, border, label and the light line under the label.
    QColor faceTop, faceBottom, faceBorder, faceText, faceEmboss;
    // Close button face.
    QColor closeTop, closeBottom;
    // Accent: progress fill, check marks, arrows on icons.
    QColor accent, accentLight, accentDark;
    // Folder icons and the outline of every icon.
    QColor folder, folderLight, folderDark, ink;
    // Start-up logo.
    QColor logoTop, logoBottom, logoText, logoShadow;
};

// The default skin first, then the sample skins of the collection.
std::vector<Palette> palettes();
