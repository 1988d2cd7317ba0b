/*
 * Holds the skin's content and turns edits into undo steps. An Edit calls beginEdit() and
 * endEdit(): the outermost begin snapshots the content, and the outermost end pushes a SkinStep
 * holding before and after when they differ. Undo and redo run restore(), which decodes imported
 * sources again from their kept files and emits a signal for each part that differs. Each document
 * number maps to a Place holding its origin, home and saved history position, and the modified
 * state is the current history position compared with the current document's saved one.
 */
#include "core/skin/Skin.h"

#include <QSet>

#include "core/colours/ColourRows.h"
#include "core/pictures/ImageFile.h"
#include "core/preview/SkinPreview.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"

namespace {

// Pictures are compared pixel by pixel: a picture read again from the same file is no change.
bool samePictures(const QHash<QString, WorkingPicture>& a,
                  const QHash<QString, WorkingPicture>& b) {
    // Equal sizes plus every key of `a` found in `b` with the same pixels imply the same key sets.
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
        const auto other = b.find(it.key());
        if (other == b.end() || !other->samePixelsAs(*it)) return false;
    }
    return true;
}

// Every Content field takes part. Pictures are compared by pixels, and companions and source files
// key by key after their counts match.
bool sameContent(const Skin::Content& a, const Skin::Content& b) {
    if (a.texts != b.texts || a.offsets != b.offsets || a.placeable != b.placeable ||
        a.fits != b.fits || a.dualMode != b.dualMode || a.menuPicture != b.menuPicture ||
        a.smallProgress != b.smallProgress || a.iniLayout != b.iniLayout ||
        a.document != b.document ||
        a.startupAudio != b.startupAudio || a.shutdownAudio != b.shutdownAudio ||
        a.companions.size() != b.companions.size() ||
        a.sourceFiles.size() != b.sourceFiles.size() || !samePictures(a.pictures, b.pictures))
        return false;
    for (auto it = a.companions.begin(); it != a.companions.end(); ++it)
        if (b.companions.value(it.key()) != *it) return false;
    for (auto it = a.sourceFiles.begin(); it != a.sourceFiles.end(); ++it)
        if (b.sourceFiles.value(it.key()) != *it) return false;
    return true;
}

// The content as a step keeps it: an imported source whose file is kept is held as that file,
// not as its decoded picture (a camera's photo takes ten times more decoded).
Skin::Content withoutDecodedSources(Skin::Content content) {
    // For each source with a kept file, the decoded picture is swapped for an empty one of the
    // same size and background, for restore() to decode again. Sources without a kept file keep
    // their pixels.
    for (auto it = content.sourceFiles.begin(); it != content.sourceFiles.end(); ++it) {
        auto picture = content.pictures.find(it.key());
        if (picture == content.pictures.end() || picture->picture().isNull()) continue;
        *picture = WorkingPicture(picture->size(), picture->background());
    }
    return content;
}

qint64 bytesOf(const QImage& image) { return image.isNull() ? 0 : image.sizeInBytes(); }

// What one side of a step holds that the other does not.
qint64 costOf(const Skin::Content& side, const Skin::Content& other) {
    qint64 cost = 0;
    for (auto it = side.pictures.begin(); it != side.pictures.end(); ++it) {
        const auto was = other.pictures.find(it.key());
        if (was != other.pictures.end() && was->sameAs(*it)) continue;
        cost += it->memoryBytes();
    }
    for (auto it = side.companions.begin(); it != side.companions.end(); ++it)
        if (other.companions.value(it.key()).cacheKey() != it->cacheKey()) cost += bytesOf(*it);
    for (auto it = side.sourceFiles.begin(); it != side.sourceFiles.end(); ++it)
        if (other.sourceFiles.value(it.key()).constData() != it->constData()) cost += it->size();
    return cost;
}

// One step of the history: the skin before and after one edit. The pictures inside are shared
// with the document, so a step costs only what the edit changed.
class SkinStep : public SkinHistory::Step {
public:
    // Both sides are stripped of decoded sources before the cost is measured, so the cost is that
    // of what the step holds.
    SkinStep(Skin& skin, Skin::EditKind kind, QString key, const Skin::Content& before,
             const Skin::Content& after)
        : m_skin(skin),
          m_kind(kind),
          m_key(std::move(key)),
          m_before(withoutDecodedSources(before)),
          m_after(withoutDecodedSources(after)) {
        m_cost = costOf(m_before, m_after) + costOf(m_after, m_before);
    }

