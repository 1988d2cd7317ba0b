// The miniature's elements as each of the three previews builds them: every element's place and
// look, which elements exist, the array indices and the stacking order.
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "core/preview/PreviewLayout.h"

using Kind = PreviewElement::Kind;
using Screen = PreviewElement::Screen;
using Preview = PreviewScene::Kind;

// Registering the three enums as metatypes lets them serve as QTest data columns, which addColumn
// and QFETCH need.
Q_DECLARE_METATYPE(PreviewElement::Kind)
Q_DECLARE_METATYPE(PreviewElement::Screen)
Q_DECLARE_METATYPE(PreviewScene::Kind)

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor menuBlue(114, 146, 200);
// The lit and shaded blues of the frames: every TFrameBright line below takes bright and every
// TFrameDark line takes dark.
const QColor bright(0, 0, 255);
const QColor dark(0, 0, 128);
const QColor green(0, 255, 0);

// Gives the prefix of each data row's name, as in "main imgSCMenuA". The final return is reached
// only by a value outside the three enumerators.
const char* previewName(Preview p) {
    switch (p) {
        case Preview::Main:
            return "main";
        case Preview::Editor:
            return "editor";
        case Preview::Studio:
            return "studio";
    }
    return "";
}

// A set drops repeats, so whichElements compares its size with the element count to catch a name
// given to two elements.
QSet<QString> names(const PreviewScene& scene) {
    QSet<QString> set;
    for (const PreviewElement* e : scene.elements()) set.insert(e->objectName());
    return set;
}

// The index in scene.elements() is taken as the drawing order: stacking and progressBarFrontmost
// treat a larger index as lying further in front. A missing element gives -1 and a warning naming
// it, so stacking fails with that name in the log.
qsizetype depth(const PreviewScene& scene, const QString& name) {
    PreviewElement* e = scene.element(name);
    if (!e) qWarning("no element %s", qPrintable(name));
    return e ? scene.elements().indexOf(e) : -1;
}

// One element as a preview must build it. A line keeps its end points in `line`; every other
// kind its rectangle in `rect`.
struct Expected {
    const char* name;
    Kind kind;
    Screen screen;
    QRect rect;
    QLine line;
    QColor colour;
    // Empty unless text() sets it. elements() compares text() with it for every kind, so pictures,
    // shapes and lines must carry empty text.
    const char* caption = "";
    // Checked only against the Qt::AlignRight bit of the element's alignment.
    bool rightAligned = false;
    // The inverse of the "visible" column that elements() checks against isVisible().
    bool hidden = false;
};

// Short names so the rows of the table below read in columns.
const Screen U = Screen::Upper;
const Screen L = Screen::Lower;

// The line and the colour are value-initialised, so a picture element must report an invalid
// QColor as its colour.
Expected picture(const char* name, Screen s, int x, int y, int w, int h) {
    return {name, Kind::Picture, s, QRect(x, y, w, h), {}, {}};
}
// Used for every filled, outlined, circular and picture-box element. Only the kind separates them.
Expected shape(const char* name, Kind kind, Screen s, int x, int y, int w, int h, QColor c) {
    return {name, kind, s, QRect(x, y, w, h), {}, c};
}
Expected text(const char* name, Screen s, int x, int y, int w, int h, QColor c,
              const char* caption) {
    return {name, Kind::Text, s, QRect(x, y, w, h), {}, c, caption};
}
// The rectangle is left null. elements() derives the expected one from the end points instead.
Expected line(const char* name, Screen s, int x1, int y1, int x2, int y2, QColor c) {
    return {name, Kind::Line, s, {}, QLine(x1, y1, x2, y2), c};
}
// Takes and returns a copy, so the decorators nest, as in hidden(rightAligned(text(...))).
Expected hidden(Expected e) {
    e.hidden = true;
    return e;
}
Expected rightAligned(Expected e) {
    e.rightAligned = true;
    return e;
}

