#include "app/CollectionThumbnails.h"

#include <QEvent>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>

#include "core/skin/SkinThumbnail.h"

CollectionThumbnails::CollectionThumbnails(const AppPaths& paths, QListWidget& list,
                                           QWidget& mainWindow)
    : m_paths(paths), m_list(list), m_pending(std::make_shared<std::atomic_int>(0)) {
    m_pool.setMaxThreadCount(1);
    m_list.setIconSize(skinthumbnail::size);
    mainWindow.installEventFilter(this);
}

CollectionThumbnails::~CollectionThumbnails() {
    if (m_cancel) *m_cancel = true;
    m_pool.waitForDone();
}

bool CollectionThumbnails::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !m_started) {
        watched->removeEventFilter(this);
        m_started = true;
        // A moment after the first paint, once the window has settled on the screen.
        QTimer::singleShot(200, this, &CollectionThumbnails::start);
    }
    return false;
}

void CollectionThumbnails::listChanged() {
    if (m_started) start();
}

bool CollectionThumbnails::busy() const { return *m_pending > 0; }

void CollectionThumbnails::start() {
    // A run still going is stopped: the list it was making pictures for is gone.
    if (m_cancel) *m_cancel = true;
    m_cancel = std::make_shared<std::atomic_bool>(false);

    QList<std::pair<QString, QString>> skins;  // name, folder
    for (int i = 0; i < m_list.count(); ++i) {
        const QString name = m_list.item(i)->text();
        const QString folder = m_paths.collectionSkin(name);
        skins.append({name, folder});
        // What was made before shows at once; it is replaced if the skin has changed.
        if (m_shown.contains(folder)) m_list.item(i)->setIcon(QPixmap::fromImage(m_shown[folder]));
    }
    ++*m_pending;
    // Qt 6 draws pictures and text into a QImage from any thread; only the icons, which are
    // pixmaps, are made back in the window thread.
    m_pool.start([this, skins, cancel = m_cancel, pending = m_pending,
                  cache = m_paths.cache() + QStringLiteral("Thumbnails/"),
                  defaults = m_paths.defaultSkin()] {
        for (const auto& [name, folder] : skins) {
            if (*cancel) break;
            QImage picture = skinthumbnail::cached(cache, folder, defaults);
            // Delivered in the window thread; dropped if this object is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, name, folder, picture] {
                    m_shown.insert(folder, picture);
                    show(name, picture);
                },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(
            this, [pending] { --*pending; }, Qt::QueuedConnection);
    });
}

void CollectionThumbnails::show(const QString& name, const QImage& picture) {
    for (QListWidgetItem* item : m_list.findItems(name, Qt::MatchExactly))
        item->setIcon(QPixmap::fromImage(picture));
}
