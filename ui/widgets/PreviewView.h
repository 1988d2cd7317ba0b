#pragma once

#include <QWidget>

#include "core/preview/PreviewScene.h"

// Paints a preview scene: its two 256x192 screens at their places in the widget, each element
// clipped to its own screen, and an optional frame around both.
class PreviewView : public QWidget {
    Q_OBJECT

public:
    struct Geometry {
        QPoint upper;  // top-left of the upper screen inside the widget
        QPoint lower;  // top-left of the lower screen inside the widget
        QColor frame;  // filled behind the screens when valid
    };

    PreviewView(QWidget* parent, PreviewScene::Kind kind, const Geometry& geometry);

    PreviewScene* scene() const { return m_scene; }
    PreviewElement* element(const QString& name) const { return m_scene->element(name); }

    // The preview as it is shown, at 1:1: what a screenshot keeps.
    QImage render() const;

    // Shows the screens in the console's colours (five bits a channel), or as they are.
    void setDeviceColours(bool on);
    bool deviceColours() const { return m_deviceColours; }

    // The frontmost shown element among `names` under `at` (widget coordinates), or nullptr.
    PreviewElement* elementAt(QPoint at, const QStringList& names) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // With a non-empty `exposed` region, only what reaches into it.
    void paintScene(QPainter& painter, const QRegion& exposed = QRegion()) const;

    PreviewScene* m_scene;
    Geometry m_geometry;
    bool m_deviceColours = false;
};
