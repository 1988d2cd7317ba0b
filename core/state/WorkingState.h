#pragma once

#include <QString>
#include <optional>

#include "core/skinini/ColourTable.h"
#include "core/state/AppPaths.h"
#include "core/state/ClockTexts.h"
#include "core/text/LanguageTexts.h"

// The values every window shares for the whole run: which skin is read, where the next one is
// written, the clock and the interface texts. The skin itself is the Skin document. Folder values
// end with "/".
struct WorkingState {
    AppPaths paths;

    QString SkinFolder;
    QString SkinIniPath;
    QString SaveFolder;
    QString SaveSkinName;
    QString SkinIniTarget;
    QString IniSavedNotice;
    QString LanguageFilePath;

    LanguageTexts TextTable = LanguageTexts::withEditorOwnKeys();
    ClockTexts clock;

    QString DefaultSkin() const { return paths.defaultSkin(); }
};
