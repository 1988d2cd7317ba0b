// Loading a skin into the editor and bringing the previews into step with it.
#include "app/Editor.h"

void Editor::SkinLoader() {
    // skin.ini first, before any picture of the skin is touched.
    SkinIniReader();
}

void Editor::PreviewSync() {
    // The previews follow the working pictures once the skin's pictures are loaded into them.
    emit previewSynced();
}
