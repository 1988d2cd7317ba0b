#include "app/ColourPicker.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "core/colours/ColourNotation.h"
#include "core/colours/ColourRows.h"
#include "ui/ini/LanceurINI.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"

ColourPicker::ColourPicker(LanceurINI& window) : m_window(window) {
    // Each slider first shows its own value; its value box is display only and is never read.
    const struct {
        const char* slider;
        const char* valueBox;
    } channels[] = {{"Rouge01", "Rouge01a"}, {"Vert01", "Vert01a"}, {"Bleu01", "Bleu01a"}};
    for (const auto& channel : channels) {
        auto* slider = m_window.control<QSlider>(QString::fromLatin1(channel.slider));
        auto* valueBox = m_window.control<QLineEdit>(QString::fromLatin1(channel.valueBox));
        // A drag acts once, where it ends, as a key or a page step does.
        slider->setTracking(false);
        connect(slider, &QSlider::valueChanged, this, [this, valueBox](int value) {
            valueBox->setText(QString::number(value));
            showPickedColour();
        });
    }

    // "+" copies whatever the text box holds, even an empty text or one that is no colour.
    auto* picked = m_window.control<QLineEdit>(QStringLiteral("TailleSC"));
    for (const colourrows::Row& row : colourrows::all()) {
        auto* field = m_window.control<QLineEdit>(qs(row.field));
        connect(m_window.control<QPushButton>(qs(row.plusButton)), &QPushButton::clicked, this,
                [field, picked] { field->setText(picked->text()); });
    }
}

void ColourPicker::showPickedColour() {
    const int red = m_window.control<QSlider>(QStringLiteral("Rouge01"))->value();
    const int green = m_window.control<QSlider>(QStringLiteral("Vert01"))->value();
    const int blue = m_window.control<QSlider>(QStringLiteral("Bleu01"))->value();
    const std::optional<int> value =
        colournotation::toColourValue(colournotation::RgbToColourHex(red, green, blue));
    if (value)
        m_window.control<Shape>(QStringLiteral("Couleur01"))
            ->setFillColour(colournotation::colourFromValue(*value));
    m_window.control<QLineEdit>(QStringLiteral("TailleSC"))
        ->setText(colournotation::RgbToSkinHex(red, green, blue));
}
