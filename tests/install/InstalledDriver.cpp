// Drives an installed editor from the inside, so that the install and package tests run the
// very program that was installed: the tests load this library into it with LD_PRELOAD. It
// holds no code of the editor's; it finds the editor's controls by objectName, as the window
// tests do, and clicks them as a user would.
//
//   TRELVANE_DRIVE_REPORT  file the driver writes what it saw into, one "key=value" a line
//   TRELVANE_DRIVE         the steps, separated by ";", run once the main window shows:
//     report           exe=, skins= (the collection list), languages= (the language list)
//     caption=NAME     caption:NAME= the text of the button or label NAME
//     tab=N            shows tab N of the main window's wizard, as a click on it does
//     title=TEXT       types TEXT into the skin's title field
//     click=NAME       clicks the button NAME of the window shown
//     enabled=NAME     enabled:NAME= true or false, whether the control NAME can be used
//     language=NAME    chooses NAME in the language list
//     close            closes the window shown, as the user ends the program
// Every message box is answered (Yes where it asks, else OK) and written as message=TEXT.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <cstdlib>

namespace {

class Driver : public QObject {
public:
    Driver(const QString& reportFile, const QString& steps) : m_report(reportFile) {
        m_steps = steps.split(u';', Qt::SkipEmptyParts);
        if (!m_report.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::_Exit(90);
        m_tick.setInterval(20);
        connect(&m_tick, &QTimer::timeout, this, &Driver::tick);
        m_tick.start();
        // A program that never gets where the steps lead is stopped rather than left hanging.
        QTimer::singleShot(120000, this, [this] {
            write(QStringLiteral("timeout"), m_steps.join(u';'));
            std::_Exit(91);
        });
    }

private:
    void write(const QString& key, const QString& value) {
        QString line = key + u'=' + value;
        line.replace(u'\n', u'|');
        m_report.write(line.toUtf8() + '\n');
        m_report.flush();
    }

    QWidget* shownWindow() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(u"Lanceur")) return w;
        return nullptr;
    }

    template <class T>
    T* control(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (T* found = w->findChild<T*>(name)) return found;
        write(QStringLiteral("missing"), name);
        return nullptr;
    }

    void tick() {
        if (m_busy) {
            answerMessage();
            return;
        }
        if (answerMessage()) return;
        QWidget* window = shownWindow();
        if (!window) return;
        if (m_steps.isEmpty()) return;
        const QString step = m_steps.takeFirst();
        const QString verb = step.section(u'=', 0, 0);
        const QString value = step.section(u'=', 1);
        write(QStringLiteral("step"), step);
        // A step may open message boxes: it runs from the event loop, and the ticks meanwhile
        // answer the boxes.
        m_busy = true;
        QTimer::singleShot(0, this, [this, window, verb, value] {
            run(window, verb, value);
            m_busy = false;
        });
    }

    bool answerMessage() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_answered) return false;
        m_answered = box;
        write(QStringLiteral("message"), box->text());
        QAbstractButton* button = box->button(QMessageBox::Yes);
        if (!button) button = box->button(QMessageBox::Ok);
        if (button)
            QTimer::singleShot(0, button, &QAbstractButton::click);
        else
            QTimer::singleShot(0, box, &QMessageBox::reject);
        return true;
    }

    void run(QWidget* window, const QString& verb, const QString& value) {
        if (verb == u"report") {
            write(QStringLiteral("exe"), QCoreApplication::applicationFilePath());
            if (auto* skins = control<QListWidget>(QStringLiteral("CblisteOpenSkin"))) {
                QStringList names;
                for (int i = 0; i < skins->count(); ++i) names << skins->item(i)->text();
                write(QStringLiteral("skins"), names.join(u'|'));
            }
            if (auto* languages = control<QComboBox>(QStringLiteral("CblisteLangue"))) {
                QStringList names;
                for (int i = 0; i < languages->count(); ++i) names << languages->itemText(i);
                write(QStringLiteral("languages"), names.join(u'|'));
            }
        } else if (verb == u"caption") {
            if (QWidget* w = control<QWidget>(value))
                write(QStringLiteral("caption:") + value, w->property("text").toString());
        } else if (verb == u"tab") {
            if (QWidget* wizard = control<QWidget>(QStringLiteral("SSTab1")))
                if (auto* bar = wizard->findChild<QTabBar*>()) bar->setCurrentIndex(value.toInt());
        } else if (verb == u"title") {
            if (auto* title = control<QLineEdit>(QStringLiteral("Title"))) title->setText(value);
        } else if (verb == u"click") {
            if (auto* button = window->findChild<QPushButton*>(value))
                button->click();
            else
                write(QStringLiteral("missing"), value);
        } else if (verb == u"enabled") {
            if (QWidget* w = control<QWidget>(value))
                write(QStringLiteral("enabled:") + value,
                      w->isEnabled() ? QStringLiteral("true") : QStringLiteral("false"));
        } else if (verb == u"language") {
            if (auto* languages = control<QComboBox>(QStringLiteral("CblisteLangue"))) {
                const int index = languages->findText(value);
                if (index < 0) {
                    write(QStringLiteral("missing"), value);
                    return;
                }
                languages->setCurrentIndex(index);
                emit languages->activated(index);
            }
        } else if (verb == u"close") {
            write(QStringLiteral("closing"), window->objectName());
            window->close();
        } else {
            write(QStringLiteral("unknown"), verb);
        }
    }

    QFile m_report;
    QStringList m_steps;
    QTimer m_tick;
    bool m_busy = false;
    QPointer<QMessageBox> m_answered;  // a box on the stack may reuse a closed one's address
};

void startDriver() {
    const QString report = qEnvironmentVariable("TRELVANE_DRIVE_REPORT");
    if (report.isEmpty()) return;
    // Started from the application's constructor: the driver begins once the event loop runs.
    QTimer::singleShot(0, qApp,
                       [report] { new Driver(report, qEnvironmentVariable("TRELVANE_DRIVE")); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
