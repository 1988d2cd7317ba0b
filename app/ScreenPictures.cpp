#include "app/ScreenPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "app/ReadRefusal.h"
#include "core/pictures/ImageFile.h"
#include "core/skin/ScreenPlacing.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/state/SkinLayout.h"
#include "core/state/WorkingState.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/lanceur/ScreenGroup.h"
#include "ui/widgets/FileDrop.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/Prompts.h"

namespace {

using Screen = ScreenGroup;
constexpr const auto& screens = screenGroups;

// Up moves the picture down inside the screen and left moves it right: the arrows move the
// screen's window over the picture.
constexpr std::array<QPoint, 4> arrowDirections{QPoint(0, 1), QPoint(0, -1), QPoint(1, 0),
                                                QPoint(-1, 0)};

// The dual-screen modes in the order of their options.
constexpr std::array<Skin::DualMode, 3> dualModes{Skin::DualMode::Off, Skin::DualMode::B,
                                                  Skin::DualMode::C};

// The import dialog's filter: the language's description and the two picture patterns.
QString imageFilter(const QString& description) {
    return description + QStringLiteral(" (*.jpg;*.bmp)");
}

bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The main window's preview shows these screens; a picture dropped on one is imported into it.
constexpr std::pair<int, const char*> previewScreens[] = {
    {1, "imgSCMenuA"}, {2, "imgC_FileA"}, {3, "imgDesktopA"}, {4, "imgInfosA"}};

}  // namespace

ScreenPictures::ScreenPictures(Lanceur& main, Skin& skin, const WorkingState& state,
                               const PreviewDrop& drop)
    : m_main(main), m_skin(skin), m_state(state) {
    for (const Screen& screen : screens) {
        const ScreenControls& c = controls(screen);
        connect(c.list, &QComboBox::activated, this, [this, &screen] { choose(screen); });
        connect(c.import, &QPushButton::clicked, this, [this, &screen] { import(screen); });
        // A picture file dropped on the working picture is imported as "Importer" imports it.
        new FileDrop(
            c.working,
            [this, &screen](const QString& path) {
                return canImport(screen) && FileDrop::isPictureOrRefused(path);
            },
            [this, &screen](const QString& path, QPoint) {
                if (canImport(screen)) importFile(screen, path);
            });
        if (!screen.picture().movable) continue;
        for (std::size_t i = 0; i < c.arrows.size(); ++i)
            connect(c.arrows[i], &QPushButton::clicked, this,
                    [this, &screen, i] { nudge(screen, arrowDirections[i]); });
        for (const auto& [scale, cover] : {std::pair{c.fit, false}, {c.fill, true}}) {
            scale->setCheckable(true);  // pressed while the picture is scaled that way
            connect(scale, &QPushButton::clicked, this,
                    [this, &screen, cover = cover] { scaleToScreen(screen, cover); });
        }
        wireMouse(screen);
    }
    for (const auto& [index, element] : previewScreens) {
        const Screen& screen = screens[std::size_t(index)];
        drop(
            QString::fromLatin1(element), [this, &screen] { return canImport(screen); },
            [this, &screen](const QString& path) { importFile(screen, path); });
    }

    // The markers lie over the working pictures and are never part of their images. The band
    // of the navigation screen shows while its box is unchecked.
    const PictureTabControls& tabs = main.pictures();
    connect(tabs.hiddenBand, &QCheckBox::toggled, tabs.bandMarker,
            [marker = tabs.bandMarker](bool checked) { marker->setVisible(!checked); });
    for (std::size_t i = 0; i < tabs.windowChecks.size(); ++i)
        connect(tabs.windowChecks[i], &QCheckBox::toggled, tabs.windowMarkers[i],
                [marker = tabs.windowMarkers[i]](bool checked) { marker->setVisible(checked); });

    for (std::size_t i = 0; i < dualModes.size(); ++i)
        connect(tabs.dualModes[i], &QRadioButton::clicked, this,
                [this, mode = dualModes[i]] { chooseDualMode(mode); });

    // What the controls offer follows the skin, undo and redo included.
    connect(&skin, &Skin::placeableChanged, this, [this] { showState(); });
    connect(&skin, &Skin::fitChanged, this, [this] { showState(); });
    connect(&skin, &Skin::dualModeChanged, this, [this] { showState(); });
    showState();
}

const ScreenControls& ScreenPictures::controls(const Screen& screen) const {
    return m_main.pictures().screens[std::size_t(screen.screen)];
}

QPoint ScreenPictures::offsetOf(const Screen& screen) const {
    return m_skin.offset(qs(screen.picture().file));
}

void ScreenPictures::showState() {
    for (const Screen& screen : screens) showState(screen);
    const auto chosen = std::find(dualModes.begin(), dualModes.end(), m_skin.dualMode());
    m_main.pictures().dualModes[std::size_t(chosen - dualModes.begin())]->setChecked(true);
}