// Every element of the studio's miniature with its place and its look before the first skin.
QList<Expected> studioElements() {
    const Kind fill = Kind::FilledRect;
    // Both title texts share this caption. The trailing space is part of what text() must return.
    const char* const fileInfo = "File Info //MPCF/Mirelo 1files ";
    const char* const clock = "2008/02/19 14:00:00 25.5C ";
    // The order here groups elements by screen and is not the stacking order. elements() looks
    // each element up by name, and whichElements compares sets.
    return {
        // Upper screen: the menu bar and the opened drop-down.
        picture("imgSCMenuA", U, 0, 0, 256, 24),
        shape("TMWC_MenuSelectBG", fill, U, 34, 3, 39, 20, white),
        text("TMWC_MenuSelectText", U, 35, 5, 41, 18, black, "Sauver"),
        text("TMWC_MenuText1", U, 94, 5, 41, 17, menuBlue, "Autres"),
        text("TMWC_MenuText2", U, 149, 5, 41, 17, menuBlue, "Options"),
        text("TMWC_MenuText3", U, 220, 5, 41, 17, menuBlue, "Aide"),
        picture("ImgsubmenuA", U, 33, 23, 65, 65),
        shape("TFrameBrightcadre", Kind::OutlineRect, U, 33, 23, 65, 65, bright),
        shape("TMWC_MenuLetfBG", fill, U, 36, 23, 18, 65, menuBlue),
        text("TMWC_MenuSubText(0)", U, 57, 25, 25, 13, black, "4K"),
        text("TMWC_MenuSubText(1)", U, 57, 39, 25, 18, black, "64K"),
        shape("TMWC_MenuSubSelectBG", fill, U, 54, 54, 44, 17, menuBlue),
        text("TMWC_MenuSubSelectText", U, 57, 55, 33, 17, white, "512K"),
        picture("imgcheckA", U, 38, 55, 12, 12),
        shape("TMWC_MenuSubFlag", Kind::FilledCircle, U, 89, 60, 6, 6, black),
        text("TMWC_MenuSubText(2)", U, 57, 71, 41, 18, black, "2M/4M"),
        // The file list, its frame, icons, cursors and scroll bar.
        picture("imgC_FileA", U, 0, 23, 256, 192),
        line("TFrameBright(0)", U, 0, 23, 0, 191, bright),
        line("TFrameBright(1)", U, 0, 23, 255, 23, bright),
        line("TFrameDark(0)", U, 255, 23, 255, 191, dark),
        line("TFrameDark(1)", U, 255, 191, 0, 191, dark),
        picture("ImgrphA", U, 17, 29, 32, 32),
        picture("ImgpthA(1)", U, 81, 29, 32, 32),
        picture("ImgpthA(0)", U, 141, 29, 32, 32),
        picture("imgIconeJeu(0)", U, 198, 29, 32, 32),
        text("TFileSelectText(1)", U, 5, 63, 25, 17, black, ".../"),
        text("TFileSelectText(0)", U, 65, 63, 41, 17, black, "Games/"),
        shape("TFileSelectPlay", fill, U, 122, 63, 62, 17, QColor(128, 128, 255)),
        text("TFileSelectBG(1)", U, 125, 63, 33, 17, white, "Media/"),
        shape("TFileSelectCursor", fill, U, 185, 63, 62, 17, bright),
        text("TFileSelectBG(0)", U, 187, 63, 49, 17, white, "Mirelo"),
        picture("imgnds", U, 17, 95, 32, 32),
        picture("imggba", U, 81, 95, 32, 32),
        picture("imgsav", U, 137, 95, 32, 32),
        picture("imgunk", U, 193, 95, 32, 32),
        picture("imgtxt", U, 17, 143, 32, 32),
        picture("imgbmp", U, 81, 143, 32, 32),
        picture("imgwav", U, 137, 143, 32, 32),
        picture("imgdpg", U, 193, 143, 32, 32),
        picture("Imgsb_bgA(0)", U, 248, 24, 8, 167),
        picture("Imgsb_partA(0)", U, 248, 42, 8, 8),
        picture("Imgsb_bodyA(0)", U, 248, 47, 8, 120),
        picture("Imgsb_partA(1)", U, 248, 164, 8, 8),
        hidden(picture("Imglogo", U, 0, 0, 256, 192)),
        hidden(picture("imgclient", U, 0, 0, 256, 192)),

        // Lower screen: the desktop and the information window.
        picture("imgDesktopA", L, 0, 0, 256, 192),
        picture("imgtitleaA", L, 23, 44, 214, 16),
        text("TTitleA_TextShadow(0)", L, 30, 45, 193, 17, black, fileInfo),
        text("TTitleA_Text", L, 29, 44, 153, 17, white, fileInfo),
        picture("ImgclosebtnA", L, 221, 45, 14, 14),
        picture("imgInfosA", L, 23, 60, 206, 90),
        picture("imgIconeJeu(1)", L, 29, 62, 32, 32),
        text("TClienttext(0)", L, 68, 65, 113, 17, black, "Save Size:512.0K"),
        text("TClienttext(1)", L, 68, 79, 97, 17, black, "Release NO.:Unk."),
        text("TClienttext(2)", L, 28, 96, 121, 17, black, "Type:NDSROM"),
        text("TClienttext(3)", L, 28, 110, 121, 17, black, "Alias: MIRELO~1.NDS"),
        text("TClienttext(4)", L, 28, 123, 65, 17, black, "Game Name:"),
        text("TClienttext(5)", L, 28, 135, 105, 17, black, "Mirelo"),
        picture("ImgchangeA", L, 190, 65, 35, 15),
        picture("ImgmulitsvA", L, 168, 81, 57, 15),
        picture("ImgsetpatchA", L, 176, 98, 48, 15),
        picture("Imgsb_bgA(1)", L, 228, 60, 8, 90),
        picture("Imgsb_partA(3)", L, 229, 65, 8, 8),
        picture("Imgsb_bodyA(1)", L, 229, 70, 8, 70),
        picture("Imgsb_partA(2)", L, 229, 137, 8, 8),
        line("TFrameBright(4)", L, 23, 44, 23, 149, bright),
        line("TFrameBright(5)", L, 23, 44, 236, 44, bright),
        line("TFrameDark(4)", L, 23, 149, 236, 149, dark),
        line("TFrameDark(5)", L, 236, 44, 236, 149, dark),
        shape("imgprgbard", Kind::PictureBox, L, 0, 161, 256, 16, green),
        shape("imgprgbara", Kind::PictureBox, L, 0, 161, 128, 16, green),
        picture("imgtitledA", L, 0, 177, 256, 16),
        rightAligned(text("TTitleD_Text", L, 96, 177, 153, 17, white, clock)),
        hidden(picture("imgc_textA", L, 0, 0, 256, 192)),

        // Never shown, but recoloured with their arrays: the clock's shadow one pixel right of
        // and two below the clock, the lower screen's frame along its edges, and the studio's
        // line along the bottom of the upper screen.
        hidden(rightAligned(text("TTitleA_TextShadow(1)", L, 97, 179, 153, 17, black, clock))),
        hidden(line("TFrameBright(2)", L, 0, 0, 0, 191, bright)),
        hidden(line("TFrameBright(3)", L, 0, 0, 255, 0, bright)),
        hidden(line("TFrameDark(2)", L, 255, 0, 255, 191, dark)),
        hidden(line("TFrameDark(3)", L, 255, 191, 0, 191, dark)),
        hidden(line("TFrameBright(7)", U, 0, 191, 255, 191, bright)),
    };
}

