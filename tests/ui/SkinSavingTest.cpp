// Saving the whole skin: the files and bitmaps a new skin folder gets, replacing a skin, the
// collection, card and save-as destinations, the jingles, unsafe names and write failures.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "core/skin/SafeWrite.h"
#include "support/EditorFixture.h"
#include "support/Files.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TabControl.h"

namespace {

// Tells box() which editor window owns a picture box: the main window, the colour settings or the
// command icons.
enum class Window { Main, Colours, Commands };

// Every bitmap of a saved skin: its file, the picture box it comes from and its size.
struct Bitmap {
    // Path of the written file relative to the skin folder; the ico/ ones sit in a sub-folder. The
    // letter case is kept exactly, because filesUnder() and expectedFiles() compare names as exact
    // strings.
    const char* file;
    // Picks the window whose control() looks up the picture box by name.
    Window window;
    // Object name of the PictureBox that the file is drawn from.
    const char* picture;
    // Width in pixels that checkBmpHeader() expects in the saved file's header.
    int width;
    // Height in pixels. It is written as a positive number in the header, which means a bottom-up
    // BMP.
    int height;
};

// The 41 bitmaps of a skin: 6 from the main window, 1 from the colour window (submenu.bmp) and 34
// command icons, 10 of which are under ico/. Every test that counts files starts from this table.
// For example, a colour-menu save with jingles gives 40 bitmaps + skin.ini + 2 jingles = 43.
const Bitmap bitmaps[] = {
    {"logo.bmp", Window::Main, "Imglogo", 256, 192},
    {"c_text.bmp", Window::Main, "imgc_text", 256, 192},
    {"client.bmp", Window::Main, "imgclient", 256, 192},
    {"c_file.bmp", Window::Main, "ImgCFile", 256, 192},
    {"desktop.bmp", Window::Main, "ImgDesktop", 256, 192},
    {"scmenu.bmp", Window::Main, "imgSCMenu", 256, 24},
    {"submenu.bmp", Window::Colours, "Imgsubmenu", 170, 170},
    {"ico/bmp.bmp", Window::Commands, "imgbmp", 32, 32},
    {"ico/dpg.bmp", Window::Commands, "imgdpg", 32, 32},
    {"ico/gba.bmp", Window::Commands, "imggba", 32, 32},
    {"ico/nds.bmp", Window::Commands, "imgnds", 32, 32},
    {"ico/pth.bmp", Window::Commands, "imgpth", 32, 32},
    {"ico/rph.bmp", Window::Commands, "imgrph", 32, 32},
    {"ico/sav.bmp", Window::Commands, "imgsav", 32, 32},
    {"ico/txt.bmp", Window::Commands, "imgtxt", 32, 32},
    {"ico/unk.bmp", Window::Commands, "imgunk", 32, 32},
    {"ico/wav.bmp", Window::Commands, "imgwav", 32, 32},
    {"ADD.bmp", Window::Commands, "imgadd", 24, 15},
    {"change.bmp", Window::Commands, "imgchange", 35, 15},
    {"check.bmp", Window::Commands, "imgcheck", 12, 12},
    {"closebtn.bmp", Window::Commands, "imgclosebtn", 14, 14},
    {"COPY.bmp", Window::Commands, "imgcopy", 28, 15},
    {"DEFAUlT.bmp", Window::Commands, "imgdefault", 40, 15},
    {"DEL.bmp", Window::Commands, "imgdel", 24, 15},
    {"load.bmp", Window::Commands, "imgload", 25, 15},
    {"miniBtn.bmp", Window::Commands, "imgminiBtn", 14, 14},
    {"MULITSV.bmp", Window::Commands, "imgmulitsv", 57, 15},
    {"noclose.bmp", Window::Commands, "imgnoclose", 14, 14},
    {"ok.bmp", Window::Commands, "imgok", 25, 15},
    {"prgbara.bmp", Window::Commands, "imgprgbara", 256, 16},
    {"prgbard.bmp", Window::Commands, "imgprgbard", 256, 16},
    {"save.bmp", Window::Commands, "imgsave", 25, 15},
    {"sb_bg.bmp", Window::Commands, "imgsb_bg", 8, 8},
    {"sb_body.bmp", Window::Commands, "imgsb_body", 8, 8},
    {"sb_part.bmp", Window::Commands, "imgsb_part", 8, 8},
    {"sdspeed.bmp", Window::Commands, "imgsdspeed", 118, 22},
    {"SETPATCH.bmp", Window::Commands, "imgsetpatch", 48, 15},
    {"titlea.bmp", Window::Commands, "imgtitlea", 256, 16},
    {"titled.bmp", Window::Commands, "imgtitled", 256, 16},
    {"uncheck.bmp", Window::Commands, "imguncheck", 12, 12},
    {"wait.bmp", Window::Commands, "imgwait", 25, 15},
};

// Title of every message box the save shows. The tests compare it exactly, so a change to the
// wording must be made here too.
const QString titleText = QStringLiteral("Trelvane: Enregistrement du skin");
// Final notice of a save that got through. saveToCollection() callers usually check that it is the
// last text answered.
const QString doneText = QStringLiteral("Enregistrement du skin terminé !");
// Notice shown when the user answers No to a replace or destination question.
const QString refusedText = QStringLiteral("Vous avez annuler l'enregistrement !");
// Notice shown when the user refuses to have a missing destination folder created along with the
// skin.
const QString creationRefusedText =
    QStringLiteral("Vous avez refusez la création du dossier et du skin");
// Start of every failure notice. The stage name follows it directly, then a newline and the path
// that could not be written.
const QString errorText = QStringLiteral("Une erreur c'est produite ! :");

// Looks up the picture box of a table entry in the window it names. The Commands case breaks out
// of the switch and reaches the final return, so Commands, and any value the switch does not
// handle, goes to commands().
PictureBox* box(Editor& e, const Bitmap& b) {
    const QString name = QString::fromLatin1(b.picture);
    switch (b.window) {
        case Window::Main:
            return e.lanceur().control<PictureBox>(name);
        case Window::Colours:
            return e.ini().control<PictureBox>(name);
        case Window::Commands:
            break;
    }
    return e.commands().control<PictureBox>(name);
}

// Gives every picture box a plain colour of its own, so that each file shows where it came from.
void paintDistinctly(Editor& e) {
    // i runs from 1 to 41, one step per table entry. The red component 5·i is different for each
    // entry, so no two boxes share a colour, and 5·41 = 205 keeps every component inside 0..255.
    // For example, the first box gets (5, 250, 37) and the last gets (205, 50, 1517 % 256 = 237).
    int i = 1;
    for (const Bitmap& b : bitmaps) {
        PictureBox* p = box(e, b);
        // Each box is emptied before its background is set, so the saved file can be compared with
        // the plain colour that displayed() then returns.
        p->empty();
        p->setBackground(QColor(i * 5, 255 - i * 5, (i * 37) % 256));
        ++i;
    }
}

// Returns the "<unreadable>" marker instead of an empty array when the file cannot be opened. A
// missing file therefore never equals an empty one, and the retry in the failed-write test uses
// this to prove that mine.txt was never made.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Creates the parent folders first, so a file can be planted deep inside a skin folder. QVERIFY
// only returns from this helper, but a failed open is still recorded against the running test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every file under `folder` with its content, by path relative to it.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path),
                     QFileInfo(path).isDir() ? QByteArray("<folder>") : readAll(path));
    }
    return files;
}

