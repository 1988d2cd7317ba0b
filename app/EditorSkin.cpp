// Loading a whole skin into the editor and bringing the previews into step with it.
#include <QFileInfo>

#include "app/Editor.h"
#include "core/pictures/ImageFile.h"
#include "core/preview/PreviewElement.h"
#include "core/state/FileLookup.h"
#include "core/state/SkinLayout.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"

namespace {

// The stretched copies of the screen pictures that the loader fills on the colour editor and in
// the studio, by file: each receives the file itself.
struct ScreenCopies {
    std::string_view file;
    std::string_view editorCopy;  // on LanceurINI, empty when none
    std::string_view studioCopy;  // on LanceurPhoto
};
constexpr ScreenCopies screenCopies[] = {
    {"scmenu.bmp", "imgSCMenuA", "imgSCMenuA"},
    {"c_file.bmp", "imgC_FileA", "imgC_FileA"},
    {"desktop.bmp", "imgDesktopA", "imgDesktopA"},
    {"c_text.bmp", "imgC_TextA", "imgc_textA"},
};

const ScreenCopies* copiesOf(std::string_view file) {
    for (const ScreenCopies& c : screenCopies)
        if (c.file == file) return &c;
    return nullptr;
}

// The file `name` below `folder`, letter case aside; empty when there is none.
QString lookUp(const QString& folder, const QString& name) {
    return filelookup::findFile(folder, name);
}
QString lookUp(const QString& folder, std::string_view name) { return lookUp(folder, qs(name)); }

// The GIF companion standing beside the bitmap `bitmapPath`, or an empty string.
QString companionOf(const QString& bitmapPath) {
    const QFileInfo bitmap(bitmapPath);
    return lookUp(bitmap.path() + u'/', bitmap.completeBaseName() + QStringLiteral(".gif"));
}

}  // namespace

void Editor::setPreviewImage(EditorWindow& window, const QString& name, const QImage& image) {
    QObject* target = window.findChild<QObject*>(name);
    if (auto* element = qobject_cast<PreviewElement*>(target))
        element->setImage(image);
    else if (auto* picture = qobject_cast<ImageElement*>(target))
        picture->setImage(image);
}

void Editor::buildInfoExcerpt() {
    auto* excerpt = m_lanceur->control<PictureBox>(QStringLiteral("imgInfos"));
    excerpt->drawAt(m_lanceur->control<PictureBox>(QStringLiteral("imgclient"))->displayed(),
                    QPoint(0, 0));
    const QImage shown = excerpt->displayed();
    for (EditorWindow* w :
         {static_cast<EditorWindow*>(m_lanceur.get()), static_cast<EditorWindow*>(m_ini.get()),
          static_cast<EditorWindow*>(m_photo.get())})
        setPreviewImage(*w, QStringLiteral("imgInfosA"), shown);
}

bool Editor::loadScreenPictures() {
    const QString skin = m_state.SkinFolder;
    const QString fallback = m_state.DefaultSkin();
    for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures) {
        const QString own = lookUp(skin, screen.file);
        const bool fromSkin = !own.isEmpty();
        const std::optional<QImage> file =
            imagefile::read(fromSkin ? own : lookUp(fallback, screen.file));
        if (!file) return false;  // the rest of the screen pictures keep what they showed

        m_lanceur->control<PictureBox>(qs(screen.source))->setBoxSize(file->size());
        m_lanceur->control<PictureBox>(qs(screen.source))->setPicture(*file);
        if (const ScreenCopies* copies = copiesOf(screen.file)) {
            setPreviewImage(*m_ini, qs(copies->editorCopy), *file);
            setPreviewImage(*m_photo, qs(copies->studioCopy), *file);
        }
        auto* working = m_lanceur->control<PictureBox>(qs(screen.working));
        if (fromSkin) {
            working->empty();
            QPoint at(0, 0);
            if (screen.movable) m_skin.setOffset(qs(screen.working), at);
            working->drawAt(*file, at);
        } else {
            working->setPicture(*file);  // the offset is left as it was
        }
        if (screen.file == "logo.bmp")
            setPreviewImage(*m_photo, QStringLiteral("Imglogo"),
                            fromSkin ? working->displayed() : *file);
        if (screen.file == "client.bmp") {
            buildInfoExcerpt();
            setPreviewImage(*m_photo, QStringLiteral("imgclient"), working->displayed());
        }
    }
    return true;
}

