#pragma once

#include "ui/widgets/EditorWindow.h"

class PictureBox;

// A window that is never shown: the scratch pictures of the screenshots.
class LanceurAPP : public EditorWindow {
    Q_OBJECT

public:
    LanceurAPP();

    // The main preview's capture and its cut-out; the studio's.
    PictureBox& mainCapture() const { return *m_mainCapture; }
    PictureBox& mainCutOut() const { return *m_mainCutOut; }
    PictureBox& studioCapture() const { return *m_studioCapture; }
    PictureBox& studioCutOut() const { return *m_studioCutOut; }

private:
    PictureBox* m_mainCapture;    // ScreenshotTemp
    PictureBox* m_mainCutOut;     // Screenshot
    PictureBox* m_studioCapture;  // ScreenshotTemp2
    PictureBox* m_studioCutOut;   // Screenshot2
};
