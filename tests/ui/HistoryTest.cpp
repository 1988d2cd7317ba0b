// The skin's history as a user meets it: every change to the skin is a step that Ctrl+Z undoes
// and Ctrl+Y or Ctrl+Shift+Z redoes on any window, keystrokes in one field are one step, and
// closing a window with unsaved changes asks first.
#include <QCheckBox>
#include <QComboBox>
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

struct Started {
    EditorFixture f;
    Editor* e = nullptr;
    Started() {
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Collection/Ambre"));
        e = &f.start();
        e->showMainWindow();
    }
    Lanceur& main() const { return e->lanceur(); }
    // A click on the button, on an option's round mark.
    void click(EditorWindow& w, const char* name) const {
        auto* button = w.control<QAbstractButton>(QString::fromLatin1(name));
        const bool option = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          option ? QPoint(6, button->height() / 2) : button->rect().center());
    }
    void choose(EditorWindow& w, const char* list, const QString& item) const {
        auto* box = w.control<QComboBox>(QString::fromLatin1(list));
        const int i = box->findText(item);
        QVERIFY2(i >= 0, list);
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // What the user's keys do on whichever window shows.
    void undo(QWidget* w) const { QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); }
    void redo(QWidget* w, bool withY = true) const {
        if (withY)
            QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    void settle() const { QCoreApplication::processEvents(); }
};

