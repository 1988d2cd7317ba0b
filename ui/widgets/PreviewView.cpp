#include "ui/widgets/PreviewView.h"

#include <QPainter>

#include "core/preview/PreviewLayout.h"
#include "core/preview/ScenePainter.h"

PreviewView::PreviewView(QWidget* parent, PreviewScene::Kind kind, const Geometry& geometry)
    : QWidget(parent), m_scene(new PreviewScene(this, kind)), m_geometry(geometry) {
    m_scene->setObjectName(QStringLiteral("PreviewScene"));
    previewlayout::build(*m_scene);
    connect(m_scene, &PreviewScene::changed, this, qOverload<>(&QWidget::update));
}

QImage PreviewView::render() const {
    QImage out(size(), QImage::Format_RGB32);
    out.fill(m_geometry.frame.isValid() ? m_geometry.frame : palette().window().color());
    QPainter p(&out);
    paintScene(p);
    return out;
}

void PreviewView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintScene(p);
}

void PreviewView::paintScene(QPainter& p) const {
    if (m_geometry.frame.isValid()) p.fillRect(rect(), m_geometry.frame);
    scenepainter::paint(p, *m_scene, {m_geometry.upper, m_geometry.lower});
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
