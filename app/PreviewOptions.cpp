#include "app/PreviewOptions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <array>
#include <cmath>

#include "core/preview/DisplayOptions.h"
#include "core/preview/PreviewElement.h"
#include "ui/widgets/DisplayOptions.h"
#include "ui/widgets/PreviewView.h"

PreviewOptions::PreviewOptions(const DisplayOptionControls& controls, PreviewView& preview,
                               const QString& settingsFile, const QString& settingsGroup)
    : m_controls(controls), m_preview(preview) {
    // The console's colours: shown on this window's preview only, and kept for the next start
    // in the user's display settings (no skin file changes).
    QCheckBox* console = controls.consoleColours;
    const QString key = settingsGroup + QStringLiteral("/ConsoleColours");
    console->setChecked(QSettings(settingsFile, QSettings::IniFormat).value(key, false).toBool());
    m_preview.setDeviceColours(console->isChecked());
    connect(console, &QCheckBox::toggled, this, [this, settingsFile, key](bool on) {
        m_preview.setDeviceColours(on);
        QSettings(settingsFile, QSettings::IniFormat).setValue(key, on);
    });

    // "Defaut" puts the drop-down back where the preview was built with it.
    m_dropDownPlace = displayoptions::dropDownPlace(*m_preview.scene());

    // Each box applies its effect whenever its value changes, by a click or by a view.
    for (std::size_t i = 0; i < controls.boxes.size(); ++i)
        connect(controls.boxes[i], &QCheckBox::toggled, this,
                [this, option = displayoptions::boxes[i].option](bool on) {
                    displayoptions::applyBox(*m_preview.scene(), option, on);
                });

    connect(controls.dropDownLeft, &QPushButton::clicked, this,
            [this] { displayoptions::moveDropDown(*m_preview.scene(), -1); });
    connect(controls.dropDownRight, &QPushButton::clicked, this,
            [this] { displayoptions::moveDropDown(*m_preview.scene(), 1); });
    connect(controls.dropDownDefault, &QPushButton::clicked, this,
            [this] { displayoptions::restoreDropDown(*m_preview.scene(), m_dropDownPlace); });

    // The fill of the 256-pixel progress bar.
    constexpr std::array<double, 5> fills{0.0, 0.3, 0.5, 0.7, 1.0};
    for (std::size_t i = 0; i < fills.size(); ++i)
        connect(controls.progressFills[i], &QPushButton::clicked, this, [this, fill = fills[i]] {
            displayoptions::setProgressFill(*m_preview.scene(), fill);
        });

    for (QRadioButton* view : controls.views)
        if (view) connect(view, &QRadioButton::clicked, this, &PreviewOptions::applyView);
}

void PreviewOptions::setBoxes(const QList<displayoptions::Option>& usable) {
    // A usable box is enabled and takes its starting value; the others are disabled and unchecked.
    // Each box whose value changes applies its effect.
    for (std::size_t i = 0; i < m_controls.boxes.size(); ++i) {
        const displayoptions::Box& b = displayoptions::boxes[i];
        const bool kept = usable.contains(b.option);
        m_controls.boxes[i]->setEnabled(kept);
        m_controls.boxes[i]->setChecked(kept && b.checked);
    }
}

void PreviewOptions::applyView() {
    using displayoptions::View;
    const auto& views = m_controls.views;
    const View view = views[1]->isChecked()   ? View::Logo
                      : views[2]->isChecked() ? View::Client
                                              : View::Standard;
    setBoxes(displayoptions::applyView(*m_preview.scene(), view));
}
