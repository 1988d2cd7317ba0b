#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

#include "core/skin/Skin.h"

class AppPaths;
class LanceurINI;
class LanguageTexts;
class PictureBox;

// The drop-down menu background on the colour editor's first page: plain ClientBG colour or a
// 170x170 picture, taken from a collection skin or imported (through the dialog or dropped from
// the file manager) and moved with four arrows or the mouse.
class MenuBackground : public QObject {
public:
    // Works the menu background's controls of the colour editor `ini` on `skin`; the
    // collection is found through `paths`, the import dialog speaks `texts`.
    MenuBackground(LanceurINI& ini, Skin& skin, const AppPaths& paths, const LanguageTexts& texts);

    // Imports the picture file `path` as the menu background, as "Importer" does. A file that is
    // not read (a named pipe, a device...) is told on the colour editor and changes nothing.
    void importFile(const QString& path);

private:
    void applyOption();
    void choose();
    void import();
    bool canImport() const;
    void nudge(QPoint direction);
    void placeAt(QPoint at);
    // The controls follow the skin: the option chosen, the list and import under the picture
    // option, the arrows, the step slider and the mouse while the picture may be moved.
    void showState();

    LanceurINI& m_ini;
    Skin& m_skin;
    const AppPaths& m_paths;
    const LanguageTexts& m_texts;
    QPoint m_dragStart;                  // where the picture stood when the mouse's drag began
    std::unique_ptr<Skin::Edit> m_drag;  // the drag is one edit from press to release
};
