// The miniature's elements as each of the three previews builds them: places, looks, which
// elements exist, the array indices and the stacking order.
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "core/preview/PreviewLayout.h"

using Kind = PreviewElement::Kind;
using Screen = PreviewElement::Screen;
using Preview = PreviewScene::Kind;

Q_DECLARE_METATYPE(PreviewElement::Kind)
Q_DECLARE_METATYPE(PreviewElement::Screen)
Q_DECLARE_METATYPE(PreviewScene::Kind)

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor menuBlue(114, 146, 200);
const QColor bright(0, 0, 255);
const QColor dark(0, 0, 128);
const QColor green(0, 255, 0);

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

QSet<QString> names(const PreviewScene& scene) {
    QSet<QString> set;
    for (const PreviewElement* e : scene.elements()) set.insert(e->objectName());
    return set;
}

qsizetype depth(const PreviewScene& scene, const QString& name) {
    PreviewElement* e = scene.element(name);
    if (!e) qWarning("no element %s", qPrintable(name));
    return e ? scene.elements().indexOf(e) : -1;
}

}  // namespace

class PreviewLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void elements_data();
    void elements();
    void lines_data();
    void lines();
    void dropDownColumn_data();
    void dropDownColumn();
    void whichElements();
    void arrays_data();
    void arrays();
    void progressBarFrontmost_data();
    void progressBarFrontmost();
    void stacking_data();
    void stacking();
};

void PreviewLayoutTest::elements_data() {
    QTest::addColumn<Preview>("preview");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<bool>("visible");

    enum Flags { Right = 1, Hidden = 2 };
    struct Case {
        Preview preview;
        const char* name;
        Kind kind;
        Screen screen;
        QRect rect;
        QColor colour = {};
        const char* caption = "";
        int flags = 0;
    };
    const Preview M = Preview::Main, E = Preview::Editor, S = Preview::Studio;
    const Kind pic = Kind::Picture, box = Kind::PictureBox, fill = Kind::FilledRect;
    const Kind text = Kind::Text;
    const Screen U = Screen::Upper, L = Screen::Lower;
    const char* const fileInfo = "File Info //MPCF/Mirelo 1files ";
    const char* const clock = "2008/02/19 14:00:00 25.5C ";
    const Case cases[] = {
        {S, "imgSCMenuA", pic, U, {0, 0, 256, 24}},
        {S, "TMWC_MenuSelectBG", fill, U, {34, 3, 39, 20}, white},
        {M, "TMWC_MenuSelectBG", fill, U, {33, 3, 39, 20}, white},
        {S, "TMWC_MenuSelectText", text, U, {35, 5, 41, 18}, black, "Sauver"},
        {E, "TMWC_MenuText2", text, U, {149, 5, 41, 17}, menuBlue, "Options"},
        {M, "TMWC_MenuText3", text, U, {220, 5, 41, 17}, menuBlue, "Aide"},
        {S, "TFrameBrightcadre", Kind::OutlineRect, U, {33, 23, 65, 65}, bright},
        {E, "ImgsubmenuA", pic, U, {32, 23, 65, 65}},
        {S, "TMWC_MenuSubFlag", Kind::FilledCircle, U, {89, 60, 6, 6}, black},
        {E, "TMWC_MenuSubFlag", Kind::FilledCircle, U, {88, 60, 6, 6}, black},
        {M, "TMWC_MenuSubText(1)", text, U, {56, 39, 25, 18}, black, "64K"},
        {S, "TMWC_MenuSubSelectText", text, U, {57, 55, 33, 17}, white, "512K"},
        {S, "imgC_FileA", pic, U, {0, 23, 256, 192}},
        {M, "imgC_FileA", pic, U, {0, 24, 256, 192}},
        {E, "imgC_FileA", pic, U, {0, 24, 256, 192}},
        {S, "TFileSelectBG(1)", text, U, {125, 63, 33, 17}, white, "Media/"},
        {M, "TFileSelectBG(1)", text, U, {125, 63, 41, 17}, white, "Medias/"},
        {E, "TFileSelectBG(1)", text, U, {125, 63, 41, 17}, white, "Medias/"},
        {E, "TFileSelectCursor", fill, U, {185, 63, 62, 17}, bright},
        {S, "TFileSelectPlay", fill, U, {122, 63, 62, 17}, QColor(128, 128, 255)},
        {M, "TFileSelectText(1)", text, U, {5, 63, 25, 17}, black, ".../"},
        {M, "imgwav", pic, U, {137, 143, 32, 32}},
        {S, "Imgsb_bgA(0)", pic, U, {248, 24, 8, 167}},
        {S, "imgIconeJeu(0)", pic, U, {198, 29, 32, 32}},
        {S, "Imglogo", pic, U, {0, 0, 256, 192}, {}, "", Hidden},
        {S, "imgclient", pic, U, {0, 0, 256, 192}, {}, "", Hidden},
        {S, "imgc_textA", pic, L, {0, 0, 256, 192}, {}, "", Hidden},
        {M, "imgDesktopA", pic, L, {0, 0, 256, 192}},
        {E, "imgtitleaA", pic, L, {23, 44, 214, 16}},
        {S, "TTitleA_TextShadow(0)", text, L, {30, 45, 193, 17}, black, fileInfo},
        {M, "TTitleA_Text", text, L, {29, 44, 153, 17}, white, fileInfo},
        {S, "ImgclosebtnA", pic, L, {221, 45, 14, 14}},
        {S, "imgInfosA", pic, L, {23, 60, 206, 90}},
        {E, "TClienttext(3)", text, L, {28, 110, 121, 17}, black, "Alias: MIRELO~1.NDS"},
        {S, "ImgmulitsvA", pic, L, {168, 81, 57, 15}},
        {M, "Imgsb_partA(2)", pic, L, {229, 137, 8, 8}},
        {S, "imgprgbard", box, L, {0, 161, 256, 16}, green},
        {M, "imgprgbara", box, L, {0, 161, 128, 16}, green},
        {S, "imgtitledA", pic, L, {0, 177, 256, 16}},
        {S, "TTitleD_Text", text, L, {96, 177, 153, 17}, white, clock, Right},
        {E, "TTitleA_TextShadow(1)", text, L, {97, 179, 153, 17}, black, clock, Right | Hidden},
    };
    for (const Case& c : cases)
        QTest::addRow("%s %s", previewName(c.preview), c.name)
            << c.preview << QString::fromLatin1(c.name) << c.kind << c.screen << c.rect << c.colour
            << QString::fromLatin1(c.caption) << bool(c.flags & Right) << !(c.flags & Hidden);
}

