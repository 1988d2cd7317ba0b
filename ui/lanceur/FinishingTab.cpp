// "Etape 04": the skin's information texts, the colour editor and the command chooser, the
// preview miniature with its display options and screenshot buttons.
#include <QCheckBox>
#include <QLabel>

#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/DesignText.h"
#include "ui/widgets/DisplayOptions.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/PreviewView.h"

namespace lanceurtabs {

// Lays out "Etape 04" at fixed page coordinates and returns the controls that other code works.
// The titles, headings, key labels and the red note are created but not returned.
FinishingControls buildFinishing(QWidget* page) {
    using form::LabelLook;
    FinishingControls c;
    form::label(page, QStringLiteral("Titre05"), designText("Titre05"), QRect(8, 30, 465, 22),
                LabelLook::Title);
    form::label(page, QStringLiteral("STitre09"), designText("STitre09"), QRect(8, 56, 465, 17),
                LabelLook::Heading);

    // The information fields are labelled with their skin.ini keys, the same in every language.
    form::label(page, QStringLiteral("LabelTitle"), QStringLiteral("Title:"), QRect(8, 78, 62, 21));
    c.title = form::field(page, QStringLiteral("Title"), QRect(72, 78, 160, 21));
    form::label(page, QStringLiteral("LabelAuthor"), QStringLiteral("Author:"),
                QRect(244, 78, 56, 21));
    c.author = form::field(page, QStringLiteral("Author"), QRect(300, 78, 172, 21));
    form::label(page, QStringLiteral("LabelLastUpdate"), QStringLiteral("LastUpdate:"),
                QRect(8, 102, 64, 21));
    c.lastUpdate = form::field(page, QStringLiteral("LastUpdate"), QRect(72, 102, 136, 21));
    // Title's field runs from x 72 to 232 (72+160). LastUpdate's field is shorter (72+136 = 208)
    // to leave room for the 22-pixel "+" at x 210, which ends at the same x 232.
    c.today =
        form::button(page, QStringLiteral("cmdLU"), QStringLiteral("+"), QRect(210, 102, 22, 21));
    c.colourEditor = form::button(page, QStringLiteral("CmdEditAvancee"), designText("CMD19"),
                                  QRect(244, 102, 228, 21));
    c.openIni =
        form::button(page, QStringLiteral("cmdOpen"), designText("CMD18"), QRect(8, 128, 224, 21));
    c.collectionIni = form::dropDown(page, QStringLiteral("CbINI"), designText("CMD07"),
                                     QRect(244, 128, 228, 21));

    form::label(page, QStringLiteral("STitre10"), designText("STitre10"), QRect(8, 158, 465, 17),
                LabelLook::Heading);
    c.commands = form::button(page, QStringLiteral("cmdLanceurCommandesIcones"),
                              designText("CMD20"), QRect(8, 178, 224, 23));
    c.icons = form::button(page, QStringLiteral("cmdLanceurCommandesIcones2"), designText("CMD21"),
                           QRect(244, 178, 228, 23));

    // The options start at (8, 212) in two columns. The next heading is placed at y 390, below the
    // room left for them.
    c.options = buildDisplayOptions(page, QPoint(8, 212), DisplayOptionsLayout::TwoColumns);

    form::label(page, QStringLiteral("STitre14"), designText("STitre14"), QRect(8, 390, 465, 17),
                LabelLook::Heading);
    // Unlike its neighbours, this caption is a literal, not a designText key.
    c.screenshots.take = form::button(page, QStringLiteral("CmdScreenshot01"),
                                      QStringLiteral("Screenshot"), QRect(8, 410, 150, 25));
    c.screenshots.openFolder = form::button(page, QStringLiteral("CmdScreenshot02"),
                                            designText("CMD39"), QRect(162, 410, 160, 25));
    c.studio = form::button(page, QStringLiteral("CmdScreenshot03"), designText("CMD49"),
                            QRect(326, 410, 146, 25));
    QLabel* note = form::label(page, QStringLiteral("Ligne05001"), designText("Ligne05001"),
                               QRect(8, 444, 465, 17), LabelLook::Plain);
    // Only this note gets a style sheet, which sets dark red text over its plain look.
    note->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));

    // The miniature: both screens inside a grey frame, 8 pixels of frame left of and above them.
    c.preview = new PreviewView(page, PreviewScene::Kind::Main,
                                {QPoint(8, 8), QPoint(8, 200), QColor(128, 128, 128)});
    c.preview->setObjectName(QStringLiteral("PreviewMain"));
    // The miniature starts at x 480, right of the form rows, which end at 8+465 = 473. Its 273 by
    // 401 box holds the frame offsets given to it above.
    c.preview->setGeometry(480, 112, 273, 401);
    // Every pointer member declared directly in FinishingControls is set above.
    return c;
}

}  // namespace lanceurtabs
