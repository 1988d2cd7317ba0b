#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// A mounted volume offered in the card's drive list.
struct CardVolume {
    QString name;            // what the list shows beside the root
    QString root;            // the volume's root folder
    bool removable = false;  // a card in a reader, a stick: listed first
};

// What a look at a volume found.
struct VolumeProbe {
    bool ready = false;       // the volume can be read
    bool skinFolder = false;  // it holds the shell's skin folder, "scshell/skin" in any case
    bool readOnly = false;    // nothing can be written to it

    bool operator==(const VolumeProbe&) const = default;
};

// Lists the mounted volumes and looks at each away from the window's thread, so that a volume
// that stops answering (a hung network or FUSE mount) never holds up the window: every listing
// and every probe runs on a thread of its own and hands its result back to the window's thread,
// where the signals tell it. A probe that takes longer than answerLimitMs is reported as not
// answering; its answer, when it comes, is still reported.
class VolumeWatch : public QObject {
    Q_OBJECT

public:
    // What the watch lists and probes with. Each is called on a thread of its own, never on
    // the window's.
    struct Source {
        std::function<QList<CardVolume>()> volumes;             // the volumes mounted now
        std::function<QString()> currentRoot;                   // the volume of the current folder
        std::function<VolumeProbe(const QString& root)> probe;  // probeVolume when unset
    };

    // How long a probe may take before its volume counts as not answering.
    static constexpr int answerLimitMs = 1000;

    explicit VolumeWatch(Source source);
    // Waits for nothing: a listing or probe still going on is left to end on its own, and its
    // result is dropped.
    ~VolumeWatch() override;

    // The program's probe: whether `root` is ready and read-only, and whether it holds the
    // shell's skin folder (the card is a FAT volume: letter case is not matched).
    static VolumeProbe probeVolume(const QString& root);

    // Starts listing the volumes; listed() tells. False, with nothing started, while a listing
    // is still going on.
    bool list();
    bool listing() const { return m_listing; }
    // Starts probing `root`; probed() tells, after notAnswering() when the probe takes longer
    // than the limit. Nothing is started while a probe of `root` is still going on.
    void probe(const QString& root);
    bool probing(const QString& root) const { return m_probes.contains(root); }

signals:
    void listed(const QList<CardVolume>& volumes, const QString& currentRoot);
    void probed(const QString& root, const VolumeProbe& probe);
    void notAnswering(const QString& root);

private:
    struct Mailbox;
    // Runs `job` on a thread of its own; `deliver`, the result's handling, then runs on the
    // window's thread if the watch still exists.
    void run(std::function<std::function<void()>()> job);

    Source m_source;
    std::shared_ptr<Mailbox> m_mailbox;
    bool m_listing = false;
    QHash<QString, quint64> m_probes;  // the probes going on, by root: their number
    quint64 m_lastProbe = 0;
};