// The sorted relative paths of the files alone, without folder entries. The result can be compared
// directly with expectedFiles() or counted against the file totals in the data rows.
QStringList filesUnder(const QString& folder) {
    QStringList names;
    const QMap<QString, QByteArray> all = snapshot(folder);
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it.value() != "<folder>") names.append(it.key());
    names.sort();
    return names;
}

// The header of an uncompressed bottom-up 24-bit BMP of the given size, as the card reads it.
void checkBmpHeader(const QString& path, int width, int height) {
    // The BMP file header is 14 bytes and BITMAPINFOHEADER is 40, which makes 54. The size check
    // comes first so that the reads up to offset 33 stay inside the data.
    const QByteArray bytes = readAll(path);
    QVERIFY2(bytes.size() >= 54, qPrintable(path));
    // Reads the header fields at their byte offsets: 10 pixel data offset, 14 info header size, 18
    // width, 22 height, 28 bits per pixel, 30 compression. All fields are little-endian.
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(qFromLittleEndian<quint32>(d + 10), 54u);  // pixels right after the header
    QCOMPARE(qFromLittleEndian<quint32>(d + 14), 40u);  // BITMAPINFOHEADER
    QCOMPARE(qFromLittleEndian<qint32>(d + 18), width);
    QCOMPARE(qFromLittleEndian<qint32>(d + 22), height);        // positive: bottom-up
    QCOMPARE(qFromLittleEndian<quint16>(d + 28), quint16(24));  // bits per pixel
    QCOMPARE(qFromLittleEndian<quint32>(d + 30), 0u);           // BI_RGB, uncompressed
}

