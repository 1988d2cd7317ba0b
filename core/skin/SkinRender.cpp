#include "core/skin/SkinRender.h"

#include <QFileInfo>

#include "core/preview/PreviewLayout.h"
#include "core/preview/PreviewScene.h"
#include "core/preview/ScenePainter.h"
#include "core/preview/SkinPreview.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinLoader.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/state/SkinLayout.h"

namespace skinrender {

skinloader::Loaded open(Skin& skin, const QString& folder, const QString& defaultSkin) {
    const QString ini = filelookup::findFile(folder, QStringLiteral("skin.ini"));
    const bool iniRead =
        skinloader::readIni(skin, ini.isEmpty() ? folder + QStringLiteral("skin.ini") : ini);
    // The skin's own rules apply as the texts are set: the menu background takes its colour.
    skinloader::Loaded loaded = skinloader::loadPictures(skin, folder, defaultSkin);
    // A skin.ini that is there and not read (a named pipe, say) is named with the pictures.
    if (!iniRead && !ini.isEmpty())
        loaded.unread.prepend(
            {QFileInfo(ini).fileName(), RegularFile(ini, RegularFile::anySize).reason(), true});
    if (folder != defaultSkin) skinloader::loadMenuPicture(skin, folder, &loaded.unread);
    return loaded;
}

QImage studio(const Skin& skin, displayoptions::View view, bool deviceColours) {
    PreviewScene scene(nullptr, PreviewScene::Kind::Studio);
    previewlayout::build(scene);
    skinpreview::show(scene, skin);
    displayoptions::showView(scene, view);
    return scenepainter::renderStudio(scene, deviceColours);
}

}  // namespace skinrender
