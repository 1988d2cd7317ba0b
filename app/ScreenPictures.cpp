#include "app/ScreenPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "app/Editor.h"
#include "core/pictures/ImageFile.h"
#include "core/state/FileLookup.h"
#include "core/state/SkinLayout.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/lanceur/ScreenGroup.h"
#include "ui/widgets/FileDrop.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/Prompts.h"

namespace {

using Screen = ScreenGroup;
constexpr const auto& screens = screenGroups;

const Screen& navigationScreen = screens[2];
const Screen& desktopScreen = screens[3];

// Up moves the picture down inside the screen and left moves it right: the arrows move the
// screen's window over the picture.
constexpr std::array<QPoint, 4> arrowDirections{QPoint(0, 1), QPoint(0, -1), QPoint(1, 0),
                                                QPoint(-1, 0)};

// The rows of the tall navigation picture that the desktop starts with in "Mode B" and "Mode C".
constexpr int modeBRows = 170;
constexpr int modeCRows = 255;

// The import dialog's filter: the language's description and the two picture patterns.
QString imageFilter(const QString& description) {
    return description + QStringLiteral(" (*.jpg;*.bmp)");
}

bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The main window's preview shows these screens; a picture dropped on one is imported into it.
constexpr std::pair<int, const char*> previewScreens[] = {
    {1, "imgSCMenuA"}, {2, "imgC_FileA"}, {3, "imgDesktopA"}, {4, "imgInfosA"}};

// `picture` scaled smoothly to `area`: whole inside it, centred on black, or covering it,
// centred and cut at the edges. Only the part that is kept is scaled.
QImage scaledTo(const QImage& picture, QSize area, bool cover) {
    if (cover) {
        const QSize part = area.scaled(picture.size(), Qt::KeepAspectRatio)
                               .boundedTo(picture.size())
                               .expandedTo(QSize(1, 1));
        const QPoint corner((picture.width() - part.width()) / 2,
                            (picture.height() - part.height()) / 2);
        return picture.copy(QRect(corner, part))
            .scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QSize inside = picture.size().scaled(area, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage framed(area, QImage::Format_RGB32);
    framed.fill(Qt::black);
    QPainter p(&framed);
    p.drawImage((area.width() - inside.width()) / 2, (area.height() - inside.height()) / 2,
                picture.scaled(inside, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return framed;
}

}  // namespace

ScreenPictures::ScreenPictures(Editor& editor) : m_editor(editor) {
    Lanceur& main = editor.lanceur();
    for (const Screen& screen : screens) {
        connect(main.control<QComboBox>(qs(screen.list)), &QComboBox::activated, this,
                [this, &screen] { choose(screen); });
        connect(main.control<QPushButton>(qs(screen.import)), &QPushButton::clicked, this,
                [this, &screen] { import(screen); });
        // A picture file dropped on the working picture is imported as "Importer" imports it.
        new FileDrop(
            box(screen.picture().working),
            [this, &screen](const QString& path) {
                return canImport(screen) && FileDrop::isPicture(path);
            },
            [this, &screen](const QString& path, QPoint) {
                if (canImport(screen)) importFile(screen, path);
            });
        if (!screen.picture().movable) continue;
        for (std::size_t i = 0; i < screen.arrows.size(); ++i)
            connect(main.control<QPushButton>(qs(screen.arrows[i])), &QPushButton::clicked, this,
                    [this, &screen, i] { nudge(screen, arrowDirections[i]); });
        connect(main.control<QPushButton>(qs(screen.fit)), &QPushButton::clicked, this,
                [this, &screen] { scaleToScreen(screen, false); });
        connect(main.control<QPushButton>(qs(screen.fill)), &QPushButton::clicked, this,
                [this, &screen] { scaleToScreen(screen, true); });
        wireMouse(screen);
        setNudgeEnabled(screen, screen.nudgeAtStart);
    }
    for (const auto& [index, element] : previewScreens) {
        const Screen& screen = screens[std::size_t(index)];
        editor.addPreviewDrop(
            QString::fromLatin1(element), [this, &screen] { return canImport(screen); },
            [this, &screen](const QString& path) { importFile(screen, path); });
    }

    // The markers lie over the working pictures and are never part of their images. The band
    // of the navigation screen shows while its box is unchecked.
    connect(main.control<QCheckBox>(QStringLiteral("CheckCFile01")), &QCheckBox::toggled, this,
            [&main](bool checked) {
                main.control<QWidget>(QStringLiteral("WindowSign"))->setVisible(!checked);
            });
    const std::pair<const char*, const char*> windowMarkers[] = {
        {"CheckInf01", "WindowP"}, {"CheckInf02", "WindowHelp"}, {"CheckInf03", "WindowMedia"}};
    for (const auto& [check, marker] : windowMarkers) {
        QWidget* shape = main.control<QWidget>(QString::fromLatin1(marker));
        connect(main.control<QCheckBox>(QString::fromLatin1(check)), &QCheckBox::toggled, this,
                [shape](bool checked) { shape->setVisible(checked); });
    }

    // Each click runs the mode's steps, the mode already chosen included.
    for (const char* mode : {"OptDualOff", "OptDual02", "OptDual01"})
        connect(main.control<QRadioButton>(QString::fromLatin1(mode)), &QRadioButton::clicked, this,
                [this] { applyDualMode(); });
}

PictureBox* ScreenPictures::box(std::string_view name) const {
    return m_editor.lanceur().control<PictureBox>(qs(name));
}

QPoint ScreenPictures::offsetOf(std::string_view working) const {
    return m_editor.skin().offset(qs(working));
}

void ScreenPictures::setNudgeEnabled(const Screen& screen, bool enabled) {
    Lanceur& main = m_editor.lanceur();
    for (std::string_view arrow : screen.arrows)
        main.control<QPushButton>(qs(arrow))->setEnabled(enabled);
    main.control<QSlider>(qs(screen.slider))->setEnabled(enabled);
    main.control<QPushButton>(qs(screen.fit))->setEnabled(enabled);
    main.control<QPushButton>(qs(screen.fill))->setEnabled(enabled);
    box(screen.picture().working)->setDraggable(enabled);
}

void ScreenPictures::wireMouse(const Screen& screen) {
    // A drag moves the picture with the mouse from where it stood at the press: one step of
    // the history however many moves it takes.
    PictureBox* working = box(screen.picture().working);
    connect(working, &PictureBox::dragStarted, this, [this, &screen] {
        m_dragStart = offsetOf(screen.picture().working);
        m_dragging = true;
        m_editor.skin().holdSteps(true);
    });
    connect(working, &PictureBox::dragged, this, [this, &screen](QPoint movement) {
        if (m_dragging && offsetOf(screen.picture().working) != m_dragStart + movement)
            placeAt(screen, m_dragStart + movement);
    });
    connect(working, &PictureBox::dragFinished, this, [this] {
        if (!m_dragging) return;
        m_dragging = false;
        m_editor.skin().holdSteps(false);
    });
}

bool ScreenPictures::canImport(const Screen& screen) const {
    return m_editor.lanceur().control<QPushButton>(qs(screen.import))->isEnabled();
}

void ScreenPictures::choose(const Screen& screen) {
    Lanceur& main = m_editor.lanceur();
    const WorkingState& state = m_editor.state();
    const QString file = qs(screen.picture().file);
    const QString skin = main.control<QComboBox>(qs(screen.list))->currentText();
    QString path = filelookup::findNoCase(state.paths.collectionSkin(skin), file);
    if (!isFile(path)) path = filelookup::findNoCase(state.DefaultSkin(), file);

    PictureBox* working = box(screen.picture().working);
    if (isFile(path)) {
        const std::optional<QImage> picture = imagefile::read(path);
        if (!picture) return;  // an unreadable file leaves the screen and its arrows as they were
        working->setPicture(*picture);
    }
    if (!screen.previewCopy.empty())
        Editor::setPreviewImage(main, qs(screen.previewCopy), working->displayed());
    // The source still holds the last import; the arrows must not draw it over the choice.
    if (screen.picture().movable) setNudgeEnabled(screen, false);
}

void ScreenPictures::import(const Screen& screen) {
    const LanguageTexts& texts = m_editor.state().TextTable;
    const std::optional<QString> chosen = prompts::openPicture(
        &m_editor.lanceur(), QStringLiteral("Trelvane SCDS1: ") + texts.text(u"Code01024"),
        imageFilter(texts.text(u"Code01025")));
    if (chosen) importFile(screen, *chosen);
}

void ScreenPictures::importFile(const Screen& screen, const QString& path) {
    const std::optional<QImage> picture = imagefile::read(path);
    if (!picture) return;

    PictureBox* source = box(screen.picture().source);
    source->setBoxSize(picture->size());
    source->setPicture(*picture);
    PictureBox* working = box(screen.picture().working);
    working->empty();
    QPoint at(0, 0);
    if (screen.picture().movable) m_editor.skin().setOffset(qs(screen.picture().working), at);
    working->drawAt(*picture, at);
    if (screen.picture().movable) setNudgeEnabled(screen, true);
}

void ScreenPictures::nudge(const Screen& screen, QPoint direction) {
    const int step = m_editor.lanceur().control<QSlider>(qs(screen.slider))->value();
    placeAt(screen, offsetOf(screen.picture().working) + direction * step);
}

void ScreenPictures::placeAt(const Screen& screen, QPoint at) {
    PictureBox* working = box(screen.picture().working);
    working->empty();
    m_editor.skin().setOffset(qs(screen.picture().working), at);
    working->drawAt(box(screen.picture().source)->picture().picture(), at);
    if (&screen != &navigationScreen) return;
    if (const int rows = dualScreenRows()) runOnIntoDesktop(rows);
}

void ScreenPictures::scaleToScreen(const Screen& screen, bool cover) {
    PictureBox* source = box(screen.picture().source);
    const QImage picture = source->picture().picture();
    if (picture.isNull()) return;
    // In the dual-screen modes the navigation picture runs on into the desktop: it is scaled
    // to both screens' rows.
    const int rows = &screen == &navigationScreen ? dualScreenRows() : 0;
    const QImage scaled =
        scaledTo(picture, QSize(screen.picture().width, screen.picture().height + rows), cover);
    if (scaled.isNull()) return;
    source->setBoxSize(scaled.size());
    source->setPicture(scaled);
    placeAt(screen, QPoint(0, 0));
}

int ScreenPictures::dualScreenRows() const {
    Lanceur& main = m_editor.lanceur();
    if (main.control<QRadioButton>(QStringLiteral("OptDual01"))->isChecked()) return modeCRows;
    if (main.control<QRadioButton>(QStringLiteral("OptDual02"))->isChecked()) return modeBRows;
    return 0;
}

void ScreenPictures::runOnIntoDesktop(int rows) {
    const QImage tall = box(navigationScreen.picture().source)->picture().picture();
    const QPoint at = offsetOf(navigationScreen.picture().working);
    PictureBox* desktop = box(desktopScreen.picture().working);
    desktop->empty();
    desktop->drawAt(tall, at - QPoint(0, rows));
    PictureBox* desktopSource = box(desktopScreen.picture().source);
    desktopSource->setBoxSize(tall.size());
    desktopSource->setPicture(tall);
}

void ScreenPictures::applyDualMode() {
    Lanceur& main = m_editor.lanceur();
    const int rows = dualScreenRows();
    box(navigationScreen.picture().working)
        ->drawAt(box(navigationScreen.picture().source)->picture().picture(),
                 offsetOf(navigationScreen.picture().working));
    if (rows) {
        runOnIntoDesktop(rows);
    } else {
        box(desktopScreen.picture().working)
            ->drawAt(box(desktopScreen.picture().source)->picture().picture(),
                     offsetOf(desktopScreen.picture().working));
    }
    // While the desktop continues the navigation picture it has no picture of its own to move.
    // Back in "Mode A" its arrows and import work again; its step slider stays locked until the
    // next import of a desktop picture.
    for (std::string_view arrow : desktopScreen.arrows)
        main.control<QPushButton>(qs(arrow))->setEnabled(rows == 0);
    for (std::string_view button : {desktopScreen.fit, desktopScreen.fill})
        main.control<QPushButton>(qs(button))->setEnabled(rows == 0);
    box(desktopScreen.picture().working)->setDraggable(rows == 0);
    main.control<QPushButton>(qs(desktopScreen.import))->setEnabled(rows == 0);
    main.control<QSlider>(qs(desktopScreen.slider))->setEnabled(false);
}
