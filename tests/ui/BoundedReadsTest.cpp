// A file the user names that is no regular file, a named pipe or a link to the endless
// /dev/zero, chosen in any import dialog or dropped on any picture or window: refused at once
// with a message naming it, on the window that asked, and the skin stays as it was.
#include <QtGlobal>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QDialog>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "core/skinini/ColourTable.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"
#include "support/Drops.h"
#include "support/EditorFixture.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

// What the dialog or the drop expects.
enum class Kind { Picture, Jingle, SkinIni, SkinFolder };
enum class Way { Dialog, Drop };
enum class On { MainWindow, ColourEditor };

struct Target {
    const char* name;
    Kind kind;
    Way way;
    On on;
    // The button that opens the dialog, or the widget dropped on: "preview" for the main
    // window's preview, nullptr for the window itself.
    const char* control;
    int tab;    // the main window's tab shown first
    QPoint at;  // where a drop lands on the control
};

// Places in the main window's preview over a picture that takes a drop (see FileDropsTest).
const QPoint overMenuBar(8 + 200, 8 + 10);
const QPoint overNavigation(8 + 150, 8 + 120);
const QPoint overDropDown(8 + 60, 8 + 50);
const QPoint overDesktop(8 + 10, 200 + 10);
const QPoint overInformation(8 + 100, 200 + 100);

const Target targets[] = {
    {"launch screen's import",
     Kind::Picture,
     Way::Dialog,
     On::MainWindow,
     "cmdimportimage01",
     1,
     {}},
    {"menu bar's import", Kind::Picture, Way::Dialog, On::MainWindow, "CmdImportImageMenu", 2, {}},
    {"navigation screen's import",
     Kind::Picture,
     Way::Dialog,
     On::MainWindow,
     "CmdImportImageFile",
     2,
     {}},
    {"desktop's import",
     Kind::Picture,
     Way::Dialog,
     On::MainWindow,
     "CmdImportImageDesktop",
     2,
     {}},
    {"information windows' import",
     Kind::Picture,
     Way::Dialog,
     On::MainWindow,
     "CmdImportImageClient",
     3,
     {}},
    {"text reader's import",
     Kind::Picture,
     Way::Dialog,
     On::MainWindow,
     "CmdImportImageText",
     3,
     {}},
    {"menu background's import",
     Kind::Picture,
     Way::Dialog,
     On::ColourEditor,
     "CmdImportImagesubmenu",
     0,
     {}},
    {"startup jingle's import",
     Kind::Jingle,
     Way::Dialog,
     On::MainWindow,
     "CmdImportAudioStartup",
     1,
     {}},
    {"shutdown jingle's import",
     Kind::Jingle,
     Way::Dialog,
     On::MainWindow,
     "CmdImportAudioShutdown",
     1,
     {}},
    {"skin.ini import", Kind::SkinIni, Way::Dialog, On::MainWindow, "cmdOpen", 4, {}},
    {"opening a skin", Kind::SkinIni, Way::Dialog, On::MainWindow, "CmdOuvrirSkin", 0, {}},
    {"drop on the launch screen", Kind::Picture, Way::Drop, On::MainWindow, "Imglogo", 1,
     QPoint(10, 10)},
    {"drop on the menu bar", Kind::Picture, Way::Drop, On::MainWindow, "imgSCMenu", 2,
     QPoint(10, 10)},
    {"drop on the navigation screen", Kind::Picture, Way::Drop, On::MainWindow, "ImgCFile", 2,
     QPoint(10, 10)},
    {"drop on the desktop", Kind::Picture, Way::Drop, On::MainWindow, "ImgDesktop", 2,
     QPoint(10, 10)},
    {"drop on the information windows", Kind::Picture, Way::Drop, On::MainWindow, "imgclient", 3,
     QPoint(10, 10)},
    {"drop on the text reader", Kind::Picture, Way::Drop, On::MainWindow, "imgc_text", 3,
     QPoint(10, 10)},
    {"drop on the menu background", Kind::Picture, Way::Drop, On::ColourEditor, "Imgsubmenu", 0,
     QPoint(50, 50)},
    {"drop on the preview's menu bar", Kind::Picture, Way::Drop, On::MainWindow, "preview", 4,
     overMenuBar},
    {"drop on the preview's navigation screen", Kind::Picture, Way::Drop, On::MainWindow, "preview",
     4, overNavigation},
    {"drop on the preview's desktop", Kind::Picture, Way::Drop, On::MainWindow, "preview", 4,
     overDesktop},
    {"drop on the preview's information window", Kind::Picture, Way::Drop, On::MainWindow,
     "preview", 4, overInformation},
    {"drop on the preview's drop-down menu", Kind::Picture, Way::Drop, On::MainWindow, "preview", 4,
     overDropDown},
    {"skin.ini dropped on the window", Kind::SkinIni, Way::Drop, On::MainWindow, nullptr, 0,
     QPoint(300, 300)},
    {"skin folder dropped on the window", Kind::SkinFolder, Way::Drop, On::MainWindow, nullptr, 0,
     QPoint(300, 300)},
};

// The file the target reads, relative to the folder the test makes it in.
QString fileName(Kind kind) {
    switch (kind) {
        case Kind::Picture:
            return QStringLiteral("x.bmp");
        case Kind::Jingle:
            return QStringLiteral("x.mp3");
        case Kind::SkinIni:
            return QStringLiteral("skin.ini");
        case Kind::SkinFolder:
            return QStringLiteral("Nuit/skin.ini");
    }
    return {};
}

