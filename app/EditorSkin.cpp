// Loading a whole skin into the editor and bringing the previews into step with it.
#include <QFileInfo>
#include <QLabel>

#include "app/Editor.h"
#include "core/preview/PreviewElement.h"
#include "core/preview/SkinPreview.h"
#include "core/skin/SkinCheck.h"
#include "core/skin/SkinLoader.h"
#include "core/state/SkinLayout.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"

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

}  // namespace

void Editor::setPreviewImage(EditorWindow& window, const QString& name, const QImage& image) {
    // Most copies are elements of the window's preview, found by name in its table; the window's
    // other pictures are looked for among all its controls.
    if (const PreviewView* view = window.preview())
        if (PreviewElement* element = view->element(name)) {
            element->setImage(image);
            return;
        }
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

void Editor::SkinLoader() {
    SkinIniReader();
    // The card check below looks at the very bytes the load read.
    QHash<QString, QByteArray> filesRead;
    const skinloader::Loaded loaded =
        skinloader::loadPictures(m_skin, m_state.SkinFolder, m_state.DefaultSkin(), &filesRead);

    // The previews that a load fills at once; the others follow at the next PreviewSync.
    for (const skinloader::Loaded::Screen& screen : loaded.screens) {
        const QImage file = m_skin.picture(qs(screen.picture->source)).picture();
        if (const ScreenCopies* copies = copiesOf(screen.picture->file)) {
            setPreviewImage(*m_ini, qs(copies->editorCopy), file);
            setPreviewImage(*m_photo, qs(copies->studioCopy), file);
        }
        const QImage working = m_skin.picture(qs(screen.picture->working)).displayed();
        if (screen.picture->file == "logo.bmp")
            setPreviewImage(*m_photo, QStringLiteral("Imglogo"), screen.fromSkin ? working : file);
        if (screen.picture->file == "client.bmp") {
            buildInfoExcerpt();
            setPreviewImage(*m_photo, QStringLiteral("imgclient"), working);
        }
    }
    for (const skinlayout::Icon* icon : loaded.icons) {
        const QImage shown = shownInPreview(qs(icon->working));
        for (const auto& [window, name] : iconPreviewCopies(icon->base))
            setPreviewImage(*window, name, shown);
    }
    const auto& commands = skinlayout::commandBitmaps;
    for (const skinlayout::CommandBitmap* command : loaded.commands) {
        const char* copy = command == &commands[skinlayout::closeButtonIndex] ? "ImgclosebtnA"
                           : command == &commands[skinlayout::checkMarkIndex] ? "imgcheckA"
                                                                              : nullptr;
        if (!copy) continue;
        const QImage shown = shownInPreview(qs(command->working));
        for (EditorWindow* w :
             {static_cast<EditorWindow*>(m_lanceur.get()), static_cast<EditorWindow*>(m_ini.get()),
              static_cast<EditorWindow*>(m_photo.get())})
            setPreviewImage(*w, QString::fromLatin1(copy), shown);
    }

    // A word when the card's shell could not read some of the skin's files.
    const int unreadable = skincheck::fileCount(skincheck::check(m_state.SkinFolder, filesRead));
    m_lanceur->control<QLabel>(QStringLiteral("LbSkinCarte"))
        ->setText(unreadable ? m_state.TextTable.text(u"Code01045").arg(unreadable) : QString());
}

QImage Editor::shownInPreview(const QString& working) const {
    return skinpreview::shownBitmap(m_skin, working);
}

void Editor::PreviewSync() {
    // The excerpt box of the information tab shows what the previews' information window shows.
    m_lanceur->control<PictureBox>(QStringLiteral("imgInfos"))
        ->drawAt(m_skin.picture(QStringLiteral("imgclient")).displayed(), QPoint(0, 0));
    for (PreviewView* view : {m_lanceur->preview(), m_ini->preview(), m_photo->preview()})
        skinpreview::syncPictures(*view->scene(), m_skin);
    emit previewSynced();
}
