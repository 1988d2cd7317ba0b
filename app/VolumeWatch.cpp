#include "app/VolumeWatch.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>
#include <mutex>
#include <thread>

#include "core/state/FileLookup.h"

// Where the jobs hand their results in. The watch closes it as it goes, under the same lock a
// job holds while it posts: a result is either posted while the watch exists (and dropped with
// the watch's posted events if it goes first) or not posted at all.
struct VolumeWatch::Mailbox {
    std::mutex mutex;
    VolumeWatch* watch = nullptr;

    void post(std::function<void()> deliver) {
        const std::lock_guard lock(mutex);
        if (watch) QMetaObject::invokeMethod(watch, std::move(deliver), Qt::QueuedConnection);
    }
};

VolumeWatch::VolumeWatch(Source source)
    : m_source(std::move(source)), m_mailbox(std::make_shared<Mailbox>()) {
    m_mailbox->watch = this;
    if (!m_source.probe) m_source.probe = &VolumeWatch::probeVolume;
}

VolumeWatch::~VolumeWatch() {
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->watch = nullptr;
}

VolumeProbe VolumeWatch::probeVolume(const QString& root) {
    VolumeProbe probe;
    if (root.isEmpty()) return probe;
    const QStorageInfo volume(root);
    probe.ready = volume.isValid() && volume.isReady();
    if (!probe.ready) return probe;
    probe.readOnly = volume.isReadOnly();
    const QString folder = filelookup::findNoCase(root.endsWith(u'/') ? root : root + u'/',
                                                  QStringLiteral("scshell/skin"));
    probe.skinFolder = !folder.isEmpty() && QFileInfo(folder).isDir();
    return probe;
}

void VolumeWatch::run(std::function<std::function<void()>()> job) {
    // A thread of its own rather than a pool's: a probe stuck in a hung mount may never return,
    // and a pool would make closing the editor wait for it.
    std::thread([job = std::move(job), mailbox = m_mailbox] { mailbox->post(job()); }).detach();
}

bool VolumeWatch::list() {
    if (m_listing) return false;
    m_listing = true;
    // The delivery only runs while the watch exists (see Mailbox): `this` is safe there.
    run([this, volumes = m_source.volumes, currentRoot = m_source.currentRoot] {
        QList<CardVolume> listed = volumes ? volumes() : QList<CardVolume>();
        QString current = currentRoot ? currentRoot() : QString();
        return std::function<void()>([this, listed, current] {
            m_listing = false;
            emit this->listed(listed, current);
        });
    });
    return true;
}

void VolumeWatch::probe(const QString& root) {
    if (m_probes.contains(root)) return;
    const quint64 number = ++m_lastProbe;
    m_probes.insert(root, number);
    QTimer::singleShot(answerLimitMs, this, [this, root, number] {
        if (m_probes.value(root) == number) emit notAnswering(root);
    });
    run([this, root, probe = m_source.probe] {
        const VolumeProbe found = probe(root);
        return std::function<void()>([this, root, found] {
            m_probes.remove(root);
            emit probed(root, found);
        });
    });
}
