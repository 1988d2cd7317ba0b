// Every colour row of the colour editor, as the windows show it: a colour typed into the field
// reaches the swatch and every element the row recolours on the three previews, and nothing
// else; "-1" then shows the row's default colour in the same places.
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "support/EditorFixture.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"

namespace {

// What a row recolours outside the three previews.
enum class Own {
    Nothing,
    MenuBackground,  // the menu background picture of page 1, then its copies in the previews
    TextViewLabel,   // the label over the text-reader sample of page 3
};

struct ColourRow {
    const char* field;
    const char* swatch;
    QRgb defaultColour;
    // The preview elements, on each of the three previews; "TFrameDark(0-5)" for a range.
    QStringList elements;
    Own own = Own::Nothing;
};

const ColourRow kRows[] = {
    {"MWC_MenuSelectBG", "MSBGc", 0xFFFFFF, {"TMWC_MenuSelectBG"}},
    {"MWC_MenuSelectText", "MSTc", 0x000000, {"TMWC_MenuSelectText"}},
    {"MWC_MenuText", "MTc", 0x7292C8, {"TMWC_MenuText1", "TMWC_MenuText2", "TMWC_MenuText3"}},
    {"MWC_MenuLetfBG", "MLBGc", 0x7292C8, {"TMWC_MenuLetfBG"}},
    {"MWC_MenuSubSelectBG", "MSSBGc", 0x7292C8, {"TMWC_MenuSubSelectBG"}},
    {"MWC_MenuSubSelectText", "MSSTc", 0xFFFFFF, {"TMWC_MenuSubSelectText"}},
    {"MWC_MenuSubText", "MSTbc", 0x000000, {"TMWC_MenuSubText(0-2)"}},
    {"MWC_MenuSubFlag", "MSFc", 0x000000, {"TMWC_MenuSubFlag"}},
    {"ClientBG", "CBGc", 0xD8E6F5, {}, Own::MenuBackground},
    {"FrameBright", "FBc", 0x8EB1E9, {"TFrameBright(0-5)", "TFrameBrightcadre"}},
    {"FrameDark", "FDc", 0x7292C8, {"TFrameDark(0-5)"}},
    {"FileSelectCursor", "FSCc", 0x2D95FF, {"TFileSelectCursor"}},
    {"FileSelectPlay", "FSPc", 0x83B6EA, {"TFileSelectPlay"}},
    {"FileSelectBG", "FSBGc", 0xEDF5FD, {"TFileSelectBG(0-1)"}},
    {"FileSelectText", "FSTc", 0x000000, {"TFileSelectText(0-1)"}},
    {"TitleA_Text", "TATc", 0xFFFFFF, {"TTitleA_Text"}},
    {"TitleA_TextShadow", "TATSc", 0x3C64B4, {"TTitleA_TextShadow(0-1)"}},
    {"TitleD_Text", "TDTc", 0xFFFFFF, {"TTitleD_Text"}},
    {"ClientText", "CTc", 0x000000, {"TClienttext(0-5)"}},
    {"TitleA_BG", "TABGc", 0x000000, {}},
    {"TitleA_Bright", "TABc", 0x000000, {}},
    {"TitleA_Dark", "TADc", 0x000000, {}},
    {"TitleD_BG", "TDBGc", 0x000000, {}},
    {"TitleD_Bright", "TDBc", 0x000000, {}},
    {"TitleD_Dark", "TDDc", 0x000000, {}},
    {"DesktopBG", "DBGc", 0x000000, {}},
    {"ProgressEnd", "PEc", 0x000000, {}},
    {"ProgressLast", "PLc", 0x000000, {}},
    {"ScrollBar", "SBc", 0x000000, {}},
    {"TextViewBG", "TVBGc", 0x7292C8, {}},
    {"TextViewText", "TVTc", 0x000000, {}, Own::TextViewLabel},
};

// "TFrameDark(0-5)" -> TFrameDark(0) to TFrameDark(5).
QStringList expand(const QStringList& elements) {
    QStringList out;
    for (const QString& e : elements) {
        const qsizetype dash = e.indexOf(u'-');
        if (dash < 0) {
            out << e;
            continue;
        }
        const qsizetype open = e.indexOf(u'(');
        const int first = e.mid(open + 1, dash - open - 1).toInt();
        const int last = e.mid(dash + 1, e.size() - dash - 2).toInt();
        for (int i = first; i <= last; ++i)
            out << QStringLiteral("%1(%2)").arg(e.left(open)).arg(i);
    }
    return out;
}

// A colour of its own for each row, unlike every default and every design colour.
QColor sampleColour(int row) { return QColor(16 + 7 * row, 201 - 5 * row, 33 + 6 * row); }

QString skinText(const QColor& c) {
    return QString::asprintf("%02X%02X%02X", c.red(), c.green(), c.blue());
}

// The colour of every element of the three previews, keyed "preview/element".
using Colours = QHash<QString, QColor>;

}  // namespace

class ColourRowsPreviewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorFixture> m_fixture;
    Editor* m_editor = nullptr;

    QList<std::pair<const char*, PreviewView*>> previews() const {
        return {{"main", m_editor->lanceur().preview()},
                {"editor", m_editor->ini().preview()},
                {"studio", m_editor->photo().preview()}};
    }

    Colours colours() const {
        Colours all;
        for (const auto& [name, view] : previews())
            for (const PreviewElement* e : view->scene()->elements())
                all.insert(QString::fromLatin1(name) + u'/' + e->objectName(), e->colour());
        return all;
    }

    QColor swatch(const char* name) const {
        return m_editor->ini().control<Shape>(QString::fromLatin1(name))->fillColour();
    }

    // After setting `text`: the swatch and each of the row's elements on every preview show
    // `expected`; every other element kept its colour from `before`.
    void checkColours(const ColourRow& row, const Colours& before, const QColor& expected) {
        QCOMPARE(swatch(row.swatch), expected);
        Colours after = colours();
        for (const QString& element : expand(row.elements))
            for (const auto& [name, view] : previews()) {
                const QString key = QString::fromLatin1(name) + u'/' + element;
                QVERIFY2(after.contains(key), qPrintable(key));
                QVERIFY2(after.take(key) == expected, qPrintable(key));
            }
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(it.value() == before.value(it.key()), qPrintable(it.key()));
    }

private slots:
    void initTestCase() {
        m_fixture = std::make_unique<EditorFixture>();
        m_fixture->copyData(QStringLiteral("Defaut"));
        m_editor = &m_fixture->start();
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void everyRowRecoloursItsOwnElements_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kRows)); ++i) QTest::newRow(kRows[i].field) << i;
    }

    void everyRowRecoloursItsOwnElements() {
        QFETCH(int, index);
        const ColourRow& row = kRows[index];
        const QColor own = sampleColour(index);
        const QColor fallback = QColor::fromRgb(row.defaultColour);
        QVERIFY(own != fallback);
        auto* field = m_editor->ini().control<QLineEdit>(QString::fromLatin1(row.field));
        auto* background = m_editor->ini().control<PictureBox>(QStringLiteral("Imgsubmenu"));
        auto* label = m_editor->ini().control<QLabel>(QStringLiteral("TTextViewText"));
        auto labelColour = [label] { return label->palette().color(QPalette::WindowText); };
        auto menuCopies = [this] {
            QList<QImage> copies;
            for (const auto& [name, view] : previews())
                copies << view->element(QStringLiteral("ImgsubmenuA"))->image();
            return copies;
        };

        // A colour of its own.
        Colours before = colours();
        for (const QString& element : expand(row.elements))
            QVERIFY2(before.value(QStringLiteral("studio/") + element) != own, qPrintable(element));
        const QColor labelBefore = labelColour();
        const QColor backgroundBefore = background->picture().background();
        field->setText(skinText(own));
        checkColours(row, before, own);
        if (QTest::currentTestFailed()) return;
        if (row.own == Own::MenuBackground) {
            QCOMPARE(background->picture().background(), own);
            for (const QImage& copy : menuCopies()) QCOMPARE(copy.pixelColor(32, 32), own);
        } else {
            QCOMPARE(background->picture().background(), backgroundBefore);
        }
        QCOMPARE(labelColour(), row.own == Own::TextViewLabel ? own : labelBefore);

        // "-1": the row's default colour, the text kept as typed.
        before = colours();
        const QList<QImage> copiesBefore = menuCopies();
        field->setText(QStringLiteral("-1"));
        QCOMPARE(field->text(), QStringLiteral("-1"));
        checkColours(row, before, fallback);
        if (QTest::currentTestFailed()) return;
        // The menu background never takes a default: it keeps its own colour.
        QCOMPARE(background->picture().background(),
                 row.own == Own::MenuBackground ? own : backgroundBefore);
        QCOMPARE(menuCopies(), copiesBefore);
        QCOMPARE(labelColour(), row.own == Own::TextViewLabel ? fallback : labelBefore);
    }
};

QTEST_MAIN(ColourRowsPreviewTest)
#include "ColourRowsPreviewTest.moc"
