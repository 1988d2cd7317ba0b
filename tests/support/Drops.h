#pragma once

#include <QList>
#include <QPoint>
#include <QUrl>

class QWidget;

// A drag from the file manager, carried out through Qt's drag-and-drop events: entered over
// `target` at `at` (target coordinates), moved there, then dropped when the move was taken or
// left otherwise. Qt passes each event on to the widget that takes drops, as a real drag does.
struct Drag {
    bool entered = false;  // the drag was taken in (by the target or a widget around it)
    bool moved = false;    // the drop cursor shows at `at`
    bool dropped = false;  // the drop was taken
    Qt::DropAction action = Qt::IgnoreAction;  // what the drop asked the file manager to do
};
Drag dragAndDrop(QWidget* target, const QList<QUrl>& urls, QPoint at,
                 Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
Drag dragAndDrop(QWidget* target, const QString& path, QPoint at,
                 Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
