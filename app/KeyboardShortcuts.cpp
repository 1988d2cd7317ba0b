#include "app/KeyboardShortcuts.h"

#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/EditorWindow.h"
#include "ui/widgets/TabControl.h"

namespace {

// The keys as the desktop writes them, several joined: "Ctrl+PgUp, Alt+Left".
QString named(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys) names.append(key.toString(QKeySequence::NativeText));
    return names.join(QStringLiteral(", "));
}

}  // namespace

KeyboardShortcuts::KeyboardShortcuts(Lanceur& main, std::function<bool()> saveWhereItLives) {
    // Runs `act` on each of `keys` while the main window has the keyboard.
    auto bind = [&main, this](const QList<QKeySequence>& keys, const auto& act) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, &main);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, act);
        }
    };
    // A shortcut of a button clicks it: a disabled button takes no key either.
    auto clicks = [this, &bind](QPushButton* button, const QList<QKeySequence>& keys) {
        m_namers.append([button, keys] { button->setToolTip(named(keys)); });
        bind(keys, [button] { button->click(); });
    };

    clicks(main.welcome().openSkin, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    clicks(main.backButton(),
           {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::ALT | Qt::Key_Left)});
    clicks(main.nextButton(),
           {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::ALT | Qt::Key_Right)});
    // The studio's button lies on a step, which may not be built yet: the key builds it.
    const QList<QKeySequence> studio{QKeySequence(Qt::Key_F11)};
    m_namers.append([&main, studio] {
        if (main.hasSteps()) main.finishing().studio->setToolTip(named(studio));
    });
    bind(studio, [&main] { main.finishing().studio->click(); });
    connect(&main, &Lanceur::stepsReady, this, &KeyboardShortcuts::nameKeys);

    TabControl* wizard = main.wizard();
    const int saving = wizard->count() - 1;
    const QList<QKeySequence> save{QKeySequence(Qt::CTRL | Qt::Key_S)};
    m_namers.append(
        [wizard, saving, save] { wizard->tabBar()->setTabToolTip(saving, named(save)); });
    bind(save, [wizard, saving, saveWhereItLives = std::move(saveWhereItLives)] {
        if (!saveWhereItLives || !saveWhereItLives()) wizard->setCurrentIndex(saving);
    });
    nameKeys();
    main.installEventFilter(this);
}

void KeyboardShortcuts::addQuitKey(EditorWindow& window) {
    // Quitting is closing the window shown: the same question about unsaved changes first.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    quit->setContext(Qt::WindowShortcut);
    connect(quit, &QShortcut::activated, &window, &QWidget::close);
}

void KeyboardShortcuts::nameKeys() {
    for (const auto& name : m_namers) name();
}

bool KeyboardShortcuts::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::LanguageChange) nameKeys();
    return false;
}
