#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "app/CardDrives.h"
#include "core/skin/Skin.h"
#include "core/skinini/SkinIniWriter.h"
#include "core/state/WorkingState.h"

class EditorWindow;
class QComboBox;
class QLineEdit;
class SkinArchive;
class SkinSaving;
class Screenshots;
class MenuBackground;
class CollectionThumbnails;
namespace colourrows {
struct Row;
}
class Lanceur;
class LanceurAPP;
class LanceurCommandesIcones;
class LanceurINI;
class LanceurPhoto;
struct ColourRowControls;

// What the editor takes from its surroundings. The program uses its data folders, the real
// clock, volume list, desktop and event loop; tests put their own in.
struct EditorSetup {
    AppPaths paths;
    std::function<QDateTime()> now;
    // The card's drive list lists and probes the volumes with these, each call on a thread of
    // its own, never the window's: a volume that stops answering holds up nothing else.
    std::function<QList<CardVolume>()> volumes;
    std::function<VolumeProbe(const QString& root)> probeVolume;
    std::function<QString()> currentVolumeRoot;  // the volume the list shows at start
    std::function<bool(const QUrl&)> openUrl;    // the desktop's default handler; false if none
    std::function<void()> quit;                  // ends the program

    // Names the application (and its desktop entry) so that its user data folder is the same
    // on every run, whatever the executable is called.
    static void nameApplication();
    // The running executable's data folders, user data in the application's data location.
    static DataSearch findData();
    static EditorSetup forApplication(AppPaths paths);
    // The volumes mounted now, as the card's drive list offers them. Qt looks at every volume
    // to list it: never called on the window's thread.
    static QList<CardVolume> mountedVolumes();
    // On the folders findData finds (empty ones when it finds none).
    static EditorSetup forApplication();
};

// The editor: the five windows, the working state they share, and the routines and event
// handlers that tie them together. The shared routines live in the Editor*.cpp files, one per
// concern; larger groups of controls are parts of their own (classes in app/ that take the
// Editor and wire their controls), installed in the constructor.
class Editor : public QObject {
    Q_OBJECT

public:
    explicit Editor(EditorSetup setup);
    ~Editor() override;

    // Runs once before the main window is first shown.
    void StartupSequence();
    void showMainWindow();

    WorkingState& state() { return m_state; }
    // The skin being edited; the windows are views of it.
    Skin& skin() { return m_skin; }
    Lanceur& lanceur() { return *m_lanceur; }
    LanceurINI& ini();
    // The colour editor, the chooser of commands and icons and the photo studio are built the
    // first time they are asked for (shown, mostly), then kept: they show the skin as it is by
    // then.
    LanceurCommandesIcones& commands();
    LanceurPhoto& photo();
    // The editor's windows built so far, the main window first.
    QList<EditorWindow*> builtWindows() const;
    LanceurAPP& scratch() { return *m_scratch; }

    // Interface texts.
    void BuiltinTexts();
    void LanguageLoader();
    // Fills every collection list and the language list.
    void CollectionScan();
    // Brings the skin of SkinFolder / SkinIniPath into the editor.
    void SkinLoader();
    // Reads SkinIniPath into the information and colour fields.
    void SkinIniReader();
    // Writes the fields to SkinIniTarget in `layout`, asking before it replaces a file. False
    // when the file could not be written (a refusal is no failure).
    bool SkinIniWriter(skinini::Layout layout);
    // Asks before SkinIniTarget is replaced, and says so when the user refuses. True when the
    // file may be written.
    bool mayReplaceIni(skinini::Layout layout);

    // Services the editor's parts share.
    // Shows one of the user's folders in the desktop's file manager, making it first where it
    // is missing. Where no file manager answers, a message on `asking` names the folder.
    void openUserFolder(QWidget* asking, const QString& folder);
    // The card's drive list and its folder status on "Etape Final".
    CardDrives& cardDrives() { return *m_cardDrives; }

