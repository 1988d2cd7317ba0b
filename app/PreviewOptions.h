#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include "ui/widgets/DisplayOptions.h"

class PreviewView;

// The display options of a preview (main window or photo studio): nine check boxes that show
// and hide parts of the miniature, the drop-down menu's position, the progress bar's fill and,
// in the studio, the three views. None of them changes the skin.
class PreviewOptions : public QObject {
    Q_OBJECT

public:
    // Works `controls` on `preview`. The console's colours are kept for the next start in the
    // settings file `settingsFile`, under `settingsGroup` (the window's name).
    PreviewOptions(const DisplayOptionControls& controls, PreviewView& preview,
                   const QString& settingsFile, const QString& settingsGroup);

private:
    void applyView();
    // The check boxes that stay usable in a view; the others are disabled and unchecked.
    void setBoxes(const QList<displayoptions::Option>& usable);

    const DisplayOptionControls& m_controls;
    PreviewView& m_preview;
    displayoptions::DropDownPlace m_dropDownPlace;  // where "Defaut" puts the drop-down
};
