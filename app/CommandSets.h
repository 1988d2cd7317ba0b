#pragma once

#include <QObject>
#include <QString>

#include "core/state/SkinLayout.h"

class AppPaths;
class LanceurCommandesIcones;
class Skin;

// The chooser window's collection lists: the whole command set taken from one skin, each
// file-type icon from any skin. Whatever a chosen skin lacks comes from the default skin.
class CommandSets : public QObject {
public:
    // Works the lists of `window` on `skin`; the skins are found through `paths`.
    CommandSets(LanceurCommandesIcones& window, Skin& skin, const AppPaths& paths);

private:
    // Replaces the 24 command bitmaps from the collection skin `name`, index by index.
    void takeCommandSet(const QString& name);
    // Replaces one icon from the collection skin `name`.
    void takeIcon(const skinlayout::Icon& icon, const QString& name);

    QString collectionSkin(const QString& name) const;

    LanceurCommandesIcones& m_window;
    Skin& m_skin;
    const AppPaths& m_paths;
};
