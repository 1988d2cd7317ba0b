#include "ui/widgets/EditorWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

QIcon EditorWindow::programIcon() {
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/resources/AppIcon%1.png").arg(size), QSize(size, size));
    return icon;
}

EditorWindow::EditorWindow(const QString& name, const QString& caption, QSize size, Buttons buttons)
    : QWidget(nullptr) {
    setObjectName(name);
    setWindowIcon(programIcon());
    setWindowTitle(caption);
    setFixedSize(size);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (buttons == Buttons::MinimiseAndClose) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void EditorWindow::showEvent(QShowEvent* event) {
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

void EditorWindow::missingControl(const QString& name) const {
    std::fprintf(stderr, "Window %s has no control named %s\n", qPrintable(objectName()),
                 qPrintable(name));
    std::abort();
}
