#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>

class EditorWindow;
class Lanceur;

// The main window's keyboard shortcuts: Ctrl+O opens a skin, Ctrl+S saves the skin where it
// lives (or shows the saving tab when it lives in no folder of the user's),
// Ctrl+PgUp / Ctrl+PgDown and Alt+Left / Alt+Right step through the wizard, F11 opens the
// photo studio. Each does what its button does, and the button's tooltip names the keys.
// Ctrl+Q, on every window, closes the window shown, which asks first about unsaved changes.
// (Ctrl+Z and Ctrl+Shift+Z, undo and redo, work on every window: see Editor::wireHistory.)
class KeyboardShortcuts : public QObject {
public:
    // `saveWhereItLives` saves the skin where it lives, false when it lives nowhere.
    KeyboardShortcuts(Lanceur& main, std::function<bool()> saveWhereItLives);

    // Ctrl+Q on `window`: closes it (the editor hands each of its windows here once built).
    static void addQuitKey(EditorWindow& window);

protected:
    // The keys' names follow the language of Qt's texts.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameKeys();
    // Tooltips naming keys: set again when the language changes.
    QList<std::function<void()>> m_namers;
};
