/*
 * Keeps a combo box of mounted volumes and a status label in step with the answers of a
 * VolumeWatch. Listings arrive in listed(), and answers for each volume arrive in probed() or
 * notAnswering(). m_volumes and m_state are rebuilt together by fill(), and answers for a root
 * that is no longer listed are dropped. refresh() and follow() differ only in how listed() treats
 * the next listing: a refresh probes every volume again and emits nothing, while following probes
 * only new volumes and emits followed(). selectCardVolume() waits, through m_awaited and
 * settled(), until every volume that is not silent has answered, and only then does choose() pick
 * one.
 */
#include "app/CardDrives.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "core/text/LanguageTexts.h"

namespace {

// Roots in string order, so two listings compare equal whatever order the volumes came in: [E:,
// D:] and [D:, E:] both give [D:, E:].
QStringList sortedRoots(const QList<CardVolume>& volumes) {
    QStringList roots;
    for (const CardVolume& v : volumes) roots.append(v.root);
    std::sort(roots.begin(), roots.end());
    return roots;
}

}  // namespace

CardDrives::CardDrives(QComboBox& list, QLabel& status, const LanguageTexts& texts, Source source)
    : m_list(list), m_status(status), m_texts(texts), m_watch(std::move(source)) {
    connect(&m_watch, &VolumeWatch::listed, this, &CardDrives::listed);
    connect(&m_watch, &VolumeWatch::probed, this, &CardDrives::probed);
    connect(&m_watch, &VolumeWatch::notAnswering, this, &CardDrives::notAnswering);
}

void CardDrives::refresh() {
    m_refreshing = true;
    // A listing already going on began before this request: another follows it.
    if (!m_watch.list()) m_refreshAgain = true;
}

void CardDrives::follow() {
    m_watch.list();
    // These probes go to the volumes listed before this listing answers; volumes that are new are
    // probed from listed().
    probeAll();
}

void CardDrives::listed(const QList<CardVolume>& volumes, const QString& currentRoot) {
    // This answer serves the refresh only when no other refresh came while it was pending.
    // Otherwise it is treated like a follow-up listing, m_refreshing stays set and the refresh
    // takes the next answer.
    const bool refreshing = m_refreshing && !m_refreshAgain;
    if (m_refreshAgain) {
        m_refreshAgain = false;
        m_watch.list();
    } else {
        m_refreshing = false;
    }

    QList<CardVolume> sorted = volumes;
    // Removable volumes come first, and the watch's order is kept within each group: [C: fixed, E:
    // removable, D: removable] becomes [E:, D:, C:].
    std::stable_partition(sorted.begin(), sorted.end(),
                          [](const CardVolume& v) { return v.removable; });
    const QStringList roots = sortedRoots(sorted);
    const QStringList known = sortedRoots(m_volumes);
    // When following and the set of roots is unchanged, nothing is redrawn and followed() is not
    // emitted; a refresh always rebuilds.
    if (!refreshing && roots == known) return;

    const QString selected = selectedRoot();
    // With no selection yet, the root the watch reports as current is preferred.
    fill(sorted, selected.isEmpty() ? currentRoot : selected);
    if (refreshing) {
        // A choice asked for during the refresh starts only now, on the refreshed list;
        // awaitAnswers() probes every volume itself, so probeAll() is not needed as well.
        if (m_choosing)
            awaitAnswers();
        else
            probeAll();
        showStatus();
        return;
    }
    for (const CardVolume& v : sorted)
        if (!known.contains(v.root)) m_watch.probe(v.root);
    // fill() fell back to the first item when the selected root vanished, so the selection is
    // cleared here rather than moved to another volume.
    if (!selected.isEmpty() && !roots.contains(selected)) {
        // The card was pulled out: nothing is selected, so nothing can be written to it.
        m_list.setCurrentIndex(-1);
        resetStatus();
    } else {
        showStatus();
    }
    // A choice waits only for volumes still listed.
    for (auto it = m_awaited.begin(); it != m_awaited.end();)
        it = m_state.contains(*it) ? std::next(it) : m_awaited.erase(it);
    // The pruning may have emptied m_awaited, which lets a pending choice go ahead now.
    settled({});
    emit followed();
}

void CardDrives::fill(const QList<CardVolume>& volumes, const QString& keep) {
    m_volumes = volumes;
    QHash<QString, State> state;
    // m_state.value() gives a default State for a new root, so only volumes still listed keep
    // their last answer and silence.
    for (const CardVolume& v : volumes) state.insert(v.root, m_state.value(v.root));
    m_state = state;
    m_list.clear();
    for (const CardVolume& v : volumes) m_list.addItem(shown(v), v.root);
    const int index = m_list.findData(keep);
    m_list.setCurrentIndex(index >= 0 ? index : (m_list.count() > 0 ? 0 : -1));
}

void CardDrives::probeAll() {
    for (const CardVolume& v : m_volumes) m_watch.probe(v.root);
}

