// The card's drive list never waits on a volume: the volumes are listed and probed away from the
// window's thread, a volume that does not answer within a second is shown so and never chosen,
// and one that answers again comes back.
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>
#include <mutex>

#include "support/EditorFixture.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/TabControl.h"

namespace {

// A probe that says what the test makes it say, as slowly as the test wants: a slow volume's
// probe sleeps until its delay has passed, or until the test shortens the delay (the volume
// answers again). Called on the window's thread, it sleeps no more than stallMs: enough to
// stall the window past what the tests allow, too little to hang them. Shared with the probe
// threads, which may outlive the test's locals.
class Prober {
public:
    static constexpr int stallMs = 300;

    void set(const QString& root, VolumeProbe says, int delayMs = 0) {
        const std::lock_guard lock(m_mutex);
        m_says.insert(root, says);
        m_delayMs.insert(root, delayMs);
    }
    void setDelay(const QString& root, int delayMs) {
        const std::lock_guard lock(m_mutex);
        m_delayMs.insert(root, delayMs);
    }

    VolumeProbe probe(const QString& root) {
        QElapsedTimer clock;
        clock.start();
        const bool onWindowThread =
            QThread::currentThread() == QCoreApplication::instance()->thread();
        VolumeProbe says;
        {
            const std::lock_guard lock(m_mutex);
            m_onWindowThread = m_onWindowThread || onWindowThread;
            says = m_says.value(root);
            ++m_started[root];
            m_mostAtOnce[root] = std::max(m_mostAtOnce[root], ++m_going[root]);
        }
        while (clock.elapsed() < (onWindowThread ? std::min(delay(root), stallMs) : delay(root)))
            QThread::msleep(2);
        const std::lock_guard lock(m_mutex);
        --m_going[root];
        return says;
    }

    int started(const QString& root) {
        const std::lock_guard lock(m_mutex);
        return m_started.value(root);
    }
    int mostAtOnce(const QString& root) {
        const std::lock_guard lock(m_mutex);
        return m_mostAtOnce.value(root);
    }
    bool probedOnWindowThread() {
        const std::lock_guard lock(m_mutex);
        return m_onWindowThread;
    }

private:
    int delay(const QString& root) {
        const std::lock_guard lock(m_mutex);
        return m_delayMs.value(root);
    }

    std::mutex m_mutex;
    QHash<QString, VolumeProbe> m_says;
    QHash<QString, int> m_delayMs;
    QHash<QString, int> m_started, m_going, m_mostAtOnce;
    bool m_onWindowThread = false;
};

const VolumeProbe card{true, true, false};
const VolumeProbe plainDisk{true, false, false};

// An editor whose volumes are the test's folders, probed by `prober`.
struct Started {
    std::shared_ptr<Prober> prober = std::make_shared<Prober>();
    EditorFixture f;
    Editor* e = nullptr;

    explicit Started(QList<CardVolume> volumes, const QString& current = {}) {
        f.volumes = std::move(volumes);
        f.currentVolumeRoot = current;
        f.probeVolume = [prober = prober](const QString& root) { return prober->probe(root); };
        e = &f.start();
    }
    QComboBox* drives() const {
        return e->lanceur().control<QComboBox>(QStringLiteral("DriverCard"));
    }
    QString status() const {
        return e->lanceur().control<QLabel>(QStringLiteral("LbResultatCheckFolder"))->text();
    }
    QString text(QStringView key) const { return e->state().TextTable.text(key); }
    QString shown(const QString& root) const {
        return drives()->itemText(drives()->findData(root));
    }
    void showFinalStep() const {
        TabControl* wizard = e->lanceur().wizard();
        wizard->setCurrentIndex(wizard->count() - 1);
    }
    void pick(const QString& root) const {
        const int index = drives()->findData(root);
        drives()->setCurrentIndex(index);
        emit drives()->activated(index);
    }
};

}  // namespace

Q_DECLARE_METATYPE(VolumeProbe)

