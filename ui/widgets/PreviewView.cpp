#include "ui/widgets/PreviewView.h"

#include <QPainter>

#include "core/preview/PreviewLayout.h"

namespace {
constexpr QSize screenSize(256, 192);
}

PreviewView::PreviewView(QWidget* parent, PreviewScene::Kind kind, const Geometry& geometry)
    : QWidget(parent), m_scene(new PreviewScene(this, kind)), m_geometry(geometry) {
    m_scene->setObjectName(QStringLiteral("PreviewScene"));
    previewlayout::build(*m_scene);
    // The game's own icon is a sample that belongs to the editor, never to a skin.
    const QImage gameIcon(QStringLiteral(":/resources/IconeJeu.png"));
    for (const char* name : {"imgIconeJeu(0)", "imgIconeJeu(1)"})
        if (PreviewElement* e = m_scene->element(QString::fromLatin1(name))) e->setImage(gameIcon);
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
    const QRect screens[2] = {QRect(m_geometry.upper, screenSize),
                              QRect(m_geometry.lower, screenSize)};
    for (const QRect& s : screens) p.fillRect(s, Qt::black);

    for (const PreviewElement* e : m_scene->elements()) {
        if (!e->isVisible()) continue;
        const QRect screen = screens[e->screen() == PreviewElement::Screen::Upper ? 0 : 1];
        p.save();
        p.setClipRect(screen);
        p.translate(screen.topLeft());
        const QRect r = e->rect();
        switch (e->kind()) {
            case PreviewElement::Kind::Picture:
                if (!e->image().isNull()) p.drawImage(r, e->image());
                break;
            case PreviewElement::Kind::PictureBox:
                // Natural size from the top-left corner, cut at the box; the background shows
                // where the picture does not reach.
                p.fillRect(r, e->colour());
                if (!e->image().isNull()) {
                    p.setClipRect(r, Qt::IntersectClip);
                    p.drawImage(r.topLeft(), e->image());
                }
                break;
            case PreviewElement::Kind::FilledRect:
                p.fillRect(r, e->colour());
                break;
            case PreviewElement::Kind::OutlineRect:
                p.setPen(e->colour());
                p.setBrush(Qt::NoBrush);
                p.drawRect(r.adjusted(0, 0, -1, -1));
                break;
            case PreviewElement::Kind::FilledCircle:
                p.setPen(Qt::NoPen);
                p.setBrush(e->colour());
                p.drawEllipse(r);
                break;
            case PreviewElement::Kind::Text:
                p.setPen(e->colour());
                p.setFont(font());
                p.drawText(r, int(e->alignment() | Qt::AlignTop) | Qt::TextSingleLine, e->text());
                break;
            case PreviewElement::Kind::Line:
                p.setPen(e->colour());
                p.drawLine(e->line());
                break;
        }
        p.restore();
    }
}
