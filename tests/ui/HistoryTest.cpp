// The skin's history as a user meets it: every change to the skin is a step that Ctrl+Z undoes
// and Ctrl+Y or Ctrl+Shift+Z redoes on any window, keystrokes in one field are one step, and
// closing a window with unsaved changes asks first.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/colours/ColourRows.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

// Each test builds its own Started, so every test begins from a fresh copy of the Defaut skin and
// the Ambre collection entry, with the main window showing and an unmodified skin. The helpers
// drive controls by object name through input events or signals, as a user would.
struct Started {
    EditorFixture f;
    Editor* e = nullptr;
    Started() {
        // Both data folders are copied before start(), so the editor finds them when it starts.
        // Ambre is the entry that the choices in the tests below pick from the collection lists.
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Collection/Ambre"));
        // The pointer refers into f, so it is valid only while this Started lives.
        e = &f.start();
        e->showMainWindow();
    }
    Lanceur& main() const { return e->lanceur(); }
    // A click on the button, on an option's round mark.
    void click(EditorWindow& w, const char* name) const {
        auto* button = w.control<QAbstractButton>(QString::fromLatin1(name));
        const bool option = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
        // For an option 20 pixels high, the press lands at (6, 10); any other button is pressed at
        // the centre of its rect.
        QTest::mouseClick(button, Qt::LeftButton, {},
                          option ? QPoint(6, button->height() / 2) : button->rect().center());
    }
    // Picks an entry in a combo box by its shown text.
    void choose(EditorWindow& w, const char* list, const QString& item) const {
        auto* box = w.control<QComboBox>(QString::fromLatin1(list));
        const int i = box->findText(item);
        // On failure QVERIFY2 records it with the list's name and returns from this helper only,
        // so the calling test runs on after it.
        QVERIFY2(i >= 0, list);
        // setCurrentIndex alone emits only the index-change signals, not activated, which Qt emits
        // only on user interaction. Emitting it here reaches the code that listens for a user's
        // choice.
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // What the user's keys do on whichever window shows.
    void undo(QWidget* w) const { QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); }
    // Both redo shortcuts are offered so that tests can check each one: Ctrl+Y by default,
    // Ctrl+Shift+Z when withY is false.
    void redo(QWidget* w, bool withY = true) const {
        if (withY)
            QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // Runs the events already pending once, so that work the editor posts instead of doing at once
    // has happened before the next check.
    void settle() const { QCoreApplication::processEvents(); }
};

// Everything the skin holds, in a form two moments can be compared by.
struct Look {
    QMap<QString, QString> texts;
    // Keeps each picture's displayed image, so two snapshots differ whenever the shown pixels
    // differ.
    QMap<QString, QImage> pictures;
    QMap<QString, QPoint> offsets;
    QString startup, shutdown;
    bool menuPicture = false, smallProgress = false;
    // Only a default. The constructor always overwrites it with the skin's own layout.
    skinini::Layout layout = skinini::Layout::SP4;

