#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include "app/Editor.h"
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

}  // namespace

int main(int argc, char* argv[]) {
    const RuntimeFolder runtime;
    QApplication application(argc, argv);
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
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIntValue("TRELVANE_QUIT_AFTER_FIRST_PAINT") == 1)
        editor.lanceur().installEventFilter(&quitter);
    editor.showMainWindow();
    return application.exec();
}
