#pragma once

#include "ui/widgets/EditorWindow.h"

class PreviewView;
class TabControl;

// The skin.ini colour editor: three pages of colour rows, the drop-down menu background, the
// preview miniature and the RGB picker.
class LanceurINI : public EditorWindow {
    Q_OBJECT

public:
    LanceurINI();

    TabControl* pages() const { return m_pages; }
    PreviewView* preview() const override { return m_preview; }

private:
    void buildColourRows();
    void buildMenuBackground(QWidget* page);
    void buildTextViewSample(QWidget* page);
    void buildPicker();

    TabControl* m_pages;
    PreviewView* m_preview;
};
