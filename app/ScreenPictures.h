#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>

#include "core/skin/Skin.h"
#include "ui/lanceur/ScreenGroup.h"

class Lanceur;
struct WorkingState;

// The six screen pictures of the picture tabs: choosing one from the collection, importing a
// picture (through the dialog or dropped from the file manager) and moving it over the screen
// with the arrow buttons or the mouse, or scaling it to the screen; the dual-screen modes that
// run the navigation screen's picture on into the desktop; and the markers laid over the
// working pictures.
class ScreenPictures : public QObject {
public:
    // Makes a picture dropped on the main preview's element `element` an import, while
    // `available` says it can be made.
    using PreviewDrop = std::function<void(const QString& element, std::function<bool()> available,
                                           std::function<void(const QString& path)> import)>;

    ScreenPictures(Lanceur& main, Skin& skin, const WorkingState& state, const PreviewDrop& drop);

private:
    using Screen = ScreenGroup;

    // The user's actions, each an edit of the skin.
    void choose(const Screen& screen);
    void import(const Screen& screen);
    void importFile(const Screen& screen, const QString& path);
    void nudge(const Screen& screen, QPoint direction);
    // "Ajuster" (`cover` false) or "Remplir" (`cover` true): the imported picture scaled into
    // the screen, from the corner; a second click on the same one, with the picture unmoved,
    // goes back to 1:1.
    void scaleToScreen(const Screen& screen, bool cover);
    void chooseDualMode(Skin::DualMode mode);
    void wireMouse(const Screen& screen);

    // Draws the screen's source at `at` and keeps that place, as the arrows do.
    void placeAt(const Screen& screen, QPoint at);
    // An import is offered unless the desktop continues the navigation picture.
    bool canImport(const Screen& screen) const;
    // The controls follow the skin: the arrows, the step slider, the fit and fill buttons and
    // the mouse of a screen whose picture may be moved; the dual-screen option chosen.
    void showState();
    void showState(const Screen& screen);

    // The controls of `screen`.
    const ScreenControls& controls(const Screen& screen) const;
    QPoint offsetOf(const Screen& screen) const;

    Lanceur& m_main;
    Skin& m_skin;
    const WorkingState& m_state;
    // Where the screen being dragged with the mouse stood when the drag began; the drag is one
    // edit from press to release.
    QPoint m_dragStart;
    std::unique_ptr<Skin::Edit> m_drag;
};
