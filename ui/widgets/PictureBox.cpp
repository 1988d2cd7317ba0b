/*
 * Three small widgets. A PictureBox sends every edit through change(), which edits either the
 * skin's picture, when the box is bound, or the box's own picture; follow() then resizes the box
 * to the picture and repaints it. Its drag state lives in m_dragging, which endDrag clears on
 * release, on hide or when dragging is turned off. An ImageElement decodes a file only on the
 * first call to image(). A Shape paints an optional fill under a one-pixel border.
 */
#include "ui/widgets/PictureBox.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "core/skin/Skin.h"

// The box starts fixed at `size`; once bound, follow() gives it the size of the skin's picture
// instead.
PictureBox::PictureBox(QWidget* parent, QSize size, QColor background)
    : QWidget(parent), m_picture(size, std::move(background)) {
    setFixedSize(size);
}

void PictureBox::bind(Skin& skin, const QString& key) {
    m_skin = &skin;
    m_key = key;
    // Only a missing picture is seeded from the box, so a skin that already has `key` keeps its
    // own picture and the box shows that one.
    if (!skin.hasPicture(m_key)) skin.setPicture(m_key, m_picture);
    connect(&skin, &Skin::pictureChanged, this, [this](const QString& name) {
        if (name == m_key) follow();
    });
    follow();
}

const WorkingPicture& PictureBox::picture() const {
    if (m_skin) {
        const auto& pictures = m_skin->content().pictures;
        // When the skin holds nothing under m_key, the box falls back to its own m_picture.
        if (const auto it = pictures.constFind(m_key); it != pictures.constEnd()) return *it;
    }
    return m_picture;
}

template <class Change>
void PictureBox::change(Change&& change) {
    if (m_skin) {
        m_skin->editPicture(m_key, change);  // the skin's signal brings the box along
    } else {
        // An unbound box edits its own picture in place; no skin signal follows, so follow() is
        // called directly.
        change(m_picture);
        follow();
    }
}

void PictureBox::follow() {
    const QSize size = picture().size();
    // The size is fixed only when it differs: a picture grown from 32x32 to 64x48 fixes the box at
    // 64x48. update() runs either way, because the content may change at the same size.
    if (size != this->size()) setFixedSize(size);
    update();
}

void PictureBox::empty() {
    change([](WorkingPicture& p) { p.empty(); });
}

void PictureBox::setBackground(const QColor& colour) {
    change([&colour](WorkingPicture& p) { p.setBackground(colour); });
}

void PictureBox::setPicture(const QImage& picture) {
    change([&picture](WorkingPicture& p) { p.setPicture(picture); });
}

void PictureBox::drawAt(const QImage& source, QPoint at) {
    change([&source, at](WorkingPicture& p) { p.drawAt(source, at); });
}

void PictureBox::setBoxSize(QSize size) {
    change([size](WorkingPicture& p) { p.setSize(size); });
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture().displayed());
}

void PictureBox::setDraggable(bool draggable) {
    // A drag under way is finished, and dragFinished emitted, before the flag drops; the open hand
    // that endDrag restores is then unset.
    if (!draggable) endDrag();
    m_draggable = draggable;
    if (draggable)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Only a left press on a draggable box starts a drag; any other press, including one made
    // during a drag, goes to QWidget.
    if (!m_draggable || m_dragging || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // Movements are measured from this press and not from the last move: a press at (10,10)
    // followed by moves to (12,15) and (20,20) emits (2,5) and then (10,10).
    m_pressedAt = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    emit dragStarted();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    emit dragged(event->position().toPoint() - m_pressedAt);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The release point is reported once more, so the last movement seen matches where the button
    // came up, even when no move event arrived there.
    emit dragged(event->position().toPoint() - m_pressedAt);
    endDrag();
}

void PictureBox::hideEvent(QHideEvent* event) {
    // A box hidden in the middle of a drag (its tab or window changed) ends the drag there.
    endDrag();
    QWidget::hideEvent(event);
}

void PictureBox::endDrag() {
    // The guard means dragFinished is emitted once per drag, even though release, hide and
    // setDraggable(false) can all reach this method.
    if (!m_dragging) return;
    m_dragging = false;
    if (m_draggable) setCursor(Qt::OpenHandCursor);
    emit dragFinished();
}

ImageElement::ImageElement(QWidget* parent) : QWidget(parent) {}

void ImageElement::setImage(const QImage& image) {
    // An image given directly cancels any file still waiting to be decoded.
    m_pendingFile.clear();
    m_image = image;
    update();
}

void ImageElement::setImageFile(const QString& path) {
    m_pendingFile = path;
    m_image = QImage();
    update();
}

const QImage& ImageElement::image() const {
    if (!m_pendingFile.isEmpty()) {
        // The editor's own pictures are named by their format: its decoder alone reads them,
        // without every image plugin being loaded to be asked first.
        QImageReader reader(m_pendingFile, QFileInfo(m_pendingFile).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        // An unreadable file leaves a null image, which paintEvent skips; the pending name is
        // cleared anyway, so the read is never retried.
        m_image = reader.read();
        m_pendingFile.clear();
    }
    return m_image;
}

void ImageElement::paintEvent(QPaintEvent*) {
    const QImage& shown = image();
    if (shown.isNull()) return;
    QPainter p(this);
    // The image is stretched to the widget's rectangle, whatever its proportions.
    p.drawImage(rect(), shown);
}

void ImageElement::mouseReleaseEvent(QMouseEvent* event) {
    // A click counts only when the left button is released inside the element, so a release
    // dragged outside it emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Shape::Shape(QWidget* parent, QColor fill, QColor border)
    : QWidget(parent), m_fill(std::move(fill)), m_border(std::move(border)) {}

void Shape::setFillColour(const QColor& colour) {
    m_fill = colour;
    update();
}

void Shape::setBorderColour(const QColor& colour) {
    m_border = colour;
    update();
}

void Shape::setFilled(bool filled) {
    m_filled = filled;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_filled) p.fillRect(rect(), m_fill);
    p.setPen(m_border);
    // The rectangle shrinks by one pixel on the right and bottom so that the one-pixel pen stays
    // inside the widget: a 20x10 shape has its border from (0,0) to (19,9).
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
