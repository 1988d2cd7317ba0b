#pragma once

#include "ui/widgets/EditorWindow.h"

class TabControl;

// The command and icon chooser: the working pictures of the 24 command bitmaps and the ten
// file-type icons, the collection lists that replace them and the progress-bar size.
class LanceurCommandesIcones : public EditorWindow {
    Q_OBJECT

public:
    LanceurCommandesIcones();

    TabControl* pages() const { return m_pages; }

private:
    void buildCommands(QWidget* page);
    void buildIcons(QWidget* page);

    TabControl* m_pages;
};
