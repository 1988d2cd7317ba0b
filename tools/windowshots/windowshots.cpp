// Starts the editor as the program does, then grabs each window (and each tab of the tabbed
// ones) into <output folder>/<window>[-<tab>].png, and the question asked before unsaved
// changes are lost into CloseQuestion.png.
// Usage: windowshots <output folder> [--language NAME] [--dark]
//   --language NAME  the interface in the language of that language file
//   --dark           the desktop's palette dark, as under a dark desktop theme
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "app/Editor.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/TabControl.h"

namespace {

QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 238));
    dark.setColor(QPalette::Text, QColor(238, 238, 238));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    return dark;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool dark = args.removeAll(QStringLiteral("--dark")) > 0;
    QString language;
    if (const qsizetype at = args.indexOf(QStringLiteral("--language")); at >= 0) {
        language = args.value(at + 1);
        args.remove(at, std::min<qsizetype>(2, args.size() - at));
    }
    const QString out = args.value(0, QStringLiteral("windowshots"));
    QDir().mkpath(out);
    // The desktop's palette reaches the program before its windows are built.
    if (dark) QApplication::setPalette(darkPalette());
    Editor editor(EditorSetup::forApplication());
    editor.StartupSequence();
    if (!language.isEmpty()) {
        // The language is shown, not remembered: the user's options file stays as it is.
        editor.state().LanguageFilePath = editor.state().paths.languageFile(language);
        editor.LanguageLoader();
    }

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

    // A change to the skin, then the window closed: the question is grabbed and cancelled.
    editor.lanceur().show();
    editor.lanceur().control<QLineEdit>(QStringLiteral("Title"))->insert(QStringLiteral(" "));
    QTimer::singleShot(200, [&out] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->grab().save(out + QStringLiteral("/CloseQuestion.png"));
            box->button(QMessageBox::Cancel)->click();
        }
    });
    editor.lanceur().close();
    return 0;
}
