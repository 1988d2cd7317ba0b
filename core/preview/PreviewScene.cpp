#include "core/preview/PreviewScene.h"

PreviewScene::PreviewScene(QObject* parent, Kind kind) : QObject(parent), m_kind(kind) {}

PreviewElement* PreviewScene::element(const QString& name) const {
    for (PreviewElement* e : m_elements)
        if (e->objectName() == name) return e;
    return nullptr;
}

PreviewElement* PreviewScene::add(const QString& name, PreviewElement::Kind kind,
                                  PreviewElement::Screen screen, QRect rect) {
    auto* e = new PreviewElement(this, name, kind, screen, rect);
    m_elements.append(e);
    connect(e, &PreviewElement::changed, this, &PreviewScene::changed);
    return e;
}
