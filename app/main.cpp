#include <QApplication>
#include <QMessageBox>

#include "app/Editor.h"
#include "ui/widgets/EditorWindow.h"

int main(int argc, char* argv[]) {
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
    editor.showMainWindow();
    return application.exec();
}
