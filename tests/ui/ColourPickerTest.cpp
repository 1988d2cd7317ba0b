// The colour editor's picker: the sliders make a colour text and a swatch, and each "+" button
// copies that text into its colour field, whose rule then recolours the swatch and previews.
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "core/colours/ColourRows.h"
#include "support/EditorFixture.h"
#include "ui/ini/ColourRowLayout.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"

namespace {

// Picker is a started editor over a copy of the "Defaut" data. Its helpers find controls of the
// ini window by object name and read the picker's text box, its swatch, and any row's field and
// swatch.
struct Picker {
    EditorFixture f;
    Editor* e = nullptr;

    Picker() {
        // The data is copied before start() so the editor starts with it in place.
        f.copyData(QStringLiteral("Defaut"));
        e = &f.start();
    }
    QSlider* slider(const char* name) {
        return e->ini().control<QSlider>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) {
        return e->ini().control<QLineEdit>(QString::fromLatin1(name));
    }
    QLineEdit* field(const QString& name) { return e->ini().control<QLineEdit>(name); }
    // "TailleSC" is the box holding the colour text that the sliders build.
    QString picked() { return box("TailleSC")->text(); }
    QColor pickedSwatch() {
        return e->ini().control<Shape>(QStringLiteral("Couleur01"))->fillColour();
    }
    QColor swatch(const QString& name) { return e->ini().control<Shape>(name)->fillColour(); }
    // This clicks a "+" button by its object name, with the left button.
    void plus(const QString& button) {
        QTest::mouseClick(e->ini().control<QPushButton>(button), Qt::LeftButton);
    }
};

// The field must exist in the colour table. Q_ASSERT guards this only in debug builds.
const colourrows::Row& row(std::string_view field) {
    const colourrows::Row* found = colourrows::find(field);
    Q_ASSERT(found);
    return *found;
}

// Where the colour editor shows the row of `field`.
const colourrowlayout::Place& place(std::string_view field) {
    // This is a linear search of the layout table for the field. An unknown field trips the
    // assert, and the first place is returned only so the function still has a reference to give
    // back.
    for (const colourrowlayout::Place& p : colourrowlayout::all())
        if (p.field == field) return p;
    Q_ASSERT(false);
    return colourrowlayout::all().front();
}

}  // namespace