void PreviewLayoutTest::elements() {
    QFETCH(Preview, preview);
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(Screen, screen);
    QFETCH(QRect, rect);
    QFETCH(QColor, colour);
    QFETCH(QString, caption);
    QFETCH(bool, rightAligned);
    QFETCH(bool, visible);

    PreviewScene scene(nullptr, preview);
    previewlayout::build(scene);
    const PreviewElement* e = scene.element(name);
    QVERIFY(e);
    QCOMPARE(e->kind(), kind);
    QCOMPARE(e->screen(), screen);
    QCOMPARE(e->rect(), rect);
    QCOMPARE(e->colour(), colour);
    QCOMPARE(e->text(), caption);
    QCOMPARE(bool(e->alignment() & Qt::AlignRight), rightAligned);
    QCOMPARE(e->isVisible(), visible);
}

void PreviewLayoutTest::lines_data() {
    QTest::addColumn<Preview>("preview");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("visible");

    struct Case {
        Preview preview;
        const char* name;
        Screen screen;
        QLine line;
        QColor colour;
        bool visible;
    };
    const Screen U = Screen::Upper;
    const Screen L = Screen::Lower;
    const Case cases[] = {
        {Preview::Studio, "TFrameBright(0)", U, {0, 23, 0, 191}, bright, true},
        {Preview::Studio, "TFrameBright(1)", U, {0, 23, 255, 23}, bright, true},
        {Preview::Studio, "TFrameDark(0)", U, {255, 23, 255, 191}, dark, true},
        {Preview::Studio, "TFrameDark(1)", U, {255, 191, 0, 191}, dark, true},
        {Preview::Main, "TFrameBright(0)", U, {0, 24, 0, 191}, bright, true},
        {Preview::Main, "TFrameBright(1)", U, {0, 24, 255, 24}, bright, true},
        {Preview::Editor, "TFrameDark(0)", U, {255, 24, 255, 191}, dark, true},
        {Preview::Editor, "TFrameDark(1)", U, {255, 191, 0, 191}, dark, true},
        {Preview::Main, "TFrameBright(4)", L, {23, 44, 23, 149}, bright, true},
        {Preview::Studio, "TFrameBright(5)", L, {23, 44, 236, 44}, bright, true},
        {Preview::Editor, "TFrameDark(4)", L, {23, 149, 236, 149}, dark, true},
        {Preview::Studio, "TFrameDark(5)", L, {236, 44, 236, 149}, dark, true},
        {Preview::Main, "TFrameBright(2)", L, {0, 0, 0, 191}, bright, false},
        {Preview::Studio, "TFrameBright(3)", L, {0, 0, 255, 0}, bright, false},
        {Preview::Editor, "TFrameDark(2)", L, {255, 0, 255, 191}, dark, false},
        {Preview::Main, "TFrameDark(3)", L, {255, 191, 0, 191}, dark, false},
        {Preview::Studio, "TFrameBright(7)", U, {0, 191, 255, 191}, bright, false},
    };
    for (const Case& c : cases)
        QTest::addRow("%s %s", previewName(c.preview), c.name)
            << c.preview << QString::fromLatin1(c.name) << c.screen << c.line << c.colour
            << c.visible;
}

