/*
 * Creates each kind of control under `parent`, names it and sets its geometry through place(),
 * then applies the few settings that kind needs. Each builder returns the new widget, owned by its
 * parent through Qt's parent-child tree. arrowCross builds its grey square with shape() and its
 * four arrows with button(). It shares the arrow pictures through QPixmapCache and falls back to a
 * text glyph when a picture cannot be loaded.
 */
#include "ui/widgets/Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "ui/widgets/PictureBox.h"

namespace form {

namespace {

// Returns the same pointer with its own type, so each builder can go on setting that type's
// properties.
template <class T>
T* place(T* widget, const QString& name, QRect r) {
    widget->setObjectName(name);
    widget->setGeometry(r);
    return widget;
}

}  // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect r, LabelLook look) {
    auto* l = place(new QLabel(text, parent), name, r);
    // The font is copied, changed for the look and set back; Plain and Note keep it as it is.
    QFont f = l->font();
    switch (look) {
        case LabelLook::Plain:
            break;
        case LabelLook::Heading:
            f.setBold(true);
            break;
        case LabelLook::Title:
            f.setBold(true);
            // A 25 % larger size, for example 8 pt becomes 10 pt.
            f.setPointSizeF(f.pointSizeF() * 1.25);
            break;
        case LabelLook::Note:
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            break;
    }
    l->setFont(f);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, QRect r) {
    return place(new QPushButton(text, parent), name, r);
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& text, QRect r,
                    bool checked) {
    auto* c = place(new QCheckBox(text, parent), name, r);
    c->setChecked(checked);
    return c;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& text, QRect r,
                     bool checked) {
    auto* o = place(new QRadioButton(text, parent), name, r);
    o->setChecked(checked);
    return o;
}

QComboBox* dropDown(QWidget* parent, const QString& name, const QString& restingText, QRect r) {
    auto* c = place(new QComboBox(parent), name, r);
    c->setPlaceholderText(restingText);
    // With no item chosen the combo box shows its placeholder, the resting text.
    c->setCurrentIndex(-1);
    return c;
}

QListWidget* listBox(QWidget* parent, const QString& name, QRect r) {
    auto* l = place(new QListWidget(parent), name, r);
    // Items stay in the order they are added.
    l->setSortingEnabled(false);
    return l;
}

QLineEdit* field(QWidget* parent, const QString& name, QRect r, Qt::Alignment alignment) {
    auto* e = place(new QLineEdit(parent), name, r);
    e->setAlignment(alignment);
    return e;
}

QSlider* slider(QWidget* parent, const QString& name, QRect r, int minimum, int maximum, int value,
                int largeStep) {
    auto* s = place(new QSlider(Qt::Horizontal, parent), name, r);
    s->setRange(minimum, maximum);
    // Arrow keys step by 1, Page Up and Page Down by largeStep.
    s->setSingleStep(1);
    s->setPageStep(largeStep);
    // Set after the range, so `value` is clamped to [minimum, maximum] rather than the slider's
    // earlier range.
    s->setValue(value);
    return s;
}

// PictureBox takes its size when it is built, so only the position is set here, with move(),
// instead of through place().
PictureBox* pictureBox(QWidget* parent, const QString& name, QRect r, const QColor& background) {
    auto* b = new PictureBox(parent, r.size(), background);
    b->setObjectName(name);
    b->move(r.topLeft());
    return b;
}

ImageElement* image(QWidget* parent, const QString& name, QRect r) {
    return place(new ImageElement(parent), name, r);
}

Shape* shape(QWidget* parent, const QString& name, QRect r, const QColor& fill,
             const QColor& border) {
    return place(new Shape(parent, fill, border), name, r);
}

QWidget* panel(QWidget* parent, const QString& name, QRect r) {
    return place(new QWidget(parent), name, r);
}

std::array<QPushButton*, 4> arrowCross(QWidget* parent, QPoint at,
                                       const std::array<QString, 4>& names,
                                       const QString& squareName) {
    std::array<QPushButton*, 4> buttons{};
    // The square is created before the buttons, so as the earlier sibling it is drawn beneath
    // them.
    shape(parent, squareName, QRect(at, QSize(65, 65)), QColor(128, 128, 128), QColor(0, 0, 0));
    // Up at the top centre, left and right below it, down at the bottom.
    const std::array<QPoint, 4> offsets{QPoint(24, 8), QPoint(24, 40), QPoint(8, 24),
                                        QPoint(40, 24)};
    const std::array<const char*, 4> pictures{
        ":/resources/ArrowUp.png", ":/resources/ArrowDown.png", ":/resources/ArrowLeft.png",
        ":/resources/ArrowRight.png"};
    const std::array<const char*, 4> glyphs{"\u25B2", "\u25BC", "\u25C0", "\u25B6"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = button(parent, names[i], {}, QRect(at + offsets[i], QSize(17, 17)));
        buttons[std::size_t(i)] = b;
        b->setFlat(true);
        b->setAutoFillBackground(true);
        // Black flat buttons with white text; disabled arrows show grey text.
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: black; color: white; border: none;"
                           " font-size: 7pt; padding: 0; }"
                           "QPushButton:disabled { color: #606060; }"));
        // The four arrows are decoded once for all the crosses of the windows.
        const QString picture = QString::fromLatin1(pictures[i]);
        QPixmap arrow;
        // Loads from the resource only when the cache has no copy, and caches only a successful
        // load; an evicted picture is loaded again.
        if (!QPixmapCache::find(picture, &arrow) && arrow.load(picture))
            QPixmapCache::insert(picture, arrow);
        if (!arrow.isNull()) {
            b->setIcon(QIcon(arrow));
            b->setIconSize(QSize(17, 17));
        } else {
            // Without a picture, a triangle character in the button's text marks the direction.
            b->setText(QString::fromUtf8(glyphs[i]));
        }
    }
    // Returned in the order of `names`: up, down, left, right.
    return buttons;
}

}  // namespace form