    // Copies the content into the snapshot's own maps and fields. Later edits to the skin leave an
    // earlier snapshot as it was, since QImage and QString detach on write.
    explicit Look(Skin& skin) {
        const Skin::Content& c = skin.content();
        for (auto it = c.texts.begin(); it != c.texts.end(); ++it)
            texts.insert(it.key(), it.value());
        for (auto it = c.pictures.begin(); it != c.pictures.end(); ++it)
            pictures.insert(it.key(), it->displayed());
        for (auto it = c.offsets.begin(); it != c.offsets.end(); ++it)
            offsets.insert(it.key(), it.value());
        startup = c.startupAudio;
        shutdown = c.shutdownAudio;
        menuPicture = c.menuPicture;
        smallProgress = c.smallProgress;
        layout = c.iniLayout;
    }
    // Only == is defined, so the tests write a difference as !(a == b).
    bool operator==(const Look& o) const {
        return texts == o.texts && pictures == o.pictures && offsets == o.offsets &&
               startup == o.startup && shutdown == o.shutdown && menuPicture == o.menuPicture &&
               smallProgress == o.smallProgress && layout == o.layout;
    }
};

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    // Types FF8000 over a colour field and expects one history step. Undo with the focus still in
    // the field must take back all six keystrokes at once. It must also restore the swatch and the
    // cursor element in all three previews, and return the skin to unmodified.
    void keystrokesInOneFieldAreOneStepAndThePreviewsFollow() {
        Started s;
        Editor& e = *s.e;
        // Opens the colour editor window so that its field can take the focus and the keys.
        s.click(s.main(), "CmdEditAvancee");
        auto* field = e.ini().control<QLineEdit>(QStringLiteral("FileSelectCursor"));
        const QString before = field->text();
        const QColor swatchBefore = e.ini().control<Shape>(QStringLiteral("FSCc"))->fillColour();
        QVERIFY(!e.skin().isModified());

        field->setFocus();
        // Selecting all first makes the six keystrokes replace the old text rather than add to it.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("FF8000"));
        s.settle();
        // The hex text FF8000 reads as red 0xFF, green 0x80, blue 0, and the swatch shows it once
        // events have run.
        QCOMPARE(e.ini().control<Shape>(QStringLiteral("FSCc"))->fillColour(),
                 QColor(0xFF, 0x80, 0));
        QVERIFY(e.skin().isModified());

        s.undo(field);  // in the field itself: the skin's undo, not the text box's own
        QCOMPARE(field->text(), before);
        QCOMPARE(e.ini().control<Shape>(QStringLiteral("FSCc"))->fillColour(), swatchBefore);
        for (PreviewView* view : {e.lanceur().preview(), e.ini().preview(), e.photo().preview()})
            QCOMPARE(view->element(QStringLiteral("TFileSelectCursor"))->colour(), swatchBefore);
        // Undoing the only step returns the history to where it started, which counts as
        // unmodified.
        QVERIFY(!e.skin().isModified());

        // Redone from the colour editor window with Ctrl+Shift+Z; the main preview must follow as
        // well.
        s.redo(&e.ini(), false);
        QCOMPARE(field->text(), QStringLiteral("FF8000"));
        QCOMPARE(e.lanceur().preview()->element(QStringLiteral("TFileSelectCursor"))->colour(),
                 QColor(0xFF, 0x80, 0));
        QVERIFY(e.skin().isModified());
    }

    void undoingAnImportBringsBackThePictureAndItsOffset() {
        Started s;
        Editor& e = *s.e;
        // Works on wizard page 1, where the import and the logo's arrows used below are.
        s.main().wizard()->setCurrentIndex(1);
        const QString path = s.f.data(QStringLiteral("Pictures/one.bmp"));
        saveImage(path, filled(QSize(300, 250), Qt::red));
        // Set before each click, so the import's file dialog yields this path without waiting for
        // input.
        answer::fileDialog(path);
        s.click(s.main(), "cmdimportimage01");
        s.settle();
        // The nudge must move the logo's offset away from (0, 0), which the next check requires.
        s.click(s.main(), "CmdBasLogo");
        s.settle();
        const QPoint moved = e.skin().offset(QStringLiteral("logo.bmp"));
        QVERIFY(moved != QPoint(0, 0));
        const QImage movedLogo =
            s.main().control<PictureBox>(QStringLiteral("Imglogo"))->displayed();

        const QString second = s.f.data(QStringLiteral("Pictures/two.bmp"));
        saveImage(second, filled(QSize(256, 192), Qt::blue));
        answer::fileDialog(second);
        s.click(s.main(), "cmdimportimage01");
        s.settle();
        // A fresh import resets the logo's offset to (0, 0), and that reset is part of the
        // import's step.
        QCOMPARE(e.skin().offset(QStringLiteral("logo.bmp")), QPoint(0, 0));

        // One undo must bring back the nudged offset, the shown picture, the 300x250 source kept
        // in ImglogoTemp, and the photo window's copy of the element.
        s.undo(&s.main());
        QCOMPARE(e.skin().offset(QStringLiteral("logo.bmp")), moved);
        QCOMPARE(s.main().control<PictureBox>(QStringLiteral("Imglogo"))->displayed(), movedLogo);
        QCOMPARE(
            s.main().control<PictureBox>(QStringLiteral("ImglogoTemp"))->picture().picture().size(),
            QSize(300, 250));
        QVERIFY(samePixels(e.photo().findChild<PreviewElement*>(QStringLiteral("Imglogo"))->image(),
                           movedLogo));
        s.undo(&s.main());  // the nudge
        QCOMPARE(e.skin().offset(QStringLiteral("logo.bmp")), QPoint(0, 0));
        // Two redos replay the nudge and then the second import, so the blue picture shows again
        // at (5, 5).
        s.redo(&s.main());
        s.redo(&s.main());
        QCOMPARE(
            s.main().control<PictureBox>(QStringLiteral("Imglogo"))->displayed().pixelColor(5, 5),
            QColor(Qt::blue));
    }

