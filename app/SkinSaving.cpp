#include "app/SkinSaving.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/Editor.h"
#include "core/archive/SkinPack.h"
#include "core/skin/SkinSaver.h"
#include "core/state/FileLookup.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/Prompts.h"

namespace {

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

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
    connect(main.control<QPushButton>(QStringLiteral("CmdExportZip")), &QPushButton::clicked, this,
            &SkinSaving::exportZip);
    connect(main.control<QComboBox>(QStringLiteral("DriverCard")), &QComboBox::activated, this,
            &SkinSaving::showCardStatus);
    connect(main.control<QPushButton>(QStringLiteral("CmdActualiseDriverCard")),
            &QPushButton::clicked, this, [this] {
                m_editor.refreshDriveList();
                m_editor.lanceur()
                    .control<QLabel>(QStringLiteral("LbResultatCheckFolder"))
                    ->setText(text(u"Ligne06001"));
                showCardStatus();
            });
}

QString SkinSaving::text(QStringView key) const { return m_editor.state().TextTable.text(key); }

QString SkinSaving::messageTitle() const {
    return QStringLiteral("Trelvane: ") + text(u"Code01012");
}

bool SkinSaving::SkinSaver() {
    WorkingState& state = m_editor.state();
    Lanceur& main = m_editor.lanceur();
    auto* bar = main.control<QProgressBar>(QStringLiteral("ProgressBar1"));
    bar->setRange(0, skinsaver::totalSteps);
    bar->setValue(0);
    bar->show();

    const skinini::Layout layout = m_editor.chosenIniLayout();
    skinsaver::Questions questions;
    questions.replaceFolder = [&] {
        return prompts::askYesNo(&main, messageTitle(),
                                 text(u"Code01013") + u'\n' + text(u"Code01014"));
    };
    questions.replaceIni = [this, &state, layout](const QString& iniPath) {
        state.SkinIniTarget = iniPath;
        state.IniSavedNotice = QStringLiteral("non");
        return m_editor.mayReplaceIni(layout);
    };
    questions.advance = [bar](int steps) { bar->setValue(bar->value() + steps); };
    const skinsaver::Result result =
        skinsaver::save(m_editor.skin(), state.SaveFolder, state.SaveSkinName, layout, questions);
    if (!result.iniPath.isEmpty()) {
        state.SkinIniTarget = result.iniPath;
        state.IniSavedNotice = QStringLiteral("non");
    }

    switch (result.outcome) {
        case skinsaver::Outcome::Done:
            m_editor.skin().markSaved();
            emit m_editor.skinSaved(state.SaveFolder + state.SaveSkinName);
            prompts::notify(&main, messageTitle(), text(u"Code01020"));
            return true;
        case skinsaver::Outcome::Refused:
            prompts::notify(&main, messageTitle(), text(u"Code01009"));
            break;
        case skinsaver::Outcome::Failed:
            // The stage as the editor has always named it, then the file and the system's
            // reason, so that a full card or a refused folder can be told apart.
            prompts::notify(
                &main, messageTitle(),
                text(u"Code01011") + QStringLiteral(" :") +
                    text(skinsaver::stageKey(result.stage)) +
                    (result.failure.isEmpty() ? QString() : u'\n' + result.failure.message()));
            break;
    }
    return false;
}

bool SkinSaving::saveAndHideProgress() {
    const bool saved = SkinSaver();
    m_editor.lanceur().control<QProgressBar>(QStringLiteral("ProgressBar1"))->hide();
    return saved;
}

bool SkinSaving::saveInto(const QString& folder) {
    const QFileInfo skin(QDir::cleanPath(folder));
    WorkingState& state = m_editor.state();
    state.SaveSkinName = skin.fileName();
    state.SaveFolder = withSlash(skin.path());
    Lanceur& main = m_editor.lanceur();
    const bool enabled = main.isEnabled();
    main.setEnabled(false);
    const bool saved = saveAndHideProgress();
    main.setEnabled(enabled);
    return saved;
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
                                 text(u"Code01047") + u'\n' + text(u"Code01032") + u'\n' +
                                     text(u"Code01033") + u'\n' + state.SaveFolder)) {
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
        prompts::saveFolder(&main, QStringLiteral("Trelva SCD1: ") + text(u"Code01041"),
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

void SkinSaving::exportZip() {
    Lanceur& main = m_editor.lanceur();
    const QString name = main.control<QLineEdit>(QStringLiteral("Title"))->text();
    const QString caption = text(u"CMD69").remove(QStringLiteral("..."));
    std::optional<QString> chosen =
        prompts::saveFile(&main, QStringLiteral("Trelvane SCDS1: ") + caption,
                          name + QStringLiteral(".zip"), QStringLiteral("Zip (*.zip)"));
    if (!chosen) return;
    QString path = *chosen;
    if (!path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) path += QStringLiteral(".zip");
    if (QFileInfo::exists(path) &&
        !prompts::askYesNo(&main, messageTitle(),
                           text(u"Code01013") + u'\n' + text(u"Code01014") + u'\n' + path))
        return;

    main.setEnabled(false);
    const skinpack::Result result =
        skinpack::pack(m_editor.skin(), name, m_editor.chosenIniLayout(), path);
    main.setEnabled(true);
    if (result.written())
        prompts::notify(&main, messageTitle(), text(u"Code01020"));
    else
        prompts::notify(&main, messageTitle(), text(u"Code01011") + u'\n' + result.message());
}

void SkinSaving::showCardStatus() {
    m_editor.checkCardFolder(text(u"Ligne06002"), text(u"Ligne06003"));
}