    // Opens the skin in `folder` as a double click on the collection opens a collection skin.
    void openSkinFolder(const QString& folder);
    // Opens what the command line names: a skin folder or its skin.ini as a drop on the main
    // window opens them, a picture into the desktop screen as a drop on its preview imports it.
    // False, with nothing changed, for anything else; `problem` then says why, in English
    // words, when the path names a file that is not read (a named pipe, a device...).
    bool openPath(const QString& path, QString* problem = nullptr);
    // Opens a skin of the archive at `path`, asking which when it holds several. The skin is
    // unpacked into a temporary folder that lives until another skin opens or the editor ends.
    // False when the archive could not be opened (the user was told) or the choice cancelled.
    bool openArchive(const QString& path);
    // A picture file dropped on the main window's preview over the element `element` is
    // imported by `import`, while `available` says that the import can be made.
    void addPreviewDrop(const QString& element, std::function<bool()> available,
                        std::function<void(const QString& path)> import);

signals:
    // A skin the user chose was opened from `folder`; a whole skin was saved into `folder`.
    void skinOpened(const QString& folder);
    void skinSaved(const QString& folder);
    // `window` was just built: the parts that wire its controls do it now.
    void windowBuilt(EditorWindow& window);

private:
    void wireWindows();
    // Wires the wizard's steps once they are built (see Lanceur::stepsReady).
    void wireSteps();
    void wireStepButtons();
    void wireSkinIniSteps();
    void wireNavigation();
    void wireTexts();
    void wireSkinIni();
    void wireCollection();
    // Skin folders dropped on the main window; pictures dropped on its preview (a step's).
    void wireDrops();
    void wirePreviewDrops();
    // Makes the picture boxes, fields and options that hold the skin views of the document.
    void bindSkin();
    void bindSteps();
    // The progress bar's two sizes on the chooser, bound to the skin.
    void bindProgressSize(LanceurCommandesIcones& window);
    // Undo and redo on every window, and the question before unsaved changes are lost.
    void wireHistory();
    bool mayClose();
    // Asks before the skin's unsaved changes would be lost, as closing does. True when the
    // skin may go: nothing unsaved, "Discard", or "Save" that saved it whole into the folder it
    // came from. A skin that cannot be saved in place (the default skin, a sample, an archive)
    // shows "Etape Final" instead, and stays.
    bool mayLeaveSkin();
    // The folder a plain save of a skin opened from `folder` writes into: `folder` itself when it
    // is the user's to write; empty for the default skin, a sample or an archive's skin.
    QString homeOf(const QString& folder) const;
    // Saves the skin whole where it lives, without asking whether to replace it. False, with
    // nothing done, when it lives in no folder of the user's.
    bool saveWhereItLives(bool* saved = nullptr);
    // Fills the collection lists again after a skin was saved to the collection, keeping what
    // each list shows, and selects `saved` in the list of skins to open.
    void showCollectionNames(const QString& saved);
    QList<QComboBox*> collectionLists() const;
    // The collection lists of the wizard's steps, in the order the scan fills them.
    QList<QComboBox*> stepLists() const;
    // The chooser's lists of skins (its command sets and icons), in the order the scan fills them.
    QList<QComboBox*> commandsLists() const;
    // Fills `lists` with `names`, each keeping the skin it showed.
    void fillCollectionLists(const QList<QComboBox*>& lists, const QStringList& names);
    QStringList collectionNames() const;

    // Points the working state at a skin and loads it, the main window disabled meanwhile.
    // `origin` is what the user opened (an archive, say), the folder itself when empty.
    void openSkin(const QString& iniPath, const QString& folder, bool showFirstStep,
                  const QString& origin = {});
    void openCollectionSkin(const QString& name);
    // Opens the skin of the skin.ini file `iniPath` as "Ouvrir un skin éxistant" does.
    void openSkinIni(const QString& iniPath);

    // Shows the texts of the language in use on every built window, or on `only`.
    void applyTexts(EditorWindow* only = nullptr);
    // What every window gets once built: the close question, the end of the program when it
    // closes, the texts of the language in use; then windowBuilt.
    void windowReady(EditorWindow& window);
    // The file the previews' display settings (the console's colours) are kept in.
    QString displaySettings() const;
    // The field of a skin.ini key; none while the colour editor holding it is not built.
    QLineEdit* skinField(std::string_view field) const;
    // The colour editor's controls of `row`, once it is built.
    const ColourRowControls& colourRow(const colourrows::Row& row) const;
    // What a field takes: the file's code page, and no longer than the card's shell reads.
    static void limitField(QLineEdit& field, std::string_view name);
    // Makes `field` the view of the skin's text `key`: typing in it edits the skin.
    void bindField(QLineEdit& field, const QString& key);

    // The colour editor's swatch and text sample of `row` for the text `text`.
    void showColourRow(const colourrows::Row& row, const QString& text);
    void chooseLanguage(const QString& name);
    void writeClockCaption();
    void showInstead(EditorWindow& shown, EditorWindow& hidden);
    void endProgram();
    void openWebAddress(const QString& address);

    EditorSetup m_setup;
    WorkingState m_state;
    Skin m_skin;                              // outlives the windows that view it
    QHash<QString, QLineEdit*> m_skinFields;  // the fields that show the skin's texts, by key
    std::unique_ptr<Lanceur> m_lanceur;
    std::unique_ptr<LanceurINI> m_ini;
    std::unique_ptr<LanceurCommandesIcones> m_commands;
    std::unique_ptr<LanceurPhoto> m_photo;
    std::unique_ptr<LanceurAPP> m_scratch;
    bool m_started = false;  // the start-up sequence has run
    std::unique_ptr<CardDrives> m_cardDrives;
    struct PreviewDrop {
        QString element;
        std::function<bool()> available;
        std::function<void(const QString&)> import;
    };
    QList<PreviewDrop> m_previewDrops;
    // The parts of the editor that wire their own controls (screen pictures, saving, ...).
    std::vector<std::unique_ptr<QObject>> m_parts;
    MenuBackground* m_menuBackground = nullptr;  // one of m_parts, once the colour editor is
    SkinSaving* m_saving = nullptr;        // one of m_parts: saves when a question's "Save" asks
    Screenshots* m_screenshots = nullptr;  // one of m_parts: takes the studio's too
    CollectionThumbnails* m_thumbnails = nullptr;  // one of m_parts: the list's pictures
    bool m_ended = false;
    bool m_textsApplied = false;  // a language's texts replaced the built-in ones on the windows
    std::unique_ptr<SkinArchive> m_archive;  // the archive the open skin was unpacked from
};
