// The skin as a document: the windows' picture boxes, fields and options are views of it, every
// change is a step that can be undone, and closing asks before unsaved changes are lost.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/Editor.h"
#include "app/SkinSaving.h"
#include "core/archive/SkinArchive.h"
#include "core/preview/SkinPreviewObserver.h"
#include "core/skinini/ColourTable.h"
#include "core/state/SkinLayout.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

enum class HistoryKey { None, Undo, Redo };

HistoryKey historyKey(const QKeyEvent* key) {
    const QKeyCombination keys = key->keyCombination();
    if (keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) return HistoryKey::Undo;
    if (keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
        keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
        return HistoryKey::Redo;
    return HistoryKey::None;
}

// Ctrl+Z undoes the skin's last step and Ctrl+Y or Ctrl+Shift+Z redoes it, on whichever of the
// editor's windows has the keyboard, a text box included: the skin's steps hold the typing too.
class HistoryKeys : public QObject {
public:
    HistoryKeys(QObject* parent, std::function<bool(QWidget*)> isEditorWindow,
                std::function<void(HistoryKey)> act)
        : QObject(parent), m_isEditorWindow(std::move(isEditorWindow)), m_act(std::move(act)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const HistoryKey key = historyKey(static_cast<QKeyEvent*>(event));
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key == HistoryKey::None || !widget || !m_isEditorWindow(widget->window())) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // the key comes to the editor, not to a text box's own shortcut
            return true;
        }
        m_act(key);
        return true;
    }

private:
    std::function<bool(QWidget*)> m_isEditorWindow;
    std::function<void(HistoryKey)> m_act;
};

// Binds a pair of options to one yes-or-no value of the skin: a click is an edit of the
// skin, and the options show whatever the skin holds.
void bindOptions(Skin& skin, QRadioButton* yes, QRadioButton* no, void (Skin::*set)(bool),
                 void (Skin::*changed)(bool), const QString& key) {
    for (QRadioButton* option : {yes, no})
        QObject::connect(option, &QRadioButton::clicked, &skin, [&skin, set, yes, key] {
            Skin::Edit edit(skin, Skin::EditKind::Mode, key);
            (skin.*set)(yes->isChecked());
        });
    QObject::connect(&skin, changed, yes,
                     [yes, no](bool on) { (on ? yes : no)->setChecked(true); });
}

}  // namespace

void Editor::bindSteps() {
    // Pictures: the working pictures and the sources of the screens, the menu background, the
    // command bitmaps and the icons.
    const auto& screens = m_lanceur->pictures().screens;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const skinlayout::ScreenPicture& layout = skinlayout::screenPictures[i];
        screens[i].working->bind(m_skin, qs(layout.file));
        screens[i].source->bind(m_skin, qs(layout.sourceKey));
    }

    // The main window's preview, and the information tab's excerpt of the information screen.
    // (The colour editor's and the studio's previews are made with their windows.)
    new SkinPreviewObserver(*m_lanceur->preview()->scene(), m_skin);
    PictureBox* excerpt = m_lanceur->pictures().infoExcerpt;
    const QString client = qs(skinlayout::informationScreen.file);
    auto showExcerpt = [this, excerpt, client] {
        excerpt->drawAt(m_skin.picture(client).displayed(), QPoint(0, 0));
    };
    connect(&m_skin, &Skin::pictureChanged, excerpt, [showExcerpt, client](const QString& name) {
        if (name == client) showExcerpt();
    });
    showExcerpt();
    writeClockCaption();

    // The information fields show the skin's texts as they are now, before typing in them
    // edits the skin.
    for (std::string_view name : skinini::fieldOrder()) {
        QLineEdit* field = skinField(name);
        if (!field || m_skinFields.contains(qs(name))) continue;
        limitField(*field, name);
        field->setText(m_skin.text(qs(name)));
        bindField(*field, qs(name));
    }
}

