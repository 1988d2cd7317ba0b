// "Etape 01": the launch screen and the two jingles.
#include <QLabel>
#include <QPushButton>

#include "ui/lanceur/Lanceur.h"
#include "ui/lanceur/ScreenGroup.h"
#include "ui/widgets/AudioPlayer.h"
#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/PictureBox.h"

namespace lanceurtabs {

// Fills only screens[0] of the picture controls and both entries of jingleControls, then creates
// the jingle player and returns it. Lanceur keeps that pointer as its player.
AudioPlayer* buildOpening(QWidget* page, PictureTabControls& controls,
                          std::array<JingleControls, 2>& jingleControls) {
    using form::LabelLook;
    form::label(page, QStringLiteral("Titre02"), designText("Titre02"), QRect(8, 36, 470, 24),
                LabelLook::Title);

    controls.screens[0] = buildScreenGroup(page, screenGroups[0]);
    form::label(page, QStringLiteral("Ligne02002"), designText("Ligne02002"),
                QRect(24, 196, 377, 30), LabelLook::Note);
    // The working picture sits right of the screen group, at x 488, and the note above it is at y
    // 196.
    controls.screens[0].working =
        form::pictureBox(page, QStringLiteral("Imglogo"), QRect(488, 40, 256, 192), Qt::black);

    // The jingles: a collection list, "Importer" and a test button each.
    struct Jingle {
        const char* heading;
        const char* file;
        const char* list;
        const char* import;
        const char* test;
        // The test button's caption key differs from its object name. The heading and file labels
        // use one string for both their name and their text key.
        const char* testKey;
        int y;
    };
    // The second block sits 112 pixels below the first (352 - 240). Each block spans y to y+97,
    // since the test button is at y+72 and 25 high, which leaves 15 pixels between the blocks.
    const Jingle jingles[] = {
        {"STitre02", "Ligne02003", "CbAudioStartup", "CmdImportAudioStartup", "CmdTestA01", "CMD09",
         240},
        {"STitre03", "Ligne02004", "CbAudioShutdown", "CmdImportAudioShutdown", "CmdTestA02",
         "CMD10", 352},
    };
    // The same i indexes both arrays, so the start-up jingle is entry 0 and the shut-down jingle
    // is entry 1, the order jingles() documents.
    for (std::size_t i = 0; i < std::size(jingles); ++i) {
        const Jingle& j = jingles[i];
        JingleControls& c = jingleControls[i];
        form::label(page, QString::fromLatin1(j.heading), designText(j.heading),
                    QRect(24, j.y, 440, 20), LabelLook::Heading);
        // Both lists take the CMD07 text, as the CbINI list on "Etape 04" does.
        c.list = form::dropDown(page, QString::fromLatin1(j.list), designText("CMD07"),
                                QRect(24, j.y + 24, 377, 21));
        c.import = form::button(page, QString::fromLatin1(j.import), designText("CMD08"),
                                QRect(408, j.y + 24, 66, 21));
        form::label(page, QString::fromLatin1(j.file), designText(j.file),
                    QRect(24, j.y + 50, 377, 17));
        c.test = form::button(page, QString::fromLatin1(j.test), designText(j.testKey),
                              QRect(24, j.y + 72, 220, 25));
    }
    QLabel* note = form::label(page, QStringLiteral("Ligne02005"), designText("Ligne02005"),
                               QRect(24, 462, 450, 32), LabelLook::Note);
    note->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));

    auto* player = new AudioPlayer(page);
    player->setObjectName(QStringLiteral("WMP1"));
    // The player sits below the launch picture, which ends at y 232 (40+192).
    player->setGeometry(488, 264, 240, 45);
    return player;
}

}  // namespace lanceurtabs
