// Starts the editor as the program does, then grabs each window (and each tab of the tabbed
// ones) into <output folder>/<window>[-<tab>].png (the first tab once the collection's
// thumbnails are shown), the question an archive of several skins asks into ArchiveQuestion.png
// (the archive made with the zip program from two sample skins), and the question asked before
// unsaved changes are lost into CloseQuestion.png.
// Usage: windowshots <output folder> [--language NAME] [--dark]
//   --language NAME  the interface in the language of that language file
//   --dark           the desktop's palette dark, as under a dark desktop theme
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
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

    // The thumbnails are made in the background after the first paint: waited for, a while.
    editor.lanceur().show();
    auto* skins = editor.lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
    QElapsedTimer waited;
    waited.start();
    const auto allShown = [skins] {
        for (int i = 0; i < skins->count(); ++i)
            if (skins->item(i)->icon().isNull()) return false;
        return true;
    };
    while (!allShown() && waited.elapsed() < 10000) QApplication::processEvents();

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

    // An archive holding two skins: the editor asks which one to open.
    QTemporaryDir work;
    const QString collection = editor.state().paths.sampleCollection();
    for (const QString& skin : QDir(collection).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir().mkpath(work.filePath(QStringLiteral("Pack/") + skin));
        for (const QString& file : QDir(collection + skin).entryList(QDir::Files))
            QFile::copy(collection + skin + u'/' + file,
                        work.filePath(QStringLiteral("Pack/") + skin + u'/' + file));
    }
    const QString zip = work.filePath(QStringLiteral("Skins.zip"));
    QProcess zipping;
    zipping.setWorkingDirectory(work.path());  // the entries are named from "Pack/" on
    zipping.start(QStringLiteral("zip"), {QStringLiteral("-qr"), zip, QStringLiteral("Pack")});
    if (zipping.waitForFinished() && zipping.exitCode() == 0) {
        editor.lanceur().show();
        QTimer::singleShot(300, [&out] {
            if (auto* list = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                list->grab().save(out + QStringLiteral("/ArchiveQuestion.png"));
                list->reject();
            }
        });
        editor.openArchive(zip);
    }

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
