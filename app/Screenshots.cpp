#include "app/Screenshots.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>

#include "app/Editor.h"
#include "core/preview/ScenePainter.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/scratch/LanceurAPP.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/Prompts.h"

Screenshots::Screenshots(Editor& editor) : m_editor(editor) {
    LanceurAPP& scratch = editor.scratch();
    auto* capture = scratch.control<PictureBox>(QStringLiteral("ScreenshotTemp"));
    auto* cutOut = scratch.control<PictureBox>(QStringLiteral("Screenshot"));
    auto* capture2 = scratch.control<PictureBox>(QStringLiteral("ScreenshotTemp2"));
    auto* cutOut2 = scratch.control<PictureBox>(QStringLiteral("Screenshot2"));

    Lanceur& main = editor.lanceur();
    connect(main.control<QPushButton>(QStringLiteral("CmdScreenshot01")), &QPushButton::clicked,
            this, [this, &main, capture, cutOut] {
                // The main preview's grey frame with both screens.
                PreviewView* preview = main.preview();
                shoot(main, preview->grab(preview->rect()).toImage(), *capture, *cutOut);
            });
    connect(main.control<QPushButton>(QStringLiteral("CmdScreenshot02")), &QPushButton::clicked,
            this, [this, &main] { openFolder(main); });

    // The studio's buttons, once the studio is built.
    connect(&editor, &Editor::windowBuilt, this, [this, capture2, cutOut2](EditorWindow& window) {
        auto* studio = qobject_cast<LanceurPhoto*>(&window);
        if (!studio) return;
        connect(studio->control<QPushButton>(QStringLiteral("CmdScreenshot01")),
                &QPushButton::clicked, this, [this, studio, capture2, cutOut2] {
                    // The handheld with its two screens, left of the options panel: drawn by the
                    // same painter as the command line's picture of a skin.
                    PreviewView* preview = studio->preview();
                    shoot(*studio,
                          scenepainter::renderStudio(*preview->scene(), preview->deviceColours()),
                          *capture2, *cutOut2);
                });
        connect(studio->control<QPushButton>(QStringLiteral("CmdScreenshot02")),
                &QPushButton::clicked, this, [this, studio] { openFolder(*studio); });
    });
}

QString Screenshots::targetFile() const {
    const QString title = m_editor.lanceur().control<QLineEdit>(QStringLiteral("Title"))->text();
    // The title comes from the user or from a skin.ini of the internet: it names a file in the
    // screenshot folder and nothing else.
    if (title.contains(u'/') || title.contains(u'\\') || title.contains(QChar(0))) return {};
    const ClockTexts& c = m_editor.state().clock;
    return m_editor.state().paths.screenShots() + title + u' ' + c.ClockYear + u'-' + c.ClockMonth +
           u'-' + c.ClockDay + u' ' + c.ClockHour + u'h' + c.ClockMinute + u'm' + c.ClockSecond +
           QStringLiteral("s.bmp");
}

bool Screenshots::TakeScreenshot(const QImage& shot, PictureBox& capture, PictureBox& cutOut) {
    m_editor.state().clock = ClockTexts::capture(m_editor.now());
    // The preview is rendered straight into the capture picture: no clipboard, no key press,
    // and whatever covers the window on the desktop is not in the picture.
    capture.setPicture(shot);
    cutOut.drawAt(capture.displayed(), QPoint(0, 0));
    const QString file = targetFile();
    if (file.isEmpty()) return false;
    QDir().mkpath(m_editor.state().paths.screenShots());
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
                    m_editor.state().TextTable.text(written ? u"Code01042" : u"Code01011"), true);
}

void Screenshots::openFolder(EditorWindow& window) {
    const WorkingState& state = m_editor.state();
    const QString title = QStringLiteral("Trelvane: ") + state.TextTable.text(u"Code01003");
    const QString question =
        state.TextTable.text(u"Code01004") + u'\n' + state.TextTable.text(u"Code01043");
    if (prompts::askYesNo(&window, title, question)) {
        m_editor.openUserFolder(&window, state.paths.screenShots());
    }
}
