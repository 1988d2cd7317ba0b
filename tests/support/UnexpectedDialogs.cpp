#include "support/UnexpectedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "support/EditorFixture.h"

UnexpectedDialogs::UnexpectedDialogs() : QObject(qApp) {
    report = [](const QString& window) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected modal window: ") + window), __FILE__,
                     __LINE__);
    };
    qApp->installEventFilter(this);
}

UnexpectedDialogs& UnexpectedDialogs::install() {
    static auto* watch = new UnexpectedDialogs;  // owned by the application
    return *watch;
}

QString UnexpectedDialogs::describe(const QWidget& window) {
    QString text;
    if (const auto* box = qobject_cast<const QMessageBox*>(&window))
        text = box->text();
    else if (const auto* question = qobject_cast<const QInputDialog*>(&window))
        text = question->labelText();
    return QString::fromLatin1(window.metaObject()->className()) + QStringLiteral(" \"") +
           window.windowTitle() + QStringLiteral("\": ") + text;
}

bool UnexpectedDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isModal() || answer::expects(window)) return false;
    report(describe(*window));
    // Closed from its own event loop: closed now, while it is being shown, it would leave
    // exec() waiting.
    QTimer::singleShot(0, window, [window] {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    });
    return false;
}
