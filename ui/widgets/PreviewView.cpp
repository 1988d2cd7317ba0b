#include "ui/widgets/PreviewView.h"

#include <QPaintEvent>
#include <QPainter>

#include "core/preview/PreviewLayout.h"
#include "core/preview/ScenePainter.h"

PreviewView::PreviewView(QWidget* parent, PreviewScene::Kind kind, const Geometry& geometry)
    : QWidget(parent), m_scene(new PreviewScene(this, kind)), m_geometry(geometry) {
    m_scene->setObjectName(QStringLiteral("PreviewScene"));
    previewlayout::build(*m_scene);
    // Only the part of a screen that an element's change touches is painted again.
    connect(
        m_scene, &PreviewScene::areaChanged, this,
        [this](PreviewElement::Screen screen, QRect area) {
            const QPoint origin =
                screen == PreviewElement::Screen::Upper ? m_geometry.upper : m_geometry.lower;
            update(area.translated(origin).intersected(QRect(origin, scenepainter::screenSize)));
        });
}

QImage PreviewView::render() const {
    QImage out(size(), QImage::Format_RGB32);
    out.fill(m_geometry.frame.isValid() ? m_geometry.frame : palette().window().color());
    QPainter p(&out);
    paintScene(p);
    p.end();
    if (m_deviceColours) scenepainter::showDeviceColours(out, {m_geometry.upper, m_geometry.lower});
    return out;
}

void PreviewView::setDeviceColours(bool on) {
    if (on == m_deviceColours) return;
    m_deviceColours = on;
    update();
}

void PreviewView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Only the elements that reach into the area to repaint are drawn again.
    const QRegion exposed = event->region();
    if (!m_deviceColours) {
        paintScene(p, exposed);
        return;
    }
    // The screens are drawn first, then shown as the console would show their colours.
    QImage screens(size(), QImage::Format_ARGB32_Premultiplied);
    screens.fill(Qt::transparent);
    QPainter inMemory(&screens);
    paintScene(inMemory, exposed);
    inMemory.end();
    scenepainter::showDeviceColours(screens, {m_geometry.upper, m_geometry.lower});
    p.drawImage(0, 0, screens);
}

void PreviewView::paintScene(QPainter& p, const QRegion& exposed) const {
    if (m_geometry.frame.isValid()) p.fillRect(rect(), m_geometry.frame);
    scenepainter::paint(p, *m_scene, {m_geometry.upper, m_geometry.lower}, exposed);
}

PreviewElement* PreviewView::elementAt(QPoint at, const QStringList& names) const {
    const QRect upper(m_geometry.upper, scenepainter::screenSize);
    const QRect lower(m_geometry.lower, scenepainter::screenSize);
    const QList<PreviewElement*>& elements = m_scene->elements();
    // Each element is seen only inside its own screen, the later ones over the earlier ones.
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) {
        PreviewElement* element = *it;
        if (!element->isVisible() || !names.contains(element->objectName())) continue;
        const QRect screen = element->screen() == PreviewElement::Screen::Upper ? upper : lower;
        if (screen.contains(at) && element->rect().contains(at - screen.topLeft())) return element;
    }
    return nullptr;
}