void PreviewLayoutTest::lines() {
    QFETCH(Preview, preview);
    QFETCH(QString, name);
    QFETCH(Screen, screen);
    QFETCH(QLine, line);
    QFETCH(QColor, colour);
    QFETCH(bool, visible);

    PreviewScene scene(nullptr, preview);
    previewlayout::build(scene);
    const PreviewElement* e = scene.element(name);
    QVERIFY(e);
    QCOMPARE(e->kind(), Kind::Line);
    QCOMPARE(e->screen(), screen);
    QCOMPARE(e->line(), line);
    QCOMPARE(e->colour(), colour);
    QCOMPARE(e->isVisible(), visible);
    // The rectangle is the bounding box of the two end points, whichever way the line runs.
    const QRect box = e->rect();
    QCOMPARE(box.topLeft(), QPoint(qMin(line.x1(), line.x2()), qMin(line.y1(), line.y2())));
    QCOMPARE(box.width(), qAbs(line.dx()) + 1);
    QCOMPARE(box.height(), qAbs(line.dy()) + 1);
}

void PreviewLayoutTest::dropDownColumn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mainX");
    QTest::addColumn<int>("studioX");
    QTest::newRow("menu cursor") << "TMWC_MenuSelectBG" << 33 << 34;
    QTest::newRow("left bar") << "TMWC_MenuLetfBG" << 35 << 36;
    QTest::newRow("border") << "TFrameBrightcadre" << 32 << 33;
    QTest::newRow("background") << "ImgsubmenuA" << 32 << 33;
    QTest::newRow("check mark") << "imgcheckA" << 37 << 38;
    QTest::newRow("sub cursor") << "TMWC_MenuSubSelectBG" << 53 << 54;
    QTest::newRow("4K") << "TMWC_MenuSubText(0)" << 56 << 57;
    QTest::newRow("64K") << "TMWC_MenuSubText(1)" << 56 << 57;
    QTest::newRow("2M/4M") << "TMWC_MenuSubText(2)" << 56 << 57;
    QTest::newRow("512K") << "TMWC_MenuSubSelectText" << 56 << 57;
    QTest::newRow("designator") << "TMWC_MenuSubFlag" << 88 << 89;
}

