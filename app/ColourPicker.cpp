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
    const ColourPickerControls& picker = window.picker();
    for (std::size_t i = 0; i < picker.sliders.size(); ++i) {
        QSlider* slider = picker.sliders[i];
        QLineEdit* valueBox = picker.values[i];
        // A drag acts once, where it ends, as a key or a page step does.
        slider->setTracking(false);
        connect(slider, &QSlider::valueChanged, this, [this, valueBox](int value) {
            valueBox->setText(QString::number(value));
            showPickedColour();
        });
    }

    // "+" copies whatever the text box holds, even an empty text or one that is no colour.
    QLineEdit* picked = picker.picked;
    for (const ColourRowControls& row : window.colourRows())
        connect(row.plus, &QPushButton::clicked, this,
                [field = row.field, picked] { field->setText(picked->text()); });
}

void ColourPicker::showPickedColour() {
    const ColourPickerControls& picker = m_window.picker();
    const int red = picker.sliders[0]->value();
    const int green = picker.sliders[1]->value();
    const int blue = picker.sliders[2]->value();
    const std::optional<int> value =
        colournotation::toColourValue(colournotation::RgbToColourHex(red, green, blue));
    if (value) picker.swatch->setFillColour(colournotation::colourFromValue(*value));
    picker.picked->setText(colournotation::RgbToSkinHex(red, green, blue));
}
