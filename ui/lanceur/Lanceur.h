#pragma once

#include "ui/widgets/DisplayOptions.h"
#include "ui/widgets/EditorWindow.h"

class TabControl;
class PreviewView;

// The main window: a wizard of six tabs with the stepping buttons above the tab row.
class Lanceur : public EditorWindow {
    Q_OBJECT

public:
    Lanceur();

    TabControl* wizard() const { return m_wizard; }
    PreviewView* preview() const override { return m_preview; }
    const DisplayOptionControls& displayOptions() const { return m_displayOptions; }

private:
    TabControl* m_wizard;
    PreviewView* m_preview;
    DisplayOptionControls m_displayOptions;
};

// The tabs of the wizard, one builder per tab (each in its own file).
namespace lanceurtabs {
void buildWelcome(QWidget* page);
void buildOpening(QWidget* page);      // "Etape 01": launch screen and jingles
void buildMainScreens(QWidget* page);  // "Etape 02": menu bar, navigation screen, desktop
void buildInfoScreens(QWidget* page);  // "Etape 03": information windows, text reader
// "Etape 04": preview, colours, commands, options
PreviewView* buildFinishing(QWidget* page, DisplayOptionControls& options);
void buildSaving(QWidget* page);  // "Etape Final"
}  // namespace lanceurtabs
