#include "ui/widgets/EditorWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The program's icon, decoded from its pictures only when something draws it (the desktop's
// window list, a message box), and then once for every window that carries it: at start-up the
// hidden windows and an offscreen run never decode it at all.
class ProgramIconEngine : public QIconEngine {
public:
    struct Pictures {
        QIcon decoded;
        bool loaded = false;
    };

    explicit ProgramIconEngine(std::shared_ptr<Pictures> pictures)
        : m_pictures(std::move(pictures)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : sides) sizes << QSize(side, side);
        return sizes;
    }
    QString key() const override { return QStringLiteral("trelvane-program-icon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine(m_pictures); }

private:
    static constexpr int sides[] = {16, 24, 32, 48, 64, 128, 256};

    const QIcon& icon() {
        if (!m_pictures->loaded) {
            m_pictures->loaded = true;
            for (int side : sides)
                m_pictures->decoded.addFile(QStringLiteral(":/resources/AppIcon%1.png").arg(side),
                                            QSize(side, side));
        }
        return m_pictures->decoded;
    }

    std::shared_ptr<Pictures> m_pictures;
};

}  // namespace

QIcon EditorWindow::programIcon() {
    // Every copy shares one set of decoded pictures, which lives as long as some icon uses it.
    static std::weak_ptr<ProgramIconEngine::Pictures> shared;
    std::shared_ptr<ProgramIconEngine::Pictures> pictures = shared.lock();
    if (!pictures) {
        pictures = std::make_shared<ProgramIconEngine::Pictures>();
        shared = pictures;
    }
    return QIcon(new ProgramIconEngine(std::move(pictures)));
}

EditorWindow::EditorWindow(const QString& name, const QString& caption, QSize size, Buttons buttons)
    : QWidget(nullptr) {
    setObjectName(name);
    setWindowIcon(programIcon());
    setWindowTitle(caption);
    // The windows' colours (dark red and blue notes, text over the welcome picture, white
    // boxes) were chosen on the style's light palette: the windows keep it, whatever palette
    // a desktop theme gives the application.
    setPalette(style()->standardPalette());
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
