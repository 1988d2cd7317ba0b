// skin.ini in the windows: opening one, writing one, the small controls around it, and the
// rule that recolours a colour field's swatch and the previews as its text changes.
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/text/LanguageKeys.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

// Looks the name up among the main window's children first and falls back on the colour editor's
// control, so one helper reaches fields on either window; a name present in both resolves to the
// main window's field.
QLineEdit* field(Editor& e, const char* name) {
    QLineEdit* f = e.lanceur().findChild<QLineEdit*>(QString::fromLatin1(name));
    return f ? f : e.ini().control<QLineEdit>(QString::fromLatin1(name));
}

// Reads the colour a swatch shape shows in the colour editor, the visible result of a colour
// field's text.
QColor swatch(Editor& e, const char* name) {
    return e.ini().control<Shape>(QString::fromLatin1(name))->fillColour();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives a marker text instead of an empty array, so contains()
    // checks fail and a QCOMPARE prints the marker.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Types `text` key by key. QTest::keyClicks knows ASCII only; any other character goes as the key
// event a keyboard sends for it: its text, with its upper-case code as the key.
void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // ASCII goes through keyClick, which maps the character to its key; 'é' instead goes as a
        // key event carrying the text "é" and the key code of 'É'.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// A real press and release on the button rather than click(), so the handler runs as it does for a
// user.
void click(EditorWindow& w, const char* name) {
    QTest::mouseClick(w.control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
}

}  // namespace

// Each test builds its own EditorFixture and Editor; answers for file dialogs and message boxes
// are set before the click that opens them, because those boxes run during the click.
class SkinIniEditingTest : public QObject {
    Q_OBJECT

private slots:
    // A skin.ini outside the collection folders fills the fields and sets SkinIniPath, but leaves
    // SkinFolder as it was.
    void openingASkinIniFillsTheFieldsAndNothingElse() {
        EditorFixture f;
        // "Title=Blue=Sky" reads back as "Blue": the value stops at the second '='.
        f.writeData(QStringLiteral("Elsewhere/theme.ini"),
                    "[SkinInfo]\r\nTitle=Blue=Sky\r\nAuthor=Me\r\nFileSelectCursor=FF8000\r\n");
        Editor& e = f.start();
        const QString folderBefore = e.state().SkinFolder;
        QString title;
        answer::fileDialog(f.data(QStringLiteral("Elsewhere/theme.ini")), &title);
        click(e.lanceur(), "cmdOpen");
        QCOMPARE(title, QStringLiteral("Trelva SCDS1: Importer un fichier"));
        QCOMPARE(field(e, "Title")->text(), QStringLiteral("Blue"));
        QCOMPARE(field(e, "Author")->text(), QStringLiteral("Me"));
        // FileSelectCursor=FF8000 in the file shows on its swatch as 255, 128, 0.
        QCOMPARE(swatch(e, "FSCc"), QColor(255, 128, 0));
        QCOMPARE(e.state().SkinIniPath, f.data(QStringLiteral("Elsewhere/theme.ini")));
        QCOMPARE(e.state().SkinFolder, folderBefore);

        answer::fileDialog(QString());  // cancelled: nothing changes
        click(e.lanceur(), "cmdOpen");
        QCOMPARE(e.state().SkinIniPath, f.data(QStringLiteral("Elsewhere/theme.ini")));
    }

    // The Blue skin's file is named in upper case and is still found; Bare has no skin.ini at all.
    void theCollectionListReadsTheSkinsIniOrFallsBackOnTheDefault() {
        EditorFixture f;
        f.writeData(QStringLiteral("Defaut/skin.ini"), "Title=Default\r\nAuthor=Editor\r\n");
        f.writeData(QStringLiteral("Collection/Blue/SKIN.INI"), "Title=Blue\r\n");
        f.makeFolder(f.data(QStringLiteral("Collection/Bare")));
        Editor& e = f.start();
        QCOMPARE(field(e, "Title")->text(), QStringLiteral("Default"));
        auto* list = e.lanceur().control<QComboBox>(QStringLiteral("CbINI"));
        const int blue = list->findText(QStringLiteral("Blue"));
        emit list->activated(blue);
        QCOMPARE(field(e, "Title")->text(), QStringLiteral("Blue"));
        QCOMPARE(field(e, "Author")->text(),
                 QStringLiteral("Editor"));  // kept from the earlier read
        // A folder without skin.ini makes the path fall back on Defaut/skin.ini, and its Title
        // comes back with it.
        emit list->activated(list->findText(QStringLiteral("Bare")));
        QCOMPARE(e.state().SkinIniPath, f.data(QStringLiteral("Defaut/skin.ini")));
        QCOMPARE(field(e, "Title")->text(), QStringLiteral("Default"));
    }

    // The layout radio chooses how many lines are written and which text the replace question ends
    // with: 130 lines for SP4, 122 for SP3.
    void writingSkinIniAsksBeforeReplacing_data() {
        QTest::addColumn<bool>("sp3");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("questionKey");
        QTest::newRow("SP4") << false << 130 << "Code01008";
        QTest::newRow("SP3") << true << 122 << "Code01014";
    }

    void writingSkinIniAsksBeforeReplacing() {
        QFETCH(bool, sp3);
        QFETCH(int, lines);
        QFETCH(QString, questionKey);
        EditorFixture f;
        Editor& e = f.start();
        // OptSaveType2 selects the SP3 layout; without the click the default SP4 layout stays.
        if (sp3)
            QTest::mouseClick(e.lanceur().control<QRadioButton>(QStringLiteral("OptSaveType2")),
                              Qt::LeftButton);
        field(e, "Title")->setText(QStringLiteral("Mine"));
        const QString target = f.data(QStringLiteral("out/skin.ini"));
        f.makeFolder(f.data(QStringLiteral("out")));

        QString title, notice;
        answer::fileDialog(target, &title);
        // Ok answers the notice shown once the file is written; its text is captured to compare.
        answer::messageBox(QMessageBox::Ok, nullptr, &notice);
        click(e.lanceur(), "cmdSaveInIAS");
        QCOMPARE(title, QStringLiteral("Trelva SCDS1: Exporter un fichier"));
        QCOMPARE(notice, QStringLiteral("Enregistrement du fichier skin.ini terminé !"));
        const QByteArray written = readAll(target);
        // Each written line ends in CRLF, so counting "\r\n" counts the lines of the chosen
        // layout.
        QCOMPARE(written.count("\r\n"), lines);
        QVERIFY(written.contains("\r\nTitle=Mine\r\n"));
        // The main window must be enabled again once the save is over.
        QVERIFY(e.lanceur().isEnabled());

        // "No" to the replace question: a notice, and the file stays byte for byte.
        field(e, "Title")->setText(QStringLiteral("Other"));
        QString question, refusal;
        answer::fileDialog(target);
        // Answers are consumed in the order the boxes appear: first the replace question, then the
        // refusal notice.
        answer::messageBox(QMessageBox::No, nullptr, &question);
        answer::messageBox(QMessageBox::Ok, nullptr, &refusal);
        click(e.lanceur(), "cmdSaveInIAS");
        // The question is a fixed first line followed by the built-in text for the row's key.
        QCOMPARE(question, QStringLiteral("Un fichier '.ini' de ce nom existe déjà\n") +
                               languagekeys::builtinText(questionKey));
        QCOMPARE(refusal, QStringLiteral("Vous avez annuler l'enregistrement !"));
        QCOMPARE(readAll(target), written);

        // "Yes" replaces it.
        answer::fileDialog(target);
        // Yes to the question, then Ok to the completion notice.
        answer::messageBox(QMessageBox::Yes);
        answer::messageBox(QMessageBox::Ok);
        click(e.lanceur(), "cmdSaveInIAS");
        QVERIFY(readAll(target).contains("\r\nTitle=Other\r\n"));
    }

    // The target folder does not exist, so the write fails; no answer is set, which is why a
    // message box would block the test.
    void aFailedWriteEndsTheClickSilently() {
        EditorFixture f;
        Editor& e = f.start();
        answer::fileDialog(f.data(QStringLiteral("no/such/folder/skin.ini")));
        click(e.lanceur(), "cmdSaveInIAS");  // no message box: the test would hang on one
        QVERIFY(!QFile::exists(f.data(QStringLiteral("no/such/folder/skin.ini"))));
        QVERIFY(e.lanceur().isEnabled());
        // No modal window may be left open after the failed write.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Choosing the SP3 layout disables all three card controls, and going back to SP4 enables them
    // again.
    void theLayoutChoiceGatesTheCardControls() {
        EditorFixture f;
        Editor& e = f.start();
        const char* card[] = {"DriverCard", "CmdSaveDriverCard", "CmdActualiseDriverCard"};
        QTest::mouseClick(e.lanceur().control<QRadioButton>(QStringLiteral("OptSaveType2")),
                          Qt::LeftButton);
        for (const char* name : card)
            QVERIFY(!e.lanceur().control<QWidget>(QString::fromLatin1(name))->isEnabled());
        QTest::mouseClick(e.lanceur().control<QRadioButton>(QStringLiteral("OptSaveType1")),
                          Qt::LeftButton);
        for (const char* name : card)
            QVERIFY(e.lanceur().control<QWidget>(QString::fromLatin1(name))->isEnabled());
    }

    void theTitleIsTrimmedAndTheDateButtonWritesToday() {
        EditorFixture f;
        Editor& e = f.start();
        // The window has to be exposed for the focus moves below to take effect.
        e.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&e.lanceur()));
        QLineEdit* title = field(e, "Title");
        title->setFocus();
        title->setText(QStringLiteral("  Blue "));
        // Moving focus away from Title is what trims it: "  Blue " becomes "Blue".
        field(e, "Author")->setFocus();
        QCOMPARE(title->text(), QStringLiteral("Blue"));
        click(e.lanceur(), "cmdLU");
        QCOMPARE(field(e, "LastUpdate")->text(), QStringLiteral("19/2/2008"));
    }

    void typingAColourRecoloursTheSwatchAndThePreviews() {
        EditorFixture f;
        Editor& e = f.start();
        QLineEdit* cursor = field(e, "FileSelectCursor");
        cursor->clear();
        // One digit "2" already converts, giving 0x22 = 34 in red.
        QTest::keyClicks(cursor, QStringLiteral("2"));
        QCOMPARE(swatch(e, "FSCc"), QColor(34, 0, 0));
        QTest::keyClicks(cursor, QStringLiteral("D"));
        // "2D" gives 0x2D = 45 in both red and green.
        QCOMPARE(swatch(e, "FSCc"), QColor(45, 45, 0));
        QTest::keyClicks(cursor, QStringLiteral("95FF"));
        // Six digits give one byte per channel: 2D, 95, FF as 45, 149, 255.
        QCOMPARE(swatch(e, "FSCc"), QColor(45, 149, 255));
        QTest::keyClicks(cursor, QStringLiteral("G"));  // does not convert: the colours stay
        QCOMPARE(swatch(e, "FSCc"), QColor(45, 149, 255));
        QCOMPARE(cursor->text(), QStringLiteral("2D95FFG"));

        // A field whose elements stand in all three previews.
        field(e, "MWC_MenuText")->setText(QStringLiteral("#ff8000"));
        // The same field's elements appear in the main window's, the colour editor's and the
        // studio's previews, and each must follow.
        for (PreviewView* view : {e.lanceur().preview(), e.ini().preview(), e.photo().preview()})
            for (const char* name : {"TMWC_MenuText1", "TMWC_MenuText2", "TMWC_MenuText3"})
                QCOMPARE(view->element(QString::fromLatin1(name))->colour(), QColor(255, 128, 0));
        // Its own commented key is special: the default colour shows, the text stays.
        field(e, "MWC_MenuText")->setText(QStringLiteral(";MWC_MenuText"));
        QCOMPARE(swatch(e, "MTc"), QColor(0x72, 0x92, 0xC8));
        QCOMPARE(e.photo().preview()->element(QStringLiteral("TMWC_MenuText2"))->colour(),
                 QColor(0x72, 0x92, 0xC8));
        // The same text in another field is ordinary and does not convert: nothing changes.
        field(e, "MWC_MenuSelectBG")->setText(QStringLiteral("123456"));
        // 123456 is set first so the swatch has a known colour to keep when the commented text
        // does not convert.
        field(e, "MWC_MenuSelectBG")->setText(QStringLiteral(";MWC_MenuText"));
        QCOMPARE(swatch(e, "MSBGc"), QColor(0x12, 0x34, 0x56));
        const QColor frameDark = swatch(e, "FDc");
        field(e, "FrameDark")->setText(QStringLiteral(";MWC_MenuText"));
        QCOMPARE(swatch(e, "FDc"), frameDark);

        // "-1" shows a default colour chosen per field: white for this element, another colour for
        // FrameBright in the next test; the text keeps "-1".
        field(e, "TitleD_Text")->setText(QStringLiteral("-1"));
        QCOMPARE(e.lanceur().preview()->element(QStringLiteral("TTitleD_Text"))->colour(),
                 QColor(255, 255, 255));
        QCOMPARE(field(e, "TitleD_Text")->text(), QStringLiteral("-1"));
    }

    // FrameBright's elements are an array, some hidden, and a frame element; all must change on
    // every preview.
    void arraysAndHiddenElementsAreRecolouredOnEveryPreview() {
        EditorFixture f;
        Editor& e = f.start();
        const QColor before =
            e.photo().preview()->element(QStringLiteral("TFrameBright(7)"))->colour();
        field(e, "FrameBright")->setText(QStringLiteral("-1"));
        const QColor shellDefault(0x8E, 0xB1, 0xE9);
        QCOMPARE(swatch(e, "FBc"), shellDefault);
        for (PreviewView* view : {e.lanceur().preview(), e.ini().preview(), e.photo().preview()}) {
            // Indices 0 to 5 take the new colour; index 7 on the studio's preview is checked below
            // to keep its earlier colour.
            for (int i = 0; i <= 5; ++i)  // the hidden 2 and 3 included
                QCOMPARE(view->element(QStringLiteral("TFrameBright(%1)").arg(i))->colour(),
                         shellDefault);
            QCOMPARE(view->element(QStringLiteral("TFrameBrightcadre"))->colour(), shellDefault);
        }
        QCOMPARE(e.photo().preview()->element(QStringLiteral("TFrameBright(7)"))->colour(), before);

        // The element name has a lower-case "text", as the preview names it.
        field(e, "ClientText")->setText(QStringLiteral("123456"));
        for (PreviewView* view : {e.lanceur().preview(), e.ini().preview(), e.photo().preview()})
            QCOMPARE(view->element(QStringLiteral("TClienttext(5)"))->colour(),
                     QColor(0x12, 0x34, 0x56));
    }

    void specialFieldsClientBGAndTextViewText() {
        EditorFixture f;
        Editor& e = f.start();
        // The background picture is checked both as the colour it stores and as a displayed pixel
        // at 85, 85.
        auto* background = e.ini().control<PictureBox>(QStringLiteral("Imgsubmenu"));
        field(e, "ClientBG")->setText(QStringLiteral("102030"));
        QCOMPARE(background->picture().background(), QColor(0x10, 0x20, 0x30));
        QCOMPARE(background->displayed().pixelColor(85, 85), QColor(0x10, 0x20, 0x30));
        // Empty: only the swatch takes the default; the picture keeps its colour.
        field(e, "ClientBG")->setText(QString());
        QCOMPARE(swatch(e, "CBGc"), QColor(0xD8, 0xE6, 0xF5));
        QCOMPARE(background->picture().background(), QColor(0x10, 0x20, 0x30));

        // This field recolours a label's WindowText palette instead of a preview element.
        field(e, "TextViewText")->setText(QStringLiteral("FF0000"));
        QCOMPARE(e.ini()
                     .control<QLabel>(QStringLiteral("TTextViewText"))
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(255, 0, 0));
    }

    // The text sample of the colour editor lies on the skin's text-reader picture, and follows
    // the skin when that picture changes: another skin opened, the opening undone.
    void theTextSampleLiesOnTheTextReaderPicture() {
        EditorFixture f;
        f.copyData(QStringLiteral("Defaut"));
        const QColor red(200, 0, 0);
        // A skin whose text-reader picture is plain red, so its pixels are easy to tell from the
        // default skin's.
        saveImage(f.data(QStringLiteral("Rouge/c_text.bmp")), filled(QSize(256, 192), red));
        f.writeData(QStringLiteral("Rouge/skin.ini"), "Title=Rouge\r\n");
        Editor& e = f.start();
        LanceurINI& ini = e.ini();
        // The page is chosen and the window shown so the sample is laid out and can be grabbed.
        ini.pages()->setCurrentIndex(2);
        ini.show();
        QLabel* sample = ini.textViewSample();
        // The page as shown under the sample line, the line's letters included.
        auto underTheText = [sample] {
            // Grabbing the parent's area under the sample keeps the letters, so the shown pixels
            // never all match the picture.
            return sample->parentWidget()->grab(sample->geometry()).toImage();
        };
        // How many of the shown pixels are those of `reader` at the same place.
        auto shareOf = [&](const QImage& reader) {
            const QImage shown = underTheText();
            // Offset of the sample within the reader picture, so shown pixel (x, y) is compared
            // with the picture's pixel at the same place.
            const QPoint at = sample->geometry().topLeft() - ini.textViewPicture()->pos();
            int same = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    same +=
                        shown.pixelColor(x, y).rgb() == reader.pixelColor(at + QPoint(x, y)).rgb();
            // The share runs from 0 to 1; 0.6 below leaves room for the letters drawn over the
            // picture.
            return double(same) / (shown.width() * shown.height());
        };

        const QImage defaultReader = e.skin().picture(QStringLiteral("c_text.bmp")).displayed();
        QCOMPARE(defaultReader.size(), QSize(256, 192));
        QVERIFY(shareOf(defaultReader) > 0.6);

        // Opening Rouge must swap the picture under the sample for the red one.
        e.openSkinFolder(f.data(QStringLiteral("Rouge")));
        QVERIFY(shareOf(filled(QSize(256, 192), red)) > 0.6);
        // Undoing the opening brings the default reader picture back under the sample.
        e.skin().undo();
        QVERIFY(shareOf(defaultReader) > 0.6);
    }

    // What is typed into a field written to skin.ini keeps to the file's code page: a character
    // it cannot hold is refused as it is typed, the rest goes in.
    void typedCharactersOutsideTheCodePageAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");

        // Every character of this row is held by the code page, so all of it is kept.
        QTest::newRow("oe and apostrophe")
            << "Title" << QString::fromUtf8("Cœur d’été") << QString::fromUtf8("Cœur d’été");
        QTest::newRow("kanji in the title") << "Title" << QString::fromUtf8("Crème 漢字 brûlée")
                                            << QString::fromUtf8("Crème  brûlée");
        QTest::newRow("Greek in the author")
            << "Author" << QString::fromUtf8("Zoë – Ωmega") << QString::fromUtf8("Zoë – mega");
        QTest::newRow("check mark in the date")
            << "LastUpdate" << QString::fromUtf8("19/2/2008 ✓") << "19/2/2008 ";
        // The euro sign is kept even in a colour field: the filter is the code page, not the
        // colour syntax.
        QTest::newRow("euro sign in a colour")
            << "DesktopBG" << QString::fromUtf8("FF8000 €") << QString::fromUtf8("FF8000 €");
        // The A with macron is dropped on its own, and the rest of the text still goes in.
        QTest::newRow("A macron in a colour")
            << "FileSelectCursor" << QString::fromUtf8("2DĀ95FF") << "2D95FF";
        QTest::newRow("arrow in the menu background line")
            << "menu_background" << QString::fromUtf8(";fond → submenu.bmp")
            << ";fond  submenu.bmp";
    }

    void typedCharactersOutsideTheCodePageAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        EditorFixture f;
        Editor& e = f.start();
        QLineEdit* target = field(e, qPrintable(name));
        target->clear();
        // type() is used rather than keyClicks so the non-ASCII characters reach the field as key
        // events.
        type(target, typed);
        QCOMPARE(target->text(), kept);
    }

    void pastedTextOutsideTheCodePageOrWithALineBreakIsRefused() {
        EditorFixture f;
        Editor& e = f.start();
        QLineEdit* author = field(e, "Author");
        author->setText(QStringLiteral("Me"));
        // The cursor goes to the end so each paste appends after "Me".
        author->end(false);
        auto paste = [&](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(author, Qt::Key_V, Qt::ControlModifier);
        };
        // A paste with any refused character is dropped whole: the text stays "Me", not "Me & ".
        paste(QString::fromUtf8(" & 日本"));
        QCOMPARE(author->text(), QStringLiteral("Me"));
        // A line break of any kind would write a line of its own into skin.ini.
        for (const QString& broken :
             {QStringLiteral(" and\r\nTitle=Other"), QStringLiteral(" and\rTitle=Other"),
              QStringLiteral(" and\nTitle=Other")}) {
            paste(broken);
            QCOMPARE(author->text(), QStringLiteral("Me"));
        }
        // A paste holding only code-page characters, curly apostrophe included, goes in.
        paste(QString::fromUtf8(" & Zoé’s"));
        QCOMPARE(author->text(), QString::fromUtf8("Me & Zoé’s"));
    }

    void typedTextIsWrittenInTheCodePage() {
        EditorFixture f;
        Editor& e = f.start();
        QLineEdit* title = field(e, "Title");
        title->clear();
        type(title, QString::fromUtf8("Cœur d’été"));
        const QString target = f.data(QStringLiteral("out/skin.ini"));
        f.makeFolder(f.data(QStringLiteral("out")));
        answer::fileDialog(target);
        answer::messageBox(QMessageBox::Ok);
        click(e.lanceur(), "cmdSaveInIAS");
        // The expected line holds one byte for each of œ, ’ and é, as the code page writes them,
        // not UTF-8 sequences.
        QVERIFY(readAll(target).contains("\r\nTitle=C\x9cur d\x92\xe9t\xe9\r\n"));
    }

    // The card's shell stops at a skin.ini line longer than 128 characters: each field takes no
    // more than keeps its line within that.
    void typingStopsAtTheLengthTheCardReads_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        // Each limit plus its "key=" prefix makes 128: "Title=" is 6 characters, and 6 + 122 =
        // 128; "MWC_MenuSubSelectText=" is 22, and 22 + 106 = 128.
        QTest::newRow("Title") << "Title" << 122;
        QTest::newRow("Author") << "Author" << 121;
        QTest::newRow("LastUpdate") << "LastUpdate" << 117;
        QTest::newRow("menu_background") << "menu_background" << 128;
        QTest::newRow("DesktopBG") << "DesktopBG" << 118;
        QTest::newRow("MWC_MenuSubSelectText") << "MWC_MenuSubSelectText" << 106;
    }

    void typingStopsAtTheLengthTheCardReads() {
        QFETCH(QString, name);
        QFETCH(int, limit);
        EditorFixture f;
        Editor& e = f.start();
        QLineEdit* target = field(e, qPrintable(name));
        target->clear();
        // Typing 200 characters stops at the field's limit, whatever is typed after.
        QTest::keyClicks(target, QString(200, u'a'));
        QCOMPARE(target->text(), QString(limit, u'a'));

        const QString path = f.data(QStringLiteral("out/skin.ini"));
        f.makeFolder(f.data(QStringLiteral("out")));
        answer::fileDialog(path);
        answer::messageBox(QMessageBox::Ok);
        click(e.lanceur(), "cmdSaveInIAS");
        const QList<QByteArray> lines = readAll(path).split('\n');
        // More than 100 lines shows the whole file was written, not just the fields under test.
        QVERIFY(lines.size() > 100);
        qsizetype longest = 0;
        // Splitting on '\n' leaves each line's CR, hence the minus one; the empty piece after the
        // last break gives -1 and does not count.
        for (const QByteArray& line : lines) longest = qMax(longest, line.size() - 1);  // CR
        // The longest line is exactly 128, so the limits fill a line to the length without going
        // past it.
        QCOMPARE(longest, 128);
    }

    // A value read from a file keeps the file's characters, and no more of them than the field
    // holds: what the card could not read is cut at the field's length.
    void valuesReadFromAFileKeepToTheFieldsLimits() {
        EditorFixture f;
        const QByteArray longAuthor(200, 'A');
        // The colour is padded with spaces beyond any field's limit, so the cut falls inside the
        // padding.
        const QByteArray longColour = "FF8000" + QByteArray(150, ' ');
        f.writeData(QStringLiteral("Elsewhere/theme.ini"),
                    "Title=C\x9cur d\x92\xe9t\xe9 \x96 \x80\r\nAuthor=" + longAuthor +
                        "\r\nLastUpdate=" + QByteArray(117, '1') + "\r\nDesktopBG=" + longColour +
                        "\r\n");
        Editor& e = f.start();
        answer::fileDialog(f.data(QStringLiteral("Elsewhere/theme.ini")));
        click(e.lanceur(), "cmdOpen");
        // The single bytes after "Title=" come back as the code page's characters, apostrophe,
        // dash and euro included.
        QCOMPARE(field(e, "Title")->text(), QString::fromUtf8("Cœur d’été – €"));
        // 200 A's are cut to the Author field's 121.
        QCOMPARE(field(e, "Author")->text(), QString(121, u'A'));
        QCOMPARE(field(e, "LastUpdate")->text(), QString(117, u'1'));
        // DesktopBG keeps 118 characters: "FF8000" and the first 112 spaces.
        QCOMPARE(field(e, "DesktopBG")->text(), QString::fromLatin1(longColour.left(118)));
    }
};

// Generates main(), which creates the application object and runs every private slot above.
QTEST_MAIN(SkinIniEditingTest)
#include "SkinIniEditingTest.moc"
