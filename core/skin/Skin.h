#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QUndoStack>

#include "core/pictures/WorkingPicture.h"

// The skin being edited: everything a saved skin is made of. The windows are views of it: their
// picture boxes show its pictures and their fields its texts, and every change, whoever makes
// it, is announced so that each view follows.
//
// Every change a user makes becomes one step of the undo history. The document gathers the
// changes of one user action (they all happen while one event is handled) and records them as
// one step once the event is done, so no handler has to say where a step begins or ends.
class Skin : public QObject {
    Q_OBJECT

public:
    enum class Jingle { Startup, Shutdown };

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
        bool menuPicture = false;    // the drop-down menu has a picture background
        bool smallProgress = false;  // the progress-bar bitmaps are 16 pixels wide
        QString startupAudio;
        QString shutdownAudio;
    };

    explicit Skin(QObject* parent = nullptr);

    const Content& content() const { return m_content; }

    QString text(const QString& field) const { return m_content.texts.value(field); }
    void setText(const QString& field, const QString& text);

    // The picture `name`; a name the skin does not hold gives an empty picture.
    WorkingPicture picture(const QString& name) const { return m_content.pictures.value(name); }
    bool hasPicture(const QString& name) const { return m_content.pictures.contains(name); }
    // Changes the picture `name` through `change`.
    template <class Change>
    void editPicture(const QString& name, Change&& change) {
        WorkingPicture& picture = m_content.pictures[name];
        change(picture);
        touched(QString());
        emit pictureChanged(name);
    }
    void setPicture(const QString& name, const WorkingPicture& picture);

    QImage companion(const QString& name) const { return m_content.companions.value(name); }
    // A null image removes the companion.
    void setCompanion(const QString& name, const QImage& image);

    QPoint offset(const QString& name) const { return m_content.offsets.value(name); }
    void setOffset(const QString& name, QPoint offset);

    bool menuPicture() const { return m_content.menuPicture; }
    void setMenuPicture(bool picture);
    bool smallProgress() const { return m_content.smallProgress; }
    void setSmallProgress(bool small);

    QString jingle(Jingle which) const;
    void setJingle(Jingle which, const QString& path);

    // The history of the user's changes.
    QUndoStack& history() { return m_history; }
    // Records the changes made since the last step as a step of their own, if any.
    void commitStep();
    // While held, the changes of the events that follow gather into one step, recorded when
    // released: a gesture that spans many events (a drag of the mouse) is one step.
    void holdSteps(bool hold);
    // Changes not yet saved: a step since the last open or save, or changes not yet recorded.
    bool isModified() const { return m_pending || !m_history.isClean(); }
    // The skin now is what was opened or saved: the present point becomes the unmodified one.
    void markSaved();
    // Forgets the history (the skin loaded at start-up is no step to undo).
    void resetHistory();

    // Puts `content` in place, announcing every part that changes. Used by undo and redo.
    void restore(const Content& content);

signals:
    void textChanged(const QString& field, const QString& text);
    void pictureChanged(const QString& name);
    void companionChanged(const QString& name);
    void offsetChanged(const QString& name);
    void menuPictureChanged(bool picture);
    void smallProgressChanged(bool small);
    void jingleChanged(Skin::Jingle which);
    // A step was undone or redone: the whole content may have changed.
    void restored();
    void modifiedChanged(bool modified);

private:
    // Notes a change for the next step; `textField` names the field when a text changed.
    void touched(const QString& textField);
    void announceModified();
    // Announces every part of the skin that differs between `old` and `now`.
    void announceDifferences(const Content& old, const Content& now);
    static bool sameContent(const Content& a, const Content& b);

    Content m_content;
    Content m_stepBase;  // the content when the last step was recorded
    bool m_pending = false;
    bool m_restoring = false;
    bool m_held = false;
    // The one text field the pending changes touched, "" when none, "*" for other changes.
    QString m_pendingField;
    QUndoStack m_history;
    bool m_announcedModified = false;
};
