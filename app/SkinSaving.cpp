/*
 * Saves the skin from the saving tab's buttons: into the user's collection, onto the selected
 * card's scshell/skin folder, into a folder picked in a dialog, into a given folder in place, or
 * packed as a zip. Each folder route fills state.SaveFolder and state.SaveSkinName and passes
 * skinsaver::check through mayWrite before asking anything. SkinSaver() then runs skinsaver::save
 * with its questions and the progress bar, and tells the outcome. The main window is disabled for
 * the length of a save. m_inPlace is true only inside saveInto(), which makes SkinSaver() skip the
 * replace questions.
 */
#include "app/SkinSaving.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

#include "app/CardDrives.h"
#include "app/FailureReason.h"
#include "core/archive/SkinArchive.h"
#include "core/archive/SkinPack.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinSaver.h"
#include "core/state/FileLookup.h"
#include "core/state/WorkingState.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/Prompts.h"

namespace {

// An empty path is false without asking the file system.
bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// SaveFolder is later joined directly to SaveSkinName, as in the replace question, so it must end
// with "/".
QString withSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

}  // namespace

SkinSaving::SkinSaving(Lanceur& main, Skin& skin, WorkingState& state, CardDrives& drives,
                       IniQuestion mayReplaceIni)
    : m_main(main),
      m_skin(skin),
      m_state(state),
      m_drives(drives),
      m_mayReplaceIni(std::move(mayReplaceIni)) {
    const SavingControls& c = main.saving();
    connect(c.saveToCollection, &QPushButton::clicked, this, &SkinSaving::saveToCollection);
    connect(c.saveToCard, &QPushButton::clicked, this, &SkinSaving::saveToCard);
    connect(c.saveAs, &QPushButton::clicked, this, &SkinSaving::saveAs);
    connect(c.exportZip, &QPushButton::clicked, this, &SkinSaving::exportZip);
    connect(c.drives, &QComboBox::activated, this, [this] { m_drives.check(); });
    connect(c.refreshDrives, &QPushButton::clicked, this, [this] {
        m_drives.refresh();
        m_drives.check();
    });
}

QString SkinSaving::text(QStringView key) const { return m_state.TextTable.text(key); }

QString SkinSaving::messageTitle() const {
    return QStringLiteral("Trelvane: ") + text(u"Code01012");
}

// Returns true only on Outcome::Done. The bar is left showing; saveAndHideProgress() hides it
// whatever the outcome.
bool SkinSaving::SkinSaver() {
    WorkingState& state = m_state;
    Lanceur& main = m_main;
    QProgressBar* bar = main.saving().progress;
    bar->setRange(0, skinsaver::totalSteps);
    bar->setValue(0);
    bar->show();

    const skinini::Layout layout = m_skin.iniLayout();
    skinsaver::Questions questions;
    // A skin saved where it lives replaces itself: nothing to ask. Elsewhere the question names
    // the folder it would write over.
    if (!m_inPlace) {
        // Captures main and state by reference; the question is only called inside skinsaver::save
        // below, while both still exist.
        questions.replaceFolder = [&] {
            return prompts::askYesNo(&main, messageTitle(),
                                     text(u"Code01013") + u'\n' + text(u"Code01014") + u'\n' +
                                         state.SaveFolder + state.SaveSkinName);
        };
        // The ini path and the "non" notice are recorded before the question is asked, so they are
        // set even when the user declines.
        questions.replaceIni = [this, &state, layout](const QString& iniPath) {
            state.SkinIniTarget = iniPath;
            state.IniSavedNotice = QStringLiteral("non");
            return m_mayReplaceIni(layout);
        };
    }
    // Each call adds to the bar rather than setting it: at value 3, advance(2) gives 5, within the
    // range 0 to totalSteps set above.
    questions.advance = [bar](int steps) { bar->setValue(bar->value() + steps); };
    const skinsaver::Result result =
        skinsaver::save(m_skin, state.SaveFolder, state.SaveSkinName, layout, questions);
    // An ini the save reports writing is recorded the same way as one the question was asked
    // about.
    if (!result.iniPath.isEmpty()) {
        state.SkinIniTarget = result.iniPath;
        state.IniSavedNotice = QStringLiteral("non");
    }

    switch (result.outcome) {
        case skinsaver::Outcome::Done:
            // The skin lives where it was saved: the next plain save writes there.
            m_skin.savedTo(result.folder);
            // Sent after savedTo(), so receivers see the skin already tied to its new folder.
            emit saved(result.folder);
            prompts::notify(&main, messageTitle(), text(u"Code01020"));
            return true;
        case skinsaver::Outcome::Refused:
            prompts::notify(&main, messageTitle(), text(u"Code01009"));
            break;
        case skinsaver::Outcome::Failed: {
            // The stage as the editor has always named it, then the file and the system's
            // reason, so that a full card or a refused folder can be told apart, then what is
            // left where the skin was going.
            const QString left = result.swapped     ? text(u"Code01064")
                                 : result.replacing ? text(u"Code01054").arg(result.folder)
                                                    : text(u"Code01055").arg(result.folder);
            // The message reads: the general error text, " :", the stage text, a line with the
            // system's reason only when result.failure is not empty, and then the line saying what
            // was left behind.
            prompts::notify(
                &main, messageTitle(),
                text(u"Code01011") + QStringLiteral(" :") +
                    text(skinsaver::stageKey(result.stage)) +
                    (result.failure.isEmpty()
                         ? QString()
                         : u'\n' + failurereason::message(result.failure, m_state.TextTable)) +
                    u'\n' + left);
            break;
        }
        // These three are the same refusals mayWrite() reports before a save begins, told with the
        // same messages.
        case skinsaver::Outcome::BadName:
        case skinsaver::Outcome::ReadOnly:
        case skinsaver::Outcome::NoRoom:
            tellRefusal(result);
            break;
    }
    return false;
}

