#pragma once

#include "ui/widgets/DisplayOptions.h"
#include "ui/widgets/EditorWindow.h"

class PreviewView;

// The photo studio: the miniature laid over a picture of the handheld, with the display
// options, the three views and the screenshot buttons.
class LanceurPhoto : public EditorWindow {
    Q_OBJECT

public:
    LanceurPhoto();

    PreviewView* preview() const override { return m_preview; }
    const DisplayOptionControls& displayOptions() const { return m_displayOptions; }
    const ScreenshotButtons& screenshots() const { return m_screenshots; }
    QPushButton* backButton() const { return m_back; }  // CmdBack

private:
    PreviewView* m_preview;
    DisplayOptionControls m_displayOptions;
    ScreenshotButtons m_screenshots;
    QPushButton* m_back = nullptr;
};