// The elements of a preview: the studio's, less what the preview lacks, with the main and editor
// previews' own places.
QList<Expected> expectedElements(Preview preview) {
    QList<Expected> all = studioElements();
    // The studio preview has the full list unchanged.
    if (preview == Preview::Studio) return all;

    // These four are dropped from both the main and the editor previews. TFrameBright(7) is why
    // arrays() expects index 7 in the studio only.
    const QSet<QString> studioOnly = {"Imglogo", "imgclient", "imgc_textA", "TFrameBright(7)"};
    // Dropped from the editor only: the main preview keeps the file-type icons and both progress
    // bars.
    const QSet<QString> notInEditor = {"imgnds", "imggba", "imgsav", "imgunk",     "imgtxt",
                                       "imgbmp", "imgwav", "imgdpg", "imgprgbard", "imgprgbara"};
    // The drop-down group stands one column further left than in the studio.
    const QHash<QString, int> dropDownX = {
        {"TMWC_MenuSelectBG", 33},   {"TMWC_MenuLetfBG", 35},
        {"TFrameBrightcadre", 32},   {"ImgsubmenuA", 32},
        {"imgcheckA", 37},           {"TMWC_MenuSubSelectBG", 53},
        {"TMWC_MenuSubText(0)", 56}, {"TMWC_MenuSubText(1)", 56},
        {"TMWC_MenuSubText(2)", 56}, {"TMWC_MenuSubSelectText", 56},
        {"TMWC_MenuSubFlag", 88},
    };
    QList<Expected> out;
    // A copy, so the moves below leave the studio's list untouched.
    for (Expected e : all) {
        const QString name = QString::fromLatin1(e.name);
        if (studioOnly.contains(name)) continue;
        if (preview == Preview::Editor && notInEditor.contains(name)) continue;
        // moveLeft keeps the width. For example, TMWC_MenuSelectBG at (34, 3, 39, 20) becomes (33,
        // 3, 39, 20), and TMWC_MenuSubFlag moves from x 89 to 88.
        if (dropDownX.contains(name)) e.rect.moveLeft(dropDownX.value(name));
        // The navigation screen and the list frame start on row 24.
        if (name == u"imgC_FileA") e.rect.moveTop(24);
        // A QLine is not moved by moveTop, so each affected line is rewritten whole. TFrameDark(1)
        // runs along row 191 and keeps its studio end points.
        if (name == u"TFrameBright(0)") e.line = QLine(0, 24, 0, 191);
        if (name == u"TFrameBright(1)") e.line = QLine(0, 24, 255, 24);
        if (name == u"TFrameDark(0)") e.line = QLine(255, 24, 255, 191);
        // The longer name, in a text a little wider.
        if (name == u"TFileSelectBG(1)") {
            // The caption grows by one letter and setWidth keeps the left edge, so (125, 63, 33,
            // 17) becomes (125, 63, 41, 17).
            e.caption = "Medias/";
            e.rect.setWidth(41);
        }
        out << e;
    }
    return out;
}

}  // namespace