// Everything the skin holds, in a form two moments can be compared by.
struct Look {
    QMap<QString, QString> texts;
    QMap<QString, QImage> pictures;
    QMap<QString, QPoint> offsets;
    QString startup, shutdown;
    bool menuPicture = false, smallProgress = false;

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
    }
    bool operator==(const Look& o) const {
        return texts == o.texts && pictures == o.pictures && offsets == o.offsets &&
               startup == o.startup && shutdown == o.shutdown && menuPicture == o.menuPicture &&
               smallProgress == o.smallProgress;
    }
};

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void keystrokesInOneFieldAreOneStepAndThePreviewsFollow() {
        Started s;
        Editor& e = *s.e;
        s.click(s.main(), "CmdEditAvancee");
        auto* field = e.ini().control<QLineEdit>(QStringLiteral("FileSelectCursor"));
        const QString before = field->text();
        const QColor swatchBefore = e.ini().control<Shape>(QStringLiteral("FSCc"))->fillColour();
        QVERIFY(!e.skin().isModified());

        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("FF8000"));
        s.settle();
        QCOMPARE(e.ini().control<Shape>(QStringLiteral("FSCc"))->fillColour(),
                 QColor(0xFF, 0x80, 0));
        QVERIFY(e.skin().isModified());

        s.undo(field);  // in the field itself: the skin's undo, not the text box's own
        QCOMPARE(field->text(), before);
        QCOMPARE(e.ini().control<Shape>(QStringLiteral("FSCc"))->fillColour(), swatchBefore);
        for (PreviewView* view : {e.lanceur().preview(), e.ini().preview(), e.photo().preview()})
            QCOMPARE(view->element(QStringLiteral("TFileSelectCursor"))->colour(), swatchBefore);
        QVERIFY(!e.skin().isModified());

        s.redo(&e.ini(), false);
        QCOMPARE(field->text(), QStringLiteral("FF8000"));
        QCOMPARE(e.lanceur().preview()->element(QStringLiteral("TFileSelectCursor"))->colour(),
                 QColor(0xFF, 0x80, 0));
        QVERIFY(e.skin().isModified());
    }

    void undoingAnImportBringsBackThePictureAndItsOffset() {
        Started s;
        Editor& e = *s.e;
        s.main().wizard()->setCurrentIndex(1);
        const QString path = s.f.data(QStringLiteral("Pictures/one.bmp"));
        saveImage(path, filled(QSize(300, 250), Qt::red));
        answer::fileDialog(path);
        s.click(s.main(), "cmdimportimage01");
        s.settle();
        s.click(s.main(), "CmdBasLogo");
        s.settle();
        const QPoint moved = e.skin().offset(QStringLiteral("Imglogo"));
        QVERIFY(moved != QPoint(0, 0));
        const QImage movedLogo =
            s.main().control<PictureBox>(QStringLiteral("Imglogo"))->displayed();

        const QString second = s.f.data(QStringLiteral("Pictures/two.bmp"));
        saveImage(second, filled(QSize(256, 192), Qt::blue));
        answer::fileDialog(second);
        s.click(s.main(), "cmdimportimage01");
        s.settle();
        QCOMPARE(e.skin().offset(QStringLiteral("Imglogo")), QPoint(0, 0));

        s.undo(&s.main());
        QCOMPARE(e.skin().offset(QStringLiteral("Imglogo")), moved);
        QCOMPARE(s.main().control<PictureBox>(QStringLiteral("Imglogo"))->displayed(), movedLogo);
        QCOMPARE(
            s.main().control<PictureBox>(QStringLiteral("ImglogoTemp"))->picture().picture().size(),
            QSize(300, 250));
        QVERIFY(samePixels(e.photo().findChild<PreviewElement*>(QStringLiteral("Imglogo"))->image(),
                           movedLogo));
        s.undo(&s.main());  // the nudge
        QCOMPARE(e.skin().offset(QStringLiteral("Imglogo")), QPoint(0, 0));
        s.redo(&s.main());
        s.redo(&s.main());
        QCOMPARE(
            s.main().control<PictureBox>(QStringLiteral("Imglogo"))->displayed().pixelColor(5, 5),
            QColor(Qt::blue));
    }

    // Each kind of change is one step that undo takes back whole; what is not the skin is none.
    void everyChangeToTheSkinIsOneStep() {
        Started s;
        Editor& e = *s.e;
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
                 e.commands().show();
                 s.click(e.commands(), "OptCmd01");
             }},
            {"a jingle", [&] { s.choose(s.main(), "CbAudioStartup", QStringLiteral("Ambre")); }},
            {"the menu background",
             [&] {
                 s.click(e.ini(), "Option2");
                 s.choose(e.ini(), "Cbsunmenu", QStringLiteral("Ambre"));
             }},
            {"a skin.ini from the collection",
             [&] { s.choose(s.main(), "CbINI", QStringLiteral("Ambre")); }},
            {"a whole skin",
             [&] {
                 auto* list = s.main().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
                 QListWidgetItem* item =
                     list->findItems(QStringLiteral("Ambre"), Qt::MatchExactly).value(0);
                 QVERIFY(item);
                 list->setCurrentItem(item);
                 QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                                    list->visualItemRect(item).center());
             }},
        };
        for (const auto& [name, act] : actions) {
            const Look before(e.skin());
            const int steps = e.skin().history().count();
            act();
            s.settle();
            const Look after(e.skin());
            QVERIFY2(!(after == before), name);
            QVERIFY2(e.skin().history().count() == steps + 1, name);
            s.undo(&s.main());
            QVERIFY2(Look(e.skin()) == before, name);
            s.redo(&s.main());
            QVERIFY2(Look(e.skin()) == after, name);
        }

        // Display options, the language and the tabs change no skin.
        const int steps = e.skin().history().count();
        s.click(s.main(), "ChekAFF06");
        s.main().wizard()->setCurrentIndex(3);
        s.settle();
        QCOMPARE(e.skin().history().count(), steps);
    }

    void theSkinIsUnmodifiedAfterOpeningAndSaving() {
        Started s;
        Editor& e = *s.e;
        QVERIFY(!e.skin().isModified());
        e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Neuf"));
        s.settle();
        QVERIFY(e.skin().isModified());
        s.f.makeFolder(s.f.data(QStringLiteral("Collection")));
        answer::messageBox(QMessageBox::Ok);
        s.click(s.main(), "CmdSaveCollection");
        s.settle();
        QVERIFY(!e.skin().isModified());
        s.undo(&s.main());
        QVERIFY(e.skin().isModified());  // back before the saved point
        s.redo(&s.main());
        QVERIFY(!e.skin().isModified());
        s.click(s.main(), "CmdNouveauSkin");
        s.settle();
        QVERIFY(!e.skin().isModified());
        s.undo(&s.main());  // opening is a step too
        QCOMPARE(e.lanceur().control<QLineEdit>(QStringLiteral("Title"))->text(),
                 QStringLiteral("Neuf"));
    }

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
        s.click(s.main(), "CmdEditAvancee");  // closed from the colour editor
        QVERIFY(e.ini().isVisible());
        e.ini().control<QLineEdit>(QStringLiteral("ClientBG"))->setText(QStringLiteral("102030"));
        s.settle();

        QString title, text;
        answer::messageBox(button, &title, &text);
        e.ini().close();
        QCOMPARE(title, QStringLiteral("Trelvane SCDS1"));
        QCOMPARE(text, QStringLiteral("Le skin a des modifications qui ne sont pas enregistrées. "
                                      "Voulez-vous les enregistrer ?"));
        QCOMPARE(s.f.quitCalls, ends ? 1 : 0);
        if (button == QMessageBox::Save) {
            QVERIFY(s.main().isVisible());
            QVERIFY(!e.ini().isVisible());
            QCOMPARE(s.main().wizard()->currentIndex(), s.main().wizard()->count() - 1);
        } else if (button == QMessageBox::Cancel) {
            QVERIFY(e.ini().isVisible());
        }
    }

    void closingWithNothingUnsavedEndsAtOnce() {
        Started s;
        s.main().close();
        QCOMPARE(s.f.quitCalls, 1);
    }
};

QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
