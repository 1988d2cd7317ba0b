#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

#include "app/Editor.h"
#include "support/Files.h"

class QWidget;

// An editor running on a folder of its own: DATA laid out from the repository's data folder
// (or left out), a fixed clock, a volume list the test controls, and the program's end and the
// desktop's web handler recorded instead of carried out. The editor runs in portable use
// (everything in DATA) unless the test keeps the user's data apart; it never sees the data
// of the user running the tests.
//
// The editor lists and probes volumes on threads of its own; the volume fields below are still
// the test's to change on the window's thread at any time (they are read there).
class EditorFixture {
public:
    EditorFixture();
    // Ends the editor, then waits for its listings and probes still going on.
    ~EditorFixture();

    QString appFolder() const { return m_dir.path(); }
    QString data(const QString& relative) const {
        return m_dir.path() + QStringLiteral("/DATA/") + relative;
    }

    // Before create(): DATA holds only the program data, the user's data goes into a folder of
    // its own (not made beforehand, as on a first run).
    void keepUserDataApart() { m_userApart = true; }
    QString user(const QString& relative) const {
        return m_dir.path() + QStringLiteral("/UserData/") + relative;
    }
    // Writes a file under the user's data folder (folders made as needed).
    void writeUser(const QString& relative, const QByteArray& bytes);

    // Copies data/<sub> of the repository into DATA/<sub> (Defaut, Language, ...).
    void copyData(const QString& sub);
    // Writes a file under DATA (folders made as needed).
    void writeData(const QString& relative, const QByteArray& bytes);
    void makeFolder(const QString& path);

    // Creates the editor (the windows) without running start-up.
    Editor& create();
    // Creates the editor and runs the start-up sequence.
    Editor& start();
    // Ends the editor and starts a new one on the same folders: the program run again.
    Editor& restart();
    Editor& editor() { return *m_editor; }

    // Before create(): the main window's steps are left for the first look at one to build, as
    // in the program; otherwise create() builds them with the window.
    bool stepsOnFirstShow = false;

    QDateTime now = QDateTime(QDate(2008, 2, 19), QTime(14, 0, 5));
    QList<CardVolume> volumes;
    // When set, the volumes come from here instead of `volumes` (the system's own, say).
    std::function<QList<CardVolume>()> volumeSource;
    QString currentVolumeRoot;
    // When set, the volumes are probed with this instead of the editor's own probe. Like
    // volumeSource, it is called away from the window's thread.
    std::function<VolumeProbe(const QString& root)> probeVolume;
    int quitCalls = 0;
    QList<QUrl> openedUrls;
    bool fileManagerAnswers = true;  // what the desktop's handler says to openUrl

private:
    struct VolumeDesk;
    EditorSetup setup();

    QTemporaryDir m_dir;
    bool m_userApart = false;
    QObject m_windowSide;  // where the editor's volume threads read the fields
    std::shared_ptr<VolumeDesk> m_desk;
    std::unique_ptr<Editor> m_editor;
};

// Answers the next modal window (message box or file dialog) from the event loop.
namespace answer {
// Presses `button` on the next QMessageBox and records its title and text.
void messageBox(int button, QString* title = nullptr, QString* text = nullptr);
// Types `path` into the next Qt file dialog and accepts it; an empty path cancels it.
void fileDialog(const QString& path, QString* title = nullptr);
// Picks `item` in the next list question (QInputDialog) and records what it offered; an empty
// item cancels it.
void listChoice(const QString& item, QStringList* offered = nullptr);
// Runs `act` on the next modal window, whatever it is; `act` closes it.
void modal(std::function<void(QWidget*)> act);
// True when the answer to give next is for `window`: the test expects it (see
// UnexpectedDialogs).
bool expects(QWidget* window);
}  // namespace answer
