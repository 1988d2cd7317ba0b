#include "core/skin/Skin.h"

#include <QMetaObject>
#include <QSet>
#include <QUndoCommand>

#include "core/state/SkinLayout.h"

namespace {

// One step of the history: the skin before and after it. The pictures inside are shared with
// the document, so a step costs only the pictures it changed.
class SkinStep : public QUndoCommand {
public:
    SkinStep(Skin& skin, Skin::Content before, Skin::Content after, QString textField)
        : m_skin(skin),
          m_before(std::move(before)),
          m_after(std::move(after)),
          m_textField(std::move(textField)) {}

    // Keystrokes in one field follow each other as steps that merge into one.
    int id() const override { return m_textField.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const SkinStep*>(other);
        if (next->m_textField != m_textField) return false;
        m_after = next->m_after;
        return true;
    }

    void undo() override { m_skin.restore(m_before); }
    void redo() override {
        // Pushed after the change was made: the first redo has nothing to do.
        if (m_done) m_skin.restore(m_after);
        m_done = true;
    }

private:
    Skin& m_skin;
    Skin::Content m_before;
    Skin::Content m_after;
    QString m_textField;
    bool m_done = false;
};

}  // namespace

Skin::Skin(QObject* parent) : QObject(parent) {
    // A blank skin: every picture at its size on its background, before anything is loaded.
    // The screens are black; the bitmaps and icons stand on the card's see-through green; the
    // sources take the size of what is read into them.
    auto qs = [](std::string_view text) {
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    };
    const QColor seeThroughGreen(0, 255, 0);
    for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures) {
        m_content.pictures.insert(qs(screen.working),
                                  WorkingPicture(QSize(screen.width, screen.height), Qt::black));
        m_content.pictures.insert(qs(screen.source), WorkingPicture(QSize(1, 1), Qt::white));
    }
    const skinlayout::ScreenPicture& menu = skinlayout::submenu;
    m_content.pictures.insert(qs(menu.working),
                              WorkingPicture(QSize(menu.width, menu.height), Qt::white));
    m_content.pictures.insert(qs(menu.source), WorkingPicture(QSize(1, 1), Qt::white));
    for (const skinlayout::CommandBitmap& command : skinlayout::commandBitmaps)
        m_content.pictures.insert(
            qs(command.working),
            WorkingPicture(QSize(command.width, command.height), seeThroughGreen));
    for (const skinlayout::Icon& icon : skinlayout::icons)
        m_content.pictures.insert(
            qs(icon.working),
            WorkingPicture(QSize(skinlayout::iconSize, skinlayout::iconSize), seeThroughGreen));
    m_stepBase = m_content;
    connect(&m_history, &QUndoStack::cleanChanged, this, [this] { announceModified(); });
}

void Skin::setText(const QString& field, const QString& text) {
    auto it = m_content.texts.find(field);
    if (it != m_content.texts.end() && *it == text) return;
    m_content.texts.insert(field, text);
    touched(field);
    emit textChanged(field, text);
}

void Skin::setPicture(const QString& name, const WorkingPicture& picture) {
    editPicture(name, [&picture](WorkingPicture& p) { p = picture; });
}

void Skin::setCompanion(const QString& name, const QImage& image) {
    if (image.isNull() && !m_content.companions.contains(name)) return;
    if (image.isNull())
        m_content.companions.remove(name);
    else
        m_content.companions.insert(name, image);
    touched(QString());
    emit companionChanged(name);
}

void Skin::setOffset(const QString& name, QPoint offset) {
    auto it = m_content.offsets.find(name);
    if (it != m_content.offsets.end() && *it == offset) return;
    m_content.offsets.insert(name, offset);
    touched(QString());
    emit offsetChanged(name);
}

void Skin::setMenuPicture(bool picture) {
    if (m_content.menuPicture == picture) return;
    m_content.menuPicture = picture;
    touched(QString());
    emit menuPictureChanged(picture);
}

void Skin::setSmallProgress(bool small) {
    if (m_content.smallProgress == small) return;
    m_content.smallProgress = small;
    touched(QString());
    emit smallProgressChanged(small);
}

QString Skin::jingle(Jingle which) const {
    return which == Jingle::Startup ? m_content.startupAudio : m_content.shutdownAudio;
}

void Skin::setJingle(Jingle which, const QString& path) {
    QString& slot = which == Jingle::Startup ? m_content.startupAudio : m_content.shutdownAudio;
    if (slot == path) return;
    slot = path;
    touched(QString());
    emit jingleChanged(which);
}

