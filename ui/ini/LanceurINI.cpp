/*
 * Builds the skin.ini colour editor: a title and back button, a three-page tab control of colour
 * rows, the menu-background controls on the first page and a text-view sample on the third. On the
 * right are a 256x384 preview and an RGB picker. Each colour row takes its text from
 * colourrows::all() and its page and y from colourrowlayout::all(), matched by index, and its text
 * box, "+" button and swatch are kept in m_rows in that order. The pages must exist before
 * buildColourRows() and the other page builders run, since they reach the pages by index.
 */
#include "ui/ini/LanceurINI.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "core/colours/ColourRows.h"
#include "core/skinini/ColourTable.h"
#include "ui/ini/ColourRowLayout.h"
#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

// The description and key labels of a colour row: white bold text on the window-frame colour.
QLabel* rowLabel(QWidget* page, const QString& name, const QString& text, QRect r) {
    // Heading labels get a box frame and a filled background, so the text shows white on dark grey
    // 64.
    QLabel* l = form::label(page, name, text, r, form::LabelLook::Heading);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    // The colours are set on the label's own palette: Window is the filled background and
    // WindowText the text.
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(64, 64, 64));
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    l->setIndent(3);
    return l;
}

}  // namespace

LanceurINI::LanceurINI()
    : EditorWindow(QStringLiteral("LanceurINI"), designText("CMD68"), QSize(772, 531)) {
    form::label(this, QStringLiteral("Titre10"), designText("Titre10"), QRect(8, 10, 392, 24),
                form::LabelLook::Title);
    m_back =
        form::button(this, QStringLiteral("CmdBack"), designText("CMD47"), QRect(404, 10, 82, 24));

    m_pages = new TabControl(this);
    m_pages->setObjectName(QStringLiteral("SSTab2"));
    m_pages->setGeometry(8, 40, 478, 481);
    // Each pair is the heading's language key and the tab's fixed caption; every page gets its
    // heading at y=24.
    const char* titles[][2] = {
        {"STitre23", "Page 1/3"}, {"STitre25", "Page 2/3"}, {"STitre26", "Page 3/3"}};
    for (const auto& t : titles) {
        QWidget* page = m_pages->addPage(QString::fromLatin1(t[1]));
        form::label(page, QString::fromLatin1(t[0]), designText(t[0]), QRect(8, 24, 465, 25),
                    form::LabelLook::Heading);
    }
    // Must come after the loop above, because the rows and the page builders look pages up by
    // index.
    buildColourRows();
    buildMenuBackground(m_pages->page(0));
    buildTextViewSample(m_pages->page(2));
    m_pages->setCurrentIndex(0);

    // The preview puts the upper screen at (0,0) and the lower at (0,192), which fits 256x384 as
    // two 256x192 screens.
    m_preview =
        new PreviewView(this, PreviewScene::Kind::Editor, {QPoint(0, 0), QPoint(0, 192), QColor()});
    m_preview->setObjectName(QStringLiteral("PreviewEditor"));
    m_preview->setGeometry(504, 8, 256, 384);
    buildPicker();
}

void LanceurINI::buildColourRows() {
    const auto rows = colourrows::all();
    const auto places = colourrowlayout::all();
    // Rows and places are matched by position only, so places must list at least as many entries,
    // in the order of colourrows::all().
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const colourrows::Row& row = rows[i];
        const colourrowlayout::Place& place = places[i];
        QWidget* page = m_pages->page(place.page - 1);
        const int y = place.y;
        // The row number is padded to three digits: row 7 gives the key "Ligne07007".
        const QByteArray descriptionKey =
            QStringLiteral("Ligne07%1").arg(row.number, 3, 10, QChar(u'0')).toLatin1();
        rowLabel(page, QString::fromLatin1(descriptionKey), designText(descriptionKey.constData()),
                 QRect(8, y, 249, 20));
        // Named "Key" + field, this label shows the field without "MWC_": "MWC_MenuSelectBG" shows
        // "MenuSelectBG".
        rowLabel(page, QStringLiteral("Key") + qs(row.field),
                 qs(colourrowlayout::keyLabel(row.field)), QRect(256, y, 121, 20));
        ColourRowControls c;
        // Each column starts one pixel before the previous one ends (the description ends at 257
        // and the key starts at 256), so neighbouring frames overlap by one pixel across to the
        // swatch, which ends at 473.
        c.field = form::field(page, qs(row.field), QRect(376, y, 65, 20), Qt::AlignCenter);
        QPushButton* plus = c.plus =
            form::button(page, qs(place.plusButton), QStringLiteral("+"), QRect(440, y, 17, 20));
        plus->setStyleSheet(
            QStringLiteral("QPushButton { background: rgb(192,192,192); border: 1px solid gray;"
                           " padding: 0; }"));
        // The swatch starts black; its colour is set elsewhere.
        c.swatch = form::shape(page, qs(place.swatch), QRect(456, y, 17, 20), Qt::black, Qt::black);
        m_rows.push_back(c);
    }
}

