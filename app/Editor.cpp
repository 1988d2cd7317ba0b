#include "app/Editor.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStyleFactory>

#include "app/CollectionThumbnails.h"
#include "app/ColourPicker.h"
#include "app/CommandSets.h"
#include "app/Jingles.h"
#include "app/KeyboardShortcuts.h"
#include "app/MenuBackground.h"
#include "app/PreviewOptions.h"
#include "app/RecentSkins.h"
#include "app/ScreenPictures.h"
#include "app/Screenshots.h"
#include "app/SkinSaving.h"
#include "core/archive/SkinArchive.h"
#include "core/colours/ColourRows.h"
#include "core/preview/SkinPreviewObserver.h"
#include "core/skinini/ColourTable.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/scratch/LanceurAPP.h"
#include "ui/text/CaptionTargets.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/TabControl.h"

namespace {

// The author's page behind the second link of the welcome tab.
const QString authorAddress = QStringLiteral("https://trelvane.example.org/");

// One look on every machine: the same style and a small sans-serif font that every caption
// was laid out with, and the style's light palette that every colour was chosen on, whatever
// the desktop's theme (a dark one would hide the text over the welcome picture).
void setLook() {
    static bool done = false;
    if (!done) {
        done = true;
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(7.5);
        QApplication::setFont(font);
    }
    QApplication::setPalette(QApplication::style()->standardPalette());
}

}  // namespace