class CardVolumesTest : public QObject {
    Q_OBJECT

private slots:
    // "Etape Final" shown, the list refreshed again and again, and a volume whose probe does not
    // end: the window's event loop keeps turning, and the slow volume is probed once, never on
    // the window's thread, while the others are probed again and again.
    void theWindowNeverWaitsForASlowVolume() {
        const QString slow = QStringLiteral("/slow"), fast = QStringLiteral("/fast");
        std::atomic_bool listedOnWindowThread = false;
        Started s({});
        s.f.volumeSource = [&listedOnWindowThread, slow, fast] {
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                listedOnWindowThread = true;
            return QList<CardVolume>{{QStringLiteral("SLOW"), slow, true},
                                     {QStringLiteral("FAST"), fast, true}};
        };
        s.prober->set(slow, card, 8000);
        s.prober->set(fast, card);
        auto release = qScopeGuard([&] { s.prober->setDelay(slow, 0); });
        s.showFinalStep();

        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, largestGap = 0;
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(5);
        connect(&beat, &QTimer::timeout, [&] {
            largestGap = std::max(largestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        QTimer refresh;
        refresh.setInterval(250);
        connect(&refresh, &QTimer::timeout, [&s] {
            s.e->lanceur().control<QPushButton>(QStringLiteral("CmdActualiseDriverCard"))->click();
        });
        beat.start();
        refresh.start();
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        beat.stop();
        refresh.stop();

        QVERIFY2(largestGap < 100, qPrintable(QStringLiteral("stalled %1 ms").arg(largestGap)));
        QCOMPARE(s.drives()->count(), 2);
        QCOMPARE(s.prober->started(slow), 1);
        QVERIFY(s.prober->started(fast) > 3);
        QCOMPARE(s.prober->mostAtOnce(slow), 1);
        QVERIFY(!s.prober->probedOnWindowThread());
        QVERIFY(!listedOnWindowThread);
        // Listed first and holding the shell's folder, the slow volume would have been chosen.
        QCOMPARE(s.e->cardDrives().selectedRoot(), fast);
        QCOMPARE(s.shown(slow), slow + QStringLiteral("  [SLOW]  ") + s.text(u"Code01070"));
    }

    // A volume that stops answering is shown so and left out of the automatic choice; once it
    // answers again, its note goes and, on "Etape Final", it is chosen.
    void aVolumeThatDoesNotAnswerIsLeftOutUntilItAnswers() {
        const QString disk = QStringLiteral("/disk"), slow = QStringLiteral("/slow");
        Started s({{QStringLiteral("DISK"), disk}, {QStringLiteral("SLOW"), slow}}, disk);
        s.prober->set(disk, plainDisk);
        s.prober->set(slow, card, 10000);
        auto release = qScopeGuard([&] { s.prober->setDelay(slow, 0); });
        QTRY_COMPARE(s.drives()->count(), 2);
        s.showFinalStep();

        const QString silent = slow + QStringLiteral("  [SLOW]  ") + s.text(u"Code01070");
        QTRY_COMPARE(s.shown(slow), silent);
        QCOMPARE(s.e->cardDrives().selectedRoot(), disk);

        s.prober->setDelay(slow, 0);
        QTRY_COMPARE(s.shown(slow), slow + QStringLiteral("  [SLOW]"));
        QTRY_COMPARE(s.e->cardDrives().selectedRoot(), slow);
        QCOMPARE(s.status(), s.text(u"Ligne06002"));
    }

    // What a volume's probe says decides its note in the list, the status when it is chosen,
    // and whether "Etape Final" picks it: only a volume that answers, holds the shell's folder
    // and can be written to is picked; otherwise the next card in the list is.
    void theProbeDecidesTheNoteTheStatusAndTheChoice_data() {
        QTest::addColumn<VolumeProbe>("says");
        QTest::addColumn<QString>("answers");  // "yes", "no", or "no longer" once it has
        QTest::addColumn<QString>("note");     // language key, or empty
        QTest::addColumn<QString>("status");   // language key
        QTest::addColumn<bool>("chosen");
        QTest::newRow("card") << card << "yes"
                              << ""
                              << "Ligne06002" << true;
        QTest::newRow("read-only card") << VolumeProbe{true, true, true} << "yes"
                                        << "Code01071"
                                        << "Ligne06002" << false;
        QTest::newRow("no skin folder") << plainDisk << "yes"
                                        << ""
                                        << "Ligne06003" << false;
        QTest::newRow("not ready") << VolumeProbe{} << "yes"
                                   << ""
                                   << "Ligne06003" << false;
        QTest::newRow("not answering") << card << "no"
                                       << "Code01070"
                                       << "Code01070" << false;
        QTest::newRow("a card that stops answering") << card << "no longer"
                                                     << "Code01070"
                                                     << "Code01070" << false;
    }
    void theProbeDecidesTheNoteTheStatusAndTheChoice() {
        QFETCH(VolumeProbe, says);
        QFETCH(QString, answers);
        QFETCH(QString, note);
        QFETCH(QString, status);
        QFETCH(bool, chosen);
        const QString tested = QStringLiteral("/tested"), later = QStringLiteral("/later"),
                      disk = QStringLiteral("/disk");
        Started s({{QStringLiteral("DISK"), disk},
                   {QStringLiteral("TESTED"), tested, true},
                   {QStringLiteral("LATER"), later, true}},
                  disk);
        s.prober->set(tested, says, answers == u"no" ? 10000 : 0);
        s.prober->set(later, card);
        s.prober->set(disk, plainDisk);
        auto release = qScopeGuard([&] { s.prober->setDelay(tested, 0); });
        QTRY_COMPARE(s.drives()->count(), 3);
        QCOMPARE(s.e->cardDrives().selectedRoot(), disk);
        const QString name = tested + QStringLiteral("  [TESTED]");
        if (answers == u"no longer") {
            QTRY_COMPARE(s.shown(tested), name);  // it has answered
            s.prober->setDelay(tested, 10000);
            QTRY_COMPARE(s.shown(tested), name + QStringLiteral("  ") + s.text(u"Code01070"));
        }

        s.showFinalStep();
        QTRY_COMPARE(s.e->cardDrives().selectedRoot(), chosen ? tested : later);
        QCOMPARE(s.shown(tested),
                 name + (note.isEmpty() ? QString() : QStringLiteral("  ") + s.text(note)));
        s.pick(tested);
        QTRY_COMPARE(s.status(), s.text(status));
    }
};

QTEST_MAIN(CardVolumesTest)
#include "CardVolumesTest.moc"
