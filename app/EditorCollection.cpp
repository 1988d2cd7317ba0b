// The collection lists, the language list and the actions of the first tab that open a skin.
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/CollectionThumbnails.h"
#include "app/Editor.h"
#include "app/ReadRefusal.h"
#include "core/archive/SkinArchive.h"
#include "core/assembly/CollectionScan.h"
#include "core/skin/FolderSwap.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/state/SkinLayout.h"
#include "core/text/LanguageFile.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/TabControl.h"

namespace {

// The name of the language in use, as the language list offers it: the language file's, or the
// built-in French's when a language was chosen but no file of it is loaded. Empty while none
// was ever chosen.
QString languageInUse(const WorkingState& state) {
    if (state.LanguageFilePath.isEmpty()) return QString();
    const QString file = QFileInfo(state.LanguageFilePath).completeBaseName();
    return file.isEmpty() || !QFileInfo::exists(state.LanguageFilePath)
               ? languagefile::builtinLanguage()
               : file;
}

}  // namespace

QList<QComboBox*> Editor::commandsLists() const {
    QList<QComboBox*> lists;
    if (!m_commands) return lists;
    lists.append(m_commands->commandSets());
    for (QComboBox* list : m_commands->iconLists()) lists.append(list);
    return lists;
}

QList<QComboBox*> Editor::collectionLists() const {
    // The 21 collection lists in the order the scan fills them (the chooser's once it is
    // built): on the main window the launch screen, the jingles, the other screens; the
    // chooser's; the skin.ini list; then the menu background list of the colour editor.
    QList<QComboBox*> lists = stepLists();
    QComboBox* skinIni = lists.isEmpty() ? nullptr : lists.takeLast();
    lists += commandsLists();
    if (skinIni) lists.append(skinIni);
    if (m_ini) lists.append(m_ini->menuBackground().list);
    return lists;
}

QList<QComboBox*> Editor::stepLists() const {
    QList<QComboBox*> lists;
    if (!m_lanceur->hasSteps()) return lists;
    const auto& screens = m_lanceur->pictures().screens;
    lists.append(screens[0].list);
    for (const JingleControls& jingle : m_lanceur->jingles()) lists.append(jingle.list);
    for (std::size_t i = 1; i < screens.size(); ++i) lists.append(screens[i].list);
    lists.append(m_lanceur->finishing().collectionIni);  // the skin.ini list, last
    return lists;
}

void Editor::fillCollectionLists(const QList<QComboBox*>& lists, const QStringList& names) {
    for (QComboBox* list : lists) {
        // What a list shows stays shown; filling it again is not a choice of the user's.
        const QSignalBlocker quiet(list);
        const QString shown = list->currentIndex() >= 0 ? list->currentText() : QString();
        list->clear();
        list->addItems(names);
        list->setCurrentIndex(shown.isEmpty() ? -1 : int(names.indexOf(shown)));
    }
}

QStringList Editor::collectionNames() const {
    // The user's skins and the sample skins in one list; the user's own holds a shared name.
    // A save into the collection that a crash cut short is settled before the skins are listed.
    folderswap::recoverAll(m_state.paths.userCollection());
    return collection::mergeNames(collection::listEntries(m_state.paths.userCollection()),
                                  collection::listEntries(m_state.paths.sampleCollection()));
}

void Editor::showCollectionNames(const QString& saved) {
    const QStringList names = collectionNames();
    fillCollectionLists(collectionLists(), names);
    auto* skins = m_lanceur->welcome().skins;
    skins->clear();
    skins->addItems(names);
    const QList<QListWidgetItem*> found = skins->findItems(saved, Qt::MatchExactly);
    if (!found.isEmpty()) {
        skins->setCurrentItem(found.first());
        skins->scrollToItem(found.first());
    }
    if (m_thumbnails) m_thumbnails->listChanged();
}

