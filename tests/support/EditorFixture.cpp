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

#include "ui/lanceur/Lanceur.h"

EditorFixture::EditorFixture() {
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
    std::function<bool(QWidget*)> act;  // false: not a window of its kind
};

QList<Pending>& queue() {
    static QList<Pending> q;
    return q;
}

void enqueue(std::function<bool(QWidget*)> act) {
    static QTimer* timer = nullptr;
    static QPointer<QWidget> lastHandled;
    static int idleTicks = 0;
    queue().append({std::move(act)});
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (queue().isEmpty()) {
                timer->stop();
                return;
            }
            if (w && w != lastHandled && queue().first().act(w)) {
                lastHandled = w;
                queue().removeFirst();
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

}  // namespace

void messageBox(int button, QString* title, QString* text) {
    enqueue([button, title, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        if (title) *title = box->windowTitle();
        if (text) *text = box->text();
        // A box without that button is some other question: turned down, and the recorded
        // text shows the test what it was.
        if (QAbstractButton* b = box->button(static_cast<QMessageBox::StandardButton>(button)))
            b->click();
        else
            box->reject();
        return true;
    });
}

void listChoice(const QString& item, QStringList* offered) {
    enqueue([item, offered](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        if (!dialog) return false;
        if (offered) *offered = dialog->comboBoxItems();
        if (item.isEmpty()) {
            dialog->reject();
        } else {
            dialog->setTextValue(item);
            dialog->accept();
        }
        return true;
    });
}

void fileDialog(const QString& path, QString* title) {
    enqueue([path, title](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) return false;
        if (title) *title = dialog->windowTitle();
        if (path.isEmpty()) {
            dialog->reject();
            return true;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        return true;
    });
}

}  // namespace answer