void Skin::touched(const QString& textField) {
    if (m_restoring) return;
    const QString field = textField.isEmpty() ? QStringLiteral("*") : textField;
    if (!m_pending) {
        m_pending = true;
        m_pendingField = field;
        // The step is recorded once the event that made the change is handled, or once a
        // held gesture ends.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_held) commitStep();
            },
            Qt::QueuedConnection);
        announceModified();
    } else if (m_pendingField != field) {
        m_pendingField = QStringLiteral("*");
    }
}

void Skin::commitStep() {
    if (!m_pending) return;
    m_pending = false;
    const QString field = m_pendingField == u"*" ? QString() : m_pendingField;
    m_history.push(new SkinStep(*this, m_stepBase, m_content, field));
    m_stepBase = m_content;
    announceModified();
}

void Skin::holdSteps(bool hold) {
    m_held = hold;
    if (!hold) commitStep();
}

void Skin::markSaved() {
    commitStep();
    m_history.setClean();
    announceModified();
}

void Skin::resetHistory() {
    m_pending = false;
    m_history.clear();
    m_stepBase = m_content;
    announceModified();
}

void Skin::restore(const Content& content) {
    m_restoring = true;
    const Content old = std::exchange(m_content, content);
    announceDifferences(old, content);
    // The views may change the skin while they follow (a colour repaints the menu
    // background): what was restored stands, and they follow it once more.
    if (!sameContent(m_content, content)) {
        const Content followed = std::exchange(m_content, content);
        announceDifferences(followed, content);
        m_content = content;
    }
    m_restoring = false;
    m_stepBase = m_content;
    emit restored();
}

void Skin::announceDifferences(const Content& old, const Content& now) {
    QSet<QString> texts(now.texts.keyBegin(), now.texts.keyEnd());
    texts.unite(QSet<QString>(old.texts.keyBegin(), old.texts.keyEnd()));
    for (const QString& field : texts)
        if (old.texts.value(field) != now.texts.value(field))
            emit textChanged(field, now.texts.value(field));
    for (auto it = now.pictures.begin(); it != now.pictures.end(); ++it) {
        const auto was = old.pictures.find(it.key());
        if (was == old.pictures.end() || !was->sameAs(*it)) emit pictureChanged(it.key());
    }
    QSet<QString> companions(now.companions.keyBegin(), now.companions.keyEnd());
    companions.unite(QSet<QString>(old.companions.keyBegin(), old.companions.keyEnd()));
    for (const QString& name : companions)
        if (old.companions.value(name).cacheKey() != now.companions.value(name).cacheKey())
            emit companionChanged(name);
    QSet<QString> offsets(now.offsets.keyBegin(), now.offsets.keyEnd());
    offsets.unite(QSet<QString>(old.offsets.keyBegin(), old.offsets.keyEnd()));
    for (const QString& name : offsets)
        if (old.offsets.value(name) != now.offsets.value(name)) emit offsetChanged(name);
    if (old.menuPicture != now.menuPicture) emit menuPictureChanged(now.menuPicture);
    if (old.smallProgress != now.smallProgress) emit smallProgressChanged(now.smallProgress);
    if (old.startupAudio != now.startupAudio) emit jingleChanged(Jingle::Startup);
    if (old.shutdownAudio != now.shutdownAudio) emit jingleChanged(Jingle::Shutdown);
}

bool Skin::sameContent(const Content& a, const Content& b) {
    if (a.texts != b.texts || a.offsets != b.offsets || a.menuPicture != b.menuPicture ||
        a.smallProgress != b.smallProgress || a.startupAudio != b.startupAudio ||
        a.shutdownAudio != b.shutdownAudio || a.pictures.size() != b.pictures.size() ||
        a.companions.size() != b.companions.size())
        return false;
    for (auto it = a.pictures.begin(); it != a.pictures.end(); ++it) {
        const auto other = b.pictures.find(it.key());
        if (other == b.pictures.end() || !other->sameAs(*it)) return false;
    }
    for (auto it = a.companions.begin(); it != a.companions.end(); ++it)
        if (b.companions.value(it.key()).cacheKey() != it->cacheKey()) return false;
    return true;
}

void Skin::announceModified() {
    const bool modified = isModified();
    if (modified == m_announcedModified) return;
    m_announcedModified = modified;
    emit modifiedChanged(modified);
}
