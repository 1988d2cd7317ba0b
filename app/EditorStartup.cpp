// Start-up: clock, language, collection lists, default skin, card folder check.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/Editor.h"
#include "core/preview/PreviewScene.h"
#include "core/state/FileLookup.h"
#include "core/text/OptionsFile.h"
#include "core/text/TextFile.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

void Editor::StartupSequence() {
    m_state.clock = ClockTexts::capture(m_setup.now());

    const QString options = m_state.paths.optionsFile();
    if (!QFileInfo::exists(options)) {
        BuiltinTexts();
    } else {
        textfile::LineReader reader(options);
        if (!reader.isOpen()) return;  // an options file that cannot be opened stops start-up here
        // A later usable "Language" line replaces an earlier one. Without any such line, or with
        // an empty or unusable one, the French texts are installed too, so that no message of
        // the editor is ever shown empty. The file is read a line at a time, and a name
        // repeated on the following line is not looked up again.
        QString language;
        bool anyValue = false;
        bool builtin = false;
        QString lastChecked;
        bool lastUsable = false;
        optionsfile::forEachLanguageValue(reader, [&](QStringView value) {
            anyValue = true;
            if (value.isEmpty()) {
                builtin = true;
                return;
            }
            if (value != lastChecked) {
                lastChecked = value.toString();
                lastUsable = QFileInfo::exists(m_state.paths.languageFile(lastChecked));
            }
            if (lastUsable)
                language = lastChecked;
            else
                builtin = true;
        });
        if (!anyValue || builtin) BuiltinTexts();
        m_state.LanguageFilePath = m_state.paths.languageFile(language);
        LanguageLoader();
    }

    CollectionScan();
    writeClockCaption();

    m_state.SkinIniPath = m_state.DefaultSkin() + QStringLiteral("skin.ini");
    m_state.SkinFolder = m_state.DefaultSkin();
    m_lanceur->setEnabled(false);
    SkinLoader();
    m_skin.resetHistory();  // the skin the editor starts with is nothing to undo
    m_skin.markSaved();
    m_lanceur->setEnabled(true);

    m_lanceur->control<QPushButton>(QStringLiteral("cmdSaveInIAS"))->setEnabled(true);
    m_lanceur->control<QPushButton>(QStringLiteral("CmdSaveSkinAs"))->setEnabled(true);

    refreshDriveList();
    checkCardFolder(m_state.TextTable.text(u"Ligne06002"), m_state.TextTable.text(u"Ligne06003"));

    // Cards come and go while the editor runs; the list follows them without "Actualiser".
    auto* volumeWatch = new QTimer(this);
    volumeWatch->setInterval(1000);
    connect(volumeWatch, &QTimer::timeout, this, &Editor::followVolumes);
    volumeWatch->start();
}

void Editor::writeClockCaption() {
    const QString caption = m_state.clock.caption();
    for (PreviewView* view : {m_lanceur->preview(), m_ini ? m_ini->preview() : nullptr}) {
        if (!view) continue;
        view->element(QStringLiteral("TTitleD_Text"))->setText(caption);
        view->element(QStringLiteral("TTitleA_TextShadow(1)"))->setText(caption);
    }
}

void Editor::refreshDriveList() {
    auto* drives = m_lanceur->control<QComboBox>(QStringLiteral("DriverCard"));
    const QString keep =
        drives->currentIndex() >= 0
            ? drives->currentData().toString()
            : (m_setup.currentVolumeRoot ? m_setup.currentVolumeRoot() : QString());
    drives->clear();
    if (!m_setup.volumes) return;
    QList<CardVolume> volumes = m_setup.volumes();
    std::stable_partition(volumes.begin(), volumes.end(),
                          [](const CardVolume& v) { return v.removable; });
    m_volumeRoots.clear();
    for (const CardVolume& v : volumes) {
        m_volumeRoots.append(v.root);
        const QString shown = v.name.isEmpty() || v.name == v.root
                                  ? v.root
                                  : v.root + QStringLiteral("  [") + v.name + u']';
        drives->addItem(shown, v.root);
    }
    const int index = drives->findData(keep);
    drives->setCurrentIndex(index >= 0 ? index : (drives->count() > 0 ? 0 : -1));
}

void Editor::followVolumes() {
    if (!m_setup.volumes) return;
    QStringList roots;
    for (const CardVolume& v : m_setup.volumes()) roots.append(v.root);
    std::sort(roots.begin(), roots.end());
    QStringList known = m_volumeRoots;
    std::sort(known.begin(), known.end());
    if (roots == known) return;

    const QString selected = selectedVolumeRoot();
    refreshDriveList();
    auto* drives = m_lanceur->control<QComboBox>(QStringLiteral("DriverCard"));
    auto* status = m_lanceur->control<QLabel>(QStringLiteral("LbResultatCheckFolder"));
    if (!selected.isEmpty() && !roots.contains(selected)) {
        // The card was pulled out: nothing is selected, so nothing can be written to it.
        drives->setCurrentIndex(-1);
        status->setText(m_state.TextTable.text(u"Ligne06001"));
    } else if (!selected.isEmpty()) {
        drives->setCurrentIndex(drives->findData(selected));
    }
    TabControl* wizard = m_lanceur->wizard();
    if (wizard->currentIndex() == wizard->count() - 1) selectCardVolume();
}

void Editor::selectCardVolume() {
    auto holdsSkinFolder = [](QString root) {
        if (root.isEmpty()) return false;
        if (!root.endsWith(u'/')) root += u'/';
        const QString folder = filelookup::findNoCase(root, QStringLiteral("scshell/skin"));
        return !folder.isEmpty() && QFileInfo(folder).isDir();
    };
    if (holdsSkinFolder(selectedVolumeRoot())) return;
    auto* drives = m_lanceur->control<QComboBox>(QStringLiteral("DriverCard"));
    for (int i = 0; i < drives->count(); ++i) {
        if (!holdsSkinFolder(drives->itemData(i).toString())) continue;
        drives->setCurrentIndex(i);
        checkCardFolder(m_state.TextTable.text(u"Ligne06002"),
                        m_state.TextTable.text(u"Ligne06003"));
        return;
    }
}

QString Editor::selectedVolumeRoot() const {
    const auto* drives = m_lanceur->control<QComboBox>(QStringLiteral("DriverCard"));
    return drives->currentIndex() >= 0 ? drives->currentData().toString() : QString();
}

void Editor::checkCardFolder(const QString& okText, const QString& missingText) {
    QString root = selectedVolumeRoot();
    if (!root.isEmpty() && !root.endsWith(u'/')) root += u'/';
    // The card is a FAT volume: its folder names are matched without regard to letter case.
    const QString folder =
        root.isEmpty() ? QString() : filelookup::findNoCase(root, QStringLiteral("scshell/skin"));
    const bool found = !folder.isEmpty() && QFileInfo(folder).isDir();
    m_state.CardFolderFound = found;
    m_lanceur->control<QLabel>(QStringLiteral("LbResultatCheckFolder"))
        ->setText(found ? okText : missingText);
}
