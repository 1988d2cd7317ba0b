#pragma once

#include "ui/widgets/EditorWindow.h"

// A window that is never shown: the scratch pictures of the screenshots.
class LanceurAPP : public EditorWindow {
    Q_OBJECT

public:
    LanceurAPP();
};
