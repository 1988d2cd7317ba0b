#pragma once

#include <QObject>
#include <QPoint>
#include <string_view>

#include "ui/lanceur/ScreenGroup.h"

class Editor;
class PictureBox;

// The six screen pictures of the picture tabs: choosing one from the collection, importing a
// picture (through the dialog or dropped from the file manager) and moving it over the screen
// with the arrow buttons or the mouse, or scaling it to the screen; the dual-screen modes that
// run the navigation screen's picture on into the desktop; and the markers laid over the
// working pictures.
class ScreenPictures : public QObject {
public:
    explicit ScreenPictures(Editor& editor);

private:
    using Screen = ScreenGroup;

    void choose(const Screen& screen);
    void import(const Screen& screen);
    void importFile(const Screen& screen, const QString& path);
    bool canImport(const Screen& screen) const;
    void nudge(const Screen& screen, QPoint direction);
    // Draws the screen's source at `at` and keeps that place, as the arrows do.
    void placeAt(const Screen& screen, QPoint at);
    // Replaces the source by a copy scaled to the screen, whole inside it on black (`cover`
    // false) or covering it, cut at the edges (`cover` true), and places it at the corner.
    void scaleToScreen(const Screen& screen, bool cover);
    void wireMouse(const Screen& screen);
    // The arrows, the step slider, the fit and fill buttons and the mouse.
    void setNudgeEnabled(const Screen& screen, bool enabled);
    // How many rows below the navigation screen's top row the desktop starts in the selected
    // dual-screen mode; 0 in "Mode A".
    int dualScreenRows() const;
    // Draws the navigation screen's source into the emptied desktop, `rows` further down, and
    // makes it the desktop's source.
    void runOnIntoDesktop(int rows);
    void applyDualMode();

    PictureBox* box(std::string_view name) const;
    QPoint offsetOf(std::string_view working) const;

    Editor& m_editor;
    // Where the screen being dragged with the mouse stood when the drag began.
    QPoint m_dragStart;
    bool m_dragging = false;
};