    // The three previews and the information tab's excerpt show what the skin holds the moment
    // it changes, by an action or an undo, on whatever tab the user stands.
    void thePreviewsShowEveryChangeAtOnce() {
        Started s;
        Editor& e = *s.e;
        const QList<PreviewView*> views{e.lanceur().preview(), e.ini().preview(),
                                        e.photo().preview()};
        auto excerpt = [&s] {
            return s.main().control<PictureBox>(QStringLiteral("imgInfos"))->displayed();
        };
        // Taken from the main preview before any change, as the reference that the two undos must
        // return to.
        const QImage infoBefore = views[0]->element(QStringLiteral("imgInfosA"))->image();

        // Page 3 holds the client picture import. The last check proves that undo leaves the user
        // on this page.
        s.main().wizard()->setCurrentIndex(3);
        const QString path = s.f.data(QStringLiteral("Pictures/client.bmp"));
        saveImage(path, filled(QSize(256, 192), Qt::red));
        answer::fileDialog(path);
        s.click(s.main(), "CmdImportImageClient");
        // The 256x192 red source must appear as a 200x90 excerpt, both in every preview and in the
        // information tab.
        const QImage red = filled(QSize(200, 90), Qt::red);
        for (PreviewView* view : views)
            QVERIFY(samePixels(view->element(QStringLiteral("imgInfosA"))->image(), red));
        QVERIFY(samePixels(excerpt(), red));

        auto* clientBG = e.ini().control<QLineEdit>(QStringLiteral("ClientBG"));
        // setText, with no typing, is enough to make a step and turn the submenu element blue in
        // all three previews.
        clientBG->setText(QStringLiteral("0000FF"));
        for (PreviewView* view : views)
            QCOMPARE(view->element(QStringLiteral("ImgsubmenuA"))->image().pixelColor(5, 5),
                     QColor(Qt::blue));

        // The first undo takes back the ClientBG colour and the second the client picture import.
        s.undo(&s.main());
        s.undo(&s.main());
        for (PreviewView* view : views) {
            QVERIFY(samePixels(view->element(QStringLiteral("imgInfosA"))->image(), infoBefore));
            QVERIFY(view->element(QStringLiteral("ImgsubmenuA"))->image().pixelColor(5, 5) !=
                    QColor(Qt::blue));
        }
        QVERIFY(samePixels(excerpt(), infoBefore));
        QCOMPARE(s.main().wizard()->currentIndex(), 3);
    }

    // Each kind of change is one step that undo takes back whole; what is not the skin is none.
    void everyChangeToTheSkinIsOneStep() {
        Started s;
        Editor& e = *s.e;
        // The loop below requires each action as a whole to add exactly one step. For "a +
        // colour", the field's text and the click together must therefore count once.
        const QList<std::pair<const char*, std::function<void()>>> actions{
            {"a + colour",
             [&] {
                 e.ini()
                     .control<QLineEdit>(QStringLiteral("TailleSC"))
                     ->setText(QStringLiteral("123456"));
                 s.click(e.ini(), "cmdTVBG");
             }},
            {"a screen from the collection",
             [&] { s.choose(s.main(), "CbEcranLancement01", QStringLiteral("Ambre")); }},
            {"a command set",
             [&] { s.choose(e.commands(), "CbCommandes", QStringLiteral("Ambre")); }},
            {"an icon", [&] { s.choose(e.commands(), "Cnds", QStringLiteral("Ambre")); }},
            {"the small progress bar",
             [&] {
                 // The commands window is shown before its option is clicked.
                 e.commands().show();
                 s.click(e.commands(), "OptCmd01");
             }},
            {"a jingle", [&] { s.choose(s.main(), "CbAudioStartup", QStringLiteral("Ambre")); }},
            {"the menu background",
             [&] {
                 // Option2 is what enables the menu background list (see
                 // enabledStatesFollowUndoAndRedo), so it must come before the choice.
                 s.click(e.ini(), "Option2");
                 s.choose(e.ini(), "Cbsunmenu", QStringLiteral("Ambre"));
             }},
            {"the skin.ini layout", [&] { s.click(s.main(), "OptSaveType2"); }},
            {"a skin.ini from the collection",
             [&] { s.choose(s.main(), "CbINI", QStringLiteral("Ambre")); }},
            {"a whole skin",
             [&] {
                 // Opening another skin over the unsaved changes asks first.
                 answer::messageBox(QMessageBox::Discard);
                 // Double-clicking the item opens that skin. The Discard answer set just above
                 // settles the unsaved-changes question that this raises.
                 auto* list = s.main().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
                 QListWidgetItem* item =
                     list->findItems(QStringLiteral("Ambre"), Qt::MatchExactly).value(0);
                 QVERIFY(item);
                 list->setCurrentItem(item);
                 QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                                    list->visualItemRect(item).center());
             }},
        };
        // Each change is redone before the next begins, so the actions build on one another's
        // results. The layout check after the loop relies on this.
        for (const auto& [name, act] : actions) {
            const Look before(e.skin());
            const int steps = e.skin().history().count();
            act();
            s.settle();
            const Look after(e.skin());
            // A change that left the snapshot as it was would prove nothing about undo, so every
            // action must alter something the snapshot holds.
            QVERIFY2(!(after == before), name);
            QVERIFY2(e.skin().history().count() == steps + 1, name);
            // Ctrl+Z always goes to the main window, even for actions made in the colour editor or
            // the commands window.
            s.undo(&s.main());
            QVERIFY2(Look(e.skin()) == before, name);
            s.redo(&s.main());
            QVERIFY2(Look(e.skin()) == after, name);
        }

