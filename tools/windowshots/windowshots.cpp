// Starts the editor as the program does, then grabs each window (and each tab of the tabbed
// ones) into <output folder>/<window>[-<tab>].png. Usage: windowshots <output folder>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/Editor.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/TabControl.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("windowshots");
    QDir().mkpath(out);
    Editor editor(EditorSetup::forApplication());
    editor.StartupSequence();

    auto shoot = [&](EditorWindow& w, TabControl* tabs, const QString& name) {
        w.show();
        for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
            if (tabs) tabs->setCurrentIndex(i);
            QApplication::processEvents();
            const QString file = tabs ? QStringLiteral("%1/%2-%3.png").arg(out, name).arg(i)
                                      : out + u'/' + name + ".png";
            w.grab().save(file);
        }
        w.hide();
    };
    shoot(editor.lanceur(), editor.lanceur().wizard(), QStringLiteral("Lanceur"));
    shoot(editor.ini(), editor.ini().pages(), QStringLiteral("LanceurINI"));
    shoot(editor.commands(), editor.commands().pages(), QStringLiteral("LanceurCommandesIcones"));
    shoot(editor.photo(), nullptr, QStringLiteral("LanceurPhoto"));
    return 0;
}