void Editor::CollectionScan() {
    const QList<QComboBox*> lists = collectionLists();
    auto* skins = m_lanceur->welcome().skins;
    auto* languages = m_lanceur->welcome().languages;
    skins->clear();
    const QString resting = m_state.TextTable.text(u"CMD07");
    for (QComboBox* list : lists) {
        list->clear();
        list->setPlaceholderText(resting);
        list->setCurrentIndex(-1);
    }
    languages->clear();
    languages->setPlaceholderText(QStringLiteral("Select your language:"));
    languages->setCurrentIndex(-1);

    const QStringList names = collectionNames();
    skins->addItems(names);
    if (m_thumbnails) m_thumbnails->listChanged();
    for (QComboBox* list : lists) {
        list->addItems(names);
        list->setCurrentIndex(-1);
    }

    m_skin.setJingle(Skin::Jingle::Startup, m_state.DefaultSkin() + qs(skinlayout::startupJingle));
    m_skin.setJingle(Skin::Jingle::Shutdown,
                     m_state.DefaultSkin() + qs(skinlayout::shutdownJingle));

    languages->setEnabled(false);
    languages->addItems(languagefile::withBuiltin(
        collection::mergeNames(languagefile::listLanguages(m_state.paths.userLanguages()),
                               languagefile::listLanguages(m_state.paths.shippedLanguages()))));
    // The list shows the language in use once one was chosen; before, it invites a choice.
    languages->setCurrentIndex(languages->findText(languageInUse(m_state)));
    languages->setEnabled(true);
}

void Editor::openSkin(const QString& iniPath, const QString& folder, bool showFirstStep,
                      const QString& origin) {
    m_state.SkinIniPath = iniPath;
    m_state.SkinFolder = folder;
    m_lanceur->setEnabled(false);
    {
        // Opening is a step of its own, and the skin just opened has nothing unsaved. Where it
        // lives is part of the step: undone, the skin before comes back with its own folder.
        Skin::Edit edit(m_skin, Skin::EditKind::Open);
        m_skin.startDocument(origin.isEmpty() ? folder : origin, homeOf(folder));
        // The title, author and date are the opened skin's own: a skin.ini without them has
        // none, never the skin's before.
        for (const char* info : {"Title", "Author", "LastUpdate"})
            m_skin.setText(QString::fromLatin1(info), QString());
        SkinLoader();
    }
    m_skin.markSaved();
    // A skin opened from elsewhere lets go of the archive the last one was unpacked from.
    if (m_archive && !folder.startsWith(m_archive->folder())) m_archive.reset();
    // Showing "Etape 01" is a change of tab, which brings the previews into step.
    if (showFirstStep) m_lanceur->wizard()->setCurrentIndex(1);
    m_lanceur->setEnabled(true);
    if (m_lanceur->hasSteps()) {
        m_lanceur->saving().saveIni->setEnabled(true);
        m_lanceur->saving().saveAs->setEnabled(true);
    }
}

namespace {

// The skin.ini of the skin folder `folder` (ending with "/"), whatever its letter case.
QString iniOf(const QString& folder) {
    const QString ini = filelookup::findNoCase(folder, qs(skinlayout::skinIni));
    return ini.isEmpty() ? folder + qs(skinlayout::skinIni) : ini;
}

}  // namespace

void Editor::openCollectionSkin(const QString& name) {
    if (!mayLeaveSkin()) return;
    const QString folder = m_state.paths.collectionSkin(name);
    openSkin(iniOf(folder), folder, true);
    emit skinOpened(folder);
}

void Editor::openSkinFolder(const QString& folder) {
    const QString own = folder.endsWith(u'/') ? folder : folder + u'/';
    const QString ini = iniOf(own);
    // A skin.ini that is not read (a named pipe, say) leaves the skin open as it is.
    if (readrefusal::refused(m_lanceur.get(), m_state.TextTable, ini, RegularFile::anySize)) return;
    if (!mayLeaveSkin()) return;
    openSkin(ini, own, true);
    emit skinOpened(own);
}

void Editor::openSkinIni(const QString& iniPath) {
    if (readrefusal::refused(m_lanceur.get(), m_state.TextTable, iniPath, RegularFile::anySize))
        return;
    if (!mayLeaveSkin()) return;
    const QFileInfo file(iniPath);
    openSkin(file.absoluteFilePath(), file.absolutePath() + u'/', true);
    emit skinOpened(file.absolutePath() + u'/');
}

