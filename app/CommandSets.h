#pragma once

#include <QObject>
#include <QString>

#include "core/state/SkinLayout.h"

class Editor;

// The chooser window's collection lists: the whole command set taken from one skin, each
// file-type icon from any skin. Whatever a chosen skin lacks comes from the default skin.
class CommandSets : public QObject {
public:
    explicit CommandSets(Editor& editor);

private:
    // Replaces the 24 command bitmaps from the collection skin `name`, index by index.
    void takeCommandSet(const QString& name);
    // Replaces one icon from the collection skin `name`.
    void takeIcon(const skinlayout::Icon& icon, const QString& name);

    QString collectionSkin(const QString& name) const;

    Editor& m_editor;
};
