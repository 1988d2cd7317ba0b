#include <QApplication>
#include <QTimer>
#include <QEvent>
#include <QMessageBox>
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/Editor.h"
#include "core/archive/SkinArchive.h"
#include "core/state/PrivateFolder.h"
#include "core/state/RuntimeFolder.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/EditorWindow.h"

namespace {

// With TRELVANE_QUIT_AFTER_FIRST_PAINT=1 the program ends as soon as its main window has painted
// once: the benchmark program measures start-up that way.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the window's whole paint ends before the program does.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// --help and --version are answered before any window system is reached: they work in a
// terminal without a display.
std::optional<int> answerWithoutWindows(int argc, char* argv[]) {
    QCoreApplication early(argc, argv);
    switch (commandline::parse(QCoreApplication::arguments()).action) {
        case commandline::Parsed::Action::Help:
            print(stdout, commandline::helpText());
            return 0;
        case commandline::Parsed::Action::Version:
            print(stdout, commandline::versionText());
            return 0;
        default:
            return std::nullopt;  // the rest is read once Qt has taken its own options out
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const RuntimeFolder runtime;
    if (const std::optional<int> answered = answerWithoutWindows(argc, argv)) return *answered;
    QApplication application(argc, argv);
    const commandline::Parsed command = commandline::parse(QCoreApplication::arguments());
    if (command.action == commandline::Parsed::Action::Error) {
        print(stderr, QStringLiteral("trelvane: ") + command.message +
                          QStringLiteral("\nRun \"trelvane --help\" for more.\n"));
        return 2;
    }
    EditorSetup::nameApplication();
    // The windows carry it themselves; this gives it to the boxes shown without a window too.
    QApplication::setWindowIcon(EditorWindow::programIcon());
    const DataSearch data = EditorSetup::findData();
    if (!data.paths) {
        // Without the default skin the editor would show an empty black preview: say why and
        // where the data was looked for instead.
        QMessageBox::critical(
            nullptr, QStringLiteral("Trelvane"),
            QStringLiteral("Trelvane ne trouve pas ses données (le dossier DATA avec le skin "
                           "par défaut « Defaut »).\nDossiers cherchés :\n") +
                data.searched.join(u'\n') +
                QStringLiteral("\n\nTrelvane cannot find its data (the DATA folder holding the "
                               "default skin \"Defaut\") in the folders above."));
        return 1;
    }
    Editor editor(EditorSetup::forApplication(*data.paths));
    editor.StartupSequence();
    QString problem;
    if (!command.skin.isEmpty() && !editor.openPath(command.skin, &problem))
        print(stderr,
              problem.isEmpty()
                  ? QStringLiteral("trelvane: %1: not a skin folder, a skin.ini or a picture\n")
                        .arg(command.skin)
                  : QStringLiteral("trelvane: %1: not read: %2\n").arg(command.skin, problem));
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIntValue("TRELVANE_QUIT_AFTER_FIRST_PAINT") == 1)
        editor.lanceur().installEventFilter(&quitter);
    editor.showMainWindow();
    // What editors killed or crashed earlier left in the temporary folder goes, once the window
    // is up.
    QTimer::singleShot(0, [] { PrivateFolder::removeAbandoned(SkinArchive::workFolderPrefix); });
    return application.exec();
}