        // The layout's options follow the skin through undo and redo, the card's controls with
        // them (the SP3 layout chosen above was redone).
        QCOMPARE(e.skin().iniLayout(), skinini::Layout::SP3);
        // Switching back to layout 1 enables the driver card button. Undo must restore the option
        // 2 mark and the disabled button with it, and redo must restore both again.
        s.click(s.main(), "OptSaveType1");
        QVERIFY(s.main().control<QWidget>(QStringLiteral("CmdSaveDriverCard"))->isEnabled());
        s.undo(&s.main());
        QVERIFY(s.main().control<QRadioButton>(QStringLiteral("OptSaveType2"))->isChecked());
        QVERIFY(!s.main().control<QWidget>(QStringLiteral("CmdSaveDriverCard"))->isEnabled());
        s.redo(&s.main());
        QVERIFY(s.main().control<QRadioButton>(QStringLiteral("OptSaveType1"))->isChecked());
        QVERIFY(s.main().control<QWidget>(QStringLiteral("CmdSaveDriverCard"))->isEnabled());

        // Display options, the language and the tabs change no skin.
        const int steps = e.skin().history().count();
        // A display check box and a change of wizard page must leave the step count unchanged.
        s.click(s.main(), "ChekAFF06");
        s.main().wizard()->setCurrentIndex(3);
        s.settle();
        QCOMPARE(e.skin().history().count(), steps);
    }

    // A skin.ini read and then undone leaves nothing behind: a later file that lacks a key keeps
    // the skin's own text for it, not the undone file's.
    void anUndoneSkinIniLeavesNothingForTheNextRead() {
        Started s;
        Editor& e = *s.e;
        // Each file holds a single key, so whatever the editor reads from Rouge can only be
        // FrameBright.
        s.f.writeData(QStringLiteral("Collection/Rouge/skin.ini"), "FrameBright=FF0000\r\n");
        s.f.writeData(QStringLiteral("Collection/Vide/skin.ini"), "Title=Vide\r\n");
        s.click(s.main(), "CmdActualise");  // lists the two new skins
        const QString frame = QStringLiteral("FrameBright");
        const QString before = e.skin().text(frame);
        // Guards the test: if the skin already held FF0000, the check below could not tell reading
        // from keeping.
        QVERIFY(before != QStringLiteral("FF0000"));

        s.choose(s.main(), "CbINI", QStringLiteral("Rouge"));
        QCOMPARE(e.skin().text(frame), QStringLiteral("FF0000"));
        s.undo(&s.main());
        QCOMPARE(e.skin().text(frame), before);
        // Vide lacks FrameBright. The value from the undone Rouge read must not come back, only
        // the skin's own text.
        s.choose(s.main(), "CbINI", QStringLiteral("Vide"));
        QCOMPARE(e.skin().text(QStringLiteral("Title")), QStringLiteral("Vide"));
        QCOMPARE(e.skin().text(frame), before);
    }

    // Undoing "Mode B" takes the option back with it: the next nudge of the navigation screen
    // leaves the desktop alone.
    void undoingTheDualModeTakesTheOptionBack() {
        Started s;
        Editor& e = *s.e;
        // Page 2 holds the desktop picture import and the dual-mode options.
        s.main().wizard()->setCurrentIndex(2);
        const QString path = s.f.data(QStringLiteral("Pictures/tall.bmp"));
        // The picture is taller than wide (256x450), and the test expects OptDual02 to change how
        // it shows.
        saveImage(path, filled(QSize(256, 450), Qt::red));
        answer::fileDialog(path);
        s.click(s.main(), "CmdImportImageFile");
        const QImage desktop =
            s.main().control<PictureBox>(QStringLiteral("ImgDesktop"))->displayed();
        s.click(s.main(), "OptDual02");
        QVERIFY(s.main().control<PictureBox>(QStringLiteral("ImgDesktop"))->displayed() != desktop);

        // The undo must restore the Off option, the skin's mode and the desktop picture together.
        s.undo(&s.main());
        QVERIFY(s.main().control<QRadioButton>(QStringLiteral("OptDualOff"))->isChecked());
        QCOMPARE(e.skin().dualMode(), Skin::DualMode::Off);
        QCOMPARE(s.main().control<PictureBox>(QStringLiteral("ImgDesktop"))->displayed(), desktop);
        // With the mode back to Off, this nudge must leave the shown desktop as it is.
        s.click(s.main(), "CmdBasFile");
        QCOMPARE(s.main().control<PictureBox>(QStringLiteral("ImgDesktop"))->displayed(), desktop);
        s.redo(&s.main());  // the nudge is gone: nothing to redo
        QVERIFY(s.main().control<QRadioButton>(QStringLiteral("OptDualOff"))->isChecked());
    }

    // What may be used follows the skin through undo and redo: the arrows of an imported
    // picture, and the menu background's list under its picture option.
    void enabledStatesFollowUndoAndRedo() {
        Started s;
        Editor& e = *s.e;
        // Both of the logo's arrow buttons must be enabled for this to count as on.
        auto arrowsOn = [&s] {
            return s.main().control<QPushButton>(QStringLiteral("CmdBasLogo"))->isEnabled() &&
                   s.main().control<QPushButton>(QStringLiteral("CmdAjusterLogo"))->isEnabled();
        };
        QVERIFY(!arrowsOn());
        const QString path = s.f.data(QStringLiteral("Pictures/one.bmp"));
        saveImage(path, filled(QSize(300, 250), Qt::red));
        answer::fileDialog(path);
        s.click(s.main(), "cmdimportimage01");
        QVERIFY(arrowsOn());
        // Choosing a collection screen replaces the imported picture, and the arrows go with it.
        s.choose(s.main(), "CbEcranLancement01", QStringLiteral("Ambre"));
        QVERIFY(!arrowsOn());
        s.undo(&s.main());  // the choice: the imported picture and its arrows come back
        QVERIFY(arrowsOn());
        s.undo(&s.main());  // the import
        QVERIFY(!arrowsOn());
        s.redo(&s.main());
        QVERIFY(arrowsOn());

        // The list stays disabled until Option2 is checked, and an undo of that click must disable
        // it again.
        auto* list = e.ini().control<QComboBox>(QStringLiteral("Cbsunmenu"));
        QVERIFY(!list->isEnabled());
        s.click(e.ini(), "Option2");
        QVERIFY(list->isEnabled());
        s.undo(&s.main());
        QVERIFY(!list->isEnabled());
        QVERIFY(e.ini().control<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    }

    // Clearing ClientBG and typing a colour is one step, as in any other colour field; typing
    // in one field and then in another is two.
    void typingInAFieldIsOneStepAndAnotherFieldTheNext() {
        Started s;
        Editor& e = *s.e;
        s.click(s.main(), "CmdEditAvancee");
        auto* clientBG = e.ini().control<QLineEdit>(QStringLiteral("ClientBG"));
        auto* cursor = e.ini().control<QLineEdit>(QStringLiteral("FileSelectCursor"));
        const QString clientBefore = clientBG->text();
        const QString cursorBefore = cursor->text();
        const int steps = e.skin().history().count();
        clientBG->setFocus();
        clientBG->selectAll();
        // The delete and the six keystrokes after it must count as one step, just as typing over a
        // selection does.
        QTest::keyClick(clientBG, Qt::Key_Delete);
        QTest::keyClicks(clientBG, QStringLiteral("A0B0C0"));
        QCOMPARE(e.skin().history().count(), steps + 1);
        cursor->setFocus();
        cursor->selectAll();
        QTest::keyClicks(cursor, QStringLiteral("FF8000"));
        // Moving to another field and typing there starts a second step.
        QCOMPARE(e.skin().history().count(), steps + 2);

        // Undo from the cursor field takes back only its own step, and ClientBG keeps A0B0C0.
        s.undo(cursor);
        QCOMPARE(cursor->text(), cursorBefore);
        QCOMPARE(clientBG->text(), QStringLiteral("A0B0C0"));
        // A second undo, still from the cursor field, reaches back to the ClientBG step even
        // though the focus is elsewhere.
        s.undo(cursor);
        QCOMPARE(clientBG->text(), clientBefore);
    }

    // "Ajuster" and "Remplir" scale the imported picture, whichever came first; a click that
    // changes nothing adds no step.
    void fitAndFillSwitchOnTheImportedPicture() {
        Started s;
        Editor& e = *s.e;
        const QString path = s.f.data(QStringLiteral("Pictures/wide.bmp"));
        // An 800x150 picture is far wider than tall, so fitting it whole leaves rows at the top
        // unpainted (black), while filling covers them.
        saveImage(path, filled(QSize(800, 150), Qt::red));
        answer::fileDialog(path);
        s.click(s.main(), "cmdimportimage01");
        auto shown = [&s] {
            return s.main().control<PictureBox>(QStringLiteral("Imglogo"))->displayed();
        };
        s.click(s.main(), "CmdAjusterLogo");
        QCOMPARE(shown().pixelColor(128, 5), QColor(Qt::black));  // whole inside: bars
        // Counted after the first fit, so that the switch to fill alone is measured.
        const int steps = e.skin().history().count();
        s.click(s.main(), "CmdRemplirLogo");
        QCOMPARE(shown().pixelColor(128, 5), QColor(Qt::red));  // covered
        QCOMPARE(e.skin().history().count(), steps + 1);
        // Going back to fit must also move the checked state from the fill button to the fit
        // button.
        s.click(s.main(), "CmdAjusterLogo");
        QCOMPARE(shown().pixelColor(128, 5), QColor(Qt::black));
        QVERIFY(s.main().control<QPushButton>(QStringLiteral("CmdAjusterLogo"))->isChecked());
        QVERIFY(!s.main().control<QPushButton>(QStringLiteral("CmdRemplirLogo"))->isChecked());
        s.click(s.main(), "CmdAjusterLogo");  // again, unmoved: back to 1:1
        QCOMPARE(shown().pixelColor(128, 5), QColor(Qt::red));
        // At 1:1 the 150 rows of the picture cover row 5 but not row 191, which stays black.
        QCOMPARE(shown().pixelColor(128, 191), QColor(Qt::black));

        // A click that changes nothing is no step: the same choice twice.
        const int before = e.skin().history().count();
        s.choose(s.main(), "CbEcranLancement01", QStringLiteral("Ambre"));
        // The second, identical choice changes nothing, so only the first adds a step.
        s.choose(s.main(), "CbEcranLancement01", QStringLiteral("Ambre"));
        QCOMPARE(e.skin().history().count(), before + 1);
    }

    // Ten imports of a large photo keep, in the history, no decoded copy of the photo.
    void importsDoNotFillTheHistoryWithDecodedPhotos() {
        Started s;
        Editor& e = *s.e;
        // Decoded, one photo takes 3000 x 2000 x 4 = 24,000,000 bytes. Ten decoded copies would
        // come to 240,000,000.
        QImage photo(3000, 2000, QImage::Format_RGB32);
        qint64 files = 0;
        for (int i = 0; i < 10; ++i) {
            // Each photo gets its own red value, i * 20 from 0 to 180, so an undo can be told
            // apart by colour.
            photo.fill(QColor(i * 20, 90, 160));
            const QString path = s.f.data(QStringLiteral("Pictures/photo%1.jpg").arg(i));
            saveImage(path, photo, "JPEG");
            files += QFileInfo(path).size();
            answer::fileDialog(path);
            s.click(s.main(), "cmdimportimage01");
        }
        const qint64 decoded = photo.sizeInBytes();
        // The bound is the ten files' size plus one decoded photo, so keeping even two decoded
        // photos would fail it, since these uniform JPEGs are small.
        QVERIFY2(e.skin().history().memoryUsed() < files + decoded,
                 qPrintable(QString::number(e.skin().history().memoryUsed())));
        // Undoing the last import (i = 9) must bring back import i = 8 at full size, with red 8 *
        // 20 = 160. A tolerance of 3 allows for JPEG loss.
        s.undo(&s.main());
        QCOMPARE(
            s.main().control<PictureBox>(QStringLiteral("ImglogoTemp"))->picture().picture().size(),
            QSize(3000, 2000));
        QVERIFY(qAbs(s.main()
                         .control<PictureBox>(QStringLiteral("ImglogoTemp"))
                         ->picture()
                         .picture()
                         .pixelColor(100, 100)
                         .red() -
                     8 * 20) <= 3);
    }

    // Checks the modified state of the skin and of the window title: it is set by an edit, cleared
    // by saving, set again by undoing past the save and cleared by redoing to it.
    void theSkinIsUnmodifiedAfterOpeningAndSaving() {
        Started s;
        Editor& e = *s.e;
        QVERIFY(!e.skin().isModified());
        QVERIFY(!s.main().isWindowModified());
        e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Neuf"));
        s.settle();
        QVERIFY(e.skin().isModified());
        QVERIFY(s.main().isWindowModified());
        // The collection folder must exist before the save. The Ok answer takes the message that
        // the save shows.
        s.f.makeFolder(s.f.data(QStringLiteral("Collection")));
        answer::messageBox(QMessageBox::Ok);
        s.click(s.main(), "CmdSaveCollection");
        s.settle();
        QVERIFY(!e.skin().isModified());
        QVERIFY(!s.main().isWindowModified());
        s.undo(&s.main());
        QVERIFY(e.skin().isModified());  // back before the saved point
        s.redo(&s.main());
        QVERIFY(!e.skin().isModified());
        // A new skin starts unmodified, yet opening it is a step, so undo brings the saved skin
        // with its title Neuf back.
        s.click(s.main(), "CmdNouveauSkin");
        s.settle();
        QVERIFY(!e.skin().isModified());
        s.undo(&s.main());  // opening is a step too
        QCOMPARE(e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->text(),
                 QStringLiteral("Neuf"));
    }

    // button is the answer given to the unsaved-changes question, and ends says whether the
    // application must quit.
    void closingWithUnsavedChangesAsksFirst_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("ends");
        QTest::newRow("discard") << int(QMessageBox::Discard) << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("save") << int(QMessageBox::Save) << false;
    }
    void closingWithUnsavedChangesAsksFirst() {
        QFETCH(int, button);
        QFETCH(bool, ends);
        Started s;
        Editor& e = *s.e;
        // The window closed is the colour editor, not the main window, so the question must come
        // from whichever window is closed.
        s.click(s.main(), "CmdEditAvancee");  // closed from the colour editor
        QVERIFY(e.ini().isVisible());
        e.ini().control<QLineEdit>(QStringLiteral("ClientBG"))->setText(QStringLiteral("102030"));
        s.settle();

        QString title, text;
        // The title and text of the question are captured through the pointers so that they can be
        // compared below.
        answer::messageBox(button, &title, &text);
        e.ini().close();
        QCOMPARE(title, QStringLiteral("Trelvane SCDS1"));
        QCOMPARE(text, QStringLiteral("Le skin a des modifications qui ne sont pas enregistrées. "
                                      "Voulez-vous les enregistrer ?"));
        QCOMPARE(s.f.quitCalls, ends ? 1 : 0);
        // Save must not quit. It hides the colour editor and shows the main window at the wizard's
        // last page.
        if (button == QMessageBox::Save) {
            QVERIFY(s.main().isVisible());
            QVERIFY(!e.ini().isVisible());
            QCOMPARE(s.main().wizard()->currentIndex(), s.main().wizard()->count() - 1);
        } else if (button == QMessageBox::Cancel) {
            // Cancel must leave the colour editor open and not quit.
            QVERIFY(e.ini().isVisible());
        }
    }

    // With no edit, no answer is set for a message box, and closing the main window must quit at
    // once, exactly once.
    void closingWithNothingUnsavedEndsAtOnce() {
        Started s;
        s.main().close();
        QCOMPARE(s.f.quitCalls, 1);
    }
};

// Builds the application and runs every private slot as a test. The moc file is included because
// the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
