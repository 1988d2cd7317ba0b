// "Acceuil": the language list, the collection, the recent skins and the actions that open a
// skin, the welcome picture with its links.
#include <QComboBox>
#include <QLabel>

#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/PictureBox.h"

namespace lanceurtabs {

namespace {

ClickableLabel* link(QWidget* page, const QString& name, const QString& text, QRect r) {
    auto* l = new ClickableLabel(text, page);
    l->setObjectName(name);
    l->setGeometry(r);
    // Blue and underlined, as links are drawn. (A palette and a font rather than a style
    // sheet: the welcome tab is what the first paint shows, and a style sheet costs it.)
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor(0x1a, 0x4f, 0xa0));
    l->setPalette(palette);
    QFont underlined;
    underlined.setUnderline(true);  // the rest of the font comes from the window
    l->setFont(underlined);
    return l;
}

}  // namespace

WelcomeControls buildWelcome(QWidget* page) {
    using form::LabelLook;
    WelcomeControls c;
    form::label(page, QStringLiteral("Titre00"), QStringLiteral("Trelvane 2.03"),
                QRect(8, 30, 441, 24), LabelLook::Title);

    ImageElement* banner = form::image(page, QStringLiteral("Image1"), QRect(8, 60, 441, 417));
    banner->setImageFile(QStringLiteral(":/resources/Image1.ppm"));
    form::label(page, QStringLiteral("Label1"), designText("CMD63"), QRect(24, 398, 409, 17));
    c.forumLink =
        link(page, QStringLiteral("LabelLiens01"),
             QStringLiteral("https://forum.scds1-skins.example.org/"), QRect(24, 422, 300, 17));
    c.programLink = link(page, QStringLiteral("LabelLiens02"), QStringLiteral("Trelvane"),
                         QRect(24, 444, 300, 17));
    ImageElement* sponsor =
        form::image(page, QStringLiteral("ImgSponsor01"), QRect(345, 438, 88, 31));
    sponsor->setImageFile(QStringLiteral(":/resources/ImgSponsor01.png"));
    sponsor->setCursor(Qt::PointingHandCursor);
    c.sponsor = sponsor;

    form::label(page, QStringLiteral("Titre01"), designText("Titre01"), QRect(456, 34, 124, 17),
                LabelLook::Heading);
    c.languages = form::dropDown(page, QStringLiteral("CblisteLangue"),
                                 QStringLiteral("Select your language:"), QRect(584, 32, 169, 21));
    c.languages->setEnabled(false);  // until the first scan has listed the language files

    form::label(page, QStringLiteral("MaCollection"), QStringLiteral("Ma Collection"),
                QRect(456, 64, 297, 25), LabelLook::Heading);
    c.skins = form::listBox(page, QStringLiteral("CblisteOpenSkin"), QRect(456, 96, 297, 353));
    // The skins opened or saved last, newest first.
    c.recents = form::dropDown(page, QStringLiteral("CbRecents"), designText("CMD57"),
                               QRect(456, 456, 297, 21));

    // What the card could not read of the skin just opened; empty for a card-ready skin.
    QLabel* card = form::label(page, QStringLiteral("LbSkinCarte"), QString(),
                               QRect(24, 462, 318, 24), LabelLook::Note);
    QPalette red = card->palette();
    red.setColor(QPalette::WindowText, QColor(150, 20, 20));
    card->setPalette(red);
    c.cardNotice = card;
    c.newSkin = form::button(page, QStringLiteral("CmdNouveauSkin"), designText("CMD01"),
                             QRect(8, 488, 217, 25));
    c.openSkin = form::button(page, QStringLiteral("CmdOuvrirSkin"), designText("CMD02"),
                              QRect(224, 488, 225, 25));
    c.openCollection = form::button(page, QStringLiteral("CmdOpenCollection"), designText("CMD03"),
                                    QRect(456, 488, 169, 25));
    c.refresh = form::button(page, QStringLiteral("CmdActualise"), designText("CMD04"),
                             QRect(624, 488, 129, 25));
    return c;
}

}  // namespace lanceurtabs