// Each _data slot fills a table, and the slot of the same name runs once for each of its rows.
class PreviewLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void elements_data();
    void elements();
    void whichElements_data();
    void whichElements();
    void arrays_data();
    void arrays();
    void progressBarFrontmost_data();
    void progressBarFrontmost();
    void stacking_data();
    void stacking();
};

// One row for each expected element of each preview. The visible column is the negation of
// Expected::hidden.
void PreviewLayoutTest::elements_data() {
    QTest::addColumn<Preview>("preview");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<bool>("visible");

    for (Preview p : {Preview::Main, Preview::Editor, Preview::Studio})
        for (const Expected& e : expectedElements(p))
            QTest::addRow("%s %s", previewName(p), e.name)
                << p << QString::fromLatin1(e.name) << e.kind << e.screen << e.rect << e.line
                << e.colour << QString::fromLatin1(e.caption) << e.rightAligned << !e.hidden;
}

void PreviewLayoutTest::elements() {
    QFETCH(Preview, preview);
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(Screen, screen);
    QFETCH(QRect, rect);
    QFETCH(QLine, line);
    QFETCH(QColor, colour);
    QFETCH(QString, caption);
    QFETCH(bool, rightAligned);
    QFETCH(bool, visible);

    // Each row builds a fresh scene, so no state carries over from one row to the next.
    PreviewScene scene(nullptr, preview);
    previewlayout::build(scene);
    const PreviewElement* e = scene.element(name);
    QVERIFY(e);
    QCOMPARE(e->kind(), kind);
    QCOMPARE(e->screen(), screen);
    // The end points are compared in order, so a line must run the same way as in the table:
    // TFrameDark(1) goes from (255, 191) to (0, 191), not back.
    if (kind == Kind::Line) {
        QCOMPARE(e->line(), line);
        // The rectangle is the bounding box of the two end points, whichever way the line runs.
        QCOMPARE(e->rect(), QRect(QPoint(qMin(line.x1(), line.x2()), qMin(line.y1(), line.y2())),
                                  QPoint(qMax(line.x1(), line.x2()), qMax(line.y1(), line.y2()))));
    } else {
        QCOMPARE(e->rect(), rect);
    }
    QCOMPARE(e->colour(), colour);
    QCOMPARE(e->text(), caption);
    // Any other alignment flags are ignored.
    QCOMPARE(bool(e->alignment() & Qt::AlignRight), rightAligned);
    QCOMPARE(e->isVisible(), visible);
}

void PreviewLayoutTest::whichElements_data() {
    QTest::addColumn<Preview>("preview");
    for (Preview p : {Preview::Main, Preview::Editor, Preview::Studio})
        QTest::newRow(previewName(p)) << p;
}

