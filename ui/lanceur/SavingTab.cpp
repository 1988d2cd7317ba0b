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

void buildSaving(QWidget* page) {
    using form::LabelLook;
    form::label(page, QStringLiteral("Titre09"), designText("Titre09"), QRect(8, 30, 465, 22),
                LabelLook::Title);
    form::label(page, QStringLiteral("STitre17"), designText("STitre17"), QRect(8, 58, 465, 17),
                LabelLook::Heading);

    form::label(page, QStringLiteral("STitre18"), designText("STitre18"), QRect(16, 84, 457, 17),
                LabelLook::Heading);
    QWidget* layout = form::panel(page, QStringLiteral("FrameSaveType"), QRect(24, 104, 224, 46));
    form::option(layout, QStringLiteral("OptSaveType1"), designText("CMD42"), QRect(0, 0, 224, 22),
                 true);
    form::option(layout, QStringLiteral("OptSaveType2"), designText("CMD43"), QRect(0, 23, 224, 22),
                 false);
    QPushButton* iniOnly = form::button(page, QStringLiteral("cmdSaveInIAS"),
                                        QStringLiteral("Création du fichier skin.ini vers..."),
                                        QRect(252, 112, 221, 25));
    iniOnly->setEnabled(false);  // enabled once start-up has loaded a skin

    form::label(page, QStringLiteral("STitre19"), designText("STitre19"), QRect(8, 166, 465, 17),
                LabelLook::Heading);
    form::label(page, QStringLiteral("STitre20"), designText("STitre20"), QRect(16, 190, 457, 17));
    form::button(page, QStringLiteral("CmdSaveCollection"), designText("CMD48"),
                 QRect(24, 210, 140, 25));

    form::label(page, QStringLiteral("STitre21"), designText("STitre21"), QRect(16, 250, 457, 17));
    QComboBox* drives =
        form::dropDown(page, QStringLiteral("DriverCard"), QString(), QRect(24, 270, 200, 22));
    drives->setPlaceholderText(QString());
    form::button(page, QStringLiteral("CmdActualiseDriverCard"), designText("CMD45"),
                 QRect(228, 270, 100, 22));
    form::label(page, QStringLiteral("LbResultatCheckFolder"), designText("Ligne06001"),
                QRect(336, 270, 137, 22), LabelLook::Heading);
    form::button(page, QStringLiteral("CmdSaveDriverCard"), designText("CMD48"),
                 QRect(24, 296, 140, 25));

    form::label(page, QStringLiteral("STitre22"), designText("STitre22"), QRect(16, 336, 457, 17));
    QPushButton* anywhere = form::button(page, QStringLiteral("CmdSaveSkinAs"), designText("CMD46"),
                                         QRect(24, 356, 300, 25));
    anywhere->setEnabled(false);
    // The whole skin in one .zip, to be shared.
    form::button(page, QStringLiteral("CmdExportZip"), designText("CMD69"),
                 QRect(24, 390, 300, 25));

    ImageElement* picture = form::image(page, QStringLiteral("ImgFinal"), QRect(488, 60, 257, 361));
    picture->setImageFile(QStringLiteral(":/resources/ImgFinal.png"));

    auto* progress = new QProgressBar(page);
    progress->setObjectName(QStringLiteral("ProgressBar1"));
    progress->setGeometry(16, 492, 729, 17);
    progress->setTextVisible(false);
    progress->hide();  // shown only while a skin is written
}

}  // namespace lanceurtabs
