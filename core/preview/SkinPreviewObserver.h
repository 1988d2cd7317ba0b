#pragma once

#include <QObject>

class PreviewScene;
class Skin;

// Keeps a preview scene a view of the skin: it shows the whole skin at once, then follows each
// change of a text or picture, whoever makes it (the user, a load, an undo). The three previews
// of the editor each have one; nothing else copies pictures or colours into a preview.
class SkinPreviewObserver : public QObject {
    Q_OBJECT

public:
    SkinPreviewObserver(PreviewScene& scene, Skin& skin);

private:
    PreviewScene& m_scene;
    Skin& m_skin;
};
