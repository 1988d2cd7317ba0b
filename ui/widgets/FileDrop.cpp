#include "ui/widgets/FileDrop.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "core/pictures/ImageFile.h"
#include "core/state/RegularFile.h"

namespace {

// The action a drop of the editor's takes: a copy where the source offers one, else a link;
// never a move, after which the file manager would remove the user's file.
Qt::DropAction readingAction(const QDropEvent* event) {
    if (event->possibleActions() & Qt::CopyAction) return Qt::CopyAction;
    if (event->possibleActions() & Qt::LinkAction) return Qt::LinkAction;
    return Qt::IgnoreAction;
}

// Whether the open `file` holds a picture Qt reads here, judged by its content.
bool holdsPicture(RegularFile& file) {
    QImageReader reader(&file.file());
    reader.setDecideFormatFromContent(true);
    return reader.canRead();
}

}  // namespace

FileDrop::FileDrop(QWidget* widget, Takes takes, Take take, TakesAt takesAt)
    : QObject(widget),
      m_takes(std::move(takes)),
      m_take(std::move(take)),
      m_takesAt(std::move(takesAt)) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

QString FileDrop::pathOf(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
    const QString path = urls.first().toLocalFile();
    if (path.isEmpty()) return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool FileDrop::isPicture(const QString& path) {
    RegularFile file(path, imagefile::fileLimit());
    return file.isOpen() && holdsPicture(file);
}

bool FileDrop::isPictureOrRefused(const QString& path) {
    RegularFile file(path, imagefile::fileLimit());
    if (file.isOpen()) return holdsPicture(file);
    return file.problem() != RegularFile::Problem::Missing &&
           file.problem() != RegularFile::Problem::Folder;
}

bool FileDrop::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        default:
            return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const Qt::DropAction action = readingAction(drop);
    const QString path = pathOf(drop->mimeData());
    const QPoint at = drop->position().toPoint();
    // What comes in is judged once; the place it would land at each move and at the drop.
    const bool taken = !path.isEmpty() && action != Qt::IgnoreAction &&
                       (event->type() == QEvent::DragMove || m_takes(path));
    const bool here = taken && (!m_takesAt || m_takesAt(path, at));
    // A widget that takes a file in some of its parts takes the drag in, so that it hears the
    // moves to those parts; only they show the drop cursor.
    const bool accepted = event->type() == QEvent::DragEnter && m_takesAt ? taken : here;
    if (accepted) {
        drop->setDropAction(action);
        drop->accept();
    } else {
        drop->ignore();
    }
    if (event->type() == QEvent::Drop && here) {
        QMetaObject::invokeMethod(
            this, [this, path, at] { m_take(path, at); }, Qt::QueuedConnection);
    }
    return true;
}
