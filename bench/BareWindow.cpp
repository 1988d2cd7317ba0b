// The floor of the editor's start-up: a bare Qt window of the given size that draws one label,
// created, shown and painted once, then the program ends. The label makes the floor pay what any
// window with text pays (the font database, a font loaded, glyphs drawn), as the editor's main
// window does. Started by the benchmark as
//   trelvane_bench_window WIDTH HEIGHT
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {

// Ends the program once the window has painted, as the editor does for its start-up figure.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the window's whole paint ends before the program does.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int width = arguments.value(1).toInt();
    const int height = arguments.value(2).toInt();
    if (width <= 0 || height <= 0) return 2;
    QWidget window;
    window.setFixedSize(width, height);
    QLabel label(QStringLiteral("Trelvane SCDS1"), &window);
    label.move(8, 8);
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return application.exec();
}