void LanceurINI::buildMenuBackground(QWidget* page) {
    // A full-width label for the menu background field, left-aligned, unlike the centred row
    // labels.
    QLabel* key = rowLabel(page, QStringLiteral("Label50"), qs(skinini::menuBackgroundField),
                           QRect(8, 237, 465, 20));
    key->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MenuBackgroundControls& c = m_menuBackground;
    c.field = form::field(page, qs(skinini::menuBackgroundField), QRect(8, 257, 465, 20));
    form::shape(page, QStringLiteral("Shape1"), QRect(8, 280, 193, 187), QColor(128, 128, 128),
                Qt::black);
    c.working =
        form::pictureBox(page, QStringLiteral("Imgsubmenu"), QRect(16, 288, 170, 170), Qt::white);

    QLabel* heading = form::label(page, QStringLiteral("STitre24"), designText("STitre24"),
                                  QRect(208, 280, 265, 36), form::LabelLook::Note);
    heading->setFrameShape(QFrame::Box);
    heading->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(64,64,64);"));
    c.list = form::dropDown(page, QStringLiteral("Cbsunmenu"), designText("CMD07"),
                            QRect(208, 320, 265, 21));
    // The list, the import button, the arrows and the slider start disabled, with the colour
    // option checked.
    c.list->setEnabled(false);
    c.import = form::button(page, QStringLiteral("CmdImportImagesubmenu"), designText("CMD08"),
                            QRect(408, 344, 66, 21));
    c.import->setEnabled(false);
    QWidget* choice =
        form::panel(page, QStringLiteral("FrameMenuBackground"), QRect(208, 352, 196, 49));
    c.colour = form::option(choice, QStringLiteral("Option1"), designText("CMD58"),
                            QRect(0, 0, 196, 25), true);
    c.picture = form::option(choice, QStringLiteral("Option2"), designText("CMD59"),
                             QRect(0, 24, 196, 25), false);
    c.arrows =
        form::arrowCross(page, QPoint(408, 368),
                         {QStringLiteral("CmdHautsubmenu"), QStringLiteral("CmdBassubmenu"),
                          QStringLiteral("CmdGauchesubmenu"), QStringLiteral("CmdDroitesubmenu")},
                         QStringLiteral("Shape2"));
    for (QPushButton* arrow : c.arrows) arrow->setEnabled(false);
    // A hidden 1x1 picture box named ImgsubmenuTemp, held in c.source.
    c.source =
        form::pictureBox(page, QStringLiteral("ImgsubmenuTemp"), QRect(208, 416, 1, 1), Qt::white);
    c.source->hide();
    c.slider =
        form::slider(page, QStringLiteral("SliderS"), QRect(208, 440, 265, 25), 1, 100, 50, 5);
    c.slider->setEnabled(false);
}

void LanceurINI::buildTextViewSample(QWidget* page) {
    // The picture sits inside the frame with an 8-pixel margin (88+8=96, 225+8=233), and the
    // sample line sits 8 pixels further in.
    form::shape(page, QStringLiteral("FrameTextView"), QRect(88, 225, 273, 211), QColor(64, 64, 64),
                QColor(64, 64, 64));
    m_textViewPicture = form::image(page, QStringLiteral("imgC_TextA"), QRect(96, 233, 256, 192));
    QLabel* sample = form::label(page, QStringLiteral("TTextViewText"), designText("Ligne07032"),
                                 QRect(104, 241, 240, 17));
    QPalette pal = sample->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    sample->setPalette(pal);
    // Kept so the sample line can later take the colour of the row that textViewSampleField names;
    // it starts black.
    m_textViewSample = sample;
}

void LanceurINI::buildPicker() {
    struct Channel {
        const char* letterKey;
        const char* label;
        const char* value;
        const char* slider;
        QColor colour;
        int y;
    };
    // The three channel rows stand 32 pixels apart, at y 408, 440 and 472.
    const Channel channels[] = {
        // Red and green dark enough for their white letter to be read (5:1 and more).
        {"CMD65", "Label20", "Rouge01a", "Rouge01", QColor(204, 0, 0), 408},
        {"CMD66", "Label21", "Vert01a", "Vert01", QColor(0, 128, 0), 440},
        {"CMD67", "Label22", "Bleu01a", "Bleu01", QColor(0, 0, 255), 472},
    };
    for (std::size_t i = 0; i < std::size(channels); ++i) {
        const Channel& c = channels[i];
        QLabel* l = form::label(this, QString::fromLatin1(c.label), designText(c.letterKey),
                                QRect(504, c.y, 17, 25), form::LabelLook::Heading);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        // QColor::name() gives "#rrggbb", so the red letter gets "background: #cc0000".
        l->setStyleSheet(QStringLiteral("background: %1; color: white;").arg(c.colour.name()));
        QLineEdit* value = form::field(this, QString::fromLatin1(c.value), QRect(520, c.y, 33, 25),
                                       Qt::AlignCenter);
        value->setText(QStringLiteral("0"));
        value->setStyleSheet(QStringLiteral("background: rgb(212,212,212);"));
        // Index i ties each value box to its slider: 0 red, 1 green, 2 blue, each slider running
        // from 0 to 255.
        m_picker.values[i] = value;
        m_picker.sliders[i] = form::slider(this, QString::fromLatin1(c.slider),
                                           QRect(560, c.y, 201, 25), 0, 255, 0, 5);
    }
    // The picked colour starts as "000000", the same six-digit hex form that skin.ini uses, with a
    // black swatch beside it.
    m_picker.picked =
        form::field(this, QStringLiteral("TailleSC"), QRect(504, 504, 65, 19), Qt::AlignCenter);
    m_picker.picked->setText(QStringLiteral("000000"));
    m_picker.swatch = form::shape(this, QStringLiteral("Couleur01"), QRect(576, 504, 185, 19),
                                  Qt::black, Qt::black);
}