void Editor::bindSkin() {
    // Texts: the information fields, the colour fields and the menu background line. The skin
    // starts with each of them empty; a field is bound to its text when the step or window
    // that holds it is built.
    for (std::string_view name : skinini::fieldOrder()) m_skin.setText(qs(name), QString());
    connect(&m_skin, &Skin::textChanged, this, [this](const QString& key, const QString& text) {
        QLineEdit* field = m_skinFields.value(key);
        if (field && field->text() != text) field->setText(text);
    });
}

void Editor::bindField(QLineEdit& field, const QString& key) {
    m_skinFields.insert(key, &field);
    // What the user types is an edit of the field; keystrokes in one field merge into one step.
    // A field that follows the skin sets the text it already holds: no change.
    connect(&field, &QLineEdit::textChanged, &m_skin, [this, key](const QString& text) {
        Skin::Edit edit(m_skin, Skin::EditKind::Text, key);
        m_skin.setText(key, text);
    });
}

void Editor::bindProgressSize(LanceurCommandesIcones& window) {
    QRadioButton* small = window.smallProgress();
    QRadioButton* large = window.largeProgress();
    bindOptions(m_skin, small, large, &Skin::setSmallProgress, &Skin::smallProgressChanged,
                QStringLiteral("progress"));
    (m_skin.smallProgress() ? small : large)->setChecked(true);
}

void Editor::wireHistory() {
    const auto isEditorWindow = [this](QWidget* window) {
        for (EditorWindow* w : builtWindows())
            if (w == window) return true;
        return false;
    };
    qApp->installEventFilter(new HistoryKeys(this, isEditorWindow, [this](HistoryKey key) {
        if (key == HistoryKey::Undo)
            m_skin.undo();
        else
            m_skin.redo();
    }));
    // The main window's caption marks unsaved changes ("*Trelvane SCDS1"), and only them.
    connect(&m_skin, &Skin::modifiedChanged, m_lanceur.get(), &QWidget::setWindowModified);
}

bool Editor::mayClose() { return m_ended || mayLeaveSkin(); }

QString Editor::homeOf(const QString& folder) const {
    if (folder.isEmpty()) return {};
    const auto clean = [](const QString& f) {
        return QDir::cleanPath(QFileInfo(f).absoluteFilePath()) + u'/';
    };
    const auto under = [&clean](const QString& inner, const QString& parent) {
        return clean(inner).startsWith(clean(parent));
    };
    // An archive's skin lies in a private folder that goes with it.
    if (m_archive && under(folder, m_archive->folder())) return {};
    const AppPaths& paths = m_state.paths;
    // Program data is only read; in portable use the collection in it is the user's own.
    if (under(folder, paths.defaultSkin())) return {};
    if (under(folder, paths.programData()) && !under(folder, paths.userCollection())) return {};
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() ? clean(folder) : QString();
}

bool Editor::saveWhereItLives(bool* saved) {
    const QString home = m_skin.home();
    if (home.isEmpty() || !QFileInfo(home).isDir()) return false;
    m_lanceur->buildSteps();  // saving lives with them
    const bool written = m_saving->saveInto(home);
    if (saved) *saved = written;
    return true;
}

bool Editor::mayLeaveSkin() {
    if (!m_skin.isModified()) return true;
    QWidget* asking = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Trelvane SCDS1"),
                    m_state.TextTable.text(u"Code01044"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    asking ? asking : m_lanceur.get());
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Discard:
            return true;
        case QMessageBox::Save: {
            bool saved = false;
            if (saveWhereItLives(&saved)) return saved;
            // Where to save is chosen on the last tab of the main window.
            for (EditorWindow* w : builtWindows())
                if (w != m_lanceur.get() && w->isVisible()) showInstead(*m_lanceur, *w);
            m_lanceur->show();
            m_lanceur->wizard()->setCurrentIndex(m_lanceur->wizard()->count() - 1);
            return false;
        }
        default:
            return false;
    }
}
