#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// Fails the running test at once when a modal window shows that no answer waits for (see
// answer:: in EditorFixture.h), naming the window, and closes it: a test that meets a question
// it did not expect ends there instead of waiting out its time limit. Every EditorFixture
// installs it.
class UnexpectedDialogs : public QObject {
public:
    // The application's one watch, installed the first time.
    static UnexpectedDialogs& install();

    // What a window is, as a failure names it: its class, title and text.
    static QString describe(const QWidget& window);

    // Given the description of every unexpected window; by default it fails the running test.
    std::function<void(const QString& window)> report;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UnexpectedDialogs();
};
