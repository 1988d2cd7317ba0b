#include <QApplication>

#include "app/Editor.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Editor editor(EditorSetup::forApplication());
    editor.StartupSequence();
    editor.showMainWindow();
    return application.exec();
}
