#include "support/EditorFixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <mutex>

#include "support/UnexpectedDialogs.h"
#include "ui/lanceur/Lanceur.h"

// The editor's volume threads and the fixture's fields. A thread reads the fields on the
// window's thread, where the test changes them, waiting meanwhile; the fixture ends only once no
// thread is in one of its calls, so that a call never outlives what it reads.
struct EditorFixture::VolumeDesk {
    std::mutex mutex;
    bool open = true;
    int calls = 0;
    EditorFixture* fixture = nullptr;

    // One call of a volume thread; false once the fixture is ending.
    class Call {
    public:
        explicit Call(VolumeDesk& desk) : m_desk(desk) {
            const std::lock_guard lock(desk.mutex);
            m_open = desk.open;
            if (m_open) ++desk.calls;
        }
        ~Call() {
            const std::lock_guard lock(m_desk.mutex);
            if (m_open) --m_desk.calls;
        }
        explicit operator bool() const { return m_open; }

    private:
        VolumeDesk& m_desk;
        bool m_open = false;
    };

    // What `get` gives of the fixture, read on the window's thread, within a Call.
    template <typename Get>
    auto read(Get get) {
        if (QThread::currentThread() == fixture->m_windowSide.thread()) return get(*fixture);
        decltype(get(*fixture)) value;
        QMetaObject::invokeMethod(
            &fixture->m_windowSide, [&] { value = get(*fixture); }, Qt::BlockingQueuedConnection);
        return value;
    }

    bool busy() {
        const std::lock_guard lock(mutex);
        return calls > 0;
    }
};

EditorFixture::EditorFixture() : m_desk(std::make_shared<VolumeDesk>()) {
    m_desk->fixture = this;
    UnexpectedDialogs::install();
    // Settings Qt keeps for the user (the file dialogs' last folder among them) go to a test
    // folder of their own, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    QDir(m_dir.path()).mkpath(QStringLiteral("DATA"));
}

EditorFixture::~EditorFixture() {
    m_editor.reset();
    {
        const std::lock_guard lock(m_desk->mutex);
        m_desk->open = false;
    }
    // A probe the test made slow may still be going on: its reads are answered until it ends.
    while (m_desk->busy()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

void EditorFixture::copyData(const QString& sub) {
    const QString from = sourceData(sub);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString to = data(sub + u'/' + QDir(from).relativeFilePath(file));
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(file, to);
    }
    QDir().mkpath(data(sub));
}

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

}  // namespace

void EditorFixture::writeData(const QString& relative, const QByteArray& bytes) {
    writeFile(data(relative), bytes);
}

void EditorFixture::writeUser(const QString& relative, const QByteArray& bytes) {
    writeFile(user(relative), bytes);
}

void EditorFixture::makeFolder(const QString& path) { QDir().mkpath(path); }

EditorSetup EditorFixture::setup() {
    EditorSetup setup;
    setup.paths = m_userApart ? AppPaths(data({}), user({})) : AppPaths::portable(data({}));
    setup.now = [this] { return now; };
    using Call = VolumeDesk::Call;
    setup.volumes = [desk = m_desk] {
        const Call call(*desk);
        if (!call) return QList<CardVolume>();
        const auto [listed, source] =
            desk->read([](EditorFixture& f) { return std::pair(f.volumes, f.volumeSource); });
        return source ? source() : listed;
    };
    setup.currentVolumeRoot = [desk = m_desk] {
        const Call call(*desk);
        return call ? desk->read([](EditorFixture& f) { return f.currentVolumeRoot; }) : QString();
    };
    setup.probeVolume = [desk = m_desk](const QString& root) {
        const Call call(*desk);
        if (!call) return VolumeProbe();
        const auto probe = desk->read([](EditorFixture& f) { return f.probeVolume; });
        return probe ? probe(root) : VolumeWatch::probeVolume(root);
    };
    setup.openUrl = [this](const QUrl& url) {
        openedUrls.append(url);
        return fileManagerAnswers;
    };
    setup.quit = [this] { ++quitCalls; };
    return setup;
}

Editor& EditorFixture::create() {
    m_editor = std::make_unique<Editor>(setup());
    // The main window's steps are built before the test drives them, as a user's first look
    // at one builds them (WindowsOnFirstShowTest starts without them).
    if (!stepsOnFirstShow) m_editor->lanceur().buildSteps();
    return *m_editor;
}

Editor& EditorFixture::start() {
    create();
    m_editor->StartupSequence();
    return *m_editor;
}

Editor& EditorFixture::restart() {
    m_editor.reset();
    return start();
}

namespace answer {

namespace {

// The answers still to give, in order; each takes the next modal window it can handle.
struct Pending {
    std::function<bool(QWidget*)> takes;  // a window of its kind
    std::function<void(QWidget*)> act;
};

QList<Pending>& queue() {
    static QList<Pending> q;
    return q;
}

void enqueue(std::function<bool(QWidget*)> takes, std::function<void(QWidget*)> act) {
    static QTimer* timer = nullptr;
    static QPointer<QWidget> lastHandled;
    static int idleTicks = 0;
    queue().append({std::move(takes), std::move(act)});
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (queue().isEmpty()) {
                timer->stop();
                return;
            }
            if (w && w != lastHandled && queue().first().takes(w)) {
                lastHandled = w;
                // Taken off first: the answer may run the event loop, and with it this timer.
                const Pending answer = queue().takeFirst();
                answer.act(w);
                idleTicks = 0;
            } else if (++idleTicks > 1000) {  // ten seconds without the expected window
                queue().clear();
                timer->stop();
            }
        });
    }
    idleTicks = 0;
    timer->start();
}

// An answer for the next modal window of the class `Window`.
template <typename Window>
void enqueue(std::function<void(Window*)> act) {
    enqueue([](QWidget* w) { return qobject_cast<Window*>(w) != nullptr; },
            [act = std::move(act)](QWidget* w) { act(qobject_cast<Window*>(w)); });
}

}  // namespace

void messageBox(int button, QString* title, QString* text) {
    enqueue<QMessageBox>([button, title, text](QMessageBox* box) {
        if (title) *title = box->windowTitle();
        if (text) *text = box->text();
        // A box without that button is some other question: turned down, and the recorded
        // text shows the test what it was.
        if (QAbstractButton* b = box->button(static_cast<QMessageBox::StandardButton>(button)))
            b->click();
        else
            box->reject();
    });
}

void listChoice(const QString& item, QStringList* offered) {
    enqueue<QInputDialog>([item, offered](QInputDialog* dialog) {
        if (offered) *offered = dialog->comboBoxItems();
        if (item.isEmpty()) {
            dialog->reject();
        } else {
            dialog->setTextValue(item);
            dialog->accept();
        }
    });
}

void fileDialog(const QString& path, QString* title) {
    enqueue<QFileDialog>([path, title](QFileDialog* dialog) {
        if (title) *title = dialog->windowTitle();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

void modal(std::function<void(QWidget*)> act) {
    enqueue([](QWidget*) { return true; }, std::move(act));
}

bool expects(QWidget* window) { return !queue().isEmpty() && queue().first().takes(window); }

}  // namespace answer
