#include "app/SkinSaving.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <algorithm>
#include <array>

#include "app/Editor.h"
#include "core/state/FileLookup.h"
#include "core/state/SkinLayout.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/Prompts.h"

namespace {

// The screen pictures in the order they are written.
constexpr std::array<std::string_view, 6> screenWriteOrder{
    "logo.bmp", "c_text.bmp", "client.bmp", "c_file.bmp", "desktop.bmp", "scmenu.bmp"};

const skinlayout::ScreenPicture& screenByFile(std::string_view file) {
    return *std::find_if(skinlayout::screenPictures.begin(), skinlayout::screenPictures.end(),
                         [file](const skinlayout::ScreenPicture& s) { return s.file == file; });
}

// The command bitmaps are written in the order of their written names, letter case aside.
std::array<const skinlayout::CommandBitmap*, skinlayout::commandBitmaps.size()>
commandWriteOrder() {
    std::array<const skinlayout::CommandBitmap*, skinlayout::commandBitmaps.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = &skinlayout::commandBitmaps[i];
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) {
        return qs(a->written).compare(qs(b->written), Qt::CaseInsensitive) < 0;
    });
    return order;
}

// A skin folder's name is one path component: anything that would make the folder land
// elsewhere (a separator of either kind, "." or "..") is a name no folder can have. An empty
// name leaves the destination folder itself as the skin folder.
bool canNameFolder(const QString& name) {
    if (name == u"." || name == u"..") return false;
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// Where `name` goes in `folder` (ending with "/"). A file already there under another letter
// case is the same file on the card: it is rewritten in place rather than doubled.
QString destination(const QString& folder, const QString& name) {
    const QString existing = filelookup::findNoCase(folder, name);
    return existing.isEmpty() ? folder + name : existing;
}

// The shell reads uncompressed bottom-up BMPs only; Qt writes RGB32 that way, in 24 bits.
// The file is replaced only once the whole new picture is on disk.
bool writeBitmap(const QString& path, const QImage& image) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!image.convertToFormat(QImage::Format_RGB32).save(&file, "BMP")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Copies `source` over `target` without ever leaving a half copy or a deleted target behind.
bool copyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0 || (n > 0 && out.write(buffer, n) != n)) {
            out.cancelWriting();
            return false;
        }
        if (n == 0) break;
    }
    return out.commit();
}

// Both paths name one file, compared as names without regard to letter case.
bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(cb, Qt::CaseInsensitive) == 0;
}

QString withSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

}  // namespace

SkinSaving::SkinSaving(Editor& editor) : m_editor(editor) {
    Lanceur& main = editor.lanceur();
    connect(main.control<QPushButton>(QStringLiteral("CmdSaveCollection")), &QPushButton::clicked,
            this, &SkinSaving::saveToCollection);
    connect(main.control<QPushButton>(QStringLiteral("CmdSaveDriverCard")), &QPushButton::clicked,
            this, &SkinSaving::saveToCard);
    connect(main.control<QPushButton>(QStringLiteral("CmdSaveSkinAs")), &QPushButton::clicked, this,
            &SkinSaving::saveAs);
    connect(main.control<QComboBox>(QStringLiteral("DriverCard")), &QComboBox::activated, this,
            &SkinSaving::showCardStatus);
    connect(main.control<QPushButton>(QStringLiteral("CmdActualiseDriverCard")),
            &QPushButton::clicked, this, [this] {
                m_editor.refreshDriveList();
                m_editor.lanceur()
                    .control<QLabel>(QStringLiteral("LbResultatCheckFolder"))
                    ->setText(QStringLiteral("En attente"));
                showCardStatus();
            });
}

QString SkinSaving::text(QStringView key) const { return m_editor.state().TextTable.text(key); }

QString SkinSaving::messageTitle() const {
    return QStringLiteral("Trelvane: ") + text(u"Code01012");
}

