#pragma once

#include <QPoint>

#include "core/preview/DisplayOptions.h"

class QWidget;

// The preview's display options, the same controls on the main window and in the photo studio:
// the heading "STitre11" and nine check boxes, "STitre12" with the three drop-down position
// buttons, "STitre13" with the five progress-bar buttons, and the console's colours
// "ChkCouleursConsole". Returns the y below the last row.
enum class DisplayOptionsLayout { TwoColumns, OneColumn };

int buildDisplayOptions(QWidget* parent, QPoint origin, DisplayOptionsLayout layout);
