#pragma once

#include <QObject>
#include <QPoint>
#include <string_view>

#include "ui/lanceur/ScreenGroup.h"

class Editor;
class PictureBox;

// The six screen pictures of the picture tabs: choosing one from the collection, importing a
// picture and moving it over the screen with the arrow buttons; the dual-screen modes that run
// the navigation screen's picture on into the desktop; and the markers laid over the working
// pictures.
class ScreenPictures : public QObject {
public:
    explicit ScreenPictures(Editor& editor);

private:
    using Screen = ScreenGroup;

    void choose(const Screen& screen);
    void import(const Screen& screen);
    void nudge(const Screen& screen, QPoint direction);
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
};