    // Keystrokes in one field follow each other as steps that merge into one.
    int id() const override { return m_kind == Skin::EditKind::Text ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        // QUndoStack offers only a command with the same id, so `other` is a text step.
        const auto* next = static_cast<const SkinStep*>(other);
        // Typing in another field starts a new step.
        if (next->m_kind != m_kind || next->m_key != m_key) return false;
        // The merged step keeps its first before and the latest after; the cost is measured again
        // because the after side changed.
        m_after = next->m_after;
        m_cost = costOf(m_before, m_after) + costOf(m_after, m_before);
        return true;
    }

    // Both directions go through restore(), which announces what changes.
    void undo() override { m_skin.restore(m_before); }
    void redo() override { m_skin.restore(m_after); }
    qint64 cost() const override { return m_cost; }

private:
    Skin& m_skin;
    Skin::EditKind m_kind;
    QString m_key;
    Skin::Content m_before;
    Skin::Content m_after;
    qint64 m_cost = 0;
};

}  // namespace

// The Edit object's lifetime is the step: construction begins the edit and destruction ends it.
Skin::Edit::Edit(Skin& skin, EditKind kind, QString key) : m_skin(skin) {
    m_skin.beginEdit(kind, key);
}

Skin::Edit::~Edit() { m_skin.endEdit(); }

Skin::Skin(QObject* parent) : QObject(parent) {
    // A blank skin: every picture at its size on its background, before anything is loaded.
    // The screens are black; the bitmaps and icons stand on the card's see-through green; the
    // sources take the size of what is read into them.
    const QColor seeThroughGreen(0, 255, 0);
    for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures) {
        m_content.pictures.insert(qs(screen.file),
                                  WorkingPicture(QSize(screen.width, screen.height), Qt::black));
        // Sources start as 1x1 white; import() gives them the size of what is read into them.
        m_content.pictures.insert(qs(screen.sourceKey), WorkingPicture(QSize(1, 1), Qt::white));
    }
    const skinlayout::ScreenPicture& menu = skinlayout::submenu;
    m_content.pictures.insert(qs(menu.file),
                              WorkingPicture(QSize(menu.width, menu.height), Qt::white));
    m_content.pictures.insert(qs(menu.sourceKey), WorkingPicture(QSize(1, 1), Qt::white));
    for (const skinlayout::CommandBitmap& command : skinlayout::commandBitmaps)
        m_content.pictures.insert(
            qs(command.read),
            WorkingPicture(QSize(command.width, command.height), seeThroughGreen));
    for (const skinlayout::Icon& icon : skinlayout::icons)
        m_content.pictures.insert(
            qs(icon.file),
            WorkingPicture(QSize(skinlayout::iconSize, skinlayout::iconSize), seeThroughGreen));
    // Document 0, the skin before any opening, gets a Place with saved position 0.
    m_places.insert(0, Place{});
    // Each move of the history position rechecks the modified state.
    connect(&m_history, &SkinHistory::positionChanged, this, [this] { announceModified(); });
}

void Skin::setText(const QString& field, const QString& text) {
    auto it = m_content.texts.find(field);
    // Setting the same text again changes and emits nothing.
    if (it != m_content.texts.end() && *it == text) return;
    m_content.texts.insert(field, text);
    emit textChanged(field, text);
    // The menu background takes the colour of a ClientBG text of its own, never a default;
    // setting it erases what was drawn into the box.
    if (field == u"ClientBG")
        if (const colourrows::Row* row = colourrows::find("ClientBG"))
            if (const std::optional<QColor> c = skinpreview::menuBackgroundColour(*row, text))
                editPicture(qs(skinlayout::submenu.file),
                            [&c](WorkingPicture& p) { p.setBackground(*c); });
}

void Skin::setPicture(const QString& name, const WorkingPicture& picture) {
    // Replaces the whole picture and emits pictureChanged even when nothing differs.
    editPicture(name, [&picture](WorkingPicture& p) { p = picture; });
}

