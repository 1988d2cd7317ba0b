#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>

class EditorWindow;
class Lanceur;
class LanceurAPP;
class LanceurPhoto;
class PictureBox;
class QImage;
class Skin;
struct WorkingState;

// Screenshots of the main preview and of the photo studio, written as BMP files into
// DATA/ScreenShots, and the button that opens that folder.
class Screenshots : public QObject {
    Q_OBJECT

public:
    // Shows one of the user's folders in the desktop's file manager, telling `asking` where it
    // cannot.
    using FolderOpener = std::function<void(QWidget* asking, const QString& folder)>;

    Screenshots(Lanceur& main, LanceurAPP& scratch, const Skin& skin, WorkingState& state,
                std::function<QDateTime()> now, FolderOpener openFolder);
    // The studio's buttons, once the studio is built.
    void addStudio(LanceurPhoto& studio);

    // The file a screenshot taken now is written to, or an empty string when the skin's title
    // cannot stand in a file name.
    QString targetFile() const;

private:
    // Takes the picture `shot` through the scratch pictures and writes the cut-out. False when
    // no file could be written.
    bool TakeScreenshot(const QImage& shot, PictureBox& capture, PictureBox& cutOut);
    // Takes a screenshot and tells the user on `window` how it went.
    void shoot(EditorWindow& window, const QImage& shot, PictureBox& capture, PictureBox& cutOut);
    void openFolder(EditorWindow& window);

    LanceurAPP& m_scratch;
    const Skin& m_skin;
    WorkingState& m_state;
    std::function<QDateTime()> m_now;
    FolderOpener m_openFolder;
};
