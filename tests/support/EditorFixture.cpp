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
#include <QTimer>

#include "support/UnexpectedDialogs.h"
#include "ui/lanceur/Lanceur.h"

EditorFixture::EditorFixture() {
    UnexpectedDialogs::install();
    // Settings Qt keeps for the user (the file dialogs' last folder among them) go to a test
    // folder of their own, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    QDir(m_dir.path()).mkpath(QStringLiteral("DATA"));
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

Editor& EditorFixture::create() {
    EditorSetup setup;
    setup.paths = m_userApart ? AppPaths(data({}), user({})) : AppPaths::portable(data({}));
    setup.now = [this] { return now; };
    setup.volumes = [this] { return volumeSource ? volumeSource() : volumes; };
    setup.currentVolumeRoot = [this] { return currentVolumeRoot; };
    setup.openUrl = [this](const QUrl& url) {
        openedUrls.append(url);
        return fileManagerAnswers;
    };
    setup.quit = [this] { ++quitCalls; };
    m_editor = std::make_unique<Editor>(setup);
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
