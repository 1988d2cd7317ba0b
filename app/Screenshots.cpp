#include "app/Screenshots.h"

#include <QDir>
#include <QPushButton>
#include <QSaveFile>

#include "core/preview/ScenePainter.h"
#include "core/skin/Skin.h"
#include "core/state/WorkingState.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/scratch/LanceurAPP.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/Prompts.h"

Screenshots::Screenshots(Lanceur& main, LanceurAPP& scratch, const Skin& skin, WorkingState& state,
                         std::function<QDateTime()> now, FolderOpener openFolder)
    : m_scratch(scratch),
      m_skin(skin),
      m_state(state),
      m_now(std::move(now)),
      m_openFolder(std::move(openFolder)) {
    const ScreenshotButtons& buttons = main.finishing().screenshots;
    connect(buttons.take, &QPushButton::clicked, this, [this, &main] {
        // The main preview's grey frame with both screens.
        PreviewView* preview = main.preview();
        shoot(main, preview->grab(preview->rect()).toImage(), m_scratch.mainCapture(),
              m_scratch.mainCutOut());
    });
    connect(buttons.openFolder, &QPushButton::clicked, this,
            [this, &main] { Screenshots::openFolder(main); });
}

void Screenshots::addStudio(LanceurPhoto& studio) {
    connect(studio.screenshots().take, &QPushButton::clicked, this, [this, &studio] {
        // The handheld with its two screens, left of the options panel: drawn by the same
        // painter as the command line's picture of a skin.
        PreviewView* preview = studio.preview();
        shoot(studio, scenepainter::renderStudio(*preview->scene(), preview->deviceColours()),
              m_scratch.studioCapture(), m_scratch.studioCutOut());
    });
    connect(studio.screenshots().openFolder, &QPushButton::clicked, this,
            [this, &studio] { openFolder(studio); });
}

QString Screenshots::targetFile() const {
    const QString title = m_skin.text(QStringLiteral("Title"));
    // The title comes from the user or from a skin.ini of the internet: it names a file in the
    // screenshot folder and nothing else.
    if (title.contains(u'/') || title.contains(u'\\') || title.contains(QChar(0))) return {};
    const ClockTexts& c = m_state.clock;
    return m_state.paths.screenShots() + title + u' ' + c.ClockYear + u'-' + c.ClockMonth + u'-' +
           c.ClockDay + u' ' + c.ClockHour + u'h' + c.ClockMinute + u'm' + c.ClockSecond +
           QStringLiteral("s.bmp");
}

bool Screenshots::TakeScreenshot(const QImage& shot, PictureBox& capture, PictureBox& cutOut) {
    m_state.clock = ClockTexts::capture(m_now());
    // The preview is rendered straight into the capture picture: no clipboard, no key press,
    // and whatever covers the window on the desktop is not in the picture.
    capture.setPicture(shot);
    cutOut.drawAt(capture.displayed(), QPoint(0, 0));
    const QString file = targetFile();
    if (file.isEmpty()) return false;
    QDir().mkpath(m_state.paths.screenShots());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    return cutOut.displayed().convertToFormat(QImage::Format_RGB32).save(&out, "BMP") &&
           out.commit();
}

void Screenshots::shoot(EditorWindow& window, const QImage& shot, PictureBox& capture,
                        PictureBox& cutOut) {
    // The notice says what happened: done, or that an error occurred (never a success that
    // wrote nothing).
    const bool written = TakeScreenshot(shot, capture, cutOut);
    prompts::notify(&window, QStringLiteral("Trelvane: Screenshot"),
                    m_state.TextTable.text(written ? u"Code01042" : u"Code01011"));
}

void Screenshots::openFolder(EditorWindow& window) {
    const WorkingState& state = m_state;
    const QString title = QStringLiteral("Trelvane: ") + state.TextTable.text(u"Code01003");
    const QString question =
        state.TextTable.text(u"Code01004") + u'\n' + state.TextTable.text(u"Code01043");
    if (prompts::askYesNo(&window, title, question)) {
        m_openFolder(&window, state.paths.screenShots());
    }
}