void CardDrives::probed(const QString& root, const VolumeProbe& probe) {
    auto it = m_state.find(root);
    if (it == m_state.end()) return;  // no longer listed
    // A reply from a silent volume counts as a change even when its answer equals the last one, so
    // its note is redrawn and followed() fires.
    const bool cameBack = it->silent;
    const bool changed = cameBack || it->probe != probe;
    it->silent = false;
    it->probe = probe;
    if (changed) showItem(root);
    if (root == selectedRoot()) showStatus();
    settled(root);
    if (cameBack) emit followed();
}

void CardDrives::notAnswering(const QString& root) {
    auto it = m_state.find(root);
    if (it == m_state.end()) return;
    it->silent = true;
    showItem(root);
    if (root == selectedRoot()) showStatus();
    settled(root);
    // Unlike probed(), this emits followed() every time, even when the volume was already silent.
    emit followed();
}

void CardDrives::selectCardVolume() {
    m_choosing = true;
    // During a refresh the choice waits for the refreshed list (see listed()).
    if (!m_refreshing) awaitAnswers();
}

void CardDrives::awaitAnswers() {
    m_awaited.clear();
    for (const CardVolume& v : m_volumes) {
        // A silent volume's probe is still going on: it is not waited for again.
        if (!m_state.value(v.root).silent) m_awaited.insert(v.root);
        m_watch.probe(v.root);
    }
    // With nothing to wait for (no volumes, or all silent), the choice is made at once.
    settled({});
}

void CardDrives::settled(const QString& root) {
    // An empty root, as passed by listed() and awaitAnswers(), removes nothing and only checks
    // whether the choice can go ahead.
    m_awaited.remove(root);
    if (!m_choosing || !m_awaited.isEmpty()) return;
    m_choosing = false;
    choose();
}

bool CardDrives::mayTakeSkin(const QString& root) const {
    const State state = m_state.value(root);
    // A volume qualifies only after answering: an empty root, silence, no answer yet, not ready,
    // no skin folder or read-only each rule it out.
    return !root.isEmpty() && !state.silent && state.probe && state.probe->ready &&
           state.probe->skinFolder && !state.probe->readOnly;
}

void CardDrives::choose() {
    if (mayTakeSkin(selectedRoot())) return;
    // The search follows the list's order, removable volumes first; when none qualifies, the
    // selection and the status stay as they were.
    for (int i = 0; i < m_list.count(); ++i) {
        if (!mayTakeSkin(m_list.itemData(i).toString())) continue;
        m_list.setCurrentIndex(i);
        // Setting m_checked lets the automatic choice show its result on the label.
        m_checked = true;
        showStatus();
        return;
    }
}

QString CardDrives::selectedRoot() const {
    return m_list.currentIndex() >= 0 ? m_list.currentData().toString() : QString();
}

void CardDrives::check() {
    m_checked = true;
    // During a refresh, the volumes are looked at once listed, the selected one with them.
    if (!m_refreshing && !selectedRoot().isEmpty()) m_watch.probe(selectedRoot());
    showStatus();
}

QString CardDrives::shown(const CardVolume& volume) const {
    // Root "/media/card" named "CARD" shows "/media/card  [CARD]"; an empty name, or one equal to
    // the root, shows the root alone.
    QString text = volume.name.isEmpty() || volume.name == volume.root
                       ? volume.root
                       : volume.root + QStringLiteral("  [") + volume.name + u']';
    const State state = m_state.value(volume.root);
    if (state.silent)
        text += QStringLiteral("  ") + m_texts.text(u"Code01070");
    else if (state.probe && state.probe->ready && state.probe->readOnly)
        text += QStringLiteral("  ") + m_texts.text(u"Code01071");
    return text;
}

void CardDrives::showItem(const QString& root) {
    const int index = m_list.findData(root);
    if (index < 0) return;
    for (const CardVolume& v : m_volumes)
        if (v.root == root) m_list.setItemText(index, shown(v));
}

void CardDrives::showStatus() {
    // Until check() or choose() sets m_checked, answers leave the label as it was.
    if (!m_checked) return;
    const QString root = selectedRoot();
    const State state = m_state.value(root);
    // The label is narrow: a read-only volume's note is left to the list.
    QStringView key = u"Ligne06003";
    // Cases are tried in order: silence, then no answer yet for a selected volume, then a ready
    // volume with the skin folder. Anything else, an empty selection included, keeps the default
    // key.
    if (state.silent)
        key = u"Code01070";
    else if (!root.isEmpty() && !state.probe)
        key = u"Ligne06001";  // its first answer is awaited
    else if (state.probe && state.probe->ready && state.probe->skinFolder)
        key = u"Ligne06002";
    m_status.setText(m_texts.text(key));
}

void CardDrives::retranslate() {
    for (const CardVolume& v : m_volumes) showItem(v.root);
    showStatus();
}

void CardDrives::resetStatus() {
    // Clearing m_checked stops later answers from rewriting the label until a new check or choice.
    m_checked = false;
    m_status.setText(m_texts.text(u"Ligne06001"));
}
