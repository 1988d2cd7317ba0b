/*
 * Turns display options and views into visibility, screen and position changes on a PreviewScene's
 * elements, found by name; a name the scene lacks is skipped. applyBox handles one option,
 * applyView lays out one view and returns the options still usable, and showView runs them in that
 * order, so the boxes have the last word over elements both touch, such as the progress bar and
 * clock text in bottomBar. The drop-down group moves as one by the x positions that dropDownPlace
 * records and restoreDropDown puts back.
 */
#include "core/preview/DisplayOptions.h"

#include <cmath>

#include "core/preview/PreviewScene.h"

namespace displayoptions {

namespace {

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list) out << QString::fromLatin1(n);
    return out;
}

const QStringList menuTexts =
    names({"TMWC_MenuSelectText", "TMWC_MenuText1", "TMWC_MenuText2", "TMWC_MenuText3"});
// The drop-down alone; dropDownGroup below is this same list with the menu cursor in front, so the
// cursor moves with the drop-down but shows and hides by its own option.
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
// The drop-down group: the menu cursor and the drop-down, moved together.
const QStringList dropDownGroup =
    names({"TMWC_MenuSelectBG", "TMWC_MenuLetfBG", "TFrameBrightcadre", "ImgsubmenuA", "imgcheckA",
           "TMWC_MenuSubSelectBG", "TMWC_MenuSubText(0)", "TMWC_MenuSubText(1)",
           "TMWC_MenuSubText(2)", "TMWC_MenuSubSelectText", "TMWC_MenuSubFlag"});
// Overlaps progressBar and the clock's text: a view shows or hides the whole bar, then showView's
// boxes may hide those parts again.
const QStringList bottomBar = names({"imgprgbara", "imgprgbard", "imgtitledA", "TTitleD_Text"});

// The elements each option shows and hides.
const std::pair<Option, const QStringList*> shownByOption[] = {
    {Option::MenuTexts, &menuTexts},   {Option::DropDown, &dropDown},
    {Option::FileList, &fileList},     {Option::ExtraIcons, &extraIcons},
    {Option::InfoWindow, &infoWindow}, {Option::ProgressBar, &progressBar},
};

}  // namespace

void setVisible(PreviewScene& scene, const QStringList& elements, bool visible) {
    for (const QString& name : elements)
        if (PreviewElement* e = scene.element(name)) e->setVisible(visible);
}

void applyBox(PreviewScene& scene, Option option, bool on) {
    // Six options show or hide their lists from the table; the other three are handled one by one
    // below.
    for (const auto& [shownBy, elements] : shownByOption)
        if (shownBy == option) setVisible(scene, *elements, on);
    if (option == Option::MenuCursor) setVisible(scene, names({"TMWC_MenuSelectBG"}), on);
    if (option == Option::Clock) setVisible(scene, names({"TTitleD_Text"}), on);
    if (option == Option::NarrowCursor) {
        // The reduced menu cursor.
        if (PreviewElement* cursor = scene.element(QStringLiteral("TMWC_MenuSelectBG"))) {
            QRect r = cursor->rect();
            // Only the width changes, so the narrowed cursor keeps its x wherever moveDropDown
            // left it; 39 is the width the layout starts it at.
            r.setWidth(on ? 5 : 39);
            cursor->setRect(r);
        }
    }
}

QList<Option> applyView(PreviewScene& scene, View view) {
    using Screen = PreviewElement::Screen;
    // The browser group: everything the upper screen shows in the standard view.
    const QStringList browser = names({"imgSCMenuA", "TMWC_MenuSelectBG", "imgC_FileA"}) +
                                menuTexts + dropDown + fileList + extraIcons + listFrame +
                                listScrollBar;
    auto place = [&scene, &browser](Screen screen) {
        for (const QString& name : browser)
            if (PreviewElement* e = scene.element(name)) e->setScreen(screen);
    };
    const QStringList browserFrame =
        names({"imgSCMenuA", "imgC_FileA"}) + listFrame + listScrollBar;

    // The Client view returns before place(), so the browser elements stay on their screen; with
    // no usable option, showView then hides the menu texts, cursor, drop-down, file list and
    // icons.
    switch (view) {
        case View::Logo:  // the launch screen above, the file browser alone below
            place(Screen::Lower);
            setVisible(scene, browserFrame, true);
            setVisible(scene, names({"imgDesktopA"}) + infoWindow + bottomBar, false);
            setVisible(scene, names({"Imglogo"}), true);
            setVisible(scene, names({"imgclient", "imgc_textA"}), false);
            // The upper screen shows the logo, so the info window, progress bar and clock options
            // are not usable and showView turns them off.
            return {Option::MenuTexts, Option::MenuCursor, Option::NarrowCursor,
                    Option::DropDown,  Option::FileList,   Option::ExtraIcons};
        case View::Client:  // the information windows above, the text reader below
            setVisible(scene,
                       browserFrame + names({"imgDesktopA", "Imglogo"}) + infoWindow + bottomBar,
                       false);
            setVisible(scene, names({"imgclient", "imgc_textA"}), true);
            return {};
        case View::Standard:
            break;
    }
    place(Screen::Upper);
    setVisible(scene, browserFrame, true);
    setVisible(scene, names({"imgDesktopA"}) + bottomBar, true);
    setVisible(scene, names({"Imglogo", "imgclient", "imgc_textA"}), false);
    QList<Option> all;
    // Every option is usable in the standard view, in the order of boxes.
    for (const Box& b : boxes) all << b.option;
    return all;
}

void showView(PreviewScene& scene, View view) {
    const QList<Option> usable = applyView(scene, view);
    // Example: in the Logo view NarrowCursor is usable but starts unticked, so the cursor is set
    // back to 39 pixels wide; Clock is not usable, so its text is hidden.
    for (const Box& b : boxes) applyBox(scene, b.option, usable.contains(b.option) && b.checked);
}

DropDownPlace dropDownPlace(const PreviewScene& scene) {
    DropDownPlace place;
    for (const QString& name : dropDownGroup)
        if (const PreviewElement* e = scene.element(name)) place.insert(name, e->rect().x());
    return place;
}

void restoreDropDown(PreviewScene& scene, const DropDownPlace& place) {
    for (const QString& name : dropDownGroup)
        if (PreviewElement* e = scene.element(name)) {
            QRect r = e->rect();
            // Only x is restored; y, width and height keep their current values.
            r.moveLeft(place.value(name));
            e->setRect(r);
        }
}

void moveDropDown(PreviewScene& scene, int dx) {
    const PreviewElement* cursor = scene.element(QStringLiteral("TMWC_MenuSelectBG"));
    if (!cursor) return;
    const int x = cursor->rect().x();
    // The limits are on the cursor's x before the move: from x 2 a step of -1 reaches 1, and any
    // further step left is refused.
    if ((dx < 0 && x <= 1) || (dx > 0 && x >= 55)) return;
    for (const QString& name : dropDownGroup)
        if (PreviewElement* e = scene.element(name)) e->setRect(e->rect().translated(dx, 0));
}

void setProgressFill(PreviewScene& scene, double fraction) {
    if (PreviewElement* fill = scene.element(QStringLiteral("imgprgbara"))) {
        QRect r = fill->rect();
        // Rounds 256 times the fraction: 0.5 gives 128, the layout's starting width, and 0.3 gives
        // 77; only the width changes.
        r.setWidth(int(std::lround(256 * fraction)));
        fill->setRect(r);
    }
}

}  // namespace displayoptions
