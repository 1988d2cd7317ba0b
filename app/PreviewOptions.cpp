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

namespace {

// The drop-down group: the menu cursor and the drop-down, moved together.
const QStringList dropDownGroup = {
    QStringLiteral("TMWC_MenuSelectBG"),   QStringLiteral("TMWC_MenuLetfBG"),
    QStringLiteral("TFrameBrightcadre"),   QStringLiteral("ImgsubmenuA"),
    QStringLiteral("imgcheckA"),           QStringLiteral("TMWC_MenuSubSelectBG"),
    QStringLiteral("TMWC_MenuSubText(0)"), QStringLiteral("TMWC_MenuSubText(1)"),
    QStringLiteral("TMWC_MenuSubText(2)"), QStringLiteral("TMWC_MenuSubSelectText"),
    QStringLiteral("TMWC_MenuSubFlag")};

}  // namespace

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

    // "Defaut" puts the group back where the preview was built with it.
    for (const QString& name : dropDownGroup)
        if (PreviewElement* e = m_preview.element(name)) m_defaultX.insert(name, e->rect().x());

    // Each box applies its effect whenever its value changes, by a click or by a view.
    for (std::size_t i = 0; i < controls.boxes.size(); ++i)
        connect(controls.boxes[i], &QCheckBox::toggled, this,
                [this, option = displayoptions::boxes[i].option](bool on) {
                    displayoptions::applyBox(*m_preview.scene(), option, on);
                });

    connect(controls.dropDownLeft, &QPushButton::clicked, this, [this] { moveDropDown(-1); });
    connect(controls.dropDownRight, &QPushButton::clicked, this, [this] { moveDropDown(1); });
    connect(controls.dropDownDefault, &QPushButton::clicked, this, [this] { resetDropDown(); });

    // The fill of the 256-pixel progress bar.
    constexpr std::array<double, 5> fills{0.0, 0.3, 0.5, 0.7, 1.0};
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const int width = int(std::lround(256 * fills[i]));
        connect(controls.progressFills[i], &QPushButton::clicked, this, [this, width] {
            if (PreviewElement* fill = m_preview.element(QStringLiteral("imgprgbara"))) {
                QRect r = fill->rect();
                r.setWidth(width);
                fill->setRect(r);
            }
        });
    }

    for (QRadioButton* view : controls.views)
        if (view) connect(view, &QRadioButton::clicked, this, &PreviewOptions::applyView);
}

void PreviewOptions::moveDropDown(int dx) {
    PreviewElement* cursor = m_preview.element(QStringLiteral("TMWC_MenuSelectBG"));
    if (!cursor) return;
    const int x = cursor->rect().x();
    if ((dx < 0 && x <= 1) || (dx > 0 && x >= 55)) return;
    for (const QString& name : dropDownGroup)
        if (PreviewElement* e = m_preview.element(name)) e->setRect(e->rect().translated(dx, 0));
}

void PreviewOptions::resetDropDown() {
    for (const QString& name : dropDownGroup)
        if (PreviewElement* e = m_preview.element(name)) {
            QRect r = e->rect();
            r.moveLeft(m_defaultX.value(name));
            e->setRect(r);
        }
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