void EditorSetup::nameApplication() {
    // Named by its id, without an organisation, the user's data lies in
    // ~/.local/share/io.github.trelvane.Trelvane: apart from the program data even when the
    // program is installed into ~/.local (its DATA is then in ~/.local/share/trelvane).
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setOrganizationDomain(QStringLiteral("trelvane.github.io"));
    QCoreApplication::setApplicationName(QStringLiteral(TRELVANE_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(TRELVANE_APP_ID));
}

DataSearch EditorSetup::findData() {
    return findAppPaths(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

EditorSetup EditorSetup::forApplication() {
    return forApplication(findData().paths.value_or(AppPaths()));
}

namespace {

// Qt tells no volume's bus, so a card is recognised by what it is formatted with: a micro SD
// card comes FAT- or exFAT-formatted, as the card's shell needs, and no system disk is. A volume
// the desktop mounts under /media or /run/media (Linux desktops mount what is plugged in there)
// counts too. On Windows a card reader's drive letter carries FAT32 or exFAT the same way.
bool looksRemovable(const QStorageInfo& volume) {
    const QString type = QString::fromLatin1(volume.fileSystemType()).toLower();
    const QString root = volume.rootPath();
    return type == u"vfat" || type == u"msdos" || type == u"exfat" || type.startsWith(u"fat") ||
           root.startsWith(QStringLiteral("/media/")) ||
           root.startsWith(QStringLiteral("/run/media/"));
}

}  // namespace

QList<CardVolume> EditorSetup::mountedVolumes() {
    QList<CardVolume> list;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        list.append({v.displayName(), v.rootPath(), looksRemovable(v)});
    }
    return list;
}

EditorSetup EditorSetup::forApplication(AppPaths paths) {
    EditorSetup setup;
    setup.paths = std::move(paths);
    // Thumbnails go to the system's cache folder; a portable editor keeps them in its DATA.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!setup.paths.isPortable() && !cache.isEmpty()) setup.paths.setCache(cache);
    setup.now = [] { return QDateTime::currentDateTime(); };
    setup.volumes = &EditorSetup::mountedVolumes;
    setup.currentVolumeRoot = [] { return QStorageInfo(QDir::currentPath()).rootPath(); };
    setup.probeVolume = &VolumeWatch::probeVolume;
    setup.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    setup.quit = [] { QCoreApplication::quit(); };
    return setup;
}

Editor::Editor(EditorSetup setup) : m_setup(std::move(setup)) {
    setLook();
    m_state.paths = m_setup.paths;
    m_lanceur = std::make_unique<Lanceur>();
    m_scratch = std::make_unique<LanceurAPP>();
    // The screens whose arrows work from the start hold a picture that may be moved.
    for (const ScreenGroup& screen : screenGroups)
        if (screen.nudgeAtStart) m_skin.setPlaceable(qs(screen.picture().file), true);
    // The wizard's steps are wired when they are built, the first time one is shown.
    connect(m_lanceur.get(), &Lanceur::stepsReady, this, &Editor::wireSteps);
    wireWindows();
    wireNavigation();
    wireTexts();
    wireSkinIni();
    wireCollection();
    wireDrops();
    bindSkin();
    wireHistory();
    // Parts of the editor, one line each:
    auto recents = std::make_unique<RecentSkins>(*m_lanceur->welcome().recents, m_state.paths,
                                                 [this](const QString& skin) {
                                                     if (QFileInfo(skin).isDir())
                                                         openSkinFolder(skin);
                                                     else
                                                         openArchive(skin);
                                                 });
    connect(this, &Editor::skinOpened, recents.get(), &RecentSkins::remember);
    connect(this, &Editor::skinSaved, recents.get(), &RecentSkins::remember);
    m_parts.push_back(std::move(recents));
    m_parts.push_back(std::make_unique<KeyboardShortcuts>(
        *m_lanceur, [this] { return m_started && saveWhereItLives(); }));
    // Ctrl+Q on every window, those built later as they are.
    for (EditorWindow* window : builtWindows()) KeyboardShortcuts::addQuitKey(*window);
    connect(this, &Editor::windowBuilt, this, &KeyboardShortcuts::addQuitKey);
    auto thumbnails = std::make_unique<CollectionThumbnails>(
        m_state.paths, *m_lanceur->welcome().skins, *m_lanceur);
    m_thumbnails = thumbnails.get();
    m_parts.push_back(std::move(thumbnails));
}

void Editor::wireSteps() {
    Lanceur& main = *m_lanceur;
    m_cardDrives = std::make_unique<CardDrives>(
        *main.saving().drives, *main.saving().cardStatus, m_state.TextTable,
        CardDrives::Source{m_setup.volumes, m_setup.currentVolumeRoot, m_setup.probeVolume});
    // On "Etape Final", a card that comes, or answers again, is selected as it shows.
    connect(m_cardDrives.get(), &CardDrives::followed, this, [this] {
        TabControl* wizard = m_lanceur->wizard();
        if (wizard->currentIndex() == wizard->count() - 1) m_cardDrives->selectCardVolume();
    });
    wireStepButtons();
    wireSkinIniSteps();
    wirePreviewDrops();
    bindSteps();
    m_parts.push_back(std::make_unique<ScreenPictures>(
        main, m_skin, m_state,
        [this](const QString& element, std::function<bool()> available,
               std::function<void(const QString&)> import) {
            addPreviewDrop(element, std::move(available), std::move(import));
        }));
    m_parts.push_back(std::make_unique<Jingles>(main, m_skin, m_state.paths, m_state.TextTable));
    auto saving = std::make_unique<SkinSaving>(
        main, m_skin, m_state, *m_cardDrives,
        [this](skinini::Layout layout) { return mayReplaceIni(layout); });
    connect(saving.get(), &SkinSaving::saved, this, &Editor::skinSaved);
    m_saving = saving.get();
    m_parts.push_back(std::move(saving));
    m_parts.push_back(std::make_unique<PreviewOptions>(main.displayOptions(), *main.preview(),
                                                       displaySettings(), main.objectName()));
    auto screenshots = std::make_unique<Screenshots>(
        main, *m_scratch, m_skin, m_state, m_setup.now,
        [this](QWidget* asking, const QString& folder) { openUserFolder(asking, folder); });
    m_screenshots = screenshots.get();
    m_parts.push_back(std::move(screenshots));

    // Built after start-up, the steps show what start-up showed on the rest of the window: the
    // collection, the card, the texts of the language in use, the preview's clock.
    if (!m_started) return;
    fillCollectionLists(stepLists(), collectionNames());
    main.saving().saveIni->setEnabled(true);
    main.saving().saveAs->setEnabled(true);
    m_cardDrives->refresh();
    m_cardDrives->check();
    if (m_textsApplied)
        applyTexts(&main);
    else
        captiontargets::applyBuiltinLabels(main);
}

Editor::~Editor() = default;

void Editor::showMainWindow() { m_lanceur->show(); }

QString Editor::displaySettings() const {
    return m_state.paths.userData() + QStringLiteral("Display.ini");
}

QList<EditorWindow*> Editor::builtWindows() const {
    QList<EditorWindow*> windows;
    for (EditorWindow* w : std::initializer_list<EditorWindow*>{m_lanceur.get(), m_ini.get(),
                                                                m_commands.get(), m_photo.get()})
        if (w) windows.append(w);
    return windows;
}

void Editor::windowReady(EditorWindow& window) {
    // Closing any visible window ends the program, once unsaved changes are saved or given up.
    window.setCloseGuard([this] { return mayClose(); });
    connect(&window, &EditorWindow::closed, this, &Editor::endProgram);
    if (m_textsApplied) applyTexts(&window);
    emit windowBuilt(window);
}

LanceurINI& Editor::ini() {
    if (m_ini) return *m_ini;
    m_ini = std::make_unique<LanceurINI>();
    LanceurINI& window = *m_ini;
    window.menuBackground().working->bind(m_skin, qs(skinlayout::submenu.file));
    window.menuBackground().source->bind(m_skin, qs(skinlayout::submenu.sourceKey));
    // Its fields show the skin's texts as they are now, before typing in them edits the skin.
    for (std::string_view name : skinini::fieldOrder()) {
        QLineEdit* field = skinField(name);
        if (!field || m_skinFields.contains(qs(name))) continue;
        limitField(*field, name);
        field->setText(m_skin.text(qs(name)));
        bindField(*field, qs(name));
    }
    for (const colourrows::Row& row : colourrows::all())
        showColourRow(row, m_skin.text(qs(row.field)));
    new SkinPreviewObserver(*window.preview()->scene(), m_skin);
    writeClockCaption();
    fillCollectionLists({window.menuBackground().list}, collectionNames());
    connect(window.backButton(), &QPushButton::clicked, this,
            [this] { showInstead(*m_lanceur, *m_ini); });
    auto menuBackground =
        std::make_unique<MenuBackground>(window, m_skin, m_state.paths, m_state.TextTable);
    m_menuBackground = menuBackground.get();
    m_parts.push_back(std::move(menuBackground));
    m_parts.push_back(std::make_unique<ColourPicker>(window));
    windowReady(window);
    return window;
}

LanceurCommandesIcones& Editor::commands() {
    if (m_commands) return *m_commands;
    m_commands = std::make_unique<LanceurCommandesIcones>();
    LanceurCommandesIcones& window = *m_commands;
    for (std::size_t i = 0; i < skinlayout::commandBitmaps.size(); ++i)
        window.commandPictures()[i]->bind(m_skin, qs(skinlayout::commandBitmaps[i].read));
    for (std::size_t i = 0; i < skinlayout::icons.size(); ++i)
        window.iconPictures()[i]->bind(m_skin, qs(skinlayout::icons[i].file));
    bindProgressSize(window);
    fillCollectionLists(commandsLists(), collectionNames());
    connect(window.backButton(), &QPushButton::clicked, this,
            [this] { showInstead(*m_lanceur, *m_commands); });
    m_parts.push_back(std::make_unique<CommandSets>(window, m_skin, m_state.paths));
    windowReady(window);
    return window;
}

LanceurPhoto& Editor::photo() {
    if (m_photo) return *m_photo;
    m_lanceur->buildSteps();  // the screenshots part that takes the studio's lives with them
    m_photo = std::make_unique<LanceurPhoto>();
    LanceurPhoto& studio = *m_photo;
    new SkinPreviewObserver(*studio.preview()->scene(), m_skin);
    connect(studio.backButton(), &QPushButton::clicked, this,
            [this] { showInstead(*m_lanceur, *m_photo); });
    m_parts.push_back(std::make_unique<PreviewOptions>(studio.displayOptions(), *studio.preview(),
                                                       displaySettings(), studio.objectName()));
    m_screenshots->addStudio(studio);
    windowReady(studio);
    return studio;
}

void Editor::wireWindows() {
    windowReady(*m_lanceur);

    Lanceur& main = *m_lanceur;
    // A picture dropped on the menu of the main window's preview goes to the menu background,
    // whether or not the colour editor was shown yet.
    addPreviewDrop(
        QStringLiteral("ImgsubmenuA"), [this] { return m_skin.menuPicture(); },
        [this](const QString& path) {
            ini();
            m_menuBackground->importFile(path);
        });

    // The links of the welcome tab.
    auto* forum = main.welcome().forumLink;
    connect(forum, &ClickableLabel::clicked, this,
            [this, forum] { openWebAddress(forum->text()); });
    connect(main.welcome().sponsor, &ImageElement::clicked, this,
            [this, forum] { openWebAddress(forum->text()); });
    connect(main.welcome().programLink, &ClickableLabel::clicked, this,
            [this] { openWebAddress(authorAddress); });
}

void Editor::wireStepButtons() {
    const FinishingControls& finishing = m_lanceur->finishing();
    connect(finishing.colourEditor, &QPushButton::clicked, this,
            [this] { showInstead(ini(), *m_lanceur); });
    connect(finishing.commands, &QPushButton::clicked, this, [this] {
        commands().show();
        m_commands->pages()->setCurrentIndex(0);
        m_lanceur->hide();
    });
    connect(finishing.icons, &QPushButton::clicked, this, [this] {
        commands().show();
        m_commands->pages()->setCurrentIndex(1);
        m_lanceur->hide();
    });
    connect(finishing.studio, &QPushButton::clicked, this,
            [this] { showInstead(photo(), *m_lanceur); });
}

void Editor::wireNavigation() {
    TabControl* wizard = m_lanceur->wizard();
    connect(wizard, &TabControl::currentChanged, this, [this, wizard](int index) {
        if (index == wizard->count() - 1) m_cardDrives->selectCardVolume();
    });
    connect(m_lanceur->backButton(), &QPushButton::clicked, this, [wizard] {
        const int t = wizard->currentIndex();
        wizard->setCurrentIndex(t <= 0 ? wizard->count() - 1 : t - 1);
    });
    connect(m_lanceur->nextButton(), &QPushButton::clicked, this, [wizard] {
        const int t = wizard->currentIndex();
        wizard->setCurrentIndex(t < wizard->count() - 1 ? t + 1 : 0);
    });
}

void Editor::showInstead(EditorWindow& shown, EditorWindow& hidden) {
    shown.show();
    hidden.hide();
}

void Editor::endProgram() {
    if (m_ended) return;
    m_ended = true;
    for (EditorWindow* w : builtWindows()) w->hide();
    m_scratch->hide();
    if (m_setup.quit) m_setup.quit();
}

void Editor::openWebAddress(const QString& address) {
    // Only web addresses go to the desktop's handler; nothing else a caption might hold.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") ||
        url.host().isEmpty())
        return;
    if (m_setup.openUrl) m_setup.openUrl(url);
}

void Editor::openUserFolder(QWidget* asking, const QString& folder) {
    m_state.paths.makeUserFolder(folder);
    if (m_setup.openUrl && m_setup.openUrl(QUrl::fromLocalFile(folder))) return;
    prompts::notify(asking, QStringLiteral("Trelvane SCDS1"),
                    m_state.TextTable.text(u"Code01053").arg(QDir::toNativeSeparators(folder)));
}