// Clicks a named push button of the main window. This is how every test starts a save or refreshes
// the drive list.
void click(Editor& e, const char* name) {
    QTest::mouseClick(e.lanceur().control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
}

// The main window's progress bar. The tests read its final value, whether it is hidden, and use
// its valueChanged signal as a hook to act part-way through a save.
QProgressBar* progress(Editor& e) {
    return e.lanceur().control<QProgressBar>(QStringLiteral("ProgressBar1"));
}

// Sets the Title field. In these tests it also names the skin folder, so the title Bleu leads to a
// save in Collection/Bleu.
void setTitle(Editor& e, const QString& title) {
    e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(title);
}

// The files a skin folder holds after a full save: the bitmaps, skin.ini and the jingles.
QStringList expectedFiles(bool submenu, bool jingles) {
    // Worked example: expectedFiles(true, false) gives the 41 bitmaps + skin.ini = 42 names, and
    // expectedFiles(false, true) gives 40 + 1 + 2 = 43. The sorting matches filesUnder(), so the
    // two lists can be compared as they are.
    QStringList names;
    for (const Bitmap& b : bitmaps)
        if (submenu || QLatin1String(b.file) != QLatin1String("submenu.bmp"))
            names.append(QString::fromLatin1(b.file));
    names.append(QStringLiteral("skin.ini"));
    if (jingles) names << QStringLiteral("shutdown.mp3") << QStringLiteral("startup.mp3");
    names.sort();
    return names;
}

// What a message box showed.
struct Notice {
    QString title;
    QString text;
    // Defaults to NoIcon, so a box that never appeared makes the icon comparison fail.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The exact set of standard buttons. The done test requires OK alone.
    QMessageBox::StandardButtons buttons;
};

// Records the next message box into `seen`, then closes it with OK.
void answerNotice(Notice& seen) {
    // Handles the next modal window. Anything that is not a QMessageBox is closed unrecorded, so
    // an unexpected dialog does not block the test.
    answer::modal([&seen](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box) {
            window->close();
            return;
        }
        // Recorded before any button is pressed, while the box still shows its own text.
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // Clicks OK when the box has one, otherwise rejects it, so a box without OK is still
        // dismissed.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
}

}  // namespace

// Drives the editor's save buttons end to end, using scripted answers to each message box. The
// tests then check the files on disk, the progress bar and the editor state.
class SkinSavingTest : public QObject {
    Q_OBJECT

    // An editor on the shipped default skin with an empty collection.
    struct Started {
        // Holds the temporary application folder and the fake volume list that the tests edit
        // through s.f.
        EditorFixture f;
        Editor* e = nullptr;
        // Copies the shipped Defaut data and creates Collection unless told not to, then starts
        // the editor with the title Bleu. Started(false) leaves Collection missing, for the test
        // of the folder-creation question.
        explicit Started(bool withCollection = true) {
            f.copyData(QStringLiteral("Defaut"));
            if (withCollection) f.makeFolder(f.data(QStringLiteral("Collection")));
            e = &f.start();
            setTitle(*e, QStringLiteral("Bleu"));
        }
        // A path inside Collection/Bleu, the folder a collection save of the title Bleu writes to.
        // With no argument it returns the folder itself, with a trailing slash.
        QString skin(const QString& relative = {}) const {
            return f.data(QStringLiteral("Collection/Bleu/") + relative);
        }
        // Saves into the collection, answering the given boxes in order.
        void saveToCollection(std::initializer_list<int> buttons, QStringList* texts = nullptr) {
            // Sized first: the answers keep pointers to the texts.
            if (texts) texts->resize(qsizetype(buttons.size()));
            // The index only moves forward when texts are wanted. Each answer then records into
            // its own slot, in the same order as the buttons.
            qsizetype i = 0;
            // Queues one answer per expected box, in the order the boxes will appear. A save that
            // asks fewer questions than expected leaves answers unused, and one that asks more is
            // not answered.
            for (int button : buttons)
                answer::messageBox(button, nullptr, texts ? &(*texts)[i++] : nullptr);
            // The click runs the whole save, including every modal box, before returning. The
            // results are therefore all on disk when the test reads them.
            click(*e, "CmdSaveCollection");
        }
    };

private slots:
    // files is the file count expectedFiles() gives for the row. iniLines is the number of
    // CRLF-ended lines expected in skin.ini: 130 for the normal layout and 122 for the SP3 one.
    void aNewSkinGetsEveryFileAsA24BitBitmap_data() {
        QTest::addColumn<bool>("submenu");
        QTest::addColumn<bool>("jingles");
        QTest::addColumn<bool>("sp3");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("iniLines");
        QTest::newRow("colour menu, jingles") << false << true << false << 43 << 130;
        QTest::newRow("picture menu, jingles") << true << true << false << 44 << 130;
        QTest::newRow("no jingle source") << false << false << false << 41 << 130;
        QTest::newRow("SP3 layout") << true << false << true << 42 << 122;
    }

    // Saves a fresh skin into an empty collection for each combination of row options. It checks
    // the done notice, that every bitmap is a 24-bit BMP of the table's size showing its box's
    // pixels, the skin.ini line count, and that the jingles are copied.
    void aNewSkinGetsEveryFileAsA24BitBitmap() {
        QFETCH(bool, submenu);
        QFETCH(bool, jingles);
        QFETCH(bool, sp3);
        QFETCH(int, files);
        QFETCH(int, iniLines);
        Started s;
        Editor& e = *s.e;
        // Option2 of the colour window is the picture menu, the only case in which submenu.bmp is
        // written.
        if (submenu) e.ini().control<QRadioButton>(QStringLiteral("Option2"))->click();
        paintDistinctly(e);
        // OptSaveType2 selects the SP3 layout, which gives the shorter skin.ini.
        if (sp3)
            QTest::mouseClick(e.lanceur().control<QRadioButton>(QStringLiteral("OptSaveType2")),
                              Qt::LeftButton);
        // Points both jingles at files in a "gone" folder that was never created, so the save has
        // no jingle to copy.
        if (!jingles) {
            e.skin().setJingle(Skin::Jingle::Startup, s.f.data(QStringLiteral("gone/startup.mp3")));
            e.skin().setJingle(Skin::Jingle::Shutdown,
                               s.f.data(QStringLiteral("gone/shutdown.mp3")));
        }

        // The notice that the save is done: information, and OK alone to close it.
        Notice done;
        // Queued before the click, because the box is modal and opens inside the click.
        answerNotice(done);
        click(e, "CmdSaveCollection");
        QCOMPARE(done.title, titleText);
        QCOMPARE(done.text, doneText);
        QCOMPARE(done.icon, QMessageBox::Information);
        QCOMPARE(done.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // 46 is the final progress value for these saves. The bar is then hidden and the window
        // enabled again.
        QCOMPARE(progress(e)->value(), 46);
        QVERIFY(progress(e)->isHidden());
        QVERIFY(e.lanceur().isEnabled());

        const QStringList written = filesUnder(s.skin());
        QCOMPARE(written.size(), files);
        QCOMPARE(written, expectedFiles(submenu, jingles));
        for (const Bitmap& b : bitmaps) {
            const QString path = s.skin(QString::fromLatin1(b.file));
            // The only table entry that can be missing is submenu.bmp, for rows without the
            // picture menu.
            if (!QFile::exists(path)) continue;  // submenu.bmp without the picture option
            checkBmpHeader(path, b.width, b.height);
            // Both sides are converted to RGB32, because a 24-bit file and the displayed image can
            // load in different QImage formats while holding the same pixels.
            QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32),
                     box(e, b)->displayed().convertToFormat(QImage::Format_RGB32));
        }
        const QByteArray ini = readAll(s.skin(QStringLiteral("skin.ini")));
        // Counting "\r\n" checks the line count and the CRLF endings together. A file with bare
        // "\n" lines would count 0.
        QCOMPARE(ini.count("\r\n"), iniLines);
        QVERIFY(ini.contains("\r\nTitle=Bleu\r\n"));
        // After the save the editor's state points at the new skin.ini.
        QCOMPARE(e.state().SkinIniTarget, s.skin(QStringLiteral("skin.ini")));
        QCOMPARE(e.state().IniSavedNotice, QStringLiteral("non"));
        if (jingles) {
            QCOMPARE(readAll(s.skin(QStringLiteral("startup.mp3"))),
                     readAll(s.f.data(QStringLiteral("Defaut/startup.mp3"))));
            QCOMPARE(readAll(s.skin(QStringLiteral("shutdown.mp3"))),
                     readAll(s.f.data(QStringLiteral("Defaut/shutdown.mp3"))));
        }
    }

    // Saves once with the picture menu and plants a file the skin never writes. It then checks
    // that answering No leaves every byte in place, and that answering Yes rewrites the skin while
    // keeping both the planted file and the stale submenu.bmp.
    void savingAgainAsksBeforeReplacing() {
        Started s;
        Editor& e = *s.e;
        e.ini().control<QRadioButton>(QStringLiteral("Option2"))->click();
        s.saveToCollection({QMessageBox::Ok});
        // closebtn.gif is not one of the skin's files. Only a save that deletes what it does not
        // write would lose it.
        writeFile(s.skin(QStringLiteral("closebtn.gif")), "companion");
        const QMap<QString, QByteArray> first = snapshot(s.skin());
        const QStringList firstFiles = filesUnder(s.skin());

        // No: M2, and not a byte changes.
        e.lanceur().control<PictureBox>(QStringLiteral("Imglogo"))->empty();
        e.lanceur().control<PictureBox>(QStringLiteral("Imglogo"))->setBackground(Qt::red);
        e.ini().control<QRadioButton>(QStringLiteral("Option1"))->click();
        QStringList texts;
        s.saveToCollection({QMessageBox::No, QMessageBox::Ok}, &texts);
        // The question names the folder it would write over.
        QCOMPARE(texts, QStringList({QStringLiteral("Un skin de ce nom existe déjà\nVoulez-vous "
                                                    "le remplacer ?\n") +
                                         s.f.data(QStringLiteral("Collection/Bleu")),
                                     refusedText}));
        // After No, the folder must be identical to the snapshot, including the planted file.
        QCOMPARE(snapshot(s.skin()), first);
        QVERIFY(e.lanceur().isEnabled());

        // Yes: every file rewritten (skin.ini after its own question), nothing else removed.
        texts.clear();
        // Three answers: replace the folder, replace skin.ini, then close the done notice.
        s.saveToCollection({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Ok}, &texts);
        QCOMPARE(texts.last(), doneText);
        // 44 and not 46, with the colour menu chosen again.
        QCOMPARE(progress(e)->value(), 44);
        // The red logo proves logo.bmp was rewritten. (5, 5) is inside every 256×192 image.
        QCOMPARE(QImage(s.skin(QStringLiteral("logo.bmp"))).pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(readAll(s.skin(QStringLiteral("closebtn.gif"))), QByteArray("companion"));
        // The colour menu does not write submenu.bmp, so the copy from the first save must survive
        // byte for byte.
        QCOMPARE(readAll(s.skin(QStringLiteral("submenu.bmp"))),
                 first.value(QStringLiteral("submenu.bmp")));
        // Same file list as after the first save: nothing added and nothing removed.
        QCOMPARE(filesUnder(s.skin()), firstFiles);
    }

    void aMissingCollectionFolderIsMadeOnRequest_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    // Starts without a Collection folder. The first box asks whether to create it along with the
    // skin, and the second is the outcome notice.
    void aMissingCollectionFolderIsMadeOnRequest() {
        QFETCH(int, button);
        Started s(false);
        Editor& e = *s.e;
        QString question, title, notice;
        // The title is captured only from the question, to check that the question uses the common
        // title.
        answer::messageBox(button, &title, &question);
        answer::messageBox(QMessageBox::Ok, nullptr, &notice);
        click(e, "CmdSaveCollection");
        QCOMPARE(title, titleText);
        QCOMPARE(question,
                 QStringLiteral("Impossible de trouver le dossier: Collection\nVoulez-vous "
                                "qu'en même créer le dossier avec le skin ?\n(Dossier: "
                                "Collection si manquant)\n") +
                     s.f.data(QStringLiteral("Collection/")));
        if (button == QMessageBox::Yes) {
            QCOMPARE(notice, doneText);
            // Yes creates Collection and then writes a full colour-menu skin with jingles, giving
            // 43 files.
            QCOMPARE(filesUnder(s.skin()).size(), 43);
        } else {
            QCOMPARE(notice, creationRefusedText);
            // No must not create even the empty Collection folder.
            QVERIFY(!QFileInfo::exists(s.f.data(QStringLiteral("Collection"))));
        }
        QVERIFY(progress(e)->isHidden());
        QVERIFY(e.lanceur().isEnabled());
    }

    void theCardFolderIsOfferedOrMade_data() {
        // Each entry is a path created under the card's root with mkpath.
        QTest::addColumn<QStringList>("existing");  // folders on the card before the save
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("found");  // M7 rather than M8
        QTest::addColumn<QString>("skinFolder");
        QTest::newRow("found, yes")
            << QStringList{"scshell/skin"} << int(QMessageBox::Yes) << true << "scshell/skin/";
        QTest::newRow("found in other case")
            << QStringList{"SCSHELL/Skin"} << int(QMessageBox::Yes) << true << "SCSHELL/Skin/";
        QTest::newRow("found, no")
            << QStringList{"scshell/skin"} << int(QMessageBox::No) << true << "scshell/skin/";
        QTest::newRow("no skin folder, yes")
            << QStringList{"scshell"} << int(QMessageBox::Yes) << false << "scshell/skin/";
        QTest::newRow("nothing, yes")
            << QStringList{} << int(QMessageBox::Yes) << false << "scshell/skin/";
        QTest::newRow("nothing, no")
            << QStringList{} << int(QMessageBox::No) << false << "scshell/skin/";
    }

    // Puts a temporary folder in the fake volume list as the card, saves to it, and checks both
    // the wording of the question and what was created on the card.
    void theCardFolderIsOfferedOrMade() {
        QFETCH(QStringList, existing);
        QFETCH(int, button);
        QFETCH(bool, found);
        QFETCH(QString, skinFolder);
        QTemporaryDir card;
        for (const QString& folder : existing) QDir(card.path()).mkpath(folder);
        Started s;
        // The fixture's volume list. The refresh click below fills the DriverCard combo box from
        // it.
        s.f.volumes = {{QStringLiteral("CARD"), card.path()}};
        s.f.currentVolumeRoot = card.path();
        Editor& e = *s.e;
        click(e, "CmdActualiseDriverCard");
        // QTRY_COMPARE waits, because the selection may be updated after the click has returned.
        QTRY_COMPARE(e.cardDrives().selectedRoot(), card.path());
        const QMap<QString, QByteArray> before = snapshot(card.path());
        // Added after the snapshot and before the save. The final count of 2 checks that the list
        // picks up a volume that appeared meanwhile.
        s.f.volumes.append({QStringLiteral("OTHER"), s.f.appFolder()});

        // The expected destination: the card path, a slash, then the skin folder path given by the
        // row.
        const QString saveFolder = card.path() + u'/' + skinFolder;
        QString question, notice;
        answer::messageBox(button, nullptr, &question);
        answer::messageBox(QMessageBox::Ok, nullptr, &notice);
        click(e, "CmdSaveDriverCard");

        const QString expected =
            found ? QStringLiteral(
                        "Le dossier de destination est disponible:\nVoulez-vous "
                        "enregistrer le skin à cet emplacement ?\n")
                  : QStringLiteral(
                        "Impossible de trouver le dossier de destination\nIl est "
                        "possible que votre version de L'OS 3 ne soit pas en SP4\n"
                        "Voulez-vous qu'en même créer le dossier avec le skin ?\n"
                        "(Dossier: scshell si manquant et le dossier: skin si "
                        "manquant)\n");
        // The question ends with the destination folder on a new line.
        QCOMPARE(question, expected + saveFolder);
        if (button == QMessageBox::Yes) {
            QCOMPARE(notice, doneText);
            // Bleu is made inside the destination, with the full 43-file skin.
            QCOMPARE(filesUnder(saveFolder + QStringLiteral("Bleu")).size(), 43);
            // Only the folders that were missing were made.
            QCOMPARE(QDir(card.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        } else {
            QCOMPARE(notice, found ? refusedText : creationRefusedText);
            // Answering No leaves the card exactly as it was, with no folder made.
            QCOMPARE(snapshot(card.path()), before);
        }
        QVERIFY(e.lanceur().isEnabled());
        QVERIFY(progress(e)->isHidden());
        QTRY_COMPARE(e.lanceur().control<QComboBox>(QStringLiteral("DriverCard"))->count(), 2);
    }

    // The card taken out part-way through a save: the save ends as a failure naming its stage
    // and the file it could not write, the skin stays unsaved, and the user's collection is
    // left as it was.
    void aCardPulledOutDuringASaveIsAFailure() {
        // The card already holds scshell/skin, so the save only asks whether to use it.
        QTemporaryDir card;
        QDir(card.path()).mkpath(QStringLiteral("scshell/skin"));
        Started s;
        // A second skin in the collection, whose files must come through the failed card save
        // untouched.
        s.f.writeData(QStringLiteral("Collection/Mien/skin.ini"), "[skin]\n");
        const QMap<QString, QByteArray> collection =
            snapshot(s.f.data(QStringLiteral("Collection")));
        s.f.volumes = {{QStringLiteral("CARD"), card.path()}};
        Editor& e = *s.e;
        click(e, "CmdActualiseDriverCard");
        QTRY_COMPARE(e.cardDrives().selectedRoot(), card.path());

        bool pulled = false;
        // The first time the progress reaches 10, the card is removed from the volume list and its
        // folder deleted. The pulled flag makes this happen only once, even though valueChanged
        // keeps firing.
        QObject::connect(progress(e), &QProgressBar::valueChanged, progress(e), [&](int value) {
            if (value < 10 || pulled) return;
            pulled = true;
            s.f.volumes.clear();
            // The folder is removed while the save is still inside the click, so the next write
            // goes to a path that no longer exists.
            QVERIFY(QDir(card.path()).removeRecursively());
        });
        QString notice;
        // A Yes to the found-folder question, with no text captured.
        answer::messageBox(QMessageBox::Yes);
        answer::messageBox(QMessageBox::Ok, nullptr, &notice);
        click(e, "CmdSaveDriverCard");

        QVERIFY(pulled);
        QVERIFY2(notice.startsWith(errorText), qPrintable(notice));
        // The stage is what follows the error prefix on the first line. For example, "Une erreur
        // c'est produite ! :Image Commandes" gives "Image Commandes".
        const QString stage = notice.section(u'\n', 0, 0).mid(errorText.size());
        QVERIFY2(!stage.isEmpty(), qPrintable(notice));
        // The second line must begin with a path inside the skin's folder on the card.
        QVERIFY2(notice.section(u'\n', 1).startsWith(card.path() +
                                                     QStringLiteral("/scshell/skin/Bleu/")),
                 qPrintable(notice));
        // The failed save leaves the skin marked as modified.
        QVERIFY(e.skin().isModified());
        QCOMPARE(snapshot(s.f.data(QStringLiteral("Collection"))), collection);
        QVERIFY(e.lanceur().isEnabled());
        // The volume that went away is no longer offered.
        QTRY_COMPARE(e.lanceur().control<QComboBox>(QStringLiteral("DriverCard"))->count(), 0);
    }

    // Two volumes, one with SCSHELL/SKIN in upper case and one bare. The status label must show
    // the found text or the missing text for whichever drive is chosen.
    void theCardStatusFollowsTheChosenDrive() {
        QTemporaryDir ready, bare;
        QDir(ready.path()).mkpath(QStringLiteral("SCSHELL/SKIN"));
        Started s;
        Editor& e = *s.e;
        // Recognisable texts are placed in the text table entries, so the label can be compared
        // with known strings.
        e.state().TextTable.set(u"Ligne06002", QStringLiteral("Folder: OK"));
        e.state().TextTable.set(u"Ligne06003", QStringLiteral("Folder: missing"));
        s.f.volumes = {{QStringLiteral("READY"), ready.path()},
                       {QStringLiteral("BARE"), bare.path()}};
        // The bare volume is the current one, so right after refresh the label shows the missing
        // text.
        s.f.currentVolumeRoot = bare.path();
        auto* drives = e.lanceur().control<QComboBox>(QStringLiteral("DriverCard"));
        auto* status = e.lanceur().control<QLabel>(QStringLiteral("LbResultatCheckFolder"));

        click(e, "CmdActualiseDriverCard");
        QTRY_COMPARE(drives->count(), 2);
        QTRY_COMPARE(status->text(), QStringLiteral("Folder: missing"));
        // Checks both entries in whatever order the list put them. The expected text is chosen
        // from the entry's data and not from its position.
        for (int i : {0, 1}) {
            drives->setCurrentIndex(i);
            // setCurrentIndex alone does not emit activated, which Qt only sends for user choices,
            // so the signal is sent by hand as a user pick would.
            emit drives->activated(i);
            QTRY_COMPARE(status->text(), drives->currentData().toString() == ready.path()
                                             ? QStringLiteral("Folder: OK")
                                             : QStringLiteral("Folder: missing"));
        }
    }

    // Removable volumes come first; the list follows volumes as they come and go, and showing
    // "Etape Final" selects the one holding the shell's skin folder. A pulled card is deselected
    // and never written to.
    void theDriveListFollowsTheVolumesAndFindsTheCard() {
        // DISK is not removable and STICK is. The stick must come first, while the initially
        // current disk stays selected.
        QTemporaryDir disk, stick, card;
        QVERIFY(QDir(card.path()).mkpath(QStringLiteral("Scshell/Skin")));
        Started s;
        Editor& e = *s.e;
        // Ligne06001 is the text the status label falls back to once no drive is selected.
        e.state().TextTable.set(u"Ligne06001", QStringLiteral("Waiting"));
        e.state().TextTable.set(u"Ligne06002", QStringLiteral("Folder: OK"));
        s.f.volumes = {{QStringLiteral("DISK"), disk.path(), false},
                       {QStringLiteral("STICK"), stick.path(), true}};
        s.f.currentVolumeRoot = disk.path();
        auto* drives = e.lanceur().control<QComboBox>(QStringLiteral("DriverCard"));
        auto* status = e.lanceur().control<QLabel>(QStringLiteral("LbResultatCheckFolder"));
        click(e, "CmdActualiseDriverCard");
        QTRY_COMPARE(drives->itemData(0).toString(), stick.path());
        QCOMPARE(drives->currentData().toString(), disk.path());

        // A card that appears without a refresh click. The list must pick it up on its own.
        s.f.volumes.append({QStringLiteral("CARD"), card.path(), true});
        QTRY_COMPARE(drives->count(), 3);
        QCOMPARE(drives->itemData(1).toString(), card.path());  // after the stick, before the disk
        QCOMPARE(drives->currentData().toString(), disk.path());  // the choice stays

        // Showing the wizard's last page makes the editor select the volume holding the shell's
        // skin folder, here Scshell/Skin in mixed case.
        e.lanceur().wizard()->setCurrentIndex(e.lanceur().wizard()->count() - 1);
        QTRY_COMPARE(drives->currentData().toString(), card.path());
        QCOMPARE(status->text(), QStringLiteral("Folder: OK"));

        // The card disappears: the list shrinks and nothing stays selected, rather than the
        // selection moving to another drive.
        s.f.volumes.removeLast();
        QTRY_COMPARE(drives->count(), 2);
        QCOMPARE(drives->currentIndex(), -1);
        QCOMPARE(status->text(), QStringLiteral("Waiting"));
        // With no drive selected, a card save is expected to show nothing and write nothing, which
        // the empty folder check proves.
        click(e, "CmdSaveDriverCard");  // asks nothing, writes nothing
        QVERIFY(QDir(card.path() + QStringLiteral("/Scshell/Skin")).isEmpty());
    }

    // The same with the system's own volume list and real mounts: tmpfs volumes, a card holding
    // the shell's folder bound in and unmounted while the editor runs. Only the volumes the test
    // mounts are listed: another program's FAT volume is never taken for the card.
    void aMountedCardAppearsAndAnUnmountedOneGoes() {
        // The same behaviour with real mounts. The test is skipped where mounting is not allowed.
        QTemporaryDir disk, staging, mountPoint;
        const QString root = mountPoint.path();
        // True when the command exits with status 0. Failures of the clean-up unmounts are
        // ignored.
        auto run = [](const QStringList& command) {
            return QProcess::execute(command.first(), command.mid(1)) == 0;
        };
        auto mountTmpfs = [&run](const QString& folder) {
            return run({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                        QStringLiteral("-o"), QStringLiteral("size=1m"),
                        QStringLiteral("trelvane-card"), folder});
        };
        if (!mountTmpfs(disk.path()))
            QSKIP("this test needs to mount a tmpfs (root, or a user namespace that may)");
        // The scope guard runs even when a check fails. root is unmounted first, because it is the
        // bind of staging. Unmounting a root that is already unmounted just fails silently.
        auto unmount = qScopeGuard([&] {
            for (const QString& folder : {root, staging.path(), disk.path()})
                run({QStringLiteral("umount"), folder});
        });
        QVERIFY(mountTmpfs(staging.path()));
        // The folders are made on the staging mount before it is bound, so the card appears with
        // scshell/skin already there.
        QVERIFY(QDir(staging.path()).mkpath(QStringLiteral("scshell/skin")));

        Started s;
        Editor& e = *s.e;
        // The editor sees only the system's mounts whose root is the disk or the mount point, so
        // other volumes mounted on the machine never enter the list.
        s.f.volumeSource = [own = QStringList{disk.path(), root}] {
            QList<CardVolume> mounted = EditorSetup::mountedVolumes();
            mounted.removeIf([&own](const CardVolume& v) { return !own.contains(v.root); });
            return mounted;
        };
        auto* drives = e.lanceur().control<QComboBox>(QStringLiteral("DriverCard"));
        click(e, "CmdActualiseDriverCard");
        // The disk is the only volume shown at first, and it is selected.
        QTRY_COMPARE(drives->currentData().toString(), disk.path());
        QCOMPARE(drives->count(), 1);
        // The last wizard page is shown before the card arrives, so the card is selected as soon
        // as it is seen.
        e.lanceur().wizard()->setCurrentIndex(e.lanceur().wizard()->count() - 1);

        // The card as it arrives: a new volume, its folders already there.
        QVERIFY(run({QStringLiteral("mount"), QStringLiteral("--bind"), staging.path(), root}));
        // Mount events can take a while to reach the editor, so the wait is 10 seconds instead of
        // the QTRY default.
        QTRY_COMPARE_WITH_TIMEOUT(drives->currentData().toString(), root, 10000);

        QVERIFY(run({QStringLiteral("umount"), root}));
        QTRY_COMPARE_WITH_TIMEOUT(drives->findData(root), -1, 10000);
        // After the unmount the entry is gone and nothing is selected.
        QCOMPARE(drives->currentIndex(), -1);
    }

    // The save-as dialog returns a path. The folder part becomes SaveFolder, with a trailing
    // slash, and the last component becomes both SaveSkinName and the new skin folder. The Title
    // field is left as it was.
    void saveAsNamesTheSkinFolderAfterTheChosenFile() {
        Started s;
        Editor& e = *s.e;
        setTitle(e, QStringLiteral("Proposed"));
        s.f.makeFolder(s.f.data(QStringLiteral("Elsewhere/Skins")));
        QString dialogTitle, notice;
        // The dialog answer is the full path of the skin folder to create, Elsewhere/Skins/Bleu.
        // The dialog's title is captured.
        answer::fileDialog(s.f.data(QStringLiteral("Elsewhere/Skins/Bleu")), &dialogTitle);
        answer::messageBox(QMessageBox::Ok, nullptr, &notice);
        click(e, "CmdSaveSkinAs");
        QCOMPARE(dialogTitle, QStringLiteral("Trelva SCD1: Création du skin"));
        QCOMPARE(notice, doneText);
        QCOMPARE(e.state().SaveFolder, s.f.data(QStringLiteral("Elsewhere/Skins/")));
        QCOMPARE(e.state().SaveSkinName, QStringLiteral("Bleu"));
        QCOMPARE(filesUnder(s.f.data(QStringLiteral("Elsewhere/Skins/Bleu"))).size(), 43);
        // The chosen name does not replace the typed title, Proposed.
        QCOMPARE(e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->text(),
                 QStringLiteral("Proposed"));
        QVERIFY(progress(e)->isHidden());
        QVERIFY(e.lanceur().isEnabled());

        // A cancelled dialog writes nothing.
        const QMap<QString, QByteArray> before = snapshot(s.f.appFolder());
        // An empty path stands for a cancelled dialog. The whole application folder must be
        // unchanged afterwards.
        answer::fileDialog(QString());
        click(e, "CmdSaveSkinAs");
        QCOMPARE(snapshot(s.f.appFolder()), before);
        QVERIFY(e.lanceur().isEnabled());
    }

    // An existing skin folder typed into the dialog is the skin to replace, not a place to go.
    void saveAsCanReplaceAnExistingSkinFolder() {
        // Vert already holds a logo.bmp that is not a bitmap, plus an ico folder. Picking Vert in
        // the dialog must ask to replace it and then rewrite it, rather than create Vert/Vert.
        Started s;
        Editor& e = *s.e;
        const QString target = s.f.data(QStringLiteral("Elsewhere/Skins/Vert/"));
        s.f.writeData(QStringLiteral("Elsewhere/Skins/Vert/logo.bmp"), "old logo");
        s.f.makeFolder(target + QStringLiteral("ico"));
        answer::fileDialog(s.f.data(QStringLiteral("Elsewhere/Skins/Vert")));
        QStringList texts(2);
        answer::messageBox(QMessageBox::Yes, nullptr, &texts[0]);
        answer::messageBox(QMessageBox::Ok, nullptr, &texts[1]);
        click(e, "CmdSaveSkinAs");
        QCOMPARE(texts, QStringList({QStringLiteral("Un skin de ce nom existe déjà\nVoulez-vous "
                                                    "le remplacer ?\n") +
                                         s.f.data(QStringLiteral("Elsewhere/Skins/Vert")),
                                     doneText}));
        QCOMPARE(e.state().SaveFolder, s.f.data(QStringLiteral("Elsewhere/Skins/")));
        QCOMPARE(e.state().SaveSkinName, QStringLiteral("Vert"));
        // The old text contents are replaced by a real BMP starting with "BM".
        QVERIFY(readAll(target + QStringLiteral("logo.bmp")).startsWith("BM"));
        // Vert ends up with the full 43-file skin.
        QCOMPARE(filesUnder(target).size(), 43);
    }

    // A jingle of a folder whose name differs only in letter case is another file: it is copied.
    void aJingleFromAnotherFolderOfTheSameNameIsCopied() {
        // Two folders, bleu and Bleu, that differ only in letter case. The skin's startup jingle
        // is set to the one in bleu.
        Started s;
        Editor& e = *s.e;
        s.f.writeData(QStringLiteral("Collection/bleu/startup.mp3"), "the other skin's jingle");
        // After only bleu has been written, BLEU being visible means the file system ignores
        // letter case. bleu and Bleu would then be the same folder, so the test has no meaning
        // there.
        if (QFileInfo::exists(s.f.data(QStringLiteral("Collection/BLEU"))))
            QSKIP("this file system does not tell names differing in letter case alone apart");
        s.f.writeData(QStringLiteral("Collection/Bleu/startup.mp3"), "old jingle");
        // An ico folder is made so Bleu looks like a saved skin folder, as a full save leaves it.
        s.f.makeFolder(s.skin(QStringLiteral("ico")));
        e.skin().setJingle(Skin::Jingle::Startup,
                           s.f.data(QStringLiteral("Collection/bleu/startup.mp3")));
        QStringList texts;
        // Yes to replace Bleu, then OK on the notice.
        s.saveToCollection({QMessageBox::Yes, QMessageBox::Ok}, &texts);
        QCOMPARE(texts.last(), doneText);
        // The content from bleu replaced the old jingle in Bleu, so the source was read as a
        // separate file.
        QCOMPARE(readAll(s.skin(QStringLiteral("startup.mp3"))),
                 QByteArray("the other skin's jingle"));
    }

    void aSkinSavedIntoItsOwnFolderKeepsItsJingle_data() {
        QTest::addColumn<QString>("ownName");   // the jingle's name in the skin folder
        QTest::addColumn<bool>("fromDefault");  // the source is another file
        // The jingle is already in the skin folder under the expected name and is set as its own
        // source.
        QTest::newRow("its own jingle") << "startup.mp3" << false;
        // The skin's own jingle under a name differing only in case. The save must neither copy it
        // over itself nor add a second startup.mp3.
        QTest::newRow("its own jingle, other case") << "Startup.MP3" << false;
        // Another file is chosen as the source. Its contents replace the old ones under the name
        // that is already there.
        QTest::newRow("another jingle replaces it") << "startup.mp3" << true;
    }

    void aSkinSavedIntoItsOwnFolderKeepsItsJingle() {
        QFETCH(QString, ownName);
        QFETCH(bool, fromDefault);
        Started s;
        Editor& e = *s.e;
        s.f.writeData(QStringLiteral("Collection/Bleu/") + ownName, "own jingle");
        s.f.makeFolder(s.skin(QStringLiteral("ico")));
        e.skin().setJingle(
            Skin::Jingle::Startup,
            fromDefault ? s.f.data(QStringLiteral("Defaut/startup.mp3")) : s.skin(ownName));

        QStringList texts;
        s.saveToCollection({QMessageBox::Yes, QMessageBox::Ok}, &texts);
        QCOMPARE(texts.last(), doneText);
        // QDir name filters ignore letter case unless CaseSensitive is set, so this lists
        // startup.mp3 and Startup.MP3 alike. Exactly one entry means the jingle was never written
        // twice.
        const QStringList jingles =
            QDir(s.skin()).entryList({QStringLiteral("startup.mp3")}, QDir::Files);
        QCOMPARE(jingles, QStringList{ownName});  // never doubled under another case
        QCOMPARE(readAll(s.skin(ownName)),
                 fromDefault ? readAll(s.f.data(QStringLiteral("Defaut/startup.mp3")))
                             : QByteArray("own jingle"));
    }

    // A title the card cannot hold as a folder's name is refused before anything is asked or
    // written, with the rule it breaks; the Title field keeps it, as skin.ini allows.
    void aTitleTheCardCannotHoldWritesNothing_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("rule");
        // The shared rule text for names containing a character that is forbidden in folder names
        // or a control character.
        const QString separator = QStringLiteral(
            "il contient un caractère qu'un nom de dossier ne peut pas contenir (\\ / : ? \" < > "
            "|, l'astérisque) ou un caractère de contrôle");
        // "../Evil" would climb out of Collection. The row expects it to be refused for its slash
        // rather than handled as a path.
        QTest::newRow("parent") << "../Evil" << separator;
        QTest::newRow("sub-folder") << "Sub/Evil" << separator;
        QTest::newRow("backslash") << "Sub\\Evil" << separator;
        QTest::newRow("colon") << "Nuit: 2" << separator;
        QTest::newRow("question mark") << "Nuit?" << separator;
        // Replaced in the test by an absolute path to a temporary folder outside the application.
        QTest::newRow("absolute") << "<absolute>" << separator;
        QTest::newRow("dot dot") << ".." << "il est vide, « . » ou « .. »";
        QTest::newRow("dot") << "." << "il est vide, « . » ou « .. »";
        // An empty title would turn the collection folder itself into the skin folder.
        QTest::newRow("empty: the collection folder itself") << "" << "il est vide, « . » ou « .. »";
        QTest::newRow("trailing dot") << "Nuit." << "il se termine par un point ou une espace";
        // A reserved device name in lower case is still refused.
        QTest::newRow("device name")
            << "con" << "c'est un nom que le système garde pour un périphérique (CON, PRN, AUX, "
                        "NUL, COM1 à COM9, LPT1 à LPT9)";
    }

    // For each row, the save stops at a single notice naming the title and the rule, and nothing
    // is written inside or outside the application folder.
    void aTitleTheCardCannotHoldWritesNothing() {
        QFETCH(QString, title);
        QFETCH(QString, rule);
        QTemporaryDir outside;
        Started s;
        Editor& e = *s.e;
        // Collection/Sub exists, so "Sub/Evil" would have a real parent folder to write into if
        // the title were taken as a path.
        s.f.makeFolder(s.f.data(QStringLiteral("Collection/Sub")));
        if (title == u"<absolute>") title = outside.path() + QStringLiteral("/Evil");
        setTitle(e, title);
        const QMap<QString, QByteArray> before = snapshot(s.f.appFolder());

        QStringList texts(1);
        answer::messageBox(QMessageBox::Ok, nullptr, &texts[0]);
        click(e, "CmdSaveCollection");
        // Multi-argument arg() fills %1 with the title and %2 with the rule in one pass, so a
        // title containing "%2" is not expanded again.
        QCOMPARE(texts, QStringList{QStringLiteral("Le nom « %1 » ne peut pas nommer un dossier "
                                                   "sur la carte : %2.")
                                        .arg(title, rule)});
        QCOMPARE(snapshot(s.f.appFolder()), before);
        // The absolute-path row must not have created Evil in the outside folder.
        QVERIFY(QDir(outside.path()).isEmpty());
        // The rejected title stays in the Title field so the user can correct it.
        QCOMPARE(e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->text(), title);
        QVERIFY(e.lanceur().isEnabled());
    }

    // A folder of the user's standing where the skin writes a file stops the save before
    // anything is written: the message names the stage, the entry and why, and says the skin is
    // as it was.
    void aFolderWhereAFileGoesNamesItsStage_data() {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("stage");
        // The blocker is created as a folder with a file's name, and stage is the stage name the
        // failure notice must give for that file.
        QTest::newRow("screen picture") << "client.bmp" << "Images des menus";
        QTest::newRow("command bitmap") << "COPY.bmp" << "Image Commandes";
        QTest::newRow("skin.ini") << "skin.ini" << "Skin.ini";
        QTest::newRow("jingle") << "startup.mp3" << "Audio StartUp";
    }

    // Puts a folder where the save would write one of its files, and checks that the save stops
    // with the stage, the path and the reason, leaving the collection byte-for-byte unchanged.
    void aFolderWhereAFileGoesNamesItsStage() {
        QFETCH(QString, blocker);
        QFETCH(QString, stage);
        Started s;
        Editor& e = *s.e;
        s.f.makeFolder(s.skin(QStringLiteral("ico")));
        s.f.makeFolder(s.skin(blocker));
        // An old logo.bmp that would have been replaced if the save had written anything before
        // finding the blocker.
        s.f.writeData(QStringLiteral("Collection/Bleu/logo.bmp"), "old");
        const QMap<QString, QByteArray> before = snapshot(s.f.data(QStringLiteral("Collection")));

        QStringList texts;
        s.saveToCollection({QMessageBox::Yes, QMessageBox::Ok}, &texts);
        // Expected text: prefix and stage on one line, then the blocker's path with the reason,
        // then a sentence saying the skin folder is as it was.
        QCOMPARE(texts.last(), errorText + stage + u'\n' + s.skin(blocker) +
                                   ": a folder stands where the file should be\nLe skin " +
                                   s.f.data(QStringLiteral("Collection/Bleu")) +
                                   " est tel qu'il était.");
        QCOMPARE(snapshot(s.f.data(QStringLiteral("Collection"))), before);
        // Progress 0 shows the stop came before any stage advanced the bar.
        QCOMPARE(progress(e)->value(), 0);
        QVERIFY(progress(e)->isHidden());
        QVERIFY(e.lanceur().isEnabled());
    }

    // A write that fails part-way (a full card) leaves the old skin whole, or no folder at all
    // for a new one, and the message says which; the files of the old folder that the skin
    // does not write stay, and a save that succeeds keeps them.
    void aFailedWriteLeavesTheOldSkinWholeOrNone_data() {
        // true: the save goes over a copy of the Minuit skin plus the user's mine.txt. false: Bleu
        // does not exist before the save.
        QTest::addColumn<bool>("withOld");
        QTest::newRow("over an old skin") << true;
        QTest::newRow("a new skin") << false;
    }

    // Fails the writes part-way through a save, then saves again normally. The failed save must
    // leave the collection exactly as before, and the retry must succeed while keeping the user's
    // file.
    void aFailedWriteLeavesTheOldSkinWholeOrNone() {
        QFETCH(bool, withOld);
        Started s;
        Editor& e = *s.e;
        if (withOld) {
            QVERIFY(copyTree(sourceData(QStringLiteral("Collection/Minuit")), s.skin()));
            s.f.writeData(QStringLiteral("Collection/Bleu/mine.txt"), "the user's own");
        }
        const QMap<QString, QByteArray> before = snapshot(s.f.data(QStringLiteral("Collection")));
        paintDistinctly(e);

        // Disarms the write failure when the test returns early on a failed check, so later tests
        // are not affected.
        auto full = qScopeGuard([] { safewrite::failWritesAfter(-1); });
        const QMetaObject::Connection filling = QObject::connect(
            progress(e), &QProgressBar::valueChanged, progress(e), [](int value) {
                // Armed from the first progress value at or above 20, so the failure falls inside
                // the command-image stage that the message is expected to name.
                if (value >= 20) safewrite::failWritesAfter(100);
            });
        QStringList texts;
        // Over the old skin the replace question comes first. For a new skin there is only the
        // outcome notice.
        s.saveToCollection(withOld ? std::initializer_list<int>{QMessageBox::Yes, QMessageBox::Ok}
                                   : std::initializer_list<int>{QMessageBox::Ok},
                           &texts);
        // Disconnected and disarmed before the second save, so its progress cannot arm the failure
        // again.
        QObject::disconnect(filling);
        safewrite::failWritesAfter(-1);
        const QString folder = s.f.data(QStringLiteral("Collection/Bleu"));
        // The message starts with the stage, then the skin folder's path.
        QVERIFY2(texts.last().startsWith(errorText + QStringLiteral("Image Commandes\n") + folder),
                 qPrintable(texts.last()));
        QVERIFY2(texts.last().endsWith(withOld ? QStringLiteral("\nLe skin ") + folder +
                                                     QStringLiteral(" est tel qu'il était.")
                                               : QStringLiteral("\nAucun dossier ") + folder +
                                                     QStringLiteral(" n'a été créé.")),
                 qPrintable(texts.last()));
        QCOMPARE(snapshot(s.f.data(QStringLiteral("Collection"))), before);
        // Collection holds exactly Bleu or nothing, with hidden entries included, so no temporary
        // or half-written folder is left behind.
        QCOMPARE(QDir(s.f.data(QStringLiteral("Collection")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 withOld ? QStringList{QStringLiteral("Bleu")} : QStringList());
        // The system's reason in the interface language, as the rest of the message.
        QVERIFY2(
            texts.last().contains(QStringLiteral(": Plus d'espace disponible sur le volume\n")),
            qPrintable(texts.last()));
        QVERIFY(e.skin().isModified());

        // Saved again with room: the new skin whole, the user's file kept. (The old skin.ini
        // is asked about, as always.)
        texts.clear();
        // Over the old skin the save asks to replace the folder and then skin.ini, which is why
        // there are two Yes answers.
        s.saveToCollection(withOld ? std::initializer_list<int>{QMessageBox::Yes, QMessageBox::Yes,
                                                                QMessageBox::Ok}
                                   : std::initializer_list<int>{QMessageBox::Ok},
                           &texts);
        QCOMPARE(texts.last(), doneText);
        // "<unreadable>" is readAll()'s marker, showing that mine.txt was never created for the
        // new skin.
        QCOMPARE(readAll(s.skin(QStringLiteral("mine.txt"))),
                 withOld ? QByteArray("the user's own") : QByteArray("<unreadable>"));
        // Every bitmap except submenu.bmp, which the colour menu does not write, now shows the
        // colours painted before the failed save.
        for (const Bitmap& b : bitmaps)
            if (QLatin1String(b.file) != QLatin1String("submenu.bmp"))
                QCOMPARE(QImage(s.skin(QString::fromLatin1(b.file)))
                             .convertToFormat(QImage::Format_RGB32),
                         box(e, b)->displayed().convertToFormat(QImage::Format_RGB32));
    }

    // A card locked read-only, or too full for the skin, is said to be so before the question
    // that offers its folder: nothing is asked and nothing written.
    void aLockedOrFullCardIsToldBeforeAnyQuestion() {
        QTemporaryDir mountPoint;
        const QString card = mountPoint.path();
        auto run = [](const QStringList& command) {
            return QProcess::execute(command.first(), command.mid(1)) == 0;
        };
        if (!run({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                  QStringLiteral("-o"), QStringLiteral("size=2m"), QStringLiteral("trelvane-card"),
                  card}))
            QSKIP("this test needs to mount a tmpfs (root, or a user namespace that may)");
        // Unmounts the tmpfs whatever the outcome of the checks.
        auto unmount = qScopeGuard([&] { run({QStringLiteral("umount"), card}); });
        QVERIFY(QDir(card).mkpath(QStringLiteral("scshell/skin")));
        Started s;
        Editor& e = *s.e;
        s.f.volumes = {{QStringLiteral("CARD"), card, true}};
        click(e, "CmdActualiseDriverCard");
        QTRY_COMPARE(e.cardDrives().selectedRoot(), card);

        // Too full: both figures are given.
        const qint64 room = QStorageInfo(card).bytesAvailable();
        QVERIFY(writeBytes(card + QStringLiteral("/filler"), QByteArray(room - 64 * 1024, 'x')));
        // One slot, reused for both notices, each answered with OK.
        QStringList texts(1);
        answer::messageBox(QMessageBox::Ok, nullptr, &texts[0]);
        click(e, "CmdSaveDriverCard");
        // Only the beginning is compared, because the two sizes that follow depend on the file
        // system.
        QVERIFY2(texts[0].startsWith(QStringLiteral("Le skin ne tient pas sur le volume de "
                                                    "destination : il lui faut ")),
                 qPrintable(texts[0]));
        QVERIFY(QDir(card + QStringLiteral("/scshell/skin")).isEmpty());
        // The filler is removed so that it is the read-only mount, and not the lack of room, that
        // stops the next save.
        QVERIFY(QFile::remove(card + QStringLiteral("/filler")));

        // Locked.
        QVERIFY(run({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("remount,ro"),
                     card}));
        answer::messageBox(QMessageBox::Ok, nullptr, &texts[0]);
        click(e, "CmdSaveDriverCard");
        // The read-only notice names the skin folder the save would have used.
        QCOMPARE(texts[0], QStringLiteral("Le volume de destination est en lecture seule : rien "
                                          "n'a été écrit dans %1/scshell/skin/Bleu.")
                               .arg(card));
        QVERIFY(QDir(card + QStringLiteral("/scshell/skin")).isEmpty());
        QVERIFY(e.lanceur().isEnabled());
    }
};

// Builds the test executable: QTEST_MAIN creates the Qt application and runs every private slot of
// the class.
QTEST_MAIN(SkinSavingTest)
#include "SkinSavingTest.moc"