void PreviewLayoutTest::dropDownColumn() {
    QFETCH(QString, name);
    QFETCH(int, mainX);
    QFETCH(int, studioX);
    PreviewScene main(nullptr, Preview::Main), editor(nullptr, Preview::Editor),
        studio(nullptr, Preview::Studio);
    for (PreviewScene* s : {&main, &editor, &studio}) previewlayout::build(*s);

    const QRect inStudio = studio.element(name)->rect();
    QCOMPARE(inStudio.x(), studioX);
    for (PreviewScene* s : {&main, &editor}) {
        const QRect r = s->element(name)->rect();
        QCOMPARE(r.x(), mainX);
        // Only the column differs.
        QCOMPARE(r.translated(studioX - mainX, 0), inStudio);
    }
}

void PreviewLayoutTest::whichElements() {
    PreviewScene main(nullptr, Preview::Main), editor(nullptr, Preview::Editor),
        studio(nullptr, Preview::Studio);
    for (PreviewScene* s : {&main, &editor, &studio}) {
        previewlayout::build(*s);
        // Every element is found by its own name: no name is used twice.
        QCOMPARE(names(*s).size(), s->elements().size());
    }

    const QSet<QString> alternative = {"Imglogo", "imgclient", "imgc_textA", "TFrameBright(7)"};
    const QSet<QString> extras = {"imgnds", "imggba", "imgsav", "imgunk",     "imgtxt",
                                  "imgbmp", "imgwav", "imgdpg", "imgprgbard", "imgprgbara"};
    const QSet<QString> all = names(studio);
    QVERIFY(all.contains(alternative));
    QVERIFY(all.contains(extras));
    QCOMPARE(names(main), all - alternative);
    QCOMPARE(names(editor), all - alternative - extras);
}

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

    const QRegularExpression indexed(
        QStringLiteral("^%1\\((\\d+)\\)$").arg(QRegularExpression::escape(array)));
    for (Preview p : {Preview::Main, Preview::Editor, Preview::Studio}) {
        PreviewScene scene(nullptr, p);
        previewlayout::build(scene);
        QList<int> expected = indices;
        if (studioOnlySeven && p == Preview::Studio) expected << 7;

        QList<int> found;
        for (const PreviewElement* e : scene.elements()) {
            const QRegularExpressionMatch m = indexed.match(e->objectName());
            if (m.hasMatch()) found << m.captured(1).toInt();
        }
        std::sort(found.begin(), found.end());
        QCOMPARE(found, expected);
    }
}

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
    QVERIFY(all.size() > 2);
    QCOMPARE(all.at(all.size() - 2)->objectName(), QStringLiteral("imgprgbard"));
    QCOMPARE(all.last()->objectName(), QStringLiteral("imgprgbara"));
}

void PreviewLayoutTest::stacking_data() {
    QTest::addColumn<Preview>("preview");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");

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
    for (Preview p : {Preview::Main, Preview::Editor, Preview::Studio})
        for (const Pair& pair : everywhere)
            QTest::addRow("%s %s over %s", previewName(p), pair.front, pair.back)
                << p << QString::fromLatin1(pair.front) << QString::fromLatin1(pair.back);

    // The check mark is seen over the left bar in the main and editor previews only.
    QTest::newRow("main check over left bar") << Preview::Main << "imgcheckA"
                                              << "TMWC_MenuLetfBG";
    QTest::newRow("editor check over left bar") << Preview::Editor << "imgcheckA"
                                                << "TMWC_MenuLetfBG";
    QTest::newRow("studio left bar over check") << Preview::Studio << "TMWC_MenuLetfBG"
                                                << "imgcheckA";
    // The main preview's sub-menu cursor covers the drop-down's border.
    QTest::newRow("main sub cursor over border") << Preview::Main << "TMWC_MenuSubSelectBG"
                                                 << "TFrameBrightcadre";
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
    QVERIFY(f >= 0 && b >= 0);
    QVERIFY2(f > b,
             qPrintable(QStringLiteral("%1 at %2, %3 at %4").arg(front).arg(f).arg(back).arg(b)));
}

QTEST_GUILESS_MAIN(PreviewLayoutTest)
#include "PreviewLayoutTest.moc"