void Skin::setCompanion(const QString& name, const QImage& image) {
    // Removing a companion that is not there emits nothing; any other call emits companionChanged,
    // even for the same image again.
    if (image.isNull() && !m_content.companions.contains(name)) return;
    if (image.isNull())
        m_content.companions.remove(name);
    else
        m_content.companions.insert(name, image);
    emit companionChanged(name);
}

// Stores even an unchanged offset and emits nothing; the change shows only in pictures composed at
// it.
void Skin::setOffset(const QString& name, QPoint offset) { m_content.offsets.insert(name, offset); }

void Skin::setPlaceable(const QString& working, bool placeable) {
    // A set membership already equal to the wanted state means nothing to do.
    if (m_content.placeable.contains(working) == placeable) return;
    if (placeable)
        m_content.placeable.insert(working);
    else
        m_content.placeable.remove(working);
    emit placeableChanged(working, placeable);
}

void Skin::setFit(const QString& working, Fit fit) {
    if (this->fit(working) == fit) return;
    // Fit::None is stored as absence, which fit() reads back as its default.
    if (fit == Fit::None)
        m_content.fits.remove(working);
    else
        m_content.fits.insert(working, fit);
    emit fitChanged(working, fit);
}

void Skin::setSourceFile(const QString& name, const QByteArray& file) {
    // Only a null array removes the kept file; an empty but non-null one is stored.
    if (file.isNull())
        m_content.sourceFiles.remove(name);
    else
        m_content.sourceFiles.insert(name, file);
}

void Skin::setDualMode(DualMode mode) {
    if (m_content.dualMode == mode) return;
    m_content.dualMode = mode;
    emit dualModeChanged(mode);
}

void Skin::setMenuPicture(bool picture) {
    if (m_content.menuPicture == picture) return;
    m_content.menuPicture = picture;
    emit menuPictureChanged(picture);
}

void Skin::setSmallProgress(bool small) {
    if (m_content.smallProgress == small) return;
    m_content.smallProgress = small;
    // The progress-bar bitmaps take the chosen width; what they show stays, cut or uncovered.
    for (const int i : {skinlayout::progressBackIndex, skinlayout::progressFillIndex}) {
        const skinlayout::CommandBitmap& bar = skinlayout::commandBitmaps[std::size_t(i)];
        // Small gives smallProgressWidth, otherwise the layout's own width; the height always
        // stays.
        const int width = small ? skinlayout::smallProgressWidth : bar.width;
        editPicture(qs(bar.read), [&](WorkingPicture& p) { p.setSize(QSize(width, bar.height)); });
    }
    emit smallProgressChanged(small);
}

void Skin::setIniLayout(skinini::Layout layout) {
    if (m_content.iniLayout == layout) return;
    m_content.iniLayout = layout;
    emit iniLayoutChanged(layout);
}

QString Skin::jingle(Jingle which) const {
    return which == Jingle::Startup ? m_content.startupAudio : m_content.shutdownAudio;
}

// Stores the path without a check or a signal.
void Skin::setJingle(Jingle which, const QString& path) {
    (which == Jingle::Startup ? m_content.startupAudio : m_content.shutdownAudio) = path;
}

void Skin::beginEdit(EditKind kind, const QString& key) {
    // Only the outermost begin takes the snapshot and kind; nested edits only deepen the count, so
    // their changes join the outer step.
    if (m_editDepth++ > 0) return;
    m_editBase = m_content;
    m_editKind = kind;
    m_editKey = key;
}

void Skin::endEdit() {
    // Only the outermost end compares and pushes.
    if (--m_editDepth > 0) return;
    // An edit that changed nothing (a click on what was already chosen) is no step.
    if (!sameContent(m_editBase, m_content))
        m_history.push(new SkinStep(*this, m_editKind, m_editKey, m_editBase, m_content));
    // Clearing the base releases its shares of the pictures.
    m_editBase = Content();
    announceModified();
}

void Skin::undo() {
    // While an edit is open, undo and redo do nothing, so the content the open edit began from
    // stays its base.
    if (!isEditing()) m_history.undo();
}

void Skin::redo() {
    if (!isEditing()) m_history.redo();
}

void Skin::startDocument(const QString& origin, const QString& home) {
    // Document numbers only grow, so an undone opening's Place stays in m_places and is found
    // again on redo.
    m_content.document = ++m_lastDocument;
    m_places.insert(m_content.document, Place{origin, home, 0});
    emit placeChanged();
}