// Only BadName, ReadOnly and NoRoom give a message; any other outcome returns with nothing shown.
// The sizes are formatted in the default locale's data units.
void SkinSaving::tellRefusal(const skinsaver::Result& result) {
    QString message;
    const QLocale locale;
    switch (result.outcome) {
        case skinsaver::Outcome::BadName:
            message = text(u"Code01058").arg(result.name, text(skinsaver::ruleKey(result.rule)));
            break;
        case skinsaver::Outcome::ReadOnly:
            message = text(u"Code01056").arg(result.folder);
            break;
        case skinsaver::Outcome::NoRoom:
            message = text(u"Code01057").arg(locale.formattedDataSize(result.needed),
                                             locale.formattedDataSize(result.available));
            break;
        default:
            return;
    }
    prompts::notify(&m_main, messageTitle(), message);
}

// Checks only the destination and name, before any question or write; any outcome but Done is told
// and stops the caller.
bool SkinSaving::mayWrite(const QString& destination, const QString& name) {
    const skinsaver::Result checked = skinsaver::check(m_skin, destination, name);
    if (checked.outcome == skinsaver::Outcome::Done) return true;
    tellRefusal(checked);
    return false;
}

bool SkinSaving::saveAndHideProgress() {
    const bool saved = SkinSaver();
    m_main.saving().progress->hide();
    return saved;
}

// cleanPath drops a closing "/", so fileName() is the skin folder itself: "/home/u/skins/Blue/"
// gives the name "Blue" and the folder "/home/u/skins/". The window's enabled state is restored as
// it was, not simply turned back on.
bool SkinSaving::saveInto(const QString& folder) {
    const QFileInfo skin(QDir::cleanPath(folder));
    WorkingState& state = m_state;
    state.SaveSkinName = skin.fileName();
    state.SaveFolder = withSlash(skin.path());
    Lanceur& main = m_main;
    const bool enabled = main.isEnabled();
    main.setEnabled(false);
    m_inPlace = true;
    const bool saved = mayWrite(state.SaveFolder, state.SaveSkinName) && saveAndHideProgress();
    m_inPlace = false;
    main.setEnabled(enabled);
    return saved;
}

// Uses the skin's Title as the folder name; the caller must have set SaveFolder first.
void SkinSaving::saveUnderTitle() {
    m_state.SaveSkinName = m_skin.text(QStringLiteral("Title"));
    saveAndHideProgress();
}

// The title is checked against the collection before the folder is made. When makeUserFolder
// fails, the user is asked whether to create the folder.
void SkinSaving::saveToCollection() {
    Lanceur& main = m_main;
    WorkingState& state = m_state;
    main.setEnabled(false);
    state.SaveFolder = state.paths.userCollection();
    const QString title = m_skin.text(QStringLiteral("Title"));
    if (!mayWrite(state.SaveFolder, title)) {
        // Nothing is asked or written for a name the card refuses or a volume that cannot take it.
    } else if (state.paths.makeUserFolder(state.SaveFolder)) {
        saveUnderTitle();
    } else if (prompts::askYesNo(&main, messageTitle(),
                                 text(u"Code01047") + u'\n' + text(u"Code01032") + u'\n' +
                                     text(u"Code01033") + u'\n' + state.SaveFolder)) {
        // Only the collection folder itself is made; a missing DATA ends the save silently.
        if (QDir().mkdir(state.SaveFolder)) saveUnderTitle();
    } else {
        // The user declined to create the collection folder: nothing is written.
        prompts::notify(&main, messageTitle(), text(u"Code01034"));
    }
    main.setEnabled(true);
}