void PreviewLayoutTest::whichElements() {
    QFETCH(Preview, preview);
    PreviewScene scene(nullptr, preview);
    previewlayout::build(scene);
    // Every element is found by its own name: no name is used twice.
    QCOMPARE(names(scene).size(), scene.elements().size());

    QSet<QString> expected;
    for (const Expected& e : expectedElements(preview)) expected << QString::fromLatin1(e.name);
    // Checks that the expected list has no repeated name of its own. Without this check, the set
    // comparison below could hide a name the scene lacks a second copy of.
    QCOMPARE(expected.size(), expectedElements(preview).size());
    QCOMPARE(names(scene), expected);
}

// Indices every preview must have for each array. studioOnlySeven adds index 7 in the studio, so
// TFrameBright has no index 6 in any preview.
void PreviewLayoutTest::arrays_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<bool>("studioOnlySeven");

    QTest::newRow("TFrameBright") << "TFrameBright" << QList<int>{0, 1, 2, 3, 4, 5} << true;
    QTest::newRow("TFrameDark") << "TFrameDark" << QList<int>{0, 1, 2, 3, 4, 5} << false;
    QTest::newRow("Imgsb_bgA") << "Imgsb_bgA" << QList<int>{0, 1} << false;
    QTest::newRow("Imgsb_bodyA") << "Imgsb_bodyA" << QList<int>{0, 1} << false;
    QTest::newRow("Imgsb_partA") << "Imgsb_partA" << QList<int>{0, 1, 2, 3} << false;
    QTest::newRow("ImgpthA") << "ImgpthA" << QList<int>{0, 1} << false;
    QTest::newRow("imgIconeJeu") << "imgIconeJeu" << QList<int>{0, 1} << false;
    QTest::newRow("TFileSelectText") << "TFileSelectText" << QList<int>{0, 1} << false;
    QTest::newRow("TFileSelectBG") << "TFileSelectBG" << QList<int>{0, 1} << false;
    QTest::newRow("TMWC_MenuSubText") << "TMWC_MenuSubText" << QList<int>{0, 1, 2} << false;
    QTest::newRow("TClienttext") << "TClienttext" << QList<int>{0, 1, 2, 3, 4, 5} << false;
    QTest::newRow("TTitleA_TextShadow") << "TTitleA_TextShadow" << QList<int>{0, 1} << false;
}

void PreviewLayoutTest::arrays() {
    QFETCH(QString, array);
    QFETCH(QList<int>, indices);
    QFETCH(bool, studioOnlySeven);

    // The pattern is anchored and the name escaped. "TFrameBright(4)" captures 4, while
    // "TFrameBrightcadre" and "Imgsb_partA" against "Imgsb_bgA" do not match.
    const QRegularExpression indexed(
        QStringLiteral("^%1\\((\\d+)\\)$").arg(QRegularExpression::escape(array)));
    for (Preview p : {Preview::Main, Preview::Editor, Preview::Studio}) {
        PreviewScene scene(nullptr, p);
        previewlayout::build(scene);
        QList<int> expected = indices;
        // Appending keeps the list sorted, since 7 follows the largest shared index 5.
        if (studioOnlySeven && p == Preview::Studio) expected << 7;

        QList<int> found;
        for (const PreviewElement* e : scene.elements()) {
            const QRegularExpressionMatch m = indexed.match(e->objectName());
            if (m.hasMatch()) found << m.captured(1).toInt();
        }
        // Scene order is stacking order, not index order, so the indices are sorted before
        // comparing. A repeated index would still show in the list.
        std::sort(found.begin(), found.end());
        QCOMPARE(found, expected);
    }
}

// The editor has no progress bars, so it gets no row here.
void PreviewLayoutTest::progressBarFrontmost_data() {
    QTest::addColumn<Preview>("preview");
    QTest::newRow("main") << Preview::Main;
    QTest::newRow("studio") << Preview::Studio;
}

void PreviewLayoutTest::progressBarFrontmost() {
    QFETCH(Preview, preview);
    PreviewScene scene(nullptr, preview);
    previewlayout::build(scene);
    const QList<PreviewElement*>& all = scene.elements();
    // Guards at(size - 2) below.
    QVERIFY(all.size() > 2);
    // The 128-wide imgprgbara lies over the 256-wide imgprgbard, and both lie over everything
    // else.
    QCOMPARE(all.at(all.size() - 2)->objectName(), QStringLiteral("imgprgbard"));
    QCOMPARE(all.last()->objectName(), QStringLiteral("imgprgbara"));
}