// Answers the next modal window, a message box, with OK, noting its text and the window it is
// modal on.
struct MessageBoxes {
    QStringList texts;
    QList<QWidget*> windows;

    void answerNext() {
        answer::modal([this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            texts.append(box->text());
            windows.append(box->parentWidget() ? box->parentWidget()->window() : nullptr);
            box->button(QMessageBox::Ok)->click();
        });
    }
};

}  // namespace

class BoundedReadsTest : public QObject {
    Q_OBJECT

    // An editor on the default skin, its main window shown and the colour editor open on the
    // picture option of the menu background, all of it saved: nothing unsaved to start with.
    struct Started {
        EditorFixture f;
        Editor* e = nullptr;
        Started() {
            f.copyData(QStringLiteral("Defaut"));
            e = &f.start();
            e->showMainWindow();
            LanceurINI& ini = e->ini();
            ini.show();
            auto* picture = ini.control<QRadioButton>(QStringLiteral("Option2"));
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(6, picture->height() / 2));
            e->skin().markSaved();
        }
        Lanceur& main() const { return e->lanceur(); }
        QWidget* window(On on) const {
            return on == On::MainWindow ? static_cast<QWidget*>(&main()) : &e->ini();
        }
        // Everything the skin holds that a refused file could have changed.
        QStringList state() const {
            QStringList all{e->state().SkinFolder, e->skin().jingle(Skin::Jingle::Startup),
                            e->skin().jingle(Skin::Jingle::Shutdown)};
            for (std::string_view field : skinini::fieldOrder())
                all.append(e->skin().text(qs(field)));
            return all;
        }
        QList<QImage> pictures() const {
            QList<QImage> all;
            for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures)
                for (std::string_view key : {screen.file, screen.sourceKey})
                    all.append(e->skin().picture(qs(key)).picture());
            all.append(e->skin().picture(QStringLiteral("submenu.bmp")).picture());
            return all;
        }
    };

private slots:
    void refusedAtOnceWithAMessage_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("pipe");  // a named pipe, else a symbolic link to /dev/zero
        for (int i = 0; i < int(std::size(targets)); ++i) {
            QTest::addRow("%s, named pipe", targets[i].name) << i << true;
            QTest::addRow("%s, link to /dev/zero", targets[i].name) << i << false;
        }
    }
    void refusedAtOnceWithAMessage() {
        QFETCH(int, target);
        QFETCH(bool, pipe);
        const Target& t = targets[target];
        Started s;
        const QString file = s.f.data(QStringLiteral("Elsewhere/") + fileName(t.kind));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
#ifdef Q_OS_WIN
        QSKIP("Windows keeps its named pipes and devices out of the file system");
#else
        if (pipe)
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
#endif
        const QString named = t.kind == Kind::SkinFolder ? QFileInfo(file).path() : file;

        s.main().wizard()->setCurrentIndex(t.tab);
        QCoreApplication::processEvents();
        const QStringList state = s.state();
        const QList<QImage> pictures = s.pictures();
        const int steps = s.e->skin().history().count();

        MessageBoxes boxes;
        QWidget* window = s.window(t.on);
        if (t.way == Way::Dialog) answer::fileDialog(named);
        boxes.answerNext();
        if (t.way == Way::Dialog) {
            auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(t.control));
            QVERIFY2(button && button->isEnabled(), t.control);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QWidget* on = !t.control ? window
                          : qstrcmp(t.control, "preview") == 0
                              ? static_cast<QWidget*>(s.main().preview())
                              : window->findChild<QWidget*>(QString::fromLatin1(t.control));
            QVERIFY2(on, t.control);
            // The drop is taken, so that it can say why the file is not read.
            QVERIFY(dragAndDrop(on, named, t.at).dropped);
        }
        QCoreApplication::processEvents();

        QCOMPARE(boxes.texts.size(), 1);
        const QString& text = boxes.texts.first();
        QVERIFY2(text.contains(file), qPrintable(text));
        QVERIFY2(text.contains(pipe ? QStringLiteral("FIFO") : QStringLiteral("/dev/zero")),
                 qPrintable(text));
        QCOMPARE(boxes.windows.first(), window);
        QVERIFY(!s.e->skin().isModified());
        QCOMPARE(s.e->skin().history().count(), steps);
        QCOMPARE(s.state(), state);
        QCOMPARE(s.pictures(), pictures);
        QVERIFY(s.main().isEnabled());
    }

    // The editor's command line names the file it does not read, and why; nothing opens.
    void theCommandLineSaysWhyAFileIsNotRead() {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps its named pipes and devices out of the file system");
#else
        Started s;
        const QString pipe = s.f.data(QStringLiteral("Elsewhere/x.bmp"));
        const QString zero = s.f.data(QStringLiteral("Elsewhere/skin.ini"));
        QVERIFY(QDir().mkpath(s.f.data(QStringLiteral("Elsewhere"))));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        const QStringList state = s.state();
        const QList<QImage> pictures = s.pictures();
        for (const auto& [path, reason] : {std::pair{pipe, QStringLiteral("a named pipe (FIFO)")},
                                           {zero, QStringLiteral("a device (/dev/zero")}}) {
            QString problem;
            QVERIFY(!s.e->openPath(path, &problem));
            QVERIFY2(problem.startsWith(reason), qPrintable(problem));
        }
        QVERIFY(!s.e->skin().isModified());
        QCOMPARE(s.state(), state);
        QCOMPARE(s.pictures(), pictures);
        QCOMPARE(s.main().wizard()->currentIndex(), 0);
#endif
    }
};

QTEST_MAIN(BoundedReadsTest)
#include "BoundedReadsTest.moc"
