/*
 * Shows the whole skin in the scene once when constructed, then reapplies one colour for each text
 * change, and one picture's elements for each picture or companion change. Being parented to the
 * scene, the observer and its connections end with it.
 */
#include "core/preview/SkinPreviewObserver.h"

#include "core/preview/PreviewScene.h"
#include "core/preview/SkinPreview.h"
#include "core/skin/Skin.h"

SkinPreviewObserver::SkinPreviewObserver(PreviewScene& scene, Skin& skin)
    : QObject(&scene), m_scene(scene), m_skin(skin) {
    skinpreview::show(scene, skin);
    connect(&skin, &Skin::textChanged, this, [this](const QString& field, const QString& text) {
        skinpreview::showColour(m_scene, field, text);
    });
    // A companion stands in for its bitmap, so either change shows the same elements again.
    connect(&skin, &Skin::pictureChanged, this,
            [this](const QString& name) { skinpreview::showPicture(m_scene, m_skin, name); });
    connect(&skin, &Skin::companionChanged, this,
            [this](const QString& name) { skinpreview::showPicture(m_scene, m_skin, name); });
}
