#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>

#include "core/state/AppPaths.h"

class QListWidget;
class QWidget;

// Shows each skin of the collection's list with a small picture of its upper screen. The
// pictures are made outside the window thread, one skin after the other, once the main window
// has painted: the editor appears as fast without them. They are kept in the cache folder and
// made again only for skins whose files changed.
class CollectionThumbnails : public QObject {
public:
    // `list` shows the collection's skins by name; the work starts after `mainWindow` has painted
    // for the first time.
    CollectionThumbnails(const AppPaths& paths, QListWidget& list, QWidget& mainWindow);
    ~CollectionThumbnails() override;

    // The list was filled again: the names it shows now get their pictures.
    void listChanged();
    // True while pictures are still being made (for the tests).
    bool busy() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void show(const QString& name, const QImage& picture);

    const AppPaths& m_paths;
    QListWidget& m_list;
    bool m_started = false;  // the main window has painted: pictures may be made
    QThreadPool m_pool;
    // The run in progress stops at its next skin when its flag is set.
    std::shared_ptr<std::atomic_bool> m_cancel;
    std::shared_ptr<std::atomic_int> m_pending;
    QHash<QString, QImage> m_shown;  // by skin folder, to show again after a refill
};
