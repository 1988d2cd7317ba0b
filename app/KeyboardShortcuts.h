#pragma once

#include <QObject>

class Editor;

// The main window's keyboard shortcuts: Ctrl+O opens a skin, Ctrl+S shows the saving tab,
// Ctrl+PgUp / Ctrl+PgDown and Alt+Left / Alt+Right step through the wizard, F11 opens the
// photo studio. Each does what its button does, and the button's tooltip names the keys.
// (Ctrl+Z and Ctrl+Shift+Z, undo and redo, work on every window: see Editor::wireHistory.)
class KeyboardShortcuts : public QObject {
public:
    explicit KeyboardShortcuts(Editor& editor);
};
