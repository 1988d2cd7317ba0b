#pragma once

#include <QObject>
#include <QPoint>

class Editor;
class PictureBox;

// The drop-down menu background on the colour editor's first page: plain ClientBG colour or a
// 170x170 picture, taken from a collection skin or imported (through the dialog or dropped from
// the file manager) and moved with four arrows or the mouse.
class MenuBackground : public QObject {
public:
    explicit MenuBackground(Editor& editor);

private:
    void applyOption();
    void choose();
    void import();
    void importFile(const QString& path);
    bool canImport() const;
    void nudge(QPoint direction);
    void placeAt(QPoint at);
    // The arrows, the step slider and the mouse.
    void setArrowsEnabled(bool enabled);
    // Copies the working picture into the drop-down of the main window and the colour editor,
    // and of the studio too when `withStudio`.
    void copyToPreviews(bool withStudio);

    PictureBox* box(const char* name) const;

    Editor& m_editor;
    QPoint m_dragStart;  // where the picture stood when the mouse's drag began
    bool m_dragging = false;
};
