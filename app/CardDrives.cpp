#include "app/CardDrives.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <algorithm>

#include "core/state/FileLookup.h"
#include "core/text/LanguageTexts.h"

namespace {

// The card is a FAT volume: its folder names are matched without regard to letter case.
bool holdsSkinFolder(QString root) {
    if (root.isEmpty()) return false;
    if (!root.endsWith(u'/')) root += u'/';
    const QString folder = filelookup::findNoCase(root, QStringLiteral("scshell/skin"));
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

}  // namespace

CardDrives::CardDrives(QComboBox& list, QLabel& status, const LanguageTexts& texts, Source source)
    : m_list(list), m_status(status), m_texts(texts), m_source(std::move(source)) {}

void CardDrives::refresh() {
    const QString keep = m_list.currentIndex() >= 0
                             ? m_list.currentData().toString()
                             : (m_source.currentRoot ? m_source.currentRoot() : QString());
    m_list.clear();
    if (!m_source.volumes) return;
    QList<CardVolume> volumes = m_source.volumes();
    std::stable_partition(volumes.begin(), volumes.end(),
                          [](const CardVolume& v) { return v.removable; });
    m_roots.clear();
    for (const CardVolume& v : volumes) {
        m_roots.append(v.root);
        const QString shown = v.name.isEmpty() || v.name == v.root
                                  ? v.root
                                  : v.root + QStringLiteral("  [") + v.name + u']';
        m_list.addItem(shown, v.root);
    }
    const int index = m_list.findData(keep);
    m_list.setCurrentIndex(index >= 0 ? index : (m_list.count() > 0 ? 0 : -1));
}

bool CardDrives::follow() {
    if (!m_source.volumes) return false;
    QStringList roots;
    for (const CardVolume& v : m_source.volumes()) roots.append(v.root);
    std::sort(roots.begin(), roots.end());
    QStringList known = m_roots;
    std::sort(known.begin(), known.end());
    if (roots == known) return false;

    const QString selected = selectedRoot();
    refresh();
    if (!selected.isEmpty() && !roots.contains(selected)) {
        // The card was pulled out: nothing is selected, so nothing can be written to it.
        m_list.setCurrentIndex(-1);
        resetStatus();
    } else if (!selected.isEmpty()) {
        m_list.setCurrentIndex(m_list.findData(selected));
    }
    return true;
}

void CardDrives::selectCardVolume() {
    if (holdsSkinFolder(selectedRoot())) return;
    for (int i = 0; i < m_list.count(); ++i) {
        if (!holdsSkinFolder(m_list.itemData(i).toString())) continue;
        m_list.setCurrentIndex(i);
        check();
        return;
    }
}

QString CardDrives::selectedRoot() const {
    return m_list.currentIndex() >= 0 ? m_list.currentData().toString() : QString();
}

void CardDrives::check() {
    m_folderFound = holdsSkinFolder(selectedRoot());
    retranslate();
}

void CardDrives::retranslate() {
    if (m_folderFound)
        m_status.setText(m_texts.text(*m_folderFound ? u"Ligne06002" : u"Ligne06003"));
}

void CardDrives::resetStatus() {
    m_folderFound.reset();
    m_status.setText(m_texts.text(u"Ligne06001"));
}
