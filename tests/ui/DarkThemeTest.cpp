// Under a dark desktop theme every text of the windows stays readable: the windows are drawn
// with the desktop's palette dark, and the contrast of each caption against the pixels
// actually behind it is measured as WCAG measures it (at least 4.5:1).
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "support/EditorFixture.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/TabControl.h"

namespace {

// WCAG 2: relative luminance of an sRGB colour, and the contrast ratio of two.
double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop's dark theme: light text on dark grey.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 238));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(238, 238, 238));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, QColor(238, 238, 238));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

void setCaption(QWidget* w, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
}

QString captionOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

// The contrast of `control`'s caption as its window draws it: the window is drawn with and
// without the caption; the pixels that differ are the text. The text's colour is its pixel
// farthest in luminance from what lies behind it, and the contrast is that colour's against
// the least contrasting of the pixels behind the text. 0 when no text is drawn.
double captionContrast(QWidget& window, QWidget* control) {
    const QImage with = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString caption = captionOf(control);
    setCaption(control, QString());
    const QImage without = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    setCaption(control, caption);

    const QRect area =
        QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).intersected(with.rect());
    QList<QPoint> text;
    QRgb textColour = 0;
    double farthest = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb drawn = with.pixel(x, y);
            const QRgb behind = without.pixel(x, y);
            if (drawn == behind) continue;
            text.append(QPoint(x, y));
            const double distance = std::abs(luminance(drawn) - luminance(behind));
            if (distance > farthest) {
                farthest = distance;
                textColour = drawn;
            }
        }
    }
    if (text.isEmpty()) return 0;
    double least = 21;
    for (const QPoint& p : text) least = std::min(least, contrast(textColour, without.pixel(p)));
    return least;
}

}  // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

    struct Started {
        EditorFixture f;
        Editor* e = nullptr;
        Started() {
            f.copyData(QStringLiteral("Defaut"));
            f.copyData(QStringLiteral("Collection/Ambre"));
            e = &f.start();
            // What the skin check writes on the welcome tab, when it finds fault.
            e->lanceur()
                .control<QLabel>(QStringLiteral("LbSkinCarte"))
                ->setText(QStringLiteral("Ce skin contient 3 fichiers que la carte ne lit pas"));
        }
    };

private slots:
    void init() { QApplication::setPalette(darkPalette()); }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    // The texts the dark theme used to hide or dim, each on its tab of the main window.
    void theColouredTextsReachTheContrastOfReadableText_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::newRow("thanks over the welcome picture") << 0 << "Label1";
        QTest::newRow("blue link") << 0 << "LabelLiens01";
        QTest::newRow("dark red card note") << 0 << "LbSkinCarte";
        QTest::newRow("dark red jingle note") << 1 << "Ligne02005";
        QTest::newRow("red information window") << 3 << "CheckInf01";
        QTest::newRow("magenta help window") << 3 << "CheckInf02";
        QTest::newRow("blue media window") << 3 << "CheckInf03";
        QTest::newRow("red display note") << 4 << "Ligne05001";
    }
    void theColouredTextsReachTheContrastOfReadableText() {
        QFETCH(int, tab);
        QFETCH(QString, control);
        Started s;
        Lanceur& main = s.e->lanceur();
        main.wizard()->setCurrentIndex(tab);
        const double measured = captionContrast(main, main.control<QWidget>(control));
        QVERIFY2(measured >= 4.5, qPrintable(QStringLiteral("%1:1").arg(measured, 0, 'f', 2)));
    }

    // The measure sees the fault: the thanks label drawn with the dark palette itself (white
    // text over the light welcome picture) does not pass.
    void theMeasureFailsTheThanksInTheDarkPalette() {
        Started s;
        Lanceur& main = s.e->lanceur();
        main.wizard()->setCurrentIndex(0);
        main.setPalette(darkPalette());
        const double measured = captionContrast(main, main.control<QWidget>("Label1"));
        QVERIFY2(measured > 0 && measured < 4.5, qPrintable(QString::number(measured)));
    }

    // Every enabled caption of every window and tab passes, not only the coloured ones.
    void everyCaptionOfEveryWindowIsReadable() {
        Started s;
        QStringList faint;
        int measured = 0;
        for (EditorWindow* window :
             QList<EditorWindow*>{&s.e->lanceur(), &s.e->ini(), &s.e->commands(), &s.e->photo()}) {
            const QList<TabControl*> tabControls = window->findChildren<TabControl*>();
            TabControl* tabs = tabControls.value(0);
            for (int t = 0; t < (tabs ? tabs->count() : 1); ++t) {
                if (tabs) tabs->setCurrentIndex(t);
                for (QWidget* w : window->findChildren<QWidget*>()) {
                    const bool caption = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                                         qobject_cast<QRadioButton*>(w);
                    if (!caption || !w->isVisibleTo(window) || !w->isEnabled() ||
                        captionOf(w).trimmed().isEmpty())
                        continue;
                    // The colour editor's text sample is written in the skin's own text colour:
                    // its contrast is the skin's, whatever the theme.
                    if (w->objectName() == u"TTextViewText") continue;
                    const double c = captionContrast(*window, w);
                    ++measured;
                    if (c < 4.5)
                        faint.append(QStringLiteral("%1/%2 \"%3\": %4:1")
                                         .arg(window->objectName(), w->objectName(), captionOf(w))
                                         .arg(c, 0, 'f', 2));
                }
            }
        }
        QVERIFY(measured > 100);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
    }
};

QTEST_MAIN(DarkThemeTest)
#include "DarkThemeTest.moc"