void ScreenPictures::showState(const Screen& screen) {
    const ScreenControls& c = controls(screen);
    c.import->setEnabled(canImport(screen));
    if (!screen.picture().movable) return;
    const QString working = qs(screen.picture().file);
    // While the desktop continues the navigation picture it has no picture of its own to move.
    const bool movable = m_skin.isPlaceable(working) && canImport(screen);
    for (QPushButton* arrow : c.arrows) arrow->setEnabled(movable);
    c.slider->setEnabled(movable);
    const Skin::Fit fit = m_skin.fit(working);
    for (const auto& [scale, shownFit] :
         {std::pair{c.fit, Skin::Fit::Inside}, {c.fill, Skin::Fit::Cover}}) {
        scale->setEnabled(movable);
        scale->setChecked(fit == shownFit);
    }
    c.working->setDraggable(movable);
}

void ScreenPictures::wireMouse(const Screen& screen) {
    // A drag moves the picture with the mouse from where it stood at the press: one step of
    // the history however many moves it takes.
    PictureBox* working = controls(screen).working;
    connect(working, &PictureBox::dragStarted, this, [this, &screen] {
        m_dragStart = offsetOf(screen);
        m_drag = std::make_unique<Skin::Edit>(m_skin, Skin::EditKind::Placement,
                                              qs(screen.picture().file));
    });
    connect(working, &PictureBox::dragged, this, [this, &screen](QPoint movement) {
        if (m_drag && offsetOf(screen) != m_dragStart + movement)
            placeAt(screen, m_dragStart + movement);
    });
    connect(working, &PictureBox::dragFinished, this, [this] { m_drag.reset(); });
}

bool ScreenPictures::canImport(const Screen& screen) const {
    return &screen.picture() != &screenplacing::desktop() ||
           m_skin.dualMode() == Skin::DualMode::Off;
}

void ScreenPictures::choose(const Screen& screen) {
    const WorkingState& state = m_state;
    const QString file = qs(screen.picture().file);
    const QString skinName = controls(screen).list->currentText();
    QString path = filelookup::findNoCase(state.paths.collectionSkin(skinName), file);
    if (!isFile(path)) path = filelookup::findNoCase(state.DefaultSkin(), file);

    std::optional<QImage> picture;
    if (isFile(path)) {
        picture = imagefile::read(path);
        if (!picture) return;  // an unreadable file leaves the screen and its arrows as they were
    }
    Skin& skin = m_skin;
    const QString working = qs(screen.picture().file);
    {
        Skin::Edit edit(skin, Skin::EditKind::Choice, working);
        if (picture)
            skin.editPicture(working, [&picture](WorkingPicture& p) { p.setPicture(*picture); });
        // The source still holds the last import; the arrows must not draw it over the choice.
        if (screen.picture().movable) skin.setPlaceable(working, false);
    }
}

void ScreenPictures::import(const Screen& screen) {
    const LanguageTexts& texts = m_state.TextTable;
    const std::optional<QString> chosen =
        prompts::openPicture(&m_main, QStringLiteral("Trelvane SCDS1: ") + texts.text(u"Code01024"),
                             imageFilter(texts.text(u"Code01025")));
    if (chosen) importFile(screen, *chosen);
}

void ScreenPictures::importFile(const Screen& screen, const QString& path) {
    RegularFile file(path, imagefile::fileLimit());
    if (file.isOpen()) {
        Skin::Edit edit(m_skin, Skin::EditKind::Import, qs(screen.picture().file));
        screenplacing::importFile(m_skin, screen.picture(), file);
    }
    // A file that is not read (a named pipe, a device...) is told; a file read that holds no
    // picture changes nothing.
    if (file.problem() != RegularFile::Problem::None)
        readrefusal::show(&m_main, m_state.TextTable, file);
}

void ScreenPictures::nudge(const Screen& screen, QPoint direction) {
    const int step = controls(screen).slider->value();
    Skin::Edit edit(m_skin, Skin::EditKind::Placement, qs(screen.picture().file));
    placeAt(screen, offsetOf(screen) + direction * step);
}

void ScreenPictures::placeAt(const Screen& screen, QPoint at) {
    m_skin.setOffset(qs(screen.picture().file), at);
    screenplacing::compose(m_skin, screen.picture());
}

void ScreenPictures::scaleToScreen(const Screen& screen, bool cover) {
    Skin& skin = m_skin;
    const QString working = qs(screen.picture().file);
    if (skin.picture(qs(screen.picture().sourceKey)).picture().isNull()) {
        showState(screen);
        return;
    }
    const Skin::Fit wanted = cover ? Skin::Fit::Cover : Skin::Fit::Inside;
    const bool again = skin.fit(working) == wanted && skin.offset(working) == QPoint(0, 0);
    Skin::Edit edit(skin, Skin::EditKind::Fit, working);
    skin.setFit(working, again ? Skin::Fit::None : wanted);
    placeAt(screen, QPoint(0, 0));
    showState(screen);
}

void ScreenPictures::chooseDualMode(Skin::DualMode mode) {
    Skin& skin = m_skin;
    {
        // A click runs the mode's steps, on the mode already chosen too: the screens' sources
        // are drawn again over what they show.
        Skin::Edit edit(skin, Skin::EditKind::Mode, QStringLiteral("dual"));
        skin.setDualMode(mode);
        screenplacing::compose(skin, screenplacing::navigation(), true);
        if (mode == Skin::DualMode::Off) {
            // In "Mode A" the desktop shows its own source again, the picture it continued
            // after a dual mode, and may move it.
            skin.setPlaceable(qs(screenplacing::desktop().file), true);
            screenplacing::compose(skin, screenplacing::desktop(), true);
        }
    }
    showState();
}