void PreviewLayoutTest::stacking_data() {
    QTest::addColumn<Preview>("preview");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");

    // Each pair names an element and one that must lie behind it, compared by depth().
    struct Pair {
        const char* front;
        const char* back;
    };
    // In front of their back element in all three previews.
    const Pair everywhere[] = {
        // Texts lie on their cursors and title bars.
        {"TMWC_MenuSelectText", "TMWC_MenuSelectBG"},
        {"TMWC_MenuSubSelectText", "TMWC_MenuSubSelectBG"},
        {"TMWC_MenuSubFlag", "TMWC_MenuSubSelectBG"},
        {"TFileSelectBG(0)", "TFileSelectCursor"},
        {"TFileSelectBG(1)", "TFileSelectPlay"},
        {"TTitleA_Text", "TTitleA_TextShadow(0)"},
        {"TTitleA_TextShadow(0)", "imgtitleaA"},
        {"TTitleD_Text", "imgtitledA"},
        {"TClienttext(0)", "imgInfosA"},
        // The drop-down lies over the file list.
        {"ImgsubmenuA", "ImgpthA(1)"},
        {"ImgsubmenuA", "TFileSelectText(0)"},
        {"TMWC_MenuLetfBG", "ImgrphA"},
        {"TMWC_MenuSubText(2)", "ImgsubmenuA"},
        // The menu bar covers the first row of the navigation screen.
        {"imgSCMenuA", "imgC_FileA"},
        {"TFrameBright(1)", "imgC_FileA"},
        {"Imgsb_bgA(0)", "imgC_FileA"},
        // The information window lies over the desktop.
        {"imgtitleaA", "imgDesktopA"},
        {"imgInfosA", "imgDesktopA"},
        {"Imgsb_bgA(1)", "imgDesktopA"},
        {"TFrameBright(4)", "imgInfosA"},
        {"ImgchangeA", "imgInfosA"},
        {"imgIconeJeu(1)", "imgInfosA"},
    };
    // Every pair becomes three rows, one for each preview.
    for (Preview p : {Preview::Main, Preview::Editor, Preview::Studio})
        for (const Pair& pair : everywhere)
            QTest::addRow("%s %s over %s", previewName(p), pair.front, pair.back)
                << p << QString::fromLatin1(pair.front) << QString::fromLatin1(pair.back);

    // The check mark is seen over the left bar in the main and editor previews only.
    QTest::newRow("main check over left bar") << Preview::Main << "imgcheckA"
                                              << "TMWC_MenuLetfBG";
    // In the main and editor previews the check mark comes after the left bar. In the studio, the
    // next row reverses that order.
    QTest::newRow("editor check over left bar") << Preview::Editor << "imgcheckA"
                                                << "TMWC_MenuLetfBG";
    QTest::newRow("studio left bar over check") << Preview::Studio << "TMWC_MenuLetfBG"
                                                << "imgcheckA";
    // The main preview's sub-menu cursor covers the drop-down's border.
    QTest::newRow("main sub cursor over border") << Preview::Main << "TMWC_MenuSubSelectBG"
                                                 << "TFrameBrightcadre";
    // Only the main preview puts the sub-menu cursor over the border. The editor and the studio
    // keep the border in front.
    QTest::newRow("editor border over sub cursor") << Preview::Editor << "TFrameBrightcadre"
                                                   << "TMWC_MenuSubSelectBG";
    QTest::newRow("studio border over sub cursor") << Preview::Studio << "TFrameBrightcadre"
                                                   << "TMWC_MenuSubSelectBG";
    // The studio's other screens lie behind the navigation screen.
    QTest::newRow("studio c_file over logo") << Preview::Studio << "imgC_FileA"
                                             << "Imglogo";
}

void PreviewLayoutTest::stacking() {
    QFETCH(Preview, preview);
    QFETCH(QString, front);
    QFETCH(QString, back);
    PreviewScene scene(nullptr, preview);
    previewlayout::build(scene);
    const qsizetype f = depth(scene, front);
    const qsizetype b = depth(scene, back);
    // Fails when depth() returned -1 for either name, before the order is compared.
    QVERIFY(f >= 0 && b >= 0);
    // The message gives both names with their indices, for example "imgSCMenuA at 3, imgC_FileA at
    // 10", so a failure shows how far apart they are.
    QVERIFY2(f > b,
             qPrintable(QStringLiteral("%1 at %2, %3 at %4").arg(front).arg(f).arg(back).arg(b)));
}

// The scenes are built under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(PreviewLayoutTest)
#include "PreviewLayoutTest.moc"
