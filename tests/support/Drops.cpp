#include "support/Drops.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QWidget>

Drag dragAndDrop(QWidget* target, const QList<QUrl>& urls, QPoint at, Qt::DropActions offered) {
    QMimeData data;
    data.setUrls(urls);
    Drag drag;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    drag.entered = enter.isAccepted();
    if (drag.entered) {
        // The enter is always followed by a move to the same place.
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        drag.moved = move.isAccepted();
    }
    if (drag.moved) {
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        drag.dropped = drop.isAccepted();
        drag.action = drop.dropAction();
    } else {
        // The user takes the file elsewhere: the drag leaves, and the next one starts afresh.
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
    }
    // What the drop set going, and the step of the history it made.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return drag;
}

Drag dragAndDrop(QWidget* target, const QString& path, QPoint at, Qt::DropActions offered) {
    return dragAndDrop(target, {QUrl::fromLocalFile(path)}, at, offered);
}