void SkinSaving::saveToCard() {
    Lanceur& main = m_main;
    WorkingState& state = m_state;
    main.setEnabled(false);
    // An empty root means no drive is selected: the window is re-enabled and the drive list
    // refreshed, with nothing else done.
    const QString root = m_drives.selectedRoot();
    if (!root.isEmpty()) {
        // The card is a FAT volume: existing folders are taken whatever their letter case.
        const QString volume = withSlash(root);
        // On a card holding "SCSHELL", the existing "SCSHELL" is used; only when no such folder
        // exists is the lower-case name used.
        const QString foundShell = filelookup::findNoCase(volume, QStringLiteral("scshell"));
        const QString shell =
            isFolder(foundShell) ? foundShell : volume + QStringLiteral("scshell");
        const QString foundSkins = filelookup::findNoCase(withSlash(shell), QStringLiteral("skin"));
        const QString skins =
            isFolder(foundSkins) ? foundSkins : withSlash(shell) + QStringLiteral("skin");
        state.SaveFolder = withSlash(skins);

        if (!mayWrite(state.SaveFolder, m_skin.text(QStringLiteral("Title")))) {
            // A locked card, a full one or a name it cannot hold: said before anything is asked.
        } else if (isFolder(skins)) {
            if (prompts::askYesNo(
                    &main, messageTitle(),
                    text(u"Code01035") + u'\n' + text(u"Code01036") + u'\n' + state.SaveFolder))
                saveUnderTitle();
            else
                prompts::notify(&main, messageTitle(), text(u"Code01009"));
        } else if (prompts::askYesNo(&main, messageTitle(),
                                     text(u"Code01037") + u'\n' + text(u"Code01038") + u'\n' +
                                         text(u"Code01039") + u'\n' + text(u"Code01040") + u'\n' +
                                         state.SaveFolder)) {
            // scshell is made only when it is missing, while skin is always made in this branch;
            // if either mkdir fails, the save ends without a message.
            const bool ready = (isFolder(shell) || QDir().mkdir(shell)) && QDir().mkdir(skins);
            if (ready) saveUnderTitle();
        } else {
            prompts::notify(&main, messageTitle(), text(u"Code01034"));
        }
    }
    main.setEnabled(true);
    // The drive list is refreshed after every card attempt, whether or not anything was written.
    m_drives.refresh();
}

void SkinSaving::saveAs() {
    Lanceur& main = m_main;
    WorkingState& state = m_state;
    main.setEnabled(false);
    const std::optional<QString> chosen = prompts::saveFolder(
        &main, QStringLiteral("Trelva SCD1: ") + text(u"Code01041"),
        m_skin.text(QStringLiteral("Title")), QStringLiteral("Skin SCDS1 (*.*)"));
    if (chosen) {
        // The chosen "file" names the skin folder; the folder it sits in is the destination.
        const QFileInfo picked(*chosen);
        // The chosen "/media/x/Blue" gives the skin name "Blue" and the destination "/media/x/".
        state.SaveSkinName = picked.fileName();
        state.SaveFolder = withSlash(picked.path());
        if (mayWrite(state.SaveFolder, state.SaveSkinName)) saveAndHideProgress();
    }
    main.setEnabled(true);
}

// Does not go through mayWrite() or the progress bar; the window is disabled only while the pack
// runs.
void SkinSaving::exportZip() {
    Lanceur& main = m_main;
    // A skin without a title is proposed under the name of what it was opened from.
    QString name = m_skin.text(QStringLiteral("Title"));
    if (name.isEmpty()) name = SkinArchive::baseName(QDir::cleanPath(m_skin.origin()));
    // Every "..." is removed from the command's text to make the dialog caption.
    const QString caption = text(u"CMD69").remove(QStringLiteral("..."));
    std::optional<QString> chosen =
        prompts::saveFile(&main, QStringLiteral("Trelvane SCDS1: ") + caption,
                          name + QStringLiteral(".zip"), QStringLiteral("Zip (*.zip)"));
    if (!chosen) return;
    QString path = *chosen;
    // The extension is added unless it is already there in any letter case: "Blue" becomes
    // "Blue.zip", while "Blue.ZIP" is kept.
    if (!path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) path += QStringLiteral(".zip");
    // An existing file gets the same replace question as a folder save; declining returns before
    // anything is written.
    if (QFileInfo::exists(path) &&
        !prompts::askYesNo(&main, messageTitle(),
                           text(u"Code01013") + u'\n' + text(u"Code01014") + u'\n' + path))
        return;

    main.setEnabled(false);
    const skinpack::Result result = skinpack::pack(m_skin, name, m_skin.iniLayout(), path);
    main.setEnabled(true);
    // Success is judged only by written(); on failure the pack's own message follows the general
    // error text.
    if (result.written())
        prompts::notify(&main, messageTitle(), text(u"Code01020"));
    else
        prompts::notify(&main, messageTitle(), text(u"Code01011") + u'\n' + result.message());
}