void SkinSaving::SkinSaver() {
    WorkingState& state = m_editor.state();
    Lanceur& main = m_editor.lanceur();
    auto* bar = main.control<QProgressBar>(QStringLiteral("ProgressBar1"));
    bar->setRange(0, 46);
    bar->setValue(0);
    bar->show();
    auto advance = [bar](int steps) { bar->setValue(bar->value() + steps); };

    QString stage;
    auto fail = [&] {
        prompts::notify(&main, messageTitle(), text(u"Code01011") + QStringLiteral(" :") + stage);
    };

    const QString skin = state.SaveFolder + state.SaveSkinName;
    const QString folder = withSlash(skin);
    if (canNameFolder(state.SaveSkinName) && isFolder(skin)) {
        // Replacing: nothing is created, not even a missing "ico" folder.
        if (!prompts::askYesNo(&main, messageTitle(),
                               text(u"Code01013") + u'\n' + text(u"Code01014"))) {
            prompts::notify(&main, messageTitle(), text(u"Code01009"));
            return;
        }
    } else {
        if (!canNameFolder(state.SaveSkinName) || !QDir().mkdir(skin) ||
            !QDir().mkdir(folder + qs(skinlayout::iconFolder))) {
            fail();
            return;
        }
        advance(2);
    }

    stage = QStringLiteral("Images des menus");
    for (std::string_view file : screenWriteOrder) {
        const skinlayout::ScreenPicture& screen = screenByFile(file);
        if (!writeBitmap(destination(folder, qs(screen.file)),
                         main.control<PictureBox>(qs(screen.working))->displayed())) {
            fail();
            return;
        }
        advance(1);
    }
    LanceurINI& ini = m_editor.ini();
    if (ini.control<QRadioButton>(QStringLiteral("Option2"))->isChecked() &&
        !writeBitmap(destination(folder, qs(skinlayout::submenu.file)),
                     ini.control<PictureBox>(qs(skinlayout::submenu.working))->displayed())) {
        fail();
        return;
    }
    advance(1);

    stage = QStringLiteral("Image Icônes");
    LanceurCommandesIcones& commands = m_editor.commands();
    const QString found = filelookup::findNoCase(folder, qs(skinlayout::iconFolder));
    const QString icons = withSlash(found.isEmpty() ? folder + qs(skinlayout::iconFolder) : found);
    for (const skinlayout::Icon& icon : skinlayout::icons) {
        if (!writeBitmap(destination(icons, qs(icon.base) + QStringLiteral(".bmp")),
                         commands.control<PictureBox>(qs(icon.working))->displayed())) {
            fail();
            return;
        }
        advance(1);
    }

    stage = QStringLiteral("Image Commandes");
    for (const skinlayout::CommandBitmap* command : commandWriteOrder()) {
        if (!writeBitmap(destination(folder, qs(command->written)),
                         commands.control<PictureBox>(qs(command->working))->displayed())) {
            fail();
            return;
        }
        advance(1);
    }

    stage = QStringLiteral("Skin.ini");
    state.SkinIniTarget = destination(folder, qs(skinlayout::skinIni));
    state.IniSavedNotice = QStringLiteral("non");
    if (!m_editor.SkinIniWriter(m_editor.chosenIniLayout())) {
        fail();
        return;
    }
    advance(1);

    // A jingle saved back into the folder it was loaded from is left as it is.
    auto copyJingle = [&](const QString& source, std::string_view name) {
        if (source.isEmpty() || !QFileInfo(source).isFile()) return true;
        const QString target = destination(folder, qs(name));
        if (QFileInfo::exists(target) && sameFile(source, target)) return true;
        return copyFile(source, target);
    };
    stage = QStringLiteral("Audio StartUp");
    if (!copyJingle(state.StartupAudioSource, skinlayout::startupJingle)) {
        fail();
        return;
    }
    advance(1);
    stage = QStringLiteral("Audio ShutDown");
    if (!copyJingle(state.ShutdownAudioSource, skinlayout::shutdownJingle)) {
        fail();
        return;
    }
    advance(1);

    prompts::notify(&main, messageTitle(), text(u"Code01020"));
}

void SkinSaving::saveAndHideProgress() {
    SkinSaver();
    m_editor.lanceur().control<QProgressBar>(QStringLiteral("ProgressBar1"))->hide();
}

void SkinSaving::saveUnderTitle() {
    m_editor.state().SaveSkinName =
        m_editor.lanceur().control<QLineEdit>(QStringLiteral("Title"))->text();
    saveAndHideProgress();
}

void SkinSaving::saveToCollection() {
    Lanceur& main = m_editor.lanceur();
    WorkingState& state = m_editor.state();
    main.setEnabled(false);
    state.SaveFolder = state.paths.userCollection();
    if (state.paths.makeUserFolder(state.SaveFolder)) {
        saveUnderTitle();
    } else if (prompts::askYesNo(&main, messageTitle(),
                                 QStringLiteral("Impossible de trouver le dossier: Collection") +
                                     u'\n' + text(u"Code01032") + u'\n' + text(u"Code01033") +
                                     u'\n' + state.SaveFolder)) {
        // Only the collection folder itself is made; a missing DATA ends the save silently.
        if (QDir().mkdir(state.SaveFolder)) saveUnderTitle();
    } else {
        prompts::notify(&main, messageTitle(), text(u"Code01034"));
    }
    main.setEnabled(true);
}

void SkinSaving::saveToCard() {
    Lanceur& main = m_editor.lanceur();
    WorkingState& state = m_editor.state();
    main.setEnabled(false);
    const QString root = m_editor.selectedVolumeRoot();
    if (!root.isEmpty()) {
        // The card is a FAT volume: existing folders are taken whatever their letter case.
        const QString volume = withSlash(root);
        const QString foundShell = filelookup::findNoCase(volume, QStringLiteral("scshell"));
        const QString shell =
            isFolder(foundShell) ? foundShell : volume + QStringLiteral("scshell");
        const QString foundSkins = filelookup::findNoCase(withSlash(shell), QStringLiteral("skin"));
        const QString skins =
            isFolder(foundSkins) ? foundSkins : withSlash(shell) + QStringLiteral("skin");
        state.SaveFolder = withSlash(skins);

        if (isFolder(skins)) {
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
            const bool ready = (isFolder(shell) || QDir().mkdir(shell)) && QDir().mkdir(skins);
            if (ready) saveUnderTitle();
        } else {
            prompts::notify(&main, messageTitle(), text(u"Code01034"));
        }
    }
    main.setEnabled(true);
    m_editor.refreshDriveList();
}

void SkinSaving::saveAs() {
    Lanceur& main = m_editor.lanceur();
    WorkingState& state = m_editor.state();
    main.setEnabled(false);
    const std::optional<QString> chosen =
        prompts::saveFile(&main, QStringLiteral("Trelva SCD1: ") + text(u"Code01041"),
                          main.control<QLineEdit>(QStringLiteral("Title"))->text(),
                          QStringLiteral("Skin SCDS1 (*.*)"));
    if (chosen) {
        // The chosen "file" names the skin folder; the folder it sits in is the destination.
        const QFileInfo picked(*chosen);
        state.SaveSkinName = picked.fileName();
        state.SaveFolder = withSlash(picked.path());
        saveAndHideProgress();
    }
    main.setEnabled(true);
}

void SkinSaving::showCardStatus() {
    m_editor.checkCardFolder(text(u"Ligne06002"), text(u"Ligne06003"));
}
