#include "app/PreviewOptions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "app/Editor.h"
#include "core/preview/PreviewElement.h"
#include "ui/widgets/DisplayOptions.h"
#include "ui/widgets/EditorWindow.h"
#include "ui/widgets/PreviewView.h"

namespace {

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list) out << QString::fromLatin1(n);
    return out;
}

const QStringList menuTexts =
    names({"TMWC_MenuSelectText", "TMWC_MenuText1", "TMWC_MenuText2", "TMWC_MenuText3"});
const QStringList dropDown =
    names({"TMWC_MenuLetfBG", "TFrameBrightcadre", "ImgsubmenuA", "imgcheckA",
           "TMWC_MenuSubSelectBG", "TMWC_MenuSubText(0)", "TMWC_MenuSubText(1)",
           "TMWC_MenuSubText(2)", "TMWC_MenuSubSelectText", "TMWC_MenuSubFlag"});
const QStringList fileList =
    names({"ImgrphA", "TFileSelectText(1)", "ImgpthA(1)", "TFileSelectText(0)", "ImgpthA(0)",
           "TFileSelectBG(1)", "TFileSelectPlay", "imgIconeJeu(0)", "TFileSelectBG(0)",
           "TFileSelectCursor"});
const QStringList extraIcons =
    names({"imgnds", "imggba", "imgsav", "imgunk", "imgtxt", "imgbmp", "imgwav", "imgdpg"});
const QStringList infoWindow =
    names({"TTitleA_Text",    "TTitleA_TextShadow(0)", "TClienttext(0)", "TClienttext(1)",
           "TClienttext(2)",  "TClienttext(3)",        "TClienttext(4)", "TClienttext(5)",
           "imgtitleaA",      "ImgclosebtnA",          "imgIconeJeu(1)", "imgInfosA",
           "ImgchangeA",      "ImgmulitsvA",           "ImgsetpatchA",   "Imgsb_bgA(1)",
           "Imgsb_partA(2)",  "Imgsb_partA(3)",        "Imgsb_bodyA(1)", "TFrameBright(5)",
           "TFrameBright(4)", "TFrameDark(5)",         "TFrameDark(4)"});
const QStringList progressBar = names({"imgprgbara", "imgprgbard"});
const QStringList listFrame =
    names({"TFrameBright(0)", "TFrameBright(1)", "TFrameDark(0)", "TFrameDark(1)"});
const QStringList listScrollBar =
    names({"Imgsb_bgA(0)", "Imgsb_partA(0)", "Imgsb_partA(1)", "Imgsb_bodyA(0)"});
const QStringList bottomBar = names({"imgprgbara", "imgprgbard", "imgtitledA", "TTitleD_Text"});

// The drop-down group: the menu cursor and the drop-down, moved together.
const QStringList dropDownGroup = names({"TMWC_MenuSelectBG"}) + dropDown;

}  // namespace

PreviewOptions::PreviewOptions(Editor&, EditorWindow& window, PreviewView& preview)
    : m_window(window),
      m_preview(preview),
      m_studio(preview.scene()->kind() == PreviewScene::Kind::Studio) {
    // "Defaut" puts the group back where the preview was built with it.
    for (const QString& name : dropDownGroup)
        if (PreviewElement* e = m_preview.element(name)) m_defaultX.insert(name, e->rect().x());

    auto box = [this](const char* name) {
        return m_window.control<QCheckBox>(QString::fromLatin1(name));
    };
    // Each box applies its effect whenever its value changes, by a click or by a view.
    auto shows = [this, &box](const char* name, const QStringList& elements) {
        connect(box(name), &QCheckBox::toggled, this,
                [this, elements](bool on) { setVisible(elements, on); });
    };
    shows("ChekAFF05", menuTexts);
    shows("ChekAFF08", names({"TMWC_MenuSelectBG"}));
    shows("ChekAFF01", dropDown);
    shows("ChekAFF02", fileList);
    shows("ChekAFF04", extraIcons);
    shows("ChekAFF03", infoWindow);
    shows("ChekAFF07", progressBar);
    shows("ChekAFF09", names({"TTitleD_Text"}));
    connect(box("ChekAFF06"), &QCheckBox::toggled, this, [this](bool reduced) {
        if (PreviewElement* cursor = m_preview.element(QStringLiteral("TMWC_MenuSelectBG"))) {
            QRect r = cursor->rect();
            r.setWidth(reduced ? 5 : 39);
            cursor->setRect(r);
        }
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

void PreviewOptions::setVisible(const QStringList& elements, bool visible) {
    for (const QString& name : elements)
        if (PreviewElement* e = m_preview.element(name)) e->setVisible(visible);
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
    for (const DisplayOptionBox& b : displayOptionBoxes) {
        const QString name = QString::fromLatin1(b.name);
        auto* box = m_window.control<QCheckBox>(name);
        box->setEnabled(usable.contains(name));
        box->setChecked(usable.contains(name) && b.checked);
    }
}

void PreviewOptions::applyView() {
    using Screen = PreviewElement::Screen;
    auto checked = [this](const char* name) {
        return m_window.control<QRadioButton>(QString::fromLatin1(name))->isChecked();
    };
    // The browser group: everything the upper screen shows in the standard view.
    QStringList browser = names({"imgSCMenuA", "TMWC_MenuSelectBG", "imgC_FileA"}) + menuTexts +
                          dropDown + fileList + extraIcons + listFrame + listScrollBar;
    auto place = [this, &browser](Screen screen) {
        for (const QString& name : browser)
            if (PreviewElement* e = m_preview.element(name)) e->setScreen(screen);
    };
    QStringList allBoxes;
    for (const DisplayOptionBox& b : displayOptionBoxes) allBoxes << QString::fromLatin1(b.name);
    const QStringList browserFrame =
        names({"imgSCMenuA", "imgC_FileA"}) + listFrame + listScrollBar;

    if (checked("OptAFF02")) {  // the launch screen above, the file browser alone below
        place(Screen::Lower);
        setVisible(browserFrame, true);
        setVisible(names({"imgDesktopA"}) + infoWindow + bottomBar, false);
        setVisible(names({"Imglogo"}), true);
        setVisible(names({"imgclient", "imgc_textA"}), false);
        setBoxes({"ChekAFF05", "ChekAFF08", "ChekAFF06", "ChekAFF01", "ChekAFF02", "ChekAFF04"});
    } else if (checked("OptAFF03")) {  // the information windows above, the text reader below
        setVisible(browserFrame + names({"imgDesktopA", "Imglogo"}) + infoWindow + bottomBar,
                   false);
        setVisible(names({"imgclient", "imgc_textA"}), true);
        setBoxes({});
    } else {  // the standard view
        place(Screen::Upper);
        setVisible(browserFrame, true);
        setVisible(names({"imgDesktopA"}) + bottomBar, true);
        setVisible(names({"Imglogo", "imgclient", "imgc_textA"}), false);
        setBoxes(allBoxes);
    }
}
