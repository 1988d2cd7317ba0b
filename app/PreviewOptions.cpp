#include "app/PreviewOptions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <cmath>

#include "app/Editor.h"
#include "core/preview/DisplayOptions.h"
#include "core/preview/PreviewElement.h"
#include "ui/widgets/DisplayOptions.h"
#include "ui/widgets/EditorWindow.h"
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

PreviewOptions::PreviewOptions(Editor& editor, EditorWindow& window, PreviewView& preview)
    : m_window(window),
      m_preview(preview),
      m_studio(preview.scene()->kind() == PreviewScene::Kind::Studio) {
    // The console's colours: shown on this window's preview only, and kept for the next start
    // in the user's display settings (no skin file changes).
    auto* console = window.control<QCheckBox>(QStringLiteral("ChkCouleursConsole"));
    const QString settingsFile = editor.state().paths.userData() + QStringLiteral("Display.ini");
    const QString key = window.objectName() + QStringLiteral("/ConsoleColours");
    console->setChecked(QSettings(settingsFile, QSettings::IniFormat).value(key, false).toBool());
    m_preview.setDeviceColours(console->isChecked());
    connect(console, &QCheckBox::toggled, this, [this, settingsFile, key](bool on) {
        m_preview.setDeviceColours(on);
        QSettings(settingsFile, QSettings::IniFormat).setValue(key, on);
    });

    // "Defaut" puts the group back where the preview was built with it.
    for (const QString& name : dropDownGroup)
        if (PreviewElement* e = m_preview.element(name)) m_defaultX.insert(name, e->rect().x());

    auto box = [this](const char* name) {
        return m_window.control<QCheckBox>(QString::fromLatin1(name));
    };
    // Each box applies its effect whenever its value changes, by a click or by a view.
    for (const displayoptions::Box& b : displayoptions::boxes)
        connect(box(b.name), &QCheckBox::toggled, this, [this, name = b.name](bool on) {
            displayoptions::applyBox(*m_preview.scene(), name, on);
        });

    auto button = [this](const char* name) {
        return m_window.control<QPushButton>(QString::fromLatin1(name));
    };
    connect(button("CmdCurseur01"), &QPushButton::clicked, this, [this] { moveDropDown(-1); });
    connect(button("CmdCurseur02"), &QPushButton::clicked, this, [this] { moveDropDown(1); });
    connect(button("CmdCurseur03"), &QPushButton::clicked, this, [this] { resetDropDown(); });

    // The fill of the 256-pixel progress bar.
    const std::pair<const char*, double> fills[] = {{"CmdProg01", 0.0},
                                                    {"CmdProg05", 0.3},
                                                    {"CmdProg02", 0.5},
                                                    {"CmdProg04", 0.7},
                                                    {"CmdProg03", 1.0}};
    for (const auto& [name, share] : fills) {
        const int width = int(std::lround(256 * share));
        connect(button(name), &QPushButton::clicked, this, [this, width] {
            if (PreviewElement* fill = m_preview.element(QStringLiteral("imgprgbara"))) {
                QRect r = fill->rect();
                r.setWidth(width);
                fill->setRect(r);
            }
        });
    }

    if (m_studio)
        for (const char* view : {"OptAFF01", "OptAFF02", "OptAFF03"})
            connect(m_window.control<QRadioButton>(QString::fromLatin1(view)),
                    &QRadioButton::clicked, this, &PreviewOptions::applyView);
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

void PreviewOptions::setBoxes(const QStringList& usable) {
    // A usable box is enabled and takes its starting value; the others are disabled and unchecked.
    // Each box whose value changes applies its effect.
    for (const displayoptions::Box& b : displayoptions::boxes) {
        const QString name = QString::fromLatin1(b.name);
        auto* box = m_window.control<QCheckBox>(name);
        box->setEnabled(usable.contains(name));
        box->setChecked(usable.contains(name) && b.checked);
    }
}

void PreviewOptions::applyView() {
    auto checked = [this](const char* name) {
        return m_window.control<QRadioButton>(QString::fromLatin1(name))->isChecked();
    };
    using displayoptions::View;
    const View view = checked("OptAFF02")   ? View::Logo
                      : checked("OptAFF03") ? View::Client
                                            : View::Standard;
    setBoxes(displayoptions::applyView(*m_preview.scene(), view));
}