class ColourPickerTest : public QObject {
    Q_OBJECT

private slots:
    // Each text is the three components as two uppercase hex digits. For example, 12, 200 and 77
    // become 0C, C8 and 4D, giving "0CC84D". 10 becomes "0A", keeping its leading zero.
    void theSlidersMakeTheTextAndTheSwatch_data() {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("text");

        QTest::newRow("orange") << 255 << 128 << 0 << "FF8000";
        QTest::newRow("one digit gets a leading zero") << 10 << 0 << 0 << "0A0000";
        QTest::newRow("all three combine") << 12 << 200 << 77 << "0CC84D";
        QTest::newRow("white") << 255 << 255 << 255 << "FFFFFF";
        QTest::newRow("blue alone") << 0 << 0 << 5 << "000005";
    }
    void theSlidersMakeTheTextAndTheSwatch() {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, text);
        Picker p;
        // Red and green first: the last slider moved must still give all three components.
        p.slider("Rouge01")->setValue(red);
        p.slider("Vert01")->setValue(green);
        p.slider("Bleu01")->setValue(blue);
        QCOMPARE(p.picked(), text);
        QCOMPARE(p.pickedSwatch(), QColor(red, green, blue));
        // Each value box echoes its slider in decimal.
        QCOMPARE(p.box("Rouge01a")->text(), QString::number(red));
        QCOMPARE(p.box("Vert01a")->text(), QString::number(green));
        QCOMPARE(p.box("Bleu01a")->text(), QString::number(blue));
    }

    // Red 255 then blue 200, then red back to 1, gives 01, 00 and C8. Green was never moved and
    // stays 00, and blue's box keeps 200.
    void movingOneSliderBackKeepsTheOthers() {
        Picker p;
        p.slider("Rouge01")->setValue(255);
        p.slider("Bleu01")->setValue(200);
        p.slider("Rouge01")->setValue(1);
        QCOMPARE(p.picked(), QStringLiteral("0100C8"));
        QCOMPARE(p.pickedSwatch(), QColor(1, 0, 200));
        QCOMPARE(p.box("Bleu01a")->text(), QStringLiteral("200"));
    }

    // The sliders give FF8000, and cmdFSC copies it into FileSelectCursor. The field's swatch FSCc
    // and the element TFileSelectCursor on the main, editor and photo previews all turn orange.
    void thePickedColourRecoloursTheFieldItsSwatchAndAllThreePreviews() {
        Picker p;
        Editor& e = *p.e;
        p.slider("Rouge01")->setValue(255);
        p.slider("Vert01")->setValue(128);
        p.slider("Bleu01")->setValue(0);
        QCOMPARE(p.pickedSwatch(), QColor(255, 128, 0));
        p.plus(QStringLiteral("cmdFSC"));
        QCOMPARE(p.field(QStringLiteral("FileSelectCursor"))->text(), QStringLiteral("FF8000"));
        QCOMPARE(p.swatch(QStringLiteral("FSCc")), QColor(255, 128, 0));
        for (PreviewView* view : {e.lanceur().preview(), e.ini().preview(), e.photo().preview()})
            QCOMPARE(view->element(QStringLiteral("TFileSelectCursor"))->colour(),
                     QColor(255, 128, 0));
        // Only that row's field changed.
        QVERIFY(p.field(QStringLiteral("FileSelectBG"))->text() != QStringLiteral("FF8000"));
    }

    // Each field is first set to FF0000. A null picked value leaves the picker as it starts, so
    // the expected text is "000000". An empty but non-null "" does clear the box, and the swatch
    // then shows the row's default 0x7292C8.
    void plusCopiesTheTextCharacterForCharacter_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("picked");      // null: the picker as it starts
        QTest::addColumn<QColor>("swatchAfter");  // the field held FF0000 (red) before

        QTest::newRow("at start, before any slider moved")
            << "FileSelectBG" << QString() << QColor(0, 0, 0);
        QTest::newRow("emptied text: the field's default colour") << "TextViewBG"
                                                                  << "" << QColor(0x72, 0x92, 0xC8);
        QTest::newRow("typed text with #") << "ScrollBar"
                                           << "#00FF00" << QColor(0, 255, 0);
        QTest::newRow("not a colour: the swatch stays") << "TitleD_Dark"
                                                        << "GGHHII" << QColor(255, 0, 0);
        // An invalid QColor here means the expected swatch is built from the table's default for
        // MWC_MenuText.
        QTest::newRow("its own commented key on a menu field")
            << "MWC_MenuText"
            << ";MWC_MenuText" << QColor();  // default checked below
    }
    void plusCopiesTheTextCharacterForCharacter() {
        QFETCH(QString, field);
        QFETCH(QString, picked);
        QFETCH(QColor, swatchAfter);
        Picker p;
        const colourrows::Row& r = row(field.toStdString());
        const colourrowlayout::Place& shown = place(r.field);
        // Starting from red lets the "not a colour" case show that the swatch kept its old colour.
        p.field(field)->setText(QStringLiteral("FF0000"));
        QCOMPARE(p.swatch(qs(shown.swatch)), QColor(255, 0, 0));
        if (!picked.isNull()) p.box("TailleSC")->setText(picked);
        // isNull, not isEmpty, separates "leave the box alone" from "empty it".
        const QString expectedText = picked.isNull() ? QStringLiteral("000000") : picked;

        p.plus(qs(shown.plusButton));
        QCOMPARE(p.field(field)->text(), expectedText);
        // For example, a default of "7292C8" becomes QColor("#7292C8").
        if (!swatchAfter.isValid()) swatchAfter = QColor(QStringLiteral("#") + qs(r.defaultColour));
        QCOMPARE(p.swatch(qs(shown.swatch)), swatchAfter);
    }

    // Green 17 is 0x11, so every field must read "001100". Each field is set to "x" first, so a
    // button that filled some other field would leave "x" behind and fail.
    void everyPlusButtonFillsItsOwnField() {
        Picker p;
        p.slider("Vert01")->setValue(17);
        for (const colourrowlayout::Place& r : colourrowlayout::all()) {
            p.field(qs(r.field))->setText(QStringLiteral("x"));
            p.plus(qs(r.plusButton));
            QCOMPARE(p.field(qs(r.field))->text(), QStringLiteral("001100"));
        }
    }

    // A drag acts once, where it ends; the keyboard acts at each step.
    void aSliderActsWhenItsDragEnds() {
        // While the slider is down, positions 40, 120 and 200 leave the text and value box
        // untouched. Releasing it at 200 gives C8, so "C80000". One Right key then steps to 201,
        // C9, at once.
        Picker p;
        QSlider* red = p.slider("Rouge01");
        const QString before = p.picked();
        const QString valueBefore = p.box("Rouge01a")->text();
        red->setSliderDown(true);
        for (int position : {40, 120, 200}) red->setSliderPosition(position);
        QCOMPARE(p.picked(), before);
        QCOMPARE(p.box("Rouge01a")->text(), valueBefore);
        red->setSliderDown(false);
        QCOMPARE(p.picked(), QStringLiteral("C80000"));
        QCOMPARE(p.box("Rouge01a")->text(), QStringLiteral("200"));
        red->setFocus();
        QTest::keyClick(red, Qt::Key_Right);
        QCOMPARE(p.picked(), QStringLiteral("C90000"));
    }

    // Typing 200 into the red box does not move the red slider, which stays at 0. The text stays
    // "004000", from green 64 being 0x40, and "+" copies that text, not the box.
    void typingIntoAValueBoxChangesNothingElse() {
        Picker p;
        p.slider("Vert01")->setValue(64);
        auto* red = p.box("Rouge01a");
        red->clear();
        QTest::keyClicks(red, QStringLiteral("200"));
        QCOMPARE(red->text(), QStringLiteral("200"));
        QCOMPARE(p.slider("Rouge01")->value(), 0);
        QCOMPARE(p.picked(), QStringLiteral("004000"));
        QCOMPARE(p.pickedSwatch(), QColor(0, 64, 0));
        p.plus(QStringLiteral("cmdTVBG"));
        QCOMPARE(p.field(QStringLiteral("TextViewBG"))->text(), QStringLiteral("004000"));
    }
};

// QTEST_MAIN gives the widgets the application they need.
QTEST_MAIN(ColourPickerTest)
#include "ColourPickerTest.moc"