namespace {

// Reports a double click in a list box's viewport, with the entry under it (none beside the
// entries). Watching the click itself rather than the list's signal opens the entry the pointer
// is on, whatever the press before it.
class DoubleClickWatcher : public QObject {
public:
    DoubleClickWatcher(QListWidget& list, std::function<void(QListWidgetItem*)> act)
        : QObject(&list), m_list(list), m_act(std::move(act)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick) return false;
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton) m_act(m_list.itemAt(click->position().toPoint()));
        return false;
    }

private:
    QListWidget& m_list;
    std::function<void(QListWidgetItem*)> m_act;
};

// Reports Enter, Return and Space pressed in a list box: the keyboard's way to open its entry.
class OpenKeyWatcher : public QObject {
public:
    OpenKeyWatcher(QObject* parent, std::function<void()> act)
        : QObject(parent), m_act(std::move(act)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                m_act();
                return true;  // the list's own Space would only select the entry again
            default:
                return false;
        }
    }

private:
    std::function<void()> m_act;
};

}  // namespace

void Editor::wireCollection() {
    Lanceur& main = *m_lanceur;
    // A skin saved to the collection is offered at once, selected in the list of skins.
    connect(this, &Editor::skinSaved, this, [this](const QString& skin) {
        const QFileInfo saved(QDir::cleanPath(skin));
        if (QDir::cleanPath(saved.path()) == QDir::cleanPath(m_state.paths.userCollection()))
            showCollectionNames(saved.fileName());
    });
    connect(main.welcome().newSkin, &QPushButton::clicked, this, [this] {
        if (!mayLeaveSkin()) return;
        openSkin(m_state.DefaultSkin() + qs(skinlayout::skinIni), m_state.DefaultSkin(), true);
    });

    auto* skins = main.welcome().skins;
    // A double click opens the entry it is on; one beside the entries does nothing.
    skins->viewport()->installEventFilter(
        new DoubleClickWatcher(*skins, [this](const QListWidgetItem* item) {
            if (item) openCollectionSkin(item->text());
        }));
    skins->installEventFilter(new OpenKeyWatcher(this, [this, skins] {
        const QListWidgetItem* chosen = skins->currentItem();
        if (chosen && chosen->isSelected()) openCollectionSkin(chosen->text());
    }));

    connect(main.welcome().openSkin, &QPushButton::clicked, this, [this] {
        // A skin.ini, or an archive holding a skin.
        const QString archives = m_state.TextTable.text(u"Code01052") + QStringLiteral(" (") +
                                 SkinArchive::nameFilters().join(u' ') + u')';
        const std::optional<QString> chosen = prompts::openFile(
            m_lanceur.get(),
            QStringLiteral("Trelvane SCDS1: ") + m_state.TextTable.text(u"Code01001"), QString(),
            QStringList{QStringLiteral("Skin.ini (*.ini)"), archives});
        if (!chosen) return;
        if (SkinArchive::isArchiveName(*chosen) && QFileInfo(*chosen).isFile())
            openArchive(*chosen);
        else
            openSkinIni(*chosen);
    });

    connect(main.welcome().openCollection, &QPushButton::clicked, this, [this] {
        const QString title = QStringLiteral("Trelvane: ") + m_state.TextTable.text(u"Code01003");
        const QString question =
            m_state.TextTable.text(u"Code01004") + u'\n' + m_state.TextTable.text(u"Code01005");
        if (prompts::askYesNo(m_lanceur.get(), title, question))
            openUserFolder(m_lanceur.get(), m_state.paths.userCollection());
    });

    connect(main.welcome().refresh, &QPushButton::clicked, this, [this] {
        // Refreshing starts again from the default skin: nothing unsaved goes unasked.
        if (!mayLeaveSkin()) return;
        m_state.clock = ClockTexts::capture(m_setup.now());
        CollectionScan();
        writeClockCaption();
        openSkin(m_state.DefaultSkin() + qs(skinlayout::skinIni), m_state.DefaultSkin(), false);
        if (m_cardDrives) {
            m_cardDrives->refresh();
            m_cardDrives->check();
        }
    });
}
