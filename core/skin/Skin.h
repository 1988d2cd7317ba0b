#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>

#include "core/pictures/WorkingPicture.h"
#include "core/skin/SkinHistory.h"
#include "core/skinini/SkinIniWriter.h"

// The skin being edited: everything a saved skin is made of. The windows are views of it: their
// picture boxes show its pictures and their fields its texts, and every change, whoever makes
// it, is announced so that each view follows.
//
// A user's action is an edit: the handler opens an Edit of the action's kind around what it
// changes, and the change becomes one step of the history when the edit ends. Edits of one
// kind on one key (keystrokes in one field) merge into one step; a gesture that spans many
// events (a drag of the mouse) keeps its Edit open from press to release. What the program
// changes outside an edit (loading the skin it starts with) is no step.
class Skin : public QObject {
    Q_OBJECT

public:
    enum class Jingle { Startup, Shutdown };
    // How the navigation screen's picture runs on into the desktop below it: not at all, or
    // with the desktop starting 170 ("Mode B") or 255 ("Mode C") rows below its top row.
    enum class DualMode { Off, B, C };
    // How an imported picture is scaled into its screen: at 1:1, whole inside it, or covering it.
    enum class Fit { None, Inside, Cover };

    // The whole skin as one value. Copies are cheap: the pictures are shared until changed.
    struct Content {
        // skin.ini's texts by field: Title, Author, LastUpdate, the colour keys, menu_background.
        QHash<QString, QString> texts;
        // The working pictures and their natural-size sources, by picture box name.
        QHash<QString, WorkingPicture> pictures;
        // The GIF companions shown in the previews instead of their bitmaps, by working name.
        QHash<QString, QImage> companions;
        // Where each movable picture's source is drawn into its working picture.
        QHash<QString, QPoint> offsets;
        // The working pictures whose source is an imported picture: those may be moved and
        // scaled.
        QSet<QString> placeable;
        // How each imported picture is scaled into its working picture; None when absent.
        QHash<QString, Fit> fits;
        // The encoded file of each imported source, by source name: the history keeps these
        // instead of the decoded pictures.
        QHash<QString, QByteArray> sourceFiles;
        DualMode dualMode = DualMode::Off;
        bool menuPicture = false;    // the drop-down menu has a picture background
        bool smallProgress = false;  // the progress-bar bitmaps are 16 pixels wide
        // The layout skin.ini is written in: the card's current shell's or the older one's.
        skinini::Layout iniLayout = skinini::Layout::SP4;
        QString startupAudio;
        QString shutdownAudio;
        // Which opened skin this is: undoing an opening brings back the skin shown before, and
        // with it where that one lives (see home()).
        int document = 0;
    };

    // The kinds of edits a user makes; each is one kind of step.
    enum class EditKind { Text, Choice, Import, Placement, Fit, Set, Jingle, Mode, Open };

    // An edit in progress: the changes made while it lives are one step. An edit opened while
    // another is open belongs to the outer one.
    class Edit {
    public:
        Edit(Skin& skin, EditKind kind, QString key = {});
        ~Edit();
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

    private:
        Skin& m_skin;
    };

    explicit Skin(QObject* parent = nullptr);

    const Content& content() const { return m_content; }

    QString text(const QString& field) const { return m_content.texts.value(field); }
    // Sets a text field. The menu background takes the colour of a ClientBG text of its own.
    void setText(const QString& field, const QString& text);

    // The picture `name`; a name the skin does not hold gives an empty picture.
    WorkingPicture picture(const QString& name) const { return m_content.pictures.value(name); }
    bool hasPicture(const QString& name) const { return m_content.pictures.contains(name); }
    // Changes the picture `name` through `change`.
    template <class Change>
    void editPicture(const QString& name, Change&& change) {
        WorkingPicture& picture = m_content.pictures[name];
        change(picture);
        emit pictureChanged(name);
    }
    void setPicture(const QString& name, const WorkingPicture& picture);

