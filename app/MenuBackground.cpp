#include "app/MenuBackground.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "app/ReadRefusal.h"
#include "core/pictures/ImageFile.h"
#include "core/skin/ScreenPlacing.h"
#include "core/state/AppPaths.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/state/SkinLayout.h"
#include "core/text/LanguageTexts.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/FileDrop.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/Prompts.h"

namespace {

// As on the screen pictures, the arrows move the menu's window over the picture.
constexpr std::array<QPoint, 4> arrowDirections{QPoint(0, 1), QPoint(0, -1), QPoint(1, 0),
                                                QPoint(-1, 0)};

}  // namespace

MenuBackground::MenuBackground(LanceurINI& ini, Skin& skin, const AppPaths& paths,
                               const LanguageTexts& texts)
    : m_ini(ini), m_skin(skin), m_paths(paths), m_texts(texts) {
    // A click runs the option's steps even on the option already chosen: under the colour
    // option a click on it empties a picture imported meanwhile.
    const MenuBackgroundControls& c = ini.menuBackground();
    for (QRadioButton* option : {c.colour, c.picture})
        connect(option, &QRadioButton::clicked, this, [this] { applyOption(); });
    connect(c.list, &QComboBox::activated, this, [this] { choose(); });
    connect(c.import, &QPushButton::clicked, this, [this] { import(); });
    for (std::size_t i = 0; i < c.arrows.size(); ++i)
        connect(c.arrows[i], &QPushButton::clicked, this, [this, i] { nudge(arrowDirections[i]); });

    // A picture file dropped on the working picture, or on the drop-down of the main window's
    // preview, is imported as "Importer" imports it.
    PictureBox* working = c.working;
    new FileDrop(
        working,
        [this](const QString& path) { return canImport() && FileDrop::isPictureOrRefused(path); },
        [this](const QString& path, QPoint) {
            if (canImport()) importFile(path);
        });

    // A drag of the mouse moves the picture as the arrows do, in one step of the history.
    connect(working, &PictureBox::dragStarted, this, [this] {
        m_dragStart = m_skin.offset(qs(skinlayout::submenu.file));
        m_drag = std::make_unique<Skin::Edit>(m_skin, Skin::EditKind::Placement,
                                              qs(skinlayout::submenu.file));
    });
    connect(working, &PictureBox::dragged, this, [this](QPoint movement) {
        if (m_drag && m_skin.offset(qs(skinlayout::submenu.file)) != m_dragStart + movement)
            placeAt(m_dragStart + movement);
    });
    connect(working, &PictureBox::dragFinished, this, [this] { m_drag.reset(); });

    connect(&skin, &Skin::menuPictureChanged, this, [this] { showState(); });
    connect(&skin, &Skin::placeableChanged, this, [this](const QString& name) {
        if (name == qs(skinlayout::submenu.file)) showState();
    });
    showState();
}

bool MenuBackground::canImport() const { return m_skin.menuPicture(); }

void MenuBackground::showState() {
    const MenuBackgroundControls& c = m_ini.menuBackground();
    const bool usePicture = m_skin.menuPicture();
    (usePicture ? c.picture : c.colour)->setChecked(true);
    c.list->setEnabled(usePicture);
    c.import->setEnabled(usePicture);
    const bool movable = m_skin.isPlaceable(qs(skinlayout::submenu.file));
    for (QPushButton* arrow : c.arrows) arrow->setEnabled(movable);
    c.slider->setEnabled(movable);
    c.working->setDraggable(movable);
}

void MenuBackground::applyOption() {
    Skin& skin = m_skin;
    const bool usePicture = m_ini.menuBackground().picture->isChecked();
    Skin::Edit edit(skin, Skin::EditKind::Mode, QStringLiteral("menu"));
    skin.setMenuPicture(usePicture);
    // Back to the plain colour: the box and the previews show only its background.
    if (!usePicture)
        skin.editPicture(qs(skinlayout::submenu.file), [](WorkingPicture& p) { p.empty(); });
}

void MenuBackground::choose() {
    const QString name = m_ini.menuBackground().list->currentText();
    const QString path =
        filelookup::findNoCase(m_paths.collectionSkin(name), qs(skinlayout::submenu.file));
    std::optional<QImage> picture;
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        picture = imagefile::read(path);
        if (!picture) return;  // an unreadable file leaves the picture, copies and arrows alone
    }
    Skin& skin = m_skin;
    const QString working = qs(skinlayout::submenu.file);
    {
        Skin::Edit edit(skin, Skin::EditKind::Choice, working);
        // No fall-back on the default skin: a skin without the file has a plain menu.
        skin.editPicture(working, [&picture](WorkingPicture& p) {
            if (picture)
                p.setPicture(*picture);
            else
                p.empty();
        });
        skin.setPlaceable(working, false);
    }
}

void MenuBackground::import() {
    // The screen pictures' import dialog, in the interface language.
    const LanguageTexts& texts = m_texts;
    const std::optional<QString> chosen =
        prompts::openPicture(&m_ini, QStringLiteral("Trelvane SCDS1: ") + texts.text(u"Code01024"),
                             texts.text(u"Code01025") + QStringLiteral(" (*.jpg;*.bmp)"));
    if (chosen) importFile(*chosen);
}

void MenuBackground::importFile(const QString& path) {
    RegularFile file(path, imagefile::fileLimit());
    if (file.isOpen()) {
        Skin::Edit edit(m_skin, Skin::EditKind::Import, qs(skinlayout::submenu.file));
        screenplacing::importFile(m_skin, skinlayout::submenu, file);
    }
    if (file.problem() != RegularFile::Problem::None) readrefusal::show(&m_ini, m_texts, file);
}

void MenuBackground::nudge(QPoint direction) {
    const int step = m_ini.menuBackground().slider->value();
    Skin::Edit edit(m_skin, Skin::EditKind::Placement, qs(skinlayout::submenu.file));
    placeAt(m_skin.offset(qs(skinlayout::submenu.file)) + direction * step);
}

void MenuBackground::placeAt(QPoint at) {
    m_skin.setOffset(qs(skinlayout::submenu.file), at);
    screenplacing::compose(m_skin, skinlayout::submenu);
}
