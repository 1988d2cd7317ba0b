#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>

class PreviewView;

// A window of the editor: the program's icon, fixed size, no maximise button, centred on the
// screen the first time it is shown. Closing it is reported so the editor can end the program.
class EditorWindow : public QWidget {
    Q_OBJECT

public:
    enum class Buttons { MinimiseAndClose, CloseOnly };

    EditorWindow(const QString& name, const QString& caption, QSize size,
                 Buttons buttons = Buttons::MinimiseAndClose);

    // The program's icon at every size it is drawn at (the pictures the desktop entry names).
    static QIcon programIcon();

    // The window's miniature of the handheld's screens, if it has one.
    virtual PreviewView* preview() const { return nullptr; }

    // Whether every control of the window is built; a window that builds some of them when
    // first needed says no until then.
    virtual bool hasAllControls() const { return true; }

    // The control named `name` on this window. A missing control is a programming error.
    template <class T = QWidget>
    T* control(const QString& name) const {
        T* found = findChild<T*>(name);
        if (!found) missingControl(name);
        return found;
    }

    // Asked before the window closes; closing goes on only when it answers true.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    [[noreturn]] void missingControl(const QString& name) const;

    bool m_centred = false;
    std::function<bool()> m_closeGuard;
};
