#pragma once

#include <QHash>
#include <QPoint>
#include <QString>

#include "core/skinini/ColourTable.h"
#include "core/state/AppPaths.h"
#include "core/state/ClockTexts.h"
#include "core/text/LanguageTexts.h"

// The values every window shares for the whole run: which skin is read, where the next one is
// written, the jingles, the clock and the interface texts. Folder values end with "/".
struct WorkingState {
    AppPaths paths;

    QString SkinFolder;
    QString SkinIniPath;
    QString SaveFolder;
    QString SaveSkinName;
    QString SkinIniTarget;
    QString IniSavedNotice;
    QString StartupAudioSource;
    QString ShutdownAudioSource;
    QString LanguageFilePath;

    // Where each movable picture's source is drawn into its working picture, by the working
    // picture's name (Imglogo, ImgCFile, ImgDesktop, imgclient, imgc_text, Imgsubmenu).
    QHash<QString, QPoint> PlacementOffset;

    skinini::ColourSlots ColourTable;
    LanguageTexts TextTable;
    ClockTexts clock;

    QString DefaultSkin() const { return paths.defaultSkin(); }
};
