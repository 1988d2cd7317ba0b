/*
 * Maps language keys to the controls whose text they set in each editor window, and applies a
 * loaded language's texts to one window at a time. kTargets is a flat table whose rows give a key,
 * a window, a control's objectName and, when needed, a kind, a tab index and an argument. apply
 * walks it for one window and skips rows whose control is not there yet. For each remaining row it
 * fetches the text, fills in any argument and routes the result by kind to a caption, tooltip,
 * window title, tab text or combo-box placeholder. applyBuiltinLabels instead writes the built-in
 * texts of the keys marked setDirectly onto the main window's labels that carry those keys as
 * names.
 */
#include "ui/text/CaptionTargets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include "core/preview/PreviewElement.h"
#include "core/text/LanguageKeys.h"
#include "core/text/LanguageTexts.h"
#include "ui/widgets/EditorWindow.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/TabControl.h"

namespace captiontargets {

namespace {

using W = Window;
using K = Kind;

// There is one row for each control a key reaches, so one key can have many rows: CMD07 sets the
// resting text of every collection list, and a control present in both the main window and the
// photo studio, such as ChekAFF05, has one row per window. The control name is an objectName and
// need not match the key; for example, Ligne06001 goes to LbResultatCheckFolder. Rows that give
// only three fields take the Target defaults for kind, tab and argument. The tab index matters
// only for TabCaption rows, and the argument replaces %1 in the text.
constexpr Target kTargets[] = {
    {"Onglet01", W::Lanceur, "SSTab1", K::TabCaption, 0},
    {"Onglet02", W::Lanceur, "SSTab1", K::TabCaption, 1},
    {"Onglet03", W::Lanceur, "SSTab1", K::TabCaption, 2},
    {"Onglet04", W::Lanceur, "SSTab1", K::TabCaption, 3},
    {"Onglet05", W::Lanceur, "SSTab1", K::TabCaption, 4},
    {"Onglet06", W::Lanceur, "SSTab1", K::TabCaption, 5},
    {"Onglet07", W::Lanceur, "CmdOB"},
    {"Onglet08", W::Lanceur, "CmdON"},
    {"Titre01", W::Lanceur, "Titre01"},
    {"Titre02", W::Lanceur, "Titre02"},
    {"Titre03", W::Lanceur, "Titre03"},
    {"Titre04", W::Lanceur, "Titre04"},
    {"Titre05", W::Lanceur, "Titre05"},
    {"Titre06", W::LanceurCommandesIcones, "Titre06"},
    {"Titre07", W::LanceurCommandesIcones, "Titre07"},
    {"Titre08", W::LanceurCommandesIcones, "Titre08"},
    {"Titre09", W::Lanceur, "Titre09"},
    {"Titre10", W::LanceurINI, "Titre10"},
    {"STitre01", W::Lanceur, "STitre01"},
    {"STitre02", W::Lanceur, "STitre02"},
    {"STitre03", W::Lanceur, "STitre03"},
    {"STitre04", W::Lanceur, "STitre04"},
    {"STitre05", W::Lanceur, "STitre05"},
    {"STitre06", W::Lanceur, "STitre06"},
    {"STitre07", W::Lanceur, "STitre07"},
    {"STitre08", W::Lanceur, "STitre08"},
    {"STitre09", W::Lanceur, "STitre09"},
    {"STitre10", W::Lanceur, "STitre10"},
    {"STitre11", W::Lanceur, "STitre11"},
    {"STitre11", W::LanceurPhoto, "STitre11"},
    {"STitre12", W::Lanceur, "STitre12"},
    {"STitre12", W::LanceurPhoto, "STitre12"},
    {"STitre13", W::Lanceur, "STitre13"},
    {"STitre13", W::LanceurPhoto, "STitre13"},
    {"STitre14", W::Lanceur, "STitre14"},
    {"STitre14", W::LanceurPhoto, "STitre14"},
    {"STitre15", W::LanceurCommandesIcones, "STitre15"},
    {"STitre16", W::LanceurCommandesIcones, "STitre16"},
    {"STitre17", W::Lanceur, "STitre17"},
    {"STitre18", W::Lanceur, "STitre18"},
    {"STitre19", W::Lanceur, "STitre19"},
    {"STitre20", W::Lanceur, "STitre20"},
    {"STitre21", W::Lanceur, "STitre21"},
    {"STitre22", W::Lanceur, "STitre22"},
    {"STitre23", W::LanceurINI, "STitre23"},
    {"STitre24", W::LanceurINI, "STitre24"},
    {"STitre25", W::LanceurINI, "STitre25"},
    {"STitre26", W::LanceurINI, "STitre26"},
    {"Ligne02001", W::Lanceur, "Ligne02001"},
    {"Ligne02002", W::Lanceur, "Ligne02002"},
    {"Ligne02003", W::Lanceur, "Ligne02003"},
    {"Ligne02004", W::Lanceur, "Ligne02004"},
    {"Ligne02005", W::Lanceur, "Ligne02005"},
    {"Ligne03001", W::Lanceur, "Ligne03001"},
    {"Ligne03002", W::Lanceur, "Ligne03002"},
    {"Ligne03003", W::Lanceur, "Ligne03003"},
    {"Ligne04001", W::Lanceur, "Ligne04001"},
    {"Ligne04002", W::Lanceur, "Ligne04002"},
    {"Ligne05001", W::Lanceur, "Ligne05001"},
    {"Ligne06001", W::Lanceur, "LbResultatCheckFolder"},
    {"Ligne07001", W::LanceurINI, "Ligne07001"},
    {"Ligne07002", W::LanceurINI, "Ligne07002"},
    {"Ligne07003", W::LanceurINI, "Ligne07003"},
    {"Ligne07004", W::LanceurINI, "Ligne07004"},
    {"Ligne07005", W::LanceurINI, "Ligne07005"},
    {"Ligne07006", W::LanceurINI, "Ligne07006"},
    {"Ligne07007", W::LanceurINI, "Ligne07007"},
    {"Ligne07008", W::LanceurINI, "Ligne07008"},
    {"Ligne07009", W::LanceurINI, "Ligne07009"},
    {"Ligne07010", W::LanceurINI, "Ligne07010"},
    {"Ligne07011", W::LanceurINI, "Ligne07011"},
    {"Ligne07012", W::LanceurINI, "Ligne07012"},
    {"Ligne07013", W::LanceurINI, "Ligne07013"},
    {"Ligne07014", W::LanceurINI, "Ligne07014"},
    {"Ligne07015", W::LanceurINI, "Ligne07015"},
    {"Ligne07016", W::LanceurINI, "Ligne07016"},
    {"Ligne07017", W::LanceurINI, "Ligne07017"},
    {"Ligne07018", W::LanceurINI, "Ligne07018"},
    {"Ligne07019", W::LanceurINI, "Ligne07019"},
    {"Ligne07020", W::LanceurINI, "Ligne07020"},
    {"Ligne07021", W::LanceurINI, "Ligne07021"},
    {"Ligne07022", W::LanceurINI, "Ligne07022"},
    {"Ligne07023", W::LanceurINI, "Ligne07023"},
    {"Ligne07024", W::LanceurINI, "Ligne07024"},
    {"Ligne07025", W::LanceurINI, "Ligne07025"},
    {"Ligne07026", W::LanceurINI, "Ligne07026"},
    {"Ligne07027", W::LanceurINI, "Ligne07027"},
    {"Ligne07028", W::LanceurINI, "Ligne07028"},
    {"Ligne07029", W::LanceurINI, "Ligne07029"},
    {"Ligne07030", W::LanceurINI, "Ligne07030"},
    {"Ligne07031", W::LanceurINI, "Ligne07031"},
    {"Ligne07032", W::LanceurINI, "TTextViewText"},
    {"Ligne08001", W::LanceurCommandesIcones, "Ligne08001"},
    {"Ligne08002", W::LanceurCommandesIcones, "Ligne08002"},
    {"Ligne08003", W::LanceurCommandesIcones, "Ligne08003"},
    {"Ligne08004", W::LanceurCommandesIcones, "Ligne08004"},
    {"Ligne08005", W::LanceurCommandesIcones, "Ligne08005"},
    {"Ligne08006", W::LanceurCommandesIcones, "Ligne08006"},
    {"Ligne08007", W::LanceurCommandesIcones, "Ligne08007"},
    {"Ligne08008", W::LanceurCommandesIcones, "Ligne08008"},
    {"Ligne08009", W::LanceurCommandesIcones, "Ligne08009"},
    {"Ligne08010", W::LanceurCommandesIcones, "Ligne08010"},
    {"CMD01", W::Lanceur, "CmdNouveauSkin"},
    {"CMD02", W::Lanceur, "CmdOuvrirSkin"},
    {"CMD03", W::Lanceur, "CmdOpenCollection"},
    {"CMD04", W::Lanceur, "CmdActualise"},
    {"CMD05", W::Lanceur, "MaCollection"},
    {"CMD07", W::Lanceur, "CbEcranLancement01", K::RestingText},
    {"CMD07", W::Lanceur, "CbAudioStartup", K::RestingText},
    {"CMD07", W::Lanceur, "CbAudioShutdown", K::RestingText},
    {"CMD07", W::Lanceur, "CbBarreMenu", K::RestingText},
    {"CMD07", W::Lanceur, "CbEcranFile", K::RestingText},
    {"CMD07", W::Lanceur, "CbEcranDesktop", K::RestingText},
    {"CMD07", W::Lanceur, "CbClient", K::RestingText},
    {"CMD07", W::Lanceur, "CbText", K::RestingText},
    {"CMD07", W::Lanceur, "CbINI", K::RestingText},
    {"CMD07", W::LanceurINI, "Cbsunmenu", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "CbCommandes", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Cpth", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Crph", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Cnds", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Cgba", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Csav", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Cunk", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Ctxt", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Cbmp", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Cdpg", K::RestingText},
    {"CMD07", W::LanceurCommandesIcones, "Cwav", K::RestingText},
    {"CMD08", W::Lanceur, "cmdimportimage01"},
    {"CMD08", W::Lanceur, "CmdImportAudioStartup"},
    {"CMD08", W::Lanceur, "CmdImportAudioShutdown"},
    {"CMD08", W::Lanceur, "CmdImportImageMenu"},
    {"CMD08", W::Lanceur, "CmdImportImageFile"},
    {"CMD08", W::Lanceur, "CmdImportImageDesktop"},
    {"CMD08", W::Lanceur, "CmdImportImageClient"},
    {"CMD08", W::Lanceur, "CmdImportImageText"},
    {"CMD08", W::LanceurINI, "CmdImportImagesubmenu"},
    {"CMD09", W::Lanceur, "CmdTestA01"},
    {"CMD10", W::Lanceur, "CmdTestA02"},
    {"CMD11", W::Lanceur, "CheckCFile01"},
    {"CMD12", W::Lanceur, "OptDualOff"},
    {"CMD13", W::Lanceur, "OptDual02"},
    {"CMD14", W::Lanceur, "OptDual01"},
    {"CMD15", W::Lanceur, "CheckInf01"},
    {"CMD16", W::Lanceur, "CheckInf02"},
    {"CMD17", W::Lanceur, "CheckInf03"},
    {"CMD18", W::Lanceur, "cmdOpen"},
    {"CMD19", W::Lanceur, "CmdEditAvancee"},
    {"CMD20", W::Lanceur, "cmdLanceurCommandesIcones"},
    {"CMD21", W::Lanceur, "cmdLanceurCommandesIcones2"},
    {"CMD22", W::Lanceur, "ChekAFF05"},
    {"CMD22", W::LanceurPhoto, "ChekAFF05"},
    {"CMD23", W::Lanceur, "ChekAFF08"},
    {"CMD23", W::LanceurPhoto, "ChekAFF08"},
    {"CMD24", W::Lanceur, "ChekAFF06"},
    {"CMD24", W::LanceurPhoto, "ChekAFF06"},
    {"CMD25", W::Lanceur, "ChekAFF01"},
    {"CMD25", W::LanceurPhoto, "ChekAFF01"},
    {"CMD26", W::Lanceur, "ChekAFF02"},
    {"CMD26", W::LanceurPhoto, "ChekAFF02"},
    {"CMD27", W::Lanceur, "ChekAFF04"},
    {"CMD27", W::LanceurPhoto, "ChekAFF04"},
    {"CMD28", W::Lanceur, "ChekAFF03"},
    {"CMD28", W::LanceurPhoto, "ChekAFF03"},
    {"CMD29", W::Lanceur, "ChekAFF07"},
    {"CMD29", W::LanceurPhoto, "ChekAFF07"},
    {"CMD30", W::Lanceur, "CmdCurseur01"},
    {"CMD30", W::LanceurPhoto, "CmdCurseur01"},
    {"CMD31", W::Lanceur, "CmdCurseur02"},
    {"CMD31", W::LanceurPhoto, "CmdCurseur02"},
    {"CMD32", W::Lanceur, "CmdCurseur03"},
    {"CMD32", W::LanceurPhoto, "CmdCurseur03"},
    {"CMD33", W::Lanceur, "CmdProg01"},
    {"CMD33", W::LanceurPhoto, "CmdProg01"},
    {"CMD34", W::Lanceur, "CmdProg05"},
    {"CMD34", W::LanceurPhoto, "CmdProg05"},
    {"CMD35", W::Lanceur, "CmdProg02"},
    {"CMD35", W::LanceurPhoto, "CmdProg02"},
    {"CMD36", W::Lanceur, "CmdProg04"},
    {"CMD36", W::LanceurPhoto, "CmdProg04"},
    {"CMD37", W::Lanceur, "CmdProg03"},
    {"CMD37", W::LanceurPhoto, "CmdProg03"},
    {"CMD38", W::Lanceur, "CmdScreenshot01"},
    {"CMD38", W::LanceurPhoto, "CmdScreenshot01"},
    {"CMD39", W::Lanceur, "CmdScreenshot02"},
    {"CMD39", W::LanceurPhoto, "CmdScreenshot02"},
    {"CMD40", W::LanceurCommandesIcones, "OptCmd02"},
    {"CMD41", W::LanceurCommandesIcones, "OptCmd01"},
    {"CMD42", W::Lanceur, "OptSaveType1"},
    {"CMD43", W::Lanceur, "OptSaveType2"},
    {"CMD44", W::Lanceur, "cmdSaveInIAS"},
    {"CMD45", W::Lanceur, "CmdActualiseDriverCard"},
    {"CMD46", W::Lanceur, "CmdSaveSkinAs"},
    {"CMD47", W::LanceurINI, "CmdBack"},
    {"CMD47", W::LanceurPhoto, "CmdBack"},
    {"CMD47", W::LanceurCommandesIcones, "cmdBACK"},
    {"CMD48", W::Lanceur, "CmdSaveCollection"},
    {"CMD48", W::Lanceur, "CmdSaveDriverCard"},
    {"CMD49", W::Lanceur, "CmdScreenshot03"},
    {"CMD49", W::LanceurPhoto, "Titre11"},
    {"CMD50", W::LanceurPhoto, "OptAFF01"},
    {"CMD51", W::LanceurPhoto, "OptAFF02"},
    {"CMD52", W::LanceurPhoto, "OptAFF03"},
    {"CMD53", W::Lanceur, "ChekAFF09"},
    {"CMD53", W::LanceurPhoto, "ChekAFF09"},
    {"CMD54", W::Lanceur, "ChkCouleursConsole"},
    {"CMD54", W::LanceurPhoto, "ChkCouleursConsole"},
    {"Skin01", W::Lanceur, "TMWC_MenuSelectText"},
    {"Skin01", W::LanceurINI, "TMWC_MenuSelectText"},
    {"Skin01", W::LanceurPhoto, "TMWC_MenuSelectText"},
    {"Skin02", W::Lanceur, "TMWC_MenuText1"},
    {"Skin02", W::LanceurINI, "TMWC_MenuText1"},
    {"Skin02", W::LanceurPhoto, "TMWC_MenuText1"},
    {"Skin03", W::Lanceur, "TMWC_MenuText2"},
    {"Skin03", W::LanceurINI, "TMWC_MenuText2"},
    {"Skin03", W::LanceurPhoto, "TMWC_MenuText2"},
    {"Skin04", W::Lanceur, "TMWC_MenuText3"},
    {"Skin04", W::LanceurINI, "TMWC_MenuText3"},
    {"Skin04", W::LanceurPhoto, "TMWC_MenuText3"},
    {"CMD55", W::Lanceur, "CmdAjusterLogo"},
    {"CMD55", W::Lanceur, "CmdAjusterFile"},
    {"CMD55", W::Lanceur, "CmdAjusterDesktop"},
    {"CMD55", W::Lanceur, "CmdAjusterClient"},
    {"CMD55", W::Lanceur, "CmdAjusterText"},
    {"CMD56", W::Lanceur, "CmdRemplirLogo"},
    {"CMD56", W::Lanceur, "CmdRemplirFile"},
    {"CMD56", W::Lanceur, "CmdRemplirDesktop"},
    {"CMD56", W::Lanceur, "CmdRemplirClient"},
    {"CMD56", W::Lanceur, "CmdRemplirText"},
    {"CMD57", W::Lanceur, "CbRecents", K::RestingText},
    {"CMD58", W::LanceurINI, "Option1"},
    {"CMD59", W::LanceurINI, "Option2"},
    {"CMD60", W::LanceurCommandesIcones, "SSTab1", K::TabCaption, 0},
    {"CMD61", W::LanceurCommandesIcones, "SSTab1", K::TabCaption, 1},
    {"CMD62", W::LanceurCommandesIcones, "Labelimgpth", K::Caption, -1, "ico/pth.bmp"},
    {"CMD62", W::LanceurCommandesIcones, "Labelimgrph", K::Caption, -1, "ico/rph.bmp"},
    {"CMD62", W::LanceurCommandesIcones, "Labelimgnds", K::Caption, -1, "ico/nds.bmp"},
    {"CMD62", W::LanceurCommandesIcones, "Labelimggba", K::Caption, -1, "ico/gba.bmp"},
    {"CMD62", W::LanceurCommandesIcones, "Labelimgsav", K::Caption, -1, "ico/sav.bmp"},
    {"CMD62", W::LanceurCommandesIcones, "Labelimgunk", K::Caption, -1, "ico/unk.bmp"},
    {"CMD62", W::LanceurCommandesIcones, "Labelimgtxt", K::Caption, -1, "ico/txt.bmp"},
    {"CMD62", W::LanceurCommandesIcones, "Labelimgbmp", K::Caption, -1, "ico/bmp.bmp"},
    {"CMD62", W::LanceurCommandesIcones, "Labelimgdpg", K::Caption, -1, "ico/dpg.bmp"},
    {"CMD62", W::LanceurCommandesIcones, "Labelimgwav", K::Caption, -1, "ico/wav.bmp"},
    {"CMD63", W::Lanceur, "Label1"},
    {"CMD64", W::Lanceur, "Slider1", K::ToolTip},
    {"CMD64", W::Lanceur, "Slider2a", K::ToolTip},
    {"CMD64", W::Lanceur, "Slider2b", K::ToolTip},
    {"CMD64", W::Lanceur, "Slider3a", K::ToolTip},
    {"CMD64", W::Lanceur, "Slider3b", K::ToolTip},
    {"CMD65", W::LanceurINI, "Label20"},
    {"CMD66", W::LanceurINI, "Label21"},
    {"CMD67", W::LanceurINI, "Label22"},
    {"CMD68", W::LanceurINI, "LanceurINI", K::WindowTitle},
    {"CMD69", W::Lanceur, "CmdExportZip"},
};

}  // namespace

// Returns the whole table as a span; the array has static storage, so the span stays valid for as
// long as a caller keeps it.
std::span<const Target> all() { return kTargets; }

namespace {

// A window built whole has every control the table names (a missing one is an error that
// control() reports); one still missing some captions those it has, and the rest once built.
bool hasControl(const EditorWindow& window, std::string_view name) {
    // Once the window reports all its controls built, the name lookup is skipped and every row
    // goes on to control(). Before that, a row counts only if some descendant carries that
    // objectName, because findChild searches recursively by default. It does not match the window
    // itself, so a row that names the window passes only once the window is built whole.
    return window.hasAllControls() || window.findChild<QObject*>(qs(name)) != nullptr;
}

void setCaption(QObject* control, const QString& text) {
    // The button, label and preview-element casts are tried in turn. A control of any other type
    // keeps its text and raises no error, and a null control falls through all three casts.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* element = qobject_cast<PreviewElement*>(control))
        element->setText(text);
}

}  // namespace

// The table names its controls by their objectNames, the names a language file's keys were
// made for: they are found by name here, once per change of language.
void apply(EditorWindow& window, Window which, const LanguageTexts& texts) {
    // The whole table is scanned on each call, so one change of language costs a pass over every
    // row per window plus a name lookup for each row of that window.
    for (const Target& t : all()) {
        if (t.window != which) continue;
        // Skipped rows are not remembered: they take effect only on a later call made after their
        // control exists.
        if (!hasControl(window, t.control)) continue;
        // The text is fetched per row, so a key with rows in several windows or on several
        // controls is looked up once for each of them.
        QString text = texts.text(qs(t.key));
        // Only rows with an argument are changed, and replace swaps every %1 in the text. For
        // example, any %1 in CMD62 becomes ico/wav.bmp for Labelimgwav and ico/txt.bmp for
        // Labelimgtxt.
        if (!t.arg.empty()) text.replace(QStringLiteral("%1"), qs(t.arg));
        switch (t.kind) {
            case Kind::Caption:
                // The control is fetched as a plain QObject so that setCaption can pick the setter
                // from the control's actual type rather than from the table.
                setCaption(window.control<QObject>(qs(t.control)), text);
                break;
            case Kind::ToolTip:
                // A tooltip needs a widget; the five CMD64 rows put the same text on each step
                // slider.
                window.control<QWidget>(qs(t.control))->setToolTip(text);
                break;
            case Kind::WindowTitle:
                // The title goes to the window itself; the row's control name only has to pass
                // hasControl above.
                window.setWindowTitle(text);
                break;
            case Kind::TabCaption:
                // t.tab picks the page, so Onglet03 names SSTab1's third tab at index 2, and CMD61
                // the second tab of the icon-commands window's own SSTab1.
                window.control<TabControl>(qs(t.control))->setTabText(t.tab, text);
                break;
            case Kind::RestingText: {
                auto* list = window.control<QComboBox>(qs(t.control));
                // The placeholder shows only while no item is current, which is why the index is
                // reset next.
                list->setPlaceholderText(text);
                // With index -1 the closed list shows the resting text; a list that had an item
                // chosen loses that choice on every change of language.
                list->setCurrentIndex(-1);
                break;
            }
        }
    }
}

// Walks every language key, not the table, and writes each setDirectly key's built-in text onto
// the main window's control whose objectName is that key. It follows the same rule as apply for
// controls not built yet.
void applyBuiltinLabels(EditorWindow& main) {
    for (const languagekeys::Key& key : languagekeys::all()) {
        if (!key.setDirectly || !hasControl(main, key.key)) continue;
        // builtin is a string_view, so it is converted with its explicit size rather than relying
        // on a terminator; control<QLabel> expects the named control to be a label.
        main.control<QLabel>(qs(key.key))
            ->setText(QString::fromUtf8(key.builtin.data(), key.builtin.size()));
    }
}

}  // namespace captiontargets
