// What the miniature paints: each kind of element at its pixels, pictures stretched or cut,
// stacking as built, and each element kept inside its own screen.
#include <QFont>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <functional>

#include "ui/widgets/PreviewView.h"

Q_DECLARE_METATYPE(PreviewScene::Kind)

namespace {

using Preview = PreviewScene::Kind;

// As on the main window: both screens in a grey frame, 8 pixels in, the lower one right below.
const PreviewView::Geometry framed = {QPoint(8, 8), QPoint(8, 200), QColor(128, 128, 128)};

QPoint upper(int x, int y) { return framed.upper + QPoint(x, y); }
QPoint lower(int x, int y) { return framed.lower + QPoint(x, y); }

QColor at(const QImage& image, QPoint p) { return image.pixelColor(p); }

QImage solid(int w, int h, const QColor& c) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

struct View {
    explicit View(Preview kind = Preview::Main) : view(nullptr, kind, framed) {
        view.resize(273, 401);
    }
    PreviewElement* operator[](const char* name) const {
        PreviewElement* e = view.element(QString::fromLatin1(name));
        if (!e) qFatal("no element %s", name);
        return e;
    }
    PreviewView view;
};

// The pixels of `colour` in `image`, as their bounding box.
QRect extentOf(const QImage& image, const QColor& colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

class PreviewViewTest : public QObject {
    Q_OBJECT

private slots:
    void filledRectangleAtItsPlace();
    void hiddenElementIsNotPainted();
    void titleBarSqueezedIntoItsElement();
    void pictureBoxShowsBackgroundBeyondItsPicture();
    void elementClippedAtItsScreen();
    void outlineAndLines();
    void checkMarkTransparency_data();
    void checkMarkTransparency();
    void textsStayInTheirRectangles();
    void everyTextIsPaintedInItsOwnColour_data();
    void everyTextIsPaintedInItsOwnColour();
    void gameIconIsTheSample();
    void aRepaintAfterAChangeShowsWhatAWholeRenderShows_data();
    void aRepaintAfterAChangeShowsWhatAWholeRenderShows();
};

void PreviewViewTest::filledRectangleAtItsPlace() {
    View v;
    const QColor orange(255, 128, 0);
    v["TFileSelectCursor"]->setColour(orange);
    const QImage shot = v.view.render();
    QCOMPARE(shot.size(), QSize(273, 401));
    QCOMPARE(at(shot, QPoint(0, 0)), framed.frame);

    QCOMPARE(at(shot, upper(185, 63)), orange);
    QCOMPARE(at(shot, upper(246, 79)), orange);
    QVERIFY(at(shot, upper(184, 63)) != orange);
    QVERIFY(at(shot, upper(247, 63)) != orange);
    QVERIFY(at(shot, upper(185, 62)) != orange);
    QVERIFY(at(shot, upper(185, 80)) != orange);
    // Nothing of the upper screen's cursor on the lower screen.
    QCOMPARE(extentOf(shot, orange), QRect(upper(185, 63), QSize(62, 17)));
}

void PreviewViewTest::hiddenElementIsNotPainted() {
    View v;
    const QColor orange(255, 128, 0);
    v["TFileSelectCursor"]->setColour(orange);
    v["TFileSelectCursor"]->setVisible(false);
    QVERIFY(extentOf(v.view.render(), orange).isNull());
}

void PreviewViewTest::titleBarSqueezedIntoItsElement() {
    View v;
    for (const char* name : {"TTitleA_Text", "TTitleA_TextShadow(0)", "TFrameBright(4)",
                             "TFrameBright(5)", "TFrameDark(5)"})
        v[name]->setVisible(false);
    // Red on the left half of a 256x16 bar, blue on the right.
    QImage bar = solid(256, 16, Qt::blue);
    QPainter(&bar).fillRect(0, 0, 128, 16, Qt::red);
    v["imgtitleaA"]->setImage(bar);
    const QImage shot = v.view.render();

    // 214 pixels wide from x 23: the halves meet at 23 + 107.
    QCOMPARE(at(shot, lower(23, 52)), QColor(Qt::red));
    QCOMPARE(at(shot, lower(23 + 105, 52)), QColor(Qt::red));
    QCOMPARE(at(shot, lower(23 + 109, 52)), QColor(Qt::blue));
    QCOMPARE(at(shot, lower(236, 44)), QColor(Qt::blue));
    QCOMPARE(at(shot, lower(236, 59)), QColor(Qt::blue));
    QVERIFY(at(shot, lower(237, 52)) != QColor(Qt::blue));
    QVERIFY(at(shot, lower(236, 60)) != QColor(Qt::blue));
}

void PreviewViewTest::pictureBoxShowsBackgroundBeyondItsPicture() {
    View v;
    const QColor green(0, 255, 0);
    const QColor grey(60, 60, 60);
    v["imgprgbard"]->setImage(solid(256, 16, grey));
    v["imgprgbara"]->setImage(solid(16, 16, Qt::yellow));
    QImage shot = v.view.render();
    QCOMPARE(at(shot, lower(0, 161)), QColor(Qt::yellow));
    QCOMPARE(at(shot, lower(15, 176)), QColor(Qt::yellow));
    QCOMPARE(at(shot, lower(16, 161)), green);
    QCOMPARE(at(shot, lower(127, 176)), green);
    QCOMPARE(at(shot, lower(128, 161)), grey);
    QCOMPARE(at(shot, lower(255, 176)), grey);

    // A picture larger than its box is cut at the box's width and height.
    v["imgprgbara"]->setImage(solid(200, 30, Qt::magenta));
    shot = v.view.render();
    QCOMPARE(at(shot, lower(127, 176)), QColor(Qt::magenta));
    QCOMPARE(at(shot, lower(128, 170)), grey);
    QVERIFY(at(shot, lower(10, 177)) != QColor(Qt::magenta));

    // At no width the fill shows nothing, not even its background.
    v["imgprgbara"]->setRect(QRect(0, 161, 0, 16));
    shot = v.view.render();
    QCOMPARE(at(shot, lower(0, 161)), grey);
}

void PreviewViewTest::elementClippedAtItsScreen() {
    View v;
    // The main preview's c_file picture starts on row 24 and runs 24 rows past the screen.
    v["imgC_FileA"]->setImage(solid(256, 192, Qt::red));
    const QImage shot = v.view.render();
    QCOMPARE(at(shot, upper(100, 25)), QColor(Qt::red));
    QCOMPARE(at(shot, upper(100, 190)), QColor(Qt::red));
    // The lower screen starts right below: none of the picture's last rows reach it.
    for (int y = 0; y < 24; ++y) QCOMPARE(at(shot, lower(100, y)), QColor(Qt::black));
    // Nor the frame beside the screens.
    QCOMPARE(at(shot, QPoint(4, 100)), framed.frame);
}

void PreviewViewTest::outlineAndLines() {
    View v;
    const QColor border(255, 0, 255);
    const QColor cursor(0, 200, 0);
    v["TFrameBrightcadre"]->setColour(border);
    v["TMWC_MenuSubSelectBG"]->setColour(cursor);
    const QImage shot = v.view.render();

    // The drop-down's border: one pixel wide, transparent inside.
    QCOMPARE(at(shot, upper(32, 40)), border);
    QCOMPARE(at(shot, upper(96, 40)), border);
    QCOMPARE(at(shot, upper(60, 23)), border);
    QCOMPARE(at(shot, upper(60, 87)), border);
    QCOMPARE(at(shot, upper(33, 40)), QColor(Qt::black));
    QCOMPARE(at(shot, upper(97, 40)), QColor(Qt::black));
    // In the main preview the sub-menu cursor covers the border's right edge.
    QCOMPARE(at(shot, upper(96, 60)), cursor);

    // The list frame: bright on the top and left, dark on the right, from row 24 down.
    const QColor bright(0, 0, 255);
    const QColor dark(0, 0, 128);
    QCOMPARE(at(shot, upper(128, 24)), bright);
    QCOMPARE(at(shot, upper(128, 23)), QColor(Qt::black));
    QCOMPARE(at(shot, upper(128, 25)), QColor(Qt::black));
    QCOMPARE(at(shot, upper(0, 100)), bright);
    QCOMPARE(at(shot, upper(255, 100)), dark);
    QCOMPARE(at(shot, upper(128, 191)), dark);
    // The lower screen's own frame lines are never shown.
    QCOMPARE(at(shot, lower(0, 100)), QColor(Qt::black));
    QCOMPARE(at(shot, lower(128, 0)), QColor(Qt::black));
}

void PreviewViewTest::checkMarkTransparency_data() {
    QTest::addColumn<Preview>("preview");
    QTest::addColumn<bool>("checkSeen");
    QTest::newRow("main") << Preview::Main << true;
    QTest::newRow("editor") << Preview::Editor << true;
    QTest::newRow("studio") << Preview::Studio << false;
}

void PreviewViewTest::checkMarkTransparency() {
    QFETCH(Preview, preview);
    QFETCH(bool, checkSeen);
    View v(preview);
    const QColor bar(114, 146, 200);
    // A GIF-like check mark: transparent but for a red middle.
    QImage check = solid(12, 12, Qt::transparent);
    QPainter(&check).fillRect(4, 4, 4, 4, Qt::red);
    v["imgcheckA"]->setImage(check);
    const QImage shot = v.view.render();

    const QPoint topLeft = v["imgcheckA"]->rect().topLeft();
    QCOMPARE(at(shot, upper(topLeft.x(), topLeft.y())), bar);
    QCOMPARE(at(shot, upper(topLeft.x() + 5, topLeft.y() + 5)), checkSeen ? QColor(Qt::red) : bar);
}

void PreviewViewTest::textsStayInTheirRectangles() {
    View v;
    // The editor's own small font, with which the whole clock fits its rectangle.
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPointSizeF(7.5);
    v.view.setFont(small);
    v["imgtitledA"]->setImage(solid(256, 16, Qt::blue));
    // Where a text draws: what changes when it is shown.
    auto extent = [&](const char* name) {
        v[name]->setVisible(false);
        const QImage without = v.view.render();
        v[name]->setVisible(true);
        const QImage with = v.view.render();
        QRect box;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    };

    // Left-aligned: the word starts at the left of its rectangle.
    const QRect menuRect(upper(35, 5), QSize(41, 18));
    const QRect word = extent("TMWC_MenuSelectText");
    QVERIFY(!word.isNull());
    QVERIFY(menuRect.contains(word));
    QVERIFY(word.left() <= menuRect.left() + 3);

    // The right-aligned clock keeps to the right of its rectangle.
    const QRect clockRect(lower(96, 177), QSize(153, 17));
    const QRect clock = extent("TTitleD_Text");
    QVERIFY(!clock.isNull());
    QVERIFY(clockRect.contains(clock));
    const int leftGap = clock.left() - clockRect.left();
    const int rightGap = clockRect.right() - clock.right();
    QVERIFY2(rightGap < leftGap, qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
    // No background of its own: the title bar shows between the glyphs.
    const QImage shot = v.view.render();
    QCOMPARE(at(shot, clock.topLeft() + QPoint(-1, 0)), QColor(Qt::blue));
    QCOMPARE(at(shot, lower(97, 178)), QColor(Qt::blue));
}

void PreviewViewTest::everyTextIsPaintedInItsOwnColour_data() {
    QTest::addColumn<Preview>("preview");
    QTest::newRow("main") << Preview::Main;
    QTest::newRow("editor") << Preview::Editor;
    QTest::newRow("studio") << Preview::Studio;
}

// Each shown text alone on its black screen, in pure red: whatever it paints inside its
// rectangle is red of some strength, and some of it strong.
void PreviewViewTest::everyTextIsPaintedInItsOwnColour() {
    QFETCH(Preview, preview);
    View v(preview);
    QList<PreviewElement*> texts;
    for (PreviewElement* e : v.view.scene()->elements()) {
        if (e->kind() == PreviewElement::Kind::Text && e->isVisible()) texts << e;
        e->setVisible(false);
    }
    QVERIFY(texts.size() > 20);
    for (PreviewElement* text : texts) {
        text->setColour(Qt::red);
        text->setVisible(true);
        const QImage shot = v.view.render();
        text->setVisible(false);
        const bool onUpper = text->screen() == PreviewElement::Screen::Upper;
        const QPoint origin = onUpper ? framed.upper : framed.lower;
        const QRect area = text->rect().translated(origin) & QRect(origin, QSize(256, 192));
        int strongest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                QVERIFY2(c.green() == 0 && c.blue() == 0, qPrintable(text->objectName()));
                strongest = qMax(strongest, c.red());
            }
        QVERIFY2(strongest >= 128, qPrintable(text->objectName()));
    }
}

void PreviewViewTest::gameIconIsTheSample() {
    const QImage sample(QStringLiteral(":/resources/IconeJeu.png"));
    QVERIFY(!sample.isNull());
    for (Preview kind : {Preview::Main, Preview::Editor, Preview::Studio}) {
        View v(kind);
        QCOMPARE(v["imgIconeJeu(0)"]->image(), sample);
        QCOMPARE(v["imgIconeJeu(1)"]->image(), sample);
    }
    View v;
    const QImage shot = v.view.render();
    const QImage onScreen = shot.copy(QRect(upper(198, 29), QSize(32, 32)));
    QCOMPARE(onScreen.size(), sample.size());
    // An opaque pixel of the sample shows as it is.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (sample.pixelColor(x, y).alpha() == 255) {
                QCOMPARE(onScreen.pixelColor(x, y), sample.pixelColor(x, y));
                return;
            }
    QFAIL("the sample icon has no opaque pixel");
}

using Change = std::function<void(View&)>;
Q_DECLARE_METATYPE(Change)

void PreviewViewTest::aRepaintAfterAChangeShowsWhatAWholeRenderShows_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("deviceColours");
    const QColor orange(255, 128, 0);
    // The cursor lies under a text, which must be drawn again over its new colour.
    QTest::newRow("colour under a text")
        << Change([=](View& v) { v["TFileSelectCursor"]->setColour(orange); }) << false;
    QTest::newRow("longer text") << Change([](View& v) {
        v["TMWC_MenuSelectText"]->setText(QStringLiteral("Charger"));
    }) << false;
    QTest::newRow("moved") << Change([](View& v) {
        v["TFileSelectCursor"]->setRect(QRect(20, 100, 62, 17));
    }) << false;
    QTest::newRow("picture hidden")
        << Change([](View& v) { v["imgtitledA"]->setVisible(false); }) << false;
    QTest::newRow("console colours")
        << Change([=](View& v) { v["TFileSelectCursor"]->setColour(orange); }) << true;
}

// A shown window repaints only the area a change touches: what it then shows is, pixel for
// pixel, what painting the whole preview afresh gives.
void PreviewViewTest::aRepaintAfterAChangeShowsWhatAWholeRenderShows() {
    QFETCH(Change, change);
    QFETCH(bool, deviceColours);
    View v;
    v["imgtitledA"]->setImage(solid(256, 16, Qt::blue));
    v.view.setDeviceColours(deviceColours);
    v.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.view));
    // What the window shows: its backing store, as the screen grabs it.
    const auto shown = [&v] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        return v.view.screen()
            ->grabWindow(v.view.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(shown(), v.view.render());
    const QImage before = v.view.render();
    change(v);
    const QImage after = v.view.render();
    QVERIFY(after != before);
    QCOMPARE(shown(), after);
}

QTEST_MAIN(PreviewViewTest)
#include "PreviewViewTest.moc"
