#include "support/EditorFixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

QString sourceData(const QString& relative) {
    return qEnvironmentVariable("TRELVANE_SOURCE_DATA") + u'/' + relative;
}

EditorFixture::EditorFixture() { QDir(m_dir.path()).mkpath(QStringLiteral("DATA")); }

void EditorFixture::copyData(const QString& sub) {
    const QString from = sourceData(sub);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString to = data(sub + u'/' + QDir(from).relativeFilePath(file));
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(file, to);
    }
    QDir().mkpath(data(sub));
}

void EditorFixture::writeData(const QString& relative, const QByteArray& bytes) {
    const QString path = data(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

void EditorFixture::makeFolder(const QString& path) { QDir().mkpath(path); }

Editor& EditorFixture::create() {
    EditorSetup setup;
    setup.appFolder = m_dir.path();
    setup.now = [this] { return now; };
    setup.volumes = [this] { return volumes; };
    setup.currentVolumeRoot = [this] { return currentVolumeRoot; };
    setup.openUrl = [this](const QUrl& url) { openedUrls.append(url); };
    setup.quit = [this] { ++quitCalls; };
    m_editor = std::make_unique<Editor>(setup);
    return *m_editor;
}

Editor& EditorFixture::start() {
    create();
    m_editor->StartupSequence();
    return *m_editor;
}

namespace answer {

namespace {

// Runs `act` on the next modal widget of type T as soon as it is up.
template <class T>
void whenModal(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(w);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

}  // namespace

void messageBox(int button, QString* title, QString* text) {
    whenModal<QMessageBox>([button, title, text](QMessageBox* box) {
        if (title) *title = box->windowTitle();
        if (text) *text = box->text();
        box->button(static_cast<QMessageBox::StandardButton>(button))->click();
    });
}

void fileDialog(const QString& path, QString* title) {
    whenModal<QFileDialog>([path, title](QFileDialog* dialog) {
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

}  // namespace answer
