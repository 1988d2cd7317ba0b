#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

class Editor;
class EditorWindow;
class PreviewView;

// The display options of a preview (main window or photo studio): nine check boxes that show
// and hide parts of the miniature, the drop-down menu's position, the progress bar's fill and,
// in the studio, the three views. None of them changes the skin.
class PreviewOptions : public QObject {
    Q_OBJECT

public:
    PreviewOptions(Editor& editor, EditorWindow& window, PreviewView& preview);

private:
    void moveDropDown(int dx);
    void resetDropDown();
    void applyView();
    // The check boxes that stay usable in a view; the others are disabled and unchecked.
    void setBoxes(const QStringList& usable);

    EditorWindow& m_window;
    PreviewView& m_preview;
    bool m_studio;
    QHash<QString, int> m_defaultX;  // where "Defaut" puts the drop-down group
};
