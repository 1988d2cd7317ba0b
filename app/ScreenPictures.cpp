#include "app/ScreenPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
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

}  // namespace

ScreenPictures::ScreenPictures(Editor& editor) : m_editor(editor) {
    Lanceur& main = editor.lanceur();
    for (const Screen& screen : screens) {
        connect(main.control<QComboBox>(qs(screen.list)), &QComboBox::activated, this,
                [this, &screen] { choose(screen); });
        connect(main.control<QPushButton>(qs(screen.import)), &QPushButton::clicked, this,
                [this, &screen] { import(screen); });
        if (!screen.picture().movable) continue;
        for (std::size_t i = 0; i < screen.arrows.size(); ++i)
            connect(main.control<QPushButton>(qs(screen.arrows[i])), &QPushButton::clicked, this,
                    [this, &screen, i] { nudge(screen, arrowDirections[i]); });
        setNudgeEnabled(screen, screen.nudgeAtStart);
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
    const std::optional<QString> chosen = prompts::openFile(
        &m_editor.lanceur(), QStringLiteral("Trelvane SCDS1: ") + texts.text(u"Code01024"),
        QString(), imageFilter(texts.text(u"Code01025")));
    if (!chosen) return;
    const std::optional<QImage> picture = imagefile::read(*chosen);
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
    PictureBox* working = box(screen.picture().working);
    working->empty();
    const QPoint at = offsetOf(screen.picture().working) + direction * step;
    m_editor.skin().setOffset(qs(screen.picture().working), at);
    working->drawAt(box(screen.picture().source)->picture().picture(), at);
    if (&screen != &navigationScreen) return;
    if (const int rows = dualScreenRows()) runOnIntoDesktop(rows);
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
    main.control<QPushButton>(qs(desktopScreen.import))->setEnabled(rows == 0);
    main.control<QSlider>(qs(desktopScreen.slider))->setEnabled(false);
}
