#pragma once

#include "ui/lanceur/ScreenGroup.h"
#include "ui/widgets/DisplayOptions.h"
#include "ui/widgets/EditorWindow.h"

class PreviewView;
class QComboBox;
class QLabel;
class AudioPlayer;
class ClickableLabel;
class ImageElement;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TabControl;

// The controls of the welcome tab, as the code that works them reaches them.
struct WelcomeControls {
    QComboBox* languages = nullptr;         // CblisteLangue
    QListWidget* skins = nullptr;           // CblisteOpenSkin: the skins to open
    QComboBox* recents = nullptr;           // CbRecents: the skins opened or saved last
    QLabel* cardNotice = nullptr;           // LbSkinCarte: what the card could not read
    QPushButton* newSkin = nullptr;         // CmdNouveauSkin
    QPushButton* openSkin = nullptr;        // CmdOuvrirSkin
    QPushButton* openCollection = nullptr;  // CmdOpenCollection: the folder, in the file manager
    QPushButton* refresh = nullptr;         // CmdActualise
    ClickableLabel* forumLink = nullptr;    // LabelLiens01
    ClickableLabel* programLink = nullptr;  // LabelLiens02
    ImageElement* sponsor = nullptr;        // ImgSponsor01
};

// The two jingles' controls on "Etape 01": a collection list, "Importer" and a test button.
struct JingleControls {
    QComboBox* list = nullptr;
    QPushButton* import = nullptr;
    QPushButton* test = nullptr;
};

// The controls of "Etape 04", as the code that works them reaches them.
struct FinishingControls {
    QLineEdit* title = nullptr;           // skin.ini's Title
    QLineEdit* author = nullptr;          // Author
    QLineEdit* lastUpdate = nullptr;      // LastUpdate
    QPushButton* today = nullptr;         // cmdLU: today's date into LastUpdate
    QPushButton* colourEditor = nullptr;  // CmdEditAvancee
    QPushButton* openIni = nullptr;       // cmdOpen: a skin.ini from anywhere
    QComboBox* collectionIni = nullptr;   // CbINI: a skin.ini of the collection
    QPushButton* commands = nullptr;      // cmdLanceurCommandesIcones
    QPushButton* icons = nullptr;         // cmdLanceurCommandesIcones2
    ScreenshotButtons screenshots;        // CmdScreenshot01, CmdScreenshot02
    QPushButton* studio = nullptr;        // CmdScreenshot03: the photo studio
    DisplayOptionControls options;
    PreviewView* preview = nullptr;  // PreviewMain
};

// The controls of "Etape Final", as the code that works them reaches them.
struct SavingControls {
    QRadioButton* sp4Layout = nullptr;  // OptSaveType1: skin.ini as the current shell reads it
    QRadioButton* sp3Layout = nullptr;  // OptSaveType2: as the older shell reads it
    QPushButton* saveIni = nullptr;     // cmdSaveInIAS: skin.ini alone, anywhere
    QPushButton* saveToCollection = nullptr;  // CmdSaveCollection
    QComboBox* drives = nullptr;              // DriverCard
    QPushButton* refreshDrives = nullptr;     // CmdActualiseDriverCard
    QLabel* cardStatus = nullptr;             // LbResultatCheckFolder
    QPushButton* saveToCard = nullptr;        // CmdSaveDriverCard
    QPushButton* saveAs = nullptr;            // CmdSaveSkinAs: the whole skin, anywhere
    QPushButton* exportZip = nullptr;         // CmdExportZip
    QProgressBar* progress = nullptr;         // ProgressBar1, shown while a skin is written
};

// The main window: a wizard of six tabs with the stepping buttons above the tab row. Only the
// welcome tab is built with the window: the steps ("Etape 01" to "Etape Final") are built the
// first time one of them is shown or their controls are asked for, and stepsReady() tells the
// code that wires them.
class Lanceur : public EditorWindow {
    Q_OBJECT

public:
    Lanceur();

    TabControl* wizard() const { return m_wizard; }
    const WelcomeControls& welcome() const { return m_welcome; }
    QPushButton* backButton() const { return m_back; }  // CmdOB: the tab before
    QPushButton* nextButton() const { return m_next; }  // CmdON: the tab after

    // Whether the steps are built yet; buildSteps() builds them once.
    bool hasSteps() const { return m_stepsBuilt; }
    bool hasAllControls() const override { return m_stepsBuilt; }
    void buildSteps();

    // The steps' controls: asking for them builds the steps.
    PreviewView* preview() const override { return steps().m_finishing.preview; }
    const DisplayOptionControls& displayOptions() const { return steps().m_finishing.options; }
    // Start-up's jingle, then shut-down's (CbAudioStartup..., CbAudioShutdown...).
    const std::array<JingleControls, 2>& jingles() const { return steps().m_jingles; }
    AudioPlayer* player() const { return steps().m_player; }  // WMP1
    const PictureTabControls& pictures() const { return steps().m_pictures; }
    const FinishingControls& finishing() const { return steps().m_finishing; }
    const SavingControls& saving() const { return steps().m_saving; }

signals:
    // The steps were just built: the code that works their controls wires them now.
    void stepsReady();

private:
    // This window with its steps built: building them adds controls, it changes nothing the
    // window already showed, so a const accessor may do it.
    const Lanceur& steps() const {
        if (!m_stepsBuilt) const_cast<Lanceur*>(this)->buildSteps();
        return *this;
    }

    TabControl* m_wizard;
    WelcomeControls m_welcome;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    bool m_stepsBuilt = false;
    std::array<JingleControls, 2> m_jingles;
    AudioPlayer* m_player = nullptr;
    PictureTabControls m_pictures;
    FinishingControls m_finishing;
    SavingControls m_saving;
};

// The tabs of the wizard, one builder per tab (each in its own file).
namespace lanceurtabs {
WelcomeControls buildWelcome(QWidget* page);
// "Etape 01": launch screen and jingles; returns the jingle player
AudioPlayer* buildOpening(QWidget* page, PictureTabControls& controls,
                          std::array<JingleControls, 2>& jingles);
// "Etape 02": menu bar, navigation screen, desktop
void buildMainScreens(QWidget* page, PictureTabControls& controls);
// "Etape 03": information windows, text reader
void buildInfoScreens(QWidget* page, PictureTabControls& controls);
// "Etape 04": preview, colours, commands, options
FinishingControls buildFinishing(QWidget* page);
SavingControls buildSaving(QWidget* page);  // "Etape Final"
}  // namespace lanceurtabs
