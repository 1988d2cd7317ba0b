/*
 * Keeps a scene's elements in two forms: a list in stacking order, which add() extends at the
 * front, and a name index used for lookups. Each element's two signals are forwarded as the
 * scene's own.
 */
#include "core/preview/PreviewScene.h"

PreviewScene::PreviewScene(QObject* parent, Kind kind) : QObject(parent), m_kind(kind) {}

PreviewElement* PreviewScene::element(const QString& name) const { return m_byName.value(name); }

PreviewElement* PreviewScene::add(const QString& name, PreviewElement::Kind kind,
                                  PreviewElement::Screen screen, QRect rect) {
    auto* e = new PreviewElement(this, name, kind, screen, rect);
    m_elements.append(e);
    if (!m_byName.contains(name)) m_byName.insert(name, e);  // the first of a name answers
    connect(e, &PreviewElement::changed, this, &PreviewScene::changed);
    connect(e, &PreviewElement::areaChanged, this, &PreviewScene::areaChanged);
    return e;
}
