#include "core/preview/PreviewLayout.h"

#include <QList>

namespace previewlayout {

namespace {

using Kind = PreviewElement::Kind;
using Screen = PreviewElement::Screen;
constexpr Screen U = Screen::Upper;
constexpr Screen L = Screen::Lower;

// One element as the photo studio shows it before the first skin is loaded.
struct Row {
    const char* name;
    Kind kind;
    Screen screen;
    QRect rect;
    QLine line = {};
    QColor colour;
    const char* caption = nullptr;
    bool rightAligned = false;
    bool hidden = false;
};

Row picture(const char* name, Screen s, int x, int y, int w, int h) {
    return {name, Kind::Picture, s, QRect(x, y, w, h), {}, {}};
}
Row hiddenPicture(const char* name, Screen s, int x, int y, int w, int h) {
    Row r = picture(name, s, x, y, w, h);
    r.hidden = true;
    return r;
}
Row pictureBox(const char* name, Screen s, int x, int y, int w, int h, QColor background) {
    return {name, Kind::PictureBox, s, QRect(x, y, w, h), {}, background};
}
Row filled(const char* name, Screen s, int x, int y, int w, int h, QColor c) {
    return {name, Kind::FilledRect, s, QRect(x, y, w, h), {}, c};
}
Row outline(const char* name, Screen s, int x, int y, int w, int h, QColor c) {
    return {name, Kind::OutlineRect, s, QRect(x, y, w, h), {}, c};
}
Row circle(const char* name, Screen s, int x, int y, int w, int h, QColor c) {
    return {name, Kind::FilledCircle, s, QRect(x, y, w, h), {}, c};
}
Row text(const char* name, Screen s, int x, int y, int w, int h, QColor c, const char* caption) {
    return {name, Kind::Text, s, QRect(x, y, w, h), {}, c, caption};
}
Row line(const char* name, Screen s, int x1, int y1, int x2, int y2, QColor c) {
    return {name, Kind::Line, s, {}, QLine(x1, y1, x2, y2), c};
}

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor menuBlue(114, 146, 200);
const QColor bright(0, 0, 255);
const QColor dark(0, 0, 128);
const QColor progressGreen(0, 255, 0);
const char* const fileInfo = "File Info //MPCF/Mirelo 1files ";
const char* const clock = "2008/02/19 14:00:00 25.5C ";

// Every element of the studio's miniature, from FRONT to BACK.
QList<Row> studioRows() {
    Row clockText = text("TTitleD_Text", L, 96, 177, 153, 17, white, clock);
    clockText.rightAligned = true;
    // The clock's shadow and the frame of the lower screen are never shown, but stay in the
    // arrays that a skin colour recolours.
    Row clockShadow = text("TTitleA_TextShadow(1)", L, 97, 179, 153, 17, black, clock);
    clockShadow.rightAligned = true;
    clockShadow.hidden = true;
    QList<Row> neverShown = {
        clockShadow,
        line("TFrameBright(2)", L, 0, 0, 0, 191, bright),
        line("TFrameBright(3)", L, 0, 0, 255, 0, bright),
        line("TFrameDark(2)", L, 255, 0, 255, 191, dark),
        line("TFrameDark(3)", L, 255, 191, 0, 191, dark),
        line("TFrameBright(7)", U, 0, 191, 255, 191, bright),
    };
    for (Row& r : neverShown) r.hidden = true;

    QList<Row> rows = {
        // The progress bar, in front of everything: the fill over its background.
        pictureBox("imgprgbara", L, 0, 161, 128, 16, progressGreen),
        pictureBox("imgprgbard", L, 0, 161, 256, 16, progressGreen),

        // The extra icons of the file list.
        picture("imgnds", U, 17, 95, 32, 32),
        picture("imggba", U, 81, 95, 32, 32),
        picture("imgsav", U, 137, 95, 32, 32),
        picture("imgunk", U, 193, 95, 32, 32),
        picture("imgtxt", U, 17, 143, 32, 32),
        picture("imgbmp", U, 81, 143, 32, 32),
        picture("imgwav", U, 137, 143, 32, 32),
        picture("imgdpg", U, 193, 143, 32, 32),

        // The names under the two cursors, and the frame of the file list.
        text("TFileSelectBG(1)", U, 125, 63, 33, 17, white, "Media/"),
        text("TFileSelectBG(0)", U, 187, 63, 49, 17, white, "Mirelo"),
        line("TFrameDark(1)", U, 255, 191, 0, 191, dark),
        line("TFrameDark(0)", U, 255, 23, 255, 191, dark),
        line("TFrameBright(1)", U, 0, 23, 255, 23, bright),
        line("TFrameBright(0)", U, 0, 23, 0, 191, bright),

        // The drop-down's texts, left bar and border.
        text("TMWC_MenuSubText(0)", U, 57, 25, 25, 13, black, "4K"),
        text("TMWC_MenuSubText(1)", U, 57, 39, 25, 18, black, "64K"),
        text("TMWC_MenuSubText(2)", U, 57, 71, 41, 18, black, "2M/4M"),
        text("TMWC_MenuSubSelectText", U, 57, 55, 33, 17, white, "512K"),
        filled("TMWC_MenuLetfBG", U, 36, 23, 18, 65, menuBlue),
        outline("TFrameBrightcadre", U, 33, 23, 65, 65, bright),

        // The menu bar's words, the check mark and the sub-menu designator.
        text("TMWC_MenuSelectText", U, 35, 5, 41, 18, black, "Sauver"),
        text("TMWC_MenuText1", U, 94, 5, 41, 17, menuBlue, "Autres"),
        text("TMWC_MenuText2", U, 149, 5, 41, 17, menuBlue, "Options"),
        text("TMWC_MenuText3", U, 220, 5, 41, 17, menuBlue, "Aide"),
        picture("imgcheckA", U, 38, 55, 12, 12),
        circle("TMWC_MenuSubFlag", U, 89, 60, 6, 6, black),

        // The information window: frame, buttons, icon and texts.
        line("TFrameBright(4)", L, 23, 44, 23, 149, bright),
        line("TFrameBright(5)", L, 23, 44, 236, 44, bright),
        line("TFrameDark(4)", L, 23, 149, 236, 149, dark),
        line("TFrameDark(5)", L, 236, 44, 236, 149, dark),
        picture("ImgclosebtnA", L, 221, 45, 14, 14),
        picture("imgIconeJeu(1)", L, 29, 62, 32, 32),
        picture("ImgchangeA", L, 190, 65, 35, 15),
        picture("ImgmulitsvA", L, 168, 81, 57, 15),
        picture("ImgsetpatchA", L, 176, 98, 48, 15),
        text("TClienttext(0)", L, 68, 65, 113, 17, black, "Save Size:512.0K"),
        text("TClienttext(1)", L, 68, 79, 97, 17, black, "Release NO.:Unk."),
        text("TClienttext(2)", L, 28, 96, 121, 17, black, "Type:NDSROM"),
        text("TClienttext(3)", L, 28, 110, 121, 17, black, "Alias: MIRELO~1.NDS"),
        text("TClienttext(4)", L, 28, 123, 65, 17, black, "Game Name:"),
        text("TClienttext(5)", L, 28, 135, 105, 17, black, "Mirelo"),

        // The title texts over the title bars and the window body.
        clockText,
        text("TTitleA_Text", L, 29, 44, 153, 17, white, fileInfo),
        picture("imgInfosA", L, 23, 60, 206, 90),
        text("TTitleA_TextShadow(0)", L, 30, 45, 193, 17, black, fileInfo),
        picture("imgtitleaA", L, 23, 44, 214, 16),
        picture("imgtitledA", L, 0, 177, 256, 16),

        // The information window's scroll bar.
        picture("Imgsb_bodyA(1)", L, 229, 70, 8, 70),
        picture("Imgsb_partA(3)", L, 229, 65, 8, 8),
        picture("Imgsb_partA(2)", L, 229, 137, 8, 8),
        picture("Imgsb_bgA(1)", L, 228, 60, 8, 90),

        picture("imgDesktopA", L, 0, 0, 256, 192),

        // The two cursors of the file list and the icons on the right.
        filled("TFileSelectCursor", U, 185, 63, 62, 17, bright),
        filled("TFileSelectPlay", U, 122, 63, 62, 17, QColor(128, 128, 255)),
        picture("ImgpthA(0)", U, 141, 29, 32, 32),
        picture("imgIconeJeu(0)", U, 198, 29, 32, 32),

        // The file list's scroll bar.
        picture("Imgsb_bodyA(0)", U, 248, 47, 8, 120),
        picture("Imgsb_partA(0)", U, 248, 42, 8, 8),
        picture("Imgsb_partA(1)", U, 248, 164, 8, 8),
        picture("Imgsb_bgA(0)", U, 248, 24, 8, 167),

        // The two cursors of the menus, the menu bar and the drop-down's background.
        filled("TMWC_MenuSubSelectBG", U, 54, 54, 44, 17, menuBlue),
        filled("TMWC_MenuSelectBG", U, 34, 3, 39, 20, white),
        picture("imgSCMenuA", U, 0, 0, 256, 24),
        picture("ImgsubmenuA", U, 33, 23, 65, 65),

        // The left part of the file list, under the drop-down.
        picture("ImgpthA(1)", U, 81, 29, 32, 32),
        text("TFileSelectText(0)", U, 65, 63, 41, 17, black, "Games/"),
        picture("ImgrphA", U, 17, 29, 32, 32),
        text("TFileSelectText(1)", U, 5, 63, 25, 17, black, ".../"),

        // The navigation screen behind the menu bar, then the screens of the other views.
        picture("imgC_FileA", U, 0, 23, 256, 192),
        hiddenPicture("Imglogo", U, 0, 0, 256, 192),
        hiddenPicture("imgclient", U, 0, 0, 256, 192),
        hiddenPicture("imgc_textA", L, 0, 0, 256, 192),
    };
    rows.append(neverShown);
    return rows;
}

// How the main and the editor previews differ from the studio's.
enum Target { MainPreview = 1, EditorPreview = 2, Both = MainPreview | EditorPreview };

enum class Change {
    Absent,     // the preview has no such element
    Shift,      // moved by (dx, dy)
    PlaceLine,  // the line runs between other end points
    Resize,     // another width and height
    Caption,    // another caption
    InFront,    // directly in front of another element
    Behind,     // directly behind another element
};

struct Difference {
    int targets;
    Change change;
    const char* name;
    int dx = 0;
    int dy = 0;
    QLine line = {};
    QSize size = {};
    const char* caption = nullptr;
    const char* other = nullptr;
};

Difference absent(int t, const char* name) {
    return {.targets = t, .change = Change::Absent, .name = name};
}
Difference shift(int t, const char* name, int dx, int dy) {
    return {.targets = t, .change = Change::Shift, .name = name, .dx = dx, .dy = dy};
}
Difference placeLine(int t, const char* name, int x1, int y1, int x2, int y2) {
    return {.targets = t, .change = Change::PlaceLine, .name = name, .line = QLine(x1, y1, x2, y2)};
}
Difference resize(int t, const char* name, int w, int h) {
    return {.targets = t, .change = Change::Resize, .name = name, .size = QSize(w, h)};
}
Difference caption(int t, const char* name, const char* text) {
    return {.targets = t, .change = Change::Caption, .name = name, .caption = text};
}
Difference inFront(int t, const char* name, const char* other) {
    return {.targets = t, .change = Change::InFront, .name = name, .other = other};
}
Difference behind(int t, const char* name, const char* other) {
    return {.targets = t, .change = Change::Behind, .name = name, .other = other};
}

const QList<Difference>& differences() {
    static const QList<Difference> list = {
        // Only the studio switches to the other screens of the skin.
        absent(Both, "Imglogo"),
        absent(Both, "imgclient"),
        absent(Both, "imgc_textA"),
        absent(Both, "TFrameBright(7)"),
        // The colour editor shows neither the extra icons nor the progress bar.
        absent(EditorPreview, "imgnds"),
        absent(EditorPreview, "imggba"),
        absent(EditorPreview, "imgsav"),
        absent(EditorPreview, "imgunk"),
        absent(EditorPreview, "imgtxt"),
        absent(EditorPreview, "imgbmp"),
        absent(EditorPreview, "imgwav"),
        absent(EditorPreview, "imgdpg"),
        absent(EditorPreview, "imgprgbard"),
        absent(EditorPreview, "imgprgbara"),

        // The navigation screen and the list frame start one row lower.
        shift(Both, "imgC_FileA", 0, 1),
        placeLine(Both, "TFrameBright(1)", 0, 24, 255, 24),
        placeLine(Both, "TFrameBright(0)", 0, 24, 0, 191),
        placeLine(Both, "TFrameDark(0)", 255, 24, 255, 191),
        caption(Both, "TFileSelectBG(1)", "Medias/"),
        // Wide enough for the longer name in the small font.
        resize(Both, "TFileSelectBG(1)", 41, 17),

        // The menu cursor and the drop-down stand one pixel further left.
        shift(Both, "TMWC_MenuSelectBG", -1, 0),
        shift(Both, "TMWC_MenuLetfBG", -1, 0),
        shift(Both, "TFrameBrightcadre", -1, 0),
        shift(Both, "ImgsubmenuA", -1, 0),
        shift(Both, "imgcheckA", -1, 0),
        shift(Both, "TMWC_MenuSubSelectBG", -1, 0),
        shift(Both, "TMWC_MenuSubText(0)", -1, 0),
        shift(Both, "TMWC_MenuSubText(1)", -1, 0),
        shift(Both, "TMWC_MenuSubText(2)", -1, 0),
        shift(Both, "TMWC_MenuSubSelectText", -1, 0),
        shift(Both, "TMWC_MenuSubFlag", -1, 0),

        // The check mark is seen over the drop-down's left bar.
        inFront(Both, "imgcheckA", "TMWC_MenuLetfBG"),
        // The sub-menu cursor covers the drop-down's border. The border goes back behind the
        // cursor, rather than the cursor forward, so that the designator stays on the cursor.
        behind(MainPreview, "TFrameBrightcadre", "TMWC_MenuSubSelectBG"),
    };
    return list;
}

int targetOf(PreviewScene::Kind kind) {
    switch (kind) {
        case PreviewScene::Kind::Main:
            return MainPreview;
        case PreviewScene::Kind::Editor:
            return EditorPreview;
        case PreviewScene::Kind::Studio:
            break;
    }
    return 0;
}

qsizetype indexOf(const QList<Row>& rows, const char* name) {
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (qstrcmp(rows[i].name, name) == 0) return i;
    return -1;
}

QList<Row> rowsFor(PreviewScene::Kind kind) {
    QList<Row> rows = studioRows();
    const int target = targetOf(kind);
    for (const Difference& d : differences()) {
        if (!(d.targets & target)) continue;
        const qsizetype i = indexOf(rows, d.name);
        Q_ASSERT(i >= 0);
        if (i < 0) continue;
        Row& row = rows[i];
        switch (d.change) {
            case Change::Absent:
                rows.removeAt(i);
                break;
            case Change::Shift:
                row.rect.translate(d.dx, d.dy);
                break;
            case Change::PlaceLine:
                row.line = d.line;
                break;
            case Change::Resize:
                row.rect.setSize(d.size);
                break;
            case Change::Caption:
                row.caption = d.caption;
                break;
            case Change::InFront:
            case Change::Behind: {
                const Row moved = rows.takeAt(i);
                const qsizetype at = indexOf(rows, d.other);
                Q_ASSERT(at >= 0);
                rows.insert(d.change == Change::InFront ? at : at + 1, moved);
                break;
            }
        }
    }
    return rows;
}

}  // namespace

void build(PreviewScene& scene) {
    const QList<Row> rows = rowsFor(scene.kind());
    // The scene stacks from back to front.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const Row& row = *it;
        const QLine& l = row.line;
        const QRect rect = row.kind == Kind::Line
                               ? QRect(QPoint(qMin(l.x1(), l.x2()), qMin(l.y1(), l.y2())),
                                       QPoint(qMax(l.x1(), l.x2()), qMax(l.y1(), l.y2())))
                               : row.rect;
        PreviewElement* e = scene.add(QString::fromLatin1(row.name), row.kind, row.screen, rect);
        if (row.kind == Kind::Line) e->setLine(row.line);
        e->setColour(row.colour);
        if (row.caption) e->setText(QString::fromLatin1(row.caption));
        if (row.rightAligned) e->setAlignment(Qt::AlignRight);
        if (row.hidden) e->setVisible(false);
    }
    // The game's own icon is a sample that belongs to the editor, never to a skin.
    const QImage gameIcon(QStringLiteral(":/resources/IconeJeu.png"));
    for (const char* name : {"imgIconeJeu(0)", "imgIconeJeu(1)"})
        if (PreviewElement* e = scene.element(QString::fromLatin1(name))) e->setImage(gameIcon);
}

}  // namespace previewlayout
