#pragma once

#include <QPoint>
#include <array>

#include "core/preview/DisplayOptions.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;

// The preview's display options, the same controls on the main window and in the photo studio:
// the heading "STitre11" and nine check boxes, "STitre12" with the three drop-down position
// buttons, "STitre13" with the five progress-bar buttons, and the console's colours
// "ChkCouleursConsole".
enum class DisplayOptionsLayout { TwoColumns, OneColumn };

// The controls of one preview's display options, as the code that works them reaches them.
struct DisplayOptionControls {
    // One per displayoptions::boxes, in that order.
    std::array<QCheckBox*, std::size(displayoptions::boxes)> boxes{};
    QCheckBox* consoleColours = nullptr;
    QPushButton* dropDownLeft = nullptr;
    QPushButton* dropDownRight = nullptr;
    QPushButton* dropDownDefault = nullptr;
    // The progress bar's fills: empty, 30 %, 50 %, 70 %, full.
    std::array<QPushButton*, 5> progressFills{};
    // The studio's three views (standard, launch screen, information windows); none on the
    // main window.
    std::array<QRadioButton*, 3> views{};
    int bottom = 0;  // the y below the last row
};

// The two screenshot buttons beside a preview: take one, open the folder they go to.
struct ScreenshotButtons {
    QPushButton* take = nullptr;        // CmdScreenshot01
    QPushButton* openFolder = nullptr;  // CmdScreenshot02
};

DisplayOptionControls buildDisplayOptions(QWidget* parent, QPoint origin,
                                          DisplayOptionsLayout layout);
