// A window test that meets a modal window no answer waits for fails at once, naming the window,
// instead of waiting out its time limit; the answers a test gives still answer their windows.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <utility>

#include "support/EditorFixture.h"
#include "support/UnexpectedDialogs.h"
#include "ui/lanceur/Lanceur.h"

namespace {

// An editor whose watch records the windows it would fail the test with.
struct Watched {
    EditorFixture f;
    Editor* e = nullptr;
    QStringList reported;
    std::function<void(const QString&)> failing;

    Watched() {
        e = &f.start();
        e->showMainWindow();
        failing = std::exchange(UnexpectedDialogs::install().report,
                                [this](const QString& window) { reported.append(window); });
    }
    ~Watched() { UnexpectedDialogs::install().report = failing; }

    void click(const char* name) const {
        e->lanceur().control<QPushButton>(QString::fromLatin1(name))->click();
    }
    // "Ma Collection" asks whether to show the collection's folder.
    QString collectionQuestion() const {
        const LanguageTexts& t = e->state().TextTable;
        return QStringLiteral("QMessageBox \"Trelvane: ") + t.text(u"Code01003") +
               QStringLiteral("\": ") + t.text(u"Code01004") + u'\n' + t.text(u"Code01005");
    }
};

}  // namespace

class UnexpectedDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void anUnexpectedModalWindowIsNamedAndClosed_data() {
        QTest::addColumn<bool>("otherAnswerWaits");  // one for a file dialog
        QTest::newRow("no answer waits") << false;
        QTest::newRow("an answer for another window waits") << true;
    }
    void anUnexpectedModalWindowIsNamedAndClosed() {
        QFETCH(bool, otherAnswerWaits);
        Watched w;
        QString fileDialogTitle;
        if (otherAnswerWaits) answer::fileDialog({}, &fileDialogTitle);

        w.click("CmdOpenCollection");  // returns: the question was closed, as "No"
        QCOMPARE(w.reported, QStringList{w.collectionQuestion()});
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.f.openedUrls.isEmpty());

        if (otherAnswerWaits) {
            // The waiting answer still takes the window it is for.
            w.click("CmdOuvrirSkin");
            QVERIFY(!fileDialogTitle.isEmpty());
            QCOMPARE(w.reported.size(), 1);
        }
    }

    void anExpectedModalWindowIsLeftToItsAnswer() {
        Watched w;
        QString text;
        answer::messageBox(QMessageBox::Yes, nullptr, &text);
        w.click("CmdOpenCollection");
        QVERIFY(!text.isEmpty());
        QCOMPARE(w.f.openedUrls.size(), 1);
        QVERIFY(w.reported.isEmpty());
    }
};

QTEST_MAIN(UnexpectedDialogsTest)
#include "UnexpectedDialogsTest.moc"