void Skin::savedTo(const QString& folder) {
    // The current document's Place takes the new home before markSaved() records the position.
    m_places[m_content.document].home = folder;
    markSaved();
    emit placeChanged();
}

void Skin::markSaved() {
    // The saved position is kept per document, so undoing past an opening compares against the
    // earlier document's own saved point.
    m_places[m_content.document].saved = m_history.position();
    m_history.setClean();
    announceModified();
}

void Skin::resetHistory() {
    m_history.clear();
    // The position of the cleared history becomes the saved point, so the skin reads as
    // unmodified.
    m_places[m_content.document].saved = m_history.position();
    announceModified();
}

void Skin::restore(const Content& content) {
    Content target = content;
    // Imported sources kept as their files are decoded again, unless the skin holds that very
    // file decoded already.
    for (auto it = target.sourceFiles.begin(); it != target.sourceFiles.end(); ++it) {
        auto picture = target.pictures.find(it.key());
        // Only sources that have a kept file and an empty picture are decoded; a picture still
        // holding pixels is used as it is.
        if (picture == target.pictures.end() || !picture->picture().isNull()) continue;
        const auto current = m_content.pictures.find(it.key());
        // When the current skin holds the very same file data, already decoded, its pixels are
        // reused: undoing a fit change on a large photo decodes nothing.
        if (m_content.sourceFiles.value(it.key()).constData() == it->constData() &&
            current != m_content.pictures.end() && !current->picture().isNull()) {
            *picture = *current;
        } else if (const std::optional<QImage> decoded = imagefile::decode(*it)) {
            picture->setPicture(*decoded);
        }
    }
    // The old content is kept so the differences can be announced after the swap.
    const Content old = std::exchange(m_content, target);
    announceDifferences(old, m_content);
    // A different document number means origin and home have changed.
    if (old.document != m_content.document) emit placeChanged();
}

void Skin::announceDifferences(const Content& old, const Content& now) {
    // Texts are compared over both key sets, so a field present on one side only is announced,
    // with an empty text when it is gone.
    QSet<QString> texts(now.texts.keyBegin(), now.texts.keyEnd());
    texts.unite(QSet<QString>(old.texts.keyBegin(), old.texts.keyEnd()));
    for (const QString& field : texts)
        if (old.texts.value(field) != now.texts.value(field))
            emit textChanged(field, now.texts.value(field));
    // Only pictures present in `now` are checked.
    for (auto it = now.pictures.begin(); it != now.pictures.end(); ++it) {
        const auto was = old.pictures.find(it.key());
        if (was == old.pictures.end() || !was->sameAs(*it)) emit pictureChanged(it.key());
    }
    QSet<QString> companions(now.companions.keyBegin(), now.companions.keyEnd());
    companions.unite(QSet<QString>(old.companions.keyBegin(), old.companions.keyEnd()));
    for (const QString& name : companions)
        if (old.companions.value(name).cacheKey() != now.companions.value(name).cacheKey())
            emit companionChanged(name);
    // The sum of the two sets is their union.
    for (const QString& name : old.placeable + now.placeable)
        if (old.placeable.contains(name) != now.placeable.contains(name))
            emit placeableChanged(name, now.placeable.contains(name));
    QSet<QString> fitted(now.fits.keyBegin(), now.fits.keyEnd());
    fitted.unite(QSet<QString>(old.fits.keyBegin(), old.fits.keyEnd()));
    // Absent fits read as None on both sides, so a removed fit is announced as None.
    for (const QString& name : fitted)
        if (old.fits.value(name, Fit::None) != now.fits.value(name, Fit::None))
            emit fitChanged(name, now.fits.value(name, Fit::None));
    if (old.dualMode != now.dualMode) emit dualModeChanged(now.dualMode);
    if (old.menuPicture != now.menuPicture) emit menuPictureChanged(now.menuPicture);
    if (old.smallProgress != now.smallProgress) emit smallProgressChanged(now.smallProgress);
    if (old.iniLayout != now.iniLayout) emit iniLayoutChanged(now.iniLayout);
}

void Skin::announceModified() {
    // Only a flip of the modified state is emitted.
    const bool modified = isModified();
    if (modified == m_announcedModified) return;
    m_announcedModified = modified;
    emit modifiedChanged(modified);
}
