/*
 * Builds the command and icon chooser: a 770x529 window with only a close button, holding a back
 * button and a two-page tab control. The first page has the command-set list, the progress-bar
 * size choice and a preview grid of every command bitmap. The second page has, for each of the ten
 * icons, a heading, a collection list, a caption and a 32x32 picture. Object names are built from
 * the skinlayout tables, and the picture boxes and lists are stored by the index of their entry in
 * skinlayout::commandBitmaps or skinlayout::icons, whatever order they are laid out in.
 */
#include "ui/commands/LanceurCommandesIcones.h"

#include <QFrame>
#include <QLabel>

#include "core/state/SkinLayout.h"
#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TabControl.h"

namespace {
// Passed as the colour argument of every picture box on both pages.
const QColor seeThroughGreen(0, 255, 0);

// A bitmap's picture box is "img" and the file's base name ("imgadd", "imgminiBtn", "imgbmp");
// its caption is "Label" and the box's name.
QString boxName(std::string_view base) { return QStringLiteral("img") + qs(base); }
// Cuts the read name at its last dot: "add.bmp" gives "imgadd". A name with no dot makes rfind
// return npos, and substr then keeps the whole name.
QString commandBoxName(const skinlayout::CommandBitmap& bitmap) {
    return boxName(bitmap.read.substr(0, bitmap.read.rfind('.')));
}
}  // namespace

LanceurCommandesIcones::LanceurCommandesIcones()
    : EditorWindow(QStringLiteral("LanceurCommandesIcones"), QStringLiteral("Trelvane SCDS1"),
                   QSize(770, 529), Buttons::CloseOnly) {
    m_pages = new TabControl(this);
    m_pages->setObjectName(QStringLiteral("SSTab1"));
    m_pages->setGeometry(8, 8, 754, 513);
    // The order of addPage fixes the tab indices: commands are page 0 and icons page 1.
    buildCommands(m_pages->addPage(designText("CMD60")));
    buildIcons(m_pages->addPage(designText("CMD61")));
    m_pages->setCurrentIndex(0);
    // The back button is a child of the window, not of a page, so it stays visible on both tabs.
    m_back =
        form::button(this, QStringLiteral("cmdBACK"), designText("CMD47"), QRect(672, 6, 89, 20));
}

void LanceurCommandesIcones::buildCommands(QWidget* page) {
    using form::LabelLook;
    form::label(page, QStringLiteral("Titre06"), designText("Titre06"), QRect(16, 32, 360, 24),
                LabelLook::Title);
    form::label(page, QStringLiteral("STitre15"), designText("STitre15"), QRect(16, 68, 360, 17),
                LabelLook::Heading);
    m_commandSets = form::dropDown(page, QStringLiteral("CbCommandes"), designText("CMD07"),
                                   QRect(16, 88, 360, 21));
    form::label(page, QStringLiteral("STitre16"), designText("STitre16"), QRect(16, 128, 360, 30),
                LabelLook::Note)
        ->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Both options share this panel, so as radio buttons they exclude each other; the large one
    // starts checked.
    QWidget* size = form::panel(page, QStringLiteral("FrameProgressSize"), QRect(24, 160, 352, 46));
    m_largeProgress = form::option(size, QStringLiteral("OptCmd02"), designText("CMD40"),
                                   QRect(0, 0, 352, 22), true);
    m_smallProgress = form::option(size, QStringLiteral("OptCmd01"), designText("CMD41"),
                                   QRect(0, 23, 352, 22), false);

    // "Aperçus": every command bitmap at its real size, small ones two to a row.
    form::label(page, QStringLiteral("Titre07"), designText("Titre07"), QRect(392, 32, 354, 24),
                LabelLook::Title);
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("FrameApercus"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(392, 60, 354, 444);
    // The preview grid puts column 0 at x=8 and column 1 at x=180. Each cell is an 84-pixel name
    // label followed by the picture at its real size.
    int y = 8;
    int column = 0;
    for (const auto& bitmap : skinlayout::commandBitmaps) {
        // A bitmap wider than 60 pixels takes a whole row.
        const bool wide = bitmap.width > 60;
        // A wide bitmap that follows a lone small one first closes that half-filled row, moving 27
        // pixels down.
        if (wide && column == 1) {
            column = 0;
            y += 27;
        }
        const int x = 8 + column * 172;
        QLabel* name = form::label(panel, QStringLiteral("Label") + commandBoxName(bitmap),
                                   qs(bitmap.written), QRect(x, y, 84, 22));
        name->setStyleSheet(QStringLiteral("color: rgb(70,70,70);"));
        // The slot is the entry's index, taken from its address within commandBitmaps, so it
        // matches the order of commandPictures().
        m_commandPictures[std::size_t(&bitmap - skinlayout::commandBitmaps.data())] =
            form::pictureBox(panel, commandBoxName(bitmap),
                             QRect(x + 84, y + 2, bitmap.width, bitmap.height), seeThroughGreen);
        // A row ends after a wide bitmap or the second small one. The next row is 30 pixels down
        // if the current bitmap is taller than 16, else 27: two 16-high bitmaps at y=8 put the
        // next row at 35.
        if (wide || column == 1) {
            column = 0;
            y += bitmap.height > 16 ? 30 : 27;
        } else {
            column = 1;
        }
    }
}

void LanceurCommandesIcones::buildIcons(QWidget* page) {
    using form::LabelLook;
    form::label(page, QStringLiteral("Titre08"), designText("Titre08"), QRect(16, 32, 500, 24),
                LabelLook::Title);
    // Two columns of five: heading, collection list, file name and the 32x32 working picture.
    // The list is "C" + the icon's base, the heading the language key given here.
    const std::pair<std::string_view, const char*> order[] = {
        {"pth", "Ligne08001"}, {"rph", "Ligne08002"}, {"nds", "Ligne08003"}, {"gba", "Ligne08004"},
        {"sav", "Ligne08005"}, {"unk", "Ligne08006"}, {"txt", "Ligne08007"}, {"bmp", "Ligne08008"},
        {"dpg", "Ligne08009"}, {"wav", "Ligne08010"}};
    // i/5 picks the column (x 16 or 384) and i%5 the row, 88 pixels apart: i=6 lands at (384,
    // 154).
    for (int i = 0; i < 10; ++i) {
        const auto& [base, captionKey] = order[i];
        // Finds the layout entry with this base. The widgets then go in that entry's slot of
        // skinlayout::icons, not in the slot given by this list's order.
        const skinlayout::Icon* icon = nullptr;
        for (const auto& candidate : skinlayout::icons)
            if (candidate.base == base) icon = &candidate;
        const int x = 16 + (i / 5) * 368;
        const int y = 66 + (i % 5) * 88;
        form::label(page, QString::fromLatin1(captionKey), designText(captionKey),
                    QRect(x, y, 300, 17), LabelLook::Heading);
        m_iconLists[std::size_t(icon - skinlayout::icons.data())] = form::dropDown(
            page, u'C' + qs(icon->base), designText("CMD07"), QRect(x, y + 20, 290, 21));
        // The caption is the CMD62 text with %1 replaced by the icon's file name.
        form::label(page, QStringLiteral("Label") + boxName(icon->base),
                    designText("CMD62").replace(QStringLiteral("%1"), qs(icon->file)),
                    QRect(x, y + 44, 290, 17));
        m_iconPictures[std::size_t(icon - skinlayout::icons.data())] = form::pictureBox(
            page, boxName(icon->base), QRect(x + 300, y + 20, 32, 32), seeThroughGreen);
    }
}