QList<std::pair<EditorWindow*, QString>> Editor::iconPreviewCopies(std::string_view base) {
    QList<std::pair<EditorWindow*, QString>> copies;
    if (base == "pth" || base == "rph") {
        for (EditorWindow* w :
             {static_cast<EditorWindow*>(m_lanceur.get()), static_cast<EditorWindow*>(m_ini.get()),
              static_cast<EditorWindow*>(m_photo.get())}) {
            if (base == "pth") {
                copies.append({w, QStringLiteral("ImgpthA(0)")});
                copies.append({w, QStringLiteral("ImgpthA(1)")});
            } else {
                copies.append({w, QStringLiteral("ImgrphA")});
            }
        }
    } else {
        // The other icons stand among the extra icons, which the colour editor's preview lacks.
        const QString name = QStringLiteral("img") + qs(base);
        copies.append({m_lanceur.get(), name});
        copies.append({m_photo.get(), name});
    }
    return copies;
}

bool Editor::loadIcons() {
    for (const skinlayout::Icon& icon : skinlayout::icons) {
        const QString file =
            qs(skinlayout::iconFolder) + u'/' + qs(icon.base) + QStringLiteral(".bmp");
        QString path = lookUp(m_state.SkinFolder, file);
        if (path.isEmpty()) path = lookUp(m_state.DefaultSkin(), file);
        const std::optional<QImage> bitmap = imagefile::read(path);
        if (!bitmap) return false;
        m_commands->control<PictureBox>(qs(icon.working))->setPicture(*bitmap);
        // The GIF companion counts only beside the bitmap that is used.
        const QString gif = companionOf(path);
        std::optional<QImage> shown = bitmap;
        if (!gif.isEmpty()) {
            shown = imagefile::read(gif);
            if (!shown) return false;
        }
        m_skin.setCompanion(qs(icon.working), gif.isEmpty() ? QImage() : *shown);
        for (const auto& [window, name] : iconPreviewCopies(icon.base))
            setPreviewImage(*window, name, *shown);
    }
    return true;
}

bool Editor::loadCommandBitmaps() {
    const QString skin = m_state.SkinFolder;
    const QString fallback = m_state.DefaultSkin();
    for (int i = 0; i < int(skinlayout::commandBitmaps.size()); ++i) {
        const skinlayout::CommandBitmap& command = skinlayout::commandBitmaps[i];
        QString path = lookUp(skin, command.read);
        if (path.isEmpty()) path = lookUp(fallback, command.read);
        if (path.isEmpty()) continue;  // missing from both: the picture stays as it was
        const std::optional<QImage> bitmap = imagefile::read(path);
        if (!bitmap) return false;
        m_commands->control<PictureBox>(qs(command.working))->setPicture(*bitmap);
        if (i != skinlayout::closeButtonIndex && i != skinlayout::checkMarkIndex) continue;
        const QString gif = companionOf(path);
        std::optional<QImage> shown = bitmap;
        if (!gif.isEmpty()) {
            shown = imagefile::read(gif);
            if (!shown) return false;
        }
        m_skin.setCompanion(qs(command.working), gif.isEmpty() ? QImage() : *shown);
        const QString copy = i == skinlayout::closeButtonIndex ? QStringLiteral("ImgclosebtnA")
                                                               : QStringLiteral("imgcheckA");
        for (EditorWindow* w :
             {static_cast<EditorWindow*>(m_lanceur.get()), static_cast<EditorWindow*>(m_ini.get()),
              static_cast<EditorWindow*>(m_photo.get())})
            setPreviewImage(*w, copy, *shown);
    }
    return true;
}

void Editor::loadJingles() {
    auto pick = [this](std::string_view name, Skin::Jingle which) {
        const QString own = lookUp(m_state.SkinFolder, name);
        if (!own.isEmpty()) {
            m_skin.setJingle(which, own);
            return;
        }
        const QString fallback = lookUp(m_state.DefaultSkin(), name);
        if (!fallback.isEmpty()) m_skin.setJingle(which, fallback);
    };
    pick(skinlayout::startupJingle, Skin::Jingle::Startup);
    pick(skinlayout::shutdownJingle, Skin::Jingle::Shutdown);
}

void Editor::SkinLoader() {
    // Each group is a failure boundary: a picture that cannot be read abandons the rest of its
    // group, and the next group still loads.
    SkinIniReader();
    loadScreenPictures();
    loadIcons();
    loadCommandBitmaps();
    loadJingles();
}

