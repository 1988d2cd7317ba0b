// "Etape Final": the skin.ini layout, and saving the whole skin to the collection, the card or
// any folder.
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/PictureBox.h"

namespace lanceurtabs {

// Lays out "Etape Final" and returns the controls that other code works. The headings, labels and
// ImgFinal picture are created but not returned.
SavingControls buildSaving(QWidget* page) {
    using form::LabelLook;
    SavingControls c;
    form::label(page, QStringLiteral("Titre09"), designText("Titre09"), QRect(8, 30, 465, 22),
                LabelLook::Title);
    form::label(page, QStringLiteral("STitre17"), designText("STitre17"), QRect(8, 58, 465, 17),
                LabelLook::Heading);

    form::label(page, QStringLiteral("STitre18"), designText("STitre18"), QRect(16, 84, 457, 17),
                LabelLook::Heading);
    QWidget* layout = form::panel(page, QStringLiteral("FrameSaveType"), QRect(24, 104, 224, 46));
    // Both layout options share the FrameSaveType panel, and the current shell's layout starts
    // selected. They sit at y 0 and y 23, each 22 high, inside the panel's 46.
    c.sp4Layout = form::option(layout, QStringLiteral("OptSaveType1"), designText("CMD42"),
                               QRect(0, 0, 224, 22), true);
    c.sp3Layout = form::option(layout, QStringLiteral("OptSaveType2"), designText("CMD43"),
                               QRect(0, 23, 224, 22), false);
    // A literal caption rather than a designText key, so it reads the same in every language.
    c.saveIni = form::button(page, QStringLiteral("cmdSaveInIAS"),
                             QStringLiteral("Création du fichier skin.ini vers..."),
                             QRect(252, 112, 221, 25));
    c.saveIni->setEnabled(false);  // enabled once start-up has loaded a skin

    form::label(page, QStringLiteral("STitre19"), designText("STitre19"), QRect(8, 166, 465, 17),
                LabelLook::Heading);
    form::label(page, QStringLiteral("STitre20"), designText("STitre20"), QRect(16, 190, 457, 17));
    c.saveToCollection = form::button(page, QStringLiteral("CmdSaveCollection"),
                                      designText("CMD48"), QRect(24, 210, 140, 25));

    form::label(page, QStringLiteral("STitre21"), designText("STitre21"), QRect(16, 250, 457, 17));
    // An empty caption is passed and the placeholder text is also cleared, so the list shows
    // nothing until drives are put in it.
    c.drives =
        form::dropDown(page, QStringLiteral("DriverCard"), QString(), QRect(24, 270, 200, 22));
    c.drives->setPlaceholderText(QString());
    c.refreshDrives = form::button(page, QStringLiteral("CmdActualiseDriverCard"),
                                   designText("CMD45"), QRect(228, 270, 100, 22));
    // The status label starts with the Ligne06001 text. Its right edge, 336+137 = 473, lines up
    // with the headings' 16+457.
    c.cardStatus =
        form::label(page, QStringLiteral("LbResultatCheckFolder"), designText("Ligne06001"),
                    QRect(336, 270, 137, 22), LabelLook::Heading);
    // Shares the CMD48 caption with the collection button; the heading above each one tells them
    // apart.
    c.saveToCard = form::button(page, QStringLiteral("CmdSaveDriverCard"), designText("CMD48"),
                                QRect(24, 296, 140, 25));

    form::label(page, QStringLiteral("STitre22"), designText("STitre22"), QRect(16, 336, 457, 17));
    c.saveAs = form::button(page, QStringLiteral("CmdSaveSkinAs"), designText("CMD46"),
                            QRect(24, 356, 300, 25));
    // Starts disabled, like saveIni, until other code enables it.
    c.saveAs->setEnabled(false);
    // The whole skin in one .zip, to be shared.
    c.exportZip = form::button(page, QStringLiteral("CmdExportZip"), designText("CMD69"),
                               QRect(24, 390, 300, 25));

    ImageElement* picture = form::image(page, QStringLiteral("ImgFinal"), QRect(488, 60, 257, 361));
    // Loaded from the Qt resource system, not from a file on disk.
    picture->setImageFile(QStringLiteral(":/resources/ImgFinal.png"));

    c.progress = new QProgressBar(page);
    c.progress->setObjectName(QStringLiteral("ProgressBar1"));
    // Spans nearly the whole page width at the bottom, from x 16 to 745, under every other
    // control.
    c.progress->setGeometry(16, 492, 729, 17);
    c.progress->setTextVisible(false);
    c.progress->hide();  // shown only while a skin is written
    return c;
}

}  // namespace lanceurtabs