    QImage companion(const QString& name) const { return m_content.companions.value(name); }
    // A null image removes the companion.
    void setCompanion(const QString& name, const QImage& image);

    QPoint offset(const QString& name) const { return m_content.offsets.value(name); }
    void setOffset(const QString& name, QPoint offset);

    bool isPlaceable(const QString& working) const { return m_content.placeable.contains(working); }
    void setPlaceable(const QString& working, bool placeable);
    Fit fit(const QString& working) const { return m_content.fits.value(working, Fit::None); }
    void setFit(const QString& working, Fit fit);
    // The encoded file the source `name` was imported from, or nothing.
    void setSourceFile(const QString& name, const QByteArray& file);

    DualMode dualMode() const { return m_content.dualMode; }
    void setDualMode(DualMode mode);

    bool menuPicture() const { return m_content.menuPicture; }
    void setMenuPicture(bool picture);
    bool smallProgress() const { return m_content.smallProgress; }
    void setSmallProgress(bool small);
    skinini::Layout iniLayout() const { return m_content.iniLayout; }
    void setIniLayout(skinini::Layout layout);

    QString jingle(Jingle which) const;
    void setJingle(Jingle which, const QString& path);

    // Where the skin lives. An opening starts a new document: `origin` is what it came from (a
    // skin folder, an archive, the default skin, a sample) and `home` the folder of the user's
    // that a plain save writes into, empty when it lives in none (the default skin, a sample,
    // an archive). Call it inside the opening's edit, so that undo takes it back.
    void startDocument(const QString& origin, const QString& home);
    QString origin() const { return place().origin; }
    QString home() const { return place().home; }
    // The skin was saved whole into `folder`: it lives there now, and it is what was saved.
    void savedTo(const QString& folder);

    // The history of the user's edits.
    SkinHistory& history() { return m_history; }
    // Undoes or redoes a step; nothing while an edit is open.
    void undo();
    void redo();
    bool isEditing() const { return m_editDepth > 0; }
    // Changes not yet saved: the skin is not in the state its document was last opened or saved
    // in.
    bool isModified() const { return m_history.position() != place().saved; }
    // The skin now is what was opened or saved: the present point becomes the unmodified one.
    void markSaved();
    // Forgets the history (the skin loaded at start-up is no step to undo).
    void resetHistory();

    // Puts `content` in place, announcing every part that changes (an offset and a jingle show
    // in nothing but the pictures and files they give). Used by undo and redo.
    void restore(const Content& content);

signals:
    void textChanged(const QString& field, const QString& text);
    void pictureChanged(const QString& name);
    void companionChanged(const QString& name);
    void placeableChanged(const QString& working, bool placeable);
    void fitChanged(const QString& working, Skin::Fit fit);
    void dualModeChanged(Skin::DualMode mode);
    void menuPictureChanged(bool picture);
    void smallProgressChanged(bool small);
    void iniLayoutChanged(skinini::Layout layout);
    void modifiedChanged(bool modified);
    // Where the skin lives changed: another document (an opening, or its undoing), or a save.
    void placeChanged();

private:
    void beginEdit(EditKind kind, const QString& key);
    void endEdit();
    void announceModified();
    // Announces every part of the skin that differs between `old` and `now`.
    void announceDifferences(const Content& old, const Content& now);

    struct Place {
        QString origin;
        QString home;
        quint64 saved = 0;  // the history's position when it was last opened or saved
    };
    Place place() const { return m_places.value(m_content.document); }

    Content m_content;
    QHash<int, Place> m_places;  // by document
    int m_lastDocument = 0;
    Content m_editBase;  // the content when the outermost open edit began
    EditKind m_editKind = EditKind::Text;
    QString m_editKey;
    int m_editDepth = 0;
    SkinHistory m_history;
    bool m_announcedModified = false;
};
