#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

// Files dropped from the file manager onto a widget of the editor. One file or folder at a
// time: a drag that brings several, a web address or text is refused, and so is a drag that
// would move the file away from where it lies (the editor only reads what is dropped).
class FileDrop : public QObject {
public:
    // Whether `path`, brought over the widget, is taken.
    using Takes = std::function<bool(const QString& path)>;
    // Whether `path` is taken when dropped at `at` (widget coordinates).
    using TakesAt = std::function<bool(const QString& path, QPoint at)>;
    // Takes `path`, dropped at `at`.
    using Take = std::function<void(const QString& path, QPoint at)>;

    // Makes `widget` take drops (children that take none pass theirs on to it). `takes` decides
    // as the drag comes in; `takesAt`, when given, decides at each place the drag moves over,
    // for a widget that takes a file in some of its parts only. `take` runs once the drop is
    // done with, as an event of its own, so that the file manager is not kept waiting.
    FileDrop(QWidget* widget, Takes takes, Take take, TakesAt takesAt = {});

    // The one local file or folder `data` brings, cleaned up; empty for anything else.
    static QString pathOf(const QMimeData* data);
    // Whether `path` is a picture file Qt reads here, judged by its content.
    static bool isPicture(const QString& path);
    // Whether a drop of `path` on a picture is taken: a picture file, or a file that is not read
    // at all (a named pipe, a device, a file too large...), whose drop then says why.
    static bool isPictureOrRefused(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Takes m_takes;
    Take m_take;
    TakesAt m_takesAt;
};
