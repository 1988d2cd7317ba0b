#pragma once

#include <QPoint>

class QWidget;

// The preview's display options, the same controls on the main window and in the photo studio:
// the heading "STitre11" and nine check boxes, "STitre12" with the three drop-down position
// buttons, "STitre13" with the five progress-bar buttons. Returns the y below the last row.
// The nine check boxes, in the order the photo studio's views set them, with their caption key
// and whether they start checked.
struct DisplayOptionBox {
    const char* name;
    const char* key;
    bool checked;
};
inline constexpr DisplayOptionBox displayOptionBoxes[] = {
    {"ChekAFF05", "CMD22", true}, {"ChekAFF08", "CMD23", true}, {"ChekAFF06", "CMD24", false},
    {"ChekAFF01", "CMD25", true}, {"ChekAFF02", "CMD26", true}, {"ChekAFF04", "CMD27", true},
    {"ChekAFF03", "CMD28", true}, {"ChekAFF07", "CMD29", true}, {"ChekAFF09", "CMD53", true},
};

enum class DisplayOptionsLayout { TwoColumns, OneColumn };

int buildDisplayOptions(QWidget* parent, QPoint origin, DisplayOptionsLayout layout);
