/*
 * Lays out one preview's display-option controls from `origin` downwards and returns them with the
 * y below the last row. In TwoColumns, the heading spans 465 pixels, the boxes split across two
 * 236-pixel columns, and the cursor and progress groups sit side by side. In OneColumn, everything
 * stacks in a 214-pixel column. Each control's caption starts as its key's built-in text.
 */
#include "ui/widgets/DisplayOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include "ui/widgets/DesignText.h"
#include "ui/widgets/Form.h"

DisplayOptionControls buildDisplayOptions(QWidget* parent, QPoint origin,
                                          DisplayOptionsLayout layout) {
    using form::LabelLook;
    DisplayOptionControls controls;
    const bool two = layout == DisplayOptionsLayout::TwoColumns;
    const int x = origin.x();
    int y = origin.y();
    const int width = two ? 465 : 214;

    // In OneColumn the heading is a wrapped Note, 30 high for two lines; the style sheet makes it
    // bold in both layouts.
    form::label(parent, QStringLiteral("STitre11"), designText("STitre11"),
                QRect(x, y, width, two ? 17 : 30), two ? LabelLook::Heading : LabelLook::Note)
        ->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Moves past the heading: its height of 17 or 30, plus a gap of 3 or 2.
    y += two ? 20 : 32;

    // The boxes of displayoptions::boxes, in that order: their names and caption keys.
    const char* const options[][2] = {
        {"ChekAFF05", "CMD22"}, {"ChekAFF08", "CMD23"}, {"ChekAFF06", "CMD24"},
        {"ChekAFF01", "CMD25"}, {"ChekAFF02", "CMD26"}, {"ChekAFF04", "CMD27"},
        {"ChekAFF03", "CMD28"}, {"ChekAFF07", "CMD29"}, {"ChekAFF09", "CMD53"}};
    // Keeps the name table and displayoptions::boxes the same length, since the loop indexes both
    // in step.
    static_assert(std::size(options) == std::size(displayoptions::boxes));
    for (int i = 0; i < 9; ++i) {
        // Two columns: i = 5 gives column 1, row 0, and i = 8 gives column 1, row 3. This leaves
        // row 4 of the second column for the console's colours; one column uses rows 0 to 8 and
        // puts it in row 9.
        const int column = two && i >= 5 ? 1 : 0;
        const int row = two && i >= 5 ? i - 5 : i;
        controls.boxes[std::size_t(i)] =
            form::checkBox(parent, QString::fromLatin1(options[i][0]), designText(options[i][1]),
                           QRect(x + column * 236, y + row * 19, two ? 228 : width, 19),
                           displayoptions::boxes[i].checked);
    }
    // The console's colours, a display option of its own that no view sets: last in the
    // second column, or last in the one column.
    controls.consoleColours = form::checkBox(
        parent, QStringLiteral("ChkCouleursConsole"), designText("CMD54"),
        two ? QRect(x + 236, y + 4 * 19, 228, 19) : QRect(x, y + 9 * 19, width, 19), false);
    // Two columns: 5 × 19 + 8 = 103; one column: 10 rows for the nine boxes and the console, 10 ×
    // 19 + 8 = 198.
    y += (two ? 5 : 10) * 19 + 8;

    const int half = two ? 228 : width;
    form::label(parent, QStringLiteral("STitre12"), designText("STitre12"), QRect(x, y, half, 17),
                LabelLook::Heading);
    const char* cursor[][2] = {
        {"CmdCurseur01", "CMD30"}, {"CmdCurseur02", "CMD31"}, {"CmdCurseur03", "CMD32"}};
    // Three buttons with 3-pixel gaps fill the group: for 228, (228 − 6) / 3 = 74 and 3 × 74 + 6 =
    // 228; for 214, 69 each, ending one pixel short.
    const int cursorWidth = (half - 6) / 3;
    QPushButton* cursorButtons[3];
    for (int i = 0; i < 3; ++i)
        cursorButtons[i] =
            form::button(parent, QString::fromLatin1(cursor[i][0]), designText(cursor[i][1]),
                         QRect(x + i * (cursorWidth + 3), y + 20, cursorWidth, 23));
    controls.dropDownLeft = cursorButtons[0];
    controls.dropDownRight = cursorButtons[1];
    controls.dropDownDefault = cursorButtons[2];

    const int progressX = two ? x + 236 : x;
    // In one column the progress group goes below the cursor buttons: 20 for the heading, 23 for
    // the buttons, 9 of gap.
    const int progressY = two ? y : y + 52;
    form::label(parent, QStringLiteral("STitre13"), designText("STitre13"),
                QRect(progressX, progressY, half, 17), LabelLook::Heading);
    const char* progress[][2] = {{"CmdProg01", "CMD33"},
                                 {"CmdProg05", "CMD34"},
                                 {"CmdProg02", "CMD35"},
                                 {"CmdProg04", "CMD36"},
                                 {"CmdProg03", "CMD37"}};
    // Five buttons with 2-pixel gaps: for 228, (228 − 8) / 5 = 44 and 5 × 44 + 8 = 228.
    const int progressWidth = (half - 8) / 5;
    for (int i = 0; i < 5; ++i)
        controls.progressFills[std::size_t(i)] = form::button(
            parent, QString::fromLatin1(progress[i][0]), designText(progress[i][1]),
            QRect(progressX + i * (progressWidth + 2), progressY + 20, progressWidth, 23));
    // In two columns both button groups share progressY, so this y is below both.
    controls.bottom = progressY + 20 + 23 + 10;
    return controls;
}
