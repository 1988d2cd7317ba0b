#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include "core/preview/PreviewElement.h"

// The miniature of one window: its elements from back to front. There are three: on the main
// window, on the colour editor and in the photo studio.
class PreviewScene : public QObject {
    Q_OBJECT

public:
    enum class Kind { Main, Editor, Studio };

    PreviewScene(QObject* parent, Kind kind);

    Kind kind() const { return m_kind; }
    // Elements from back to front.
    const QList<PreviewElement*>& elements() const { return m_elements; }
    // The element named `name` ("TFrameDark(1)"), or nullptr.
    PreviewElement* element(const QString& name) const;

    // Adds an element in front of all others.
    PreviewElement* add(const QString& name, PreviewElement::Kind kind,
                        PreviewElement::Screen screen, QRect rect);

signals:
    void changed();
    // A part of a screen must be painted again (see PreviewElement::areaChanged).
    void areaChanged(PreviewElement::Screen screen, QRect area);

private:
    Kind m_kind;
    QList<PreviewElement*> m_elements;
    QHash<QString, PreviewElement*> m_byName;
};