void Editor::PreviewSync() {
    Lanceur& main = *m_lanceur;
    auto working = [&main](const char* name) {
        return main.control<PictureBox>(QString::fromLatin1(name))->displayed();
    };
    setPreviewImage(*m_photo, QStringLiteral("Imglogo"), working("Imglogo"));
    setPreviewImage(*m_photo, QStringLiteral("imgclient"), working("imgclient"));

    const QImage menu = working("imgSCMenu");
    const QImage files = working("ImgCFile");
    const QImage desktop = working("ImgDesktop");
    setPreviewImage(main, QStringLiteral("imgSCMenuA"), menu);
    setPreviewImage(main, QStringLiteral("imgC_FileA"), files);
    setPreviewImage(main, QStringLiteral("imgDesktopA"), desktop);

    auto* excerpt = main.control<PictureBox>(QStringLiteral("imgInfos"));
    excerpt->drawAt(working("imgclient"), QPoint(0, 0));
    const QImage info = excerpt->displayed();
    setPreviewImage(main, QStringLiteral("imgInfosA"), info);

    const QImage text = working("imgc_text");
    setPreviewImage(*m_ini, QStringLiteral("imgSCMenuA"), menu);
    setPreviewImage(*m_ini, QStringLiteral("imgC_FileA"), files);
    setPreviewImage(*m_ini, QStringLiteral("imgDesktopA"), desktop);
    setPreviewImage(*m_ini, QStringLiteral("imgC_TextA"), text);
    setPreviewImage(*m_ini, QStringLiteral("imgInfosA"), info);
    setPreviewImage(*m_photo, QStringLiteral("imgSCMenuA"), menu);
    setPreviewImage(*m_photo, QStringLiteral("imgC_FileA"), files);
    setPreviewImage(*m_photo, QStringLiteral("imgDesktopA"), desktop);
    setPreviewImage(*m_photo, QStringLiteral("imgc_textA"), text);
    setPreviewImage(*m_photo, QStringLiteral("imgInfosA"), info);

    // The command bitmaps shown in the preview: title bars, progress bar, scroll bars, buttons.
    auto command = [this](const char* name) {
        return m_commands->control<PictureBox>(QString::fromLatin1(name))->displayed();
    };
    const QImage titleActive = command("imgtitlea");
    const QImage titleInactive = command("imgtitled");
    const QImage progressBack = command("imgprgbard");
    const QImage progressFill = command("imgprgbara");
    for (EditorWindow* w :
         {static_cast<EditorWindow*>(&main), static_cast<EditorWindow*>(m_ini.get())}) {
        setPreviewImage(*w, QStringLiteral("imgtitleaA"), titleActive);
        setPreviewImage(*w, QStringLiteral("imgtitledA"), titleInactive);
    }
    setPreviewImage(main, QStringLiteral("imgprgbard"), progressBack);
    setPreviewImage(main, QStringLiteral("imgprgbara"), progressFill);
    setPreviewImage(*m_photo, QStringLiteral("imgtitleaA"), titleActive);
    setPreviewImage(*m_photo, QStringLiteral("imgtitledA"), titleInactive);
    setPreviewImage(*m_photo, QStringLiteral("imgprgbard"), progressBack);
    setPreviewImage(*m_photo, QStringLiteral("imgprgbara"), progressFill);

    const QList<EditorWindow*> previews{&main, m_ini.get(), m_photo.get()};
    const struct {
        const char* source;
        const char* element;
        int count;
    } scrollBars[] = {{"imgsb_bg", "Imgsb_bgA", 2},
                      {"imgsb_part", "Imgsb_partA", 4},
                      {"imgsb_body", "Imgsb_bodyA", 2}};
    for (const auto& part : scrollBars) {
        const QImage image = command(part.source);
        for (int i = 0; i < part.count; ++i)
            for (EditorWindow* w : previews) setPreviewImage(*w, arrayName(part.element, i), image);
    }
    for (EditorWindow* w : previews) {
        setPreviewImage(*w, QStringLiteral("ImgchangeA"), command("imgchange"));
        setPreviewImage(*w, QStringLiteral("ImgmulitsvA"), command("imgmulitsv"));
        setPreviewImage(*w, QStringLiteral("ImgsetpatchA"), command("imgsetpatch"));
    }
    emit previewSynced();
}
