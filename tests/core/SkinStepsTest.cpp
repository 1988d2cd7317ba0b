// How the skin's changes become steps of its history: one step per handled event, and one step
// for a held gesture however many events it spans.
#include <QCoreApplication>
#include <QtTest>

#include "core/skin/Skin.h"

namespace {

const QString logo = QStringLiteral("Imglogo");

// Lets the queued work of the handled event run, as the event loop does between two events.
void nextEvent() { QCoreApplication::processEvents(); }

}  // namespace

class SkinStepsTest : public QObject {
    Q_OBJECT

private slots:
    void eachEventIsAStep() {
        Skin skin;
        skin.setOffset(logo, QPoint(1, 0));
        nextEvent();
        skin.setOffset(logo, QPoint(2, 0));
        nextEvent();
        QCOMPARE(skin.history().count(), 2);
    }

    void heldGestureIsOneStep() {
        Skin skin;
        skin.setOffset(logo, QPoint(5, 5));
        nextEvent();
        QCOMPARE(skin.history().count(), 1);

        skin.holdSteps(true);
        for (int x = 6; x <= 10; ++x) {
            skin.setOffset(logo, QPoint(x, 5));
            nextEvent();
        }
        QCOMPARE(skin.history().count(), 1);
        QVERIFY(skin.isModified());
        skin.holdSteps(false);
        QCOMPARE(skin.history().count(), 2);
        nextEvent();
        QCOMPARE(skin.history().count(), 2);

        skin.history().undo();
        QCOMPARE(skin.offset(logo), QPoint(5, 5));
        skin.history().redo();
        QCOMPARE(skin.offset(logo), QPoint(10, 5));
    }

    void releaseWithoutChangeRecordsNothing() {
        Skin skin;
        skin.holdSteps(true);
        nextEvent();
        skin.holdSteps(false);
        nextEvent();
        QCOMPARE(skin.history().count(), 0);
        QVERIFY(!skin.isModified());
    }

    void commitDuringHoldRecordsWhatWasDone() {
        // An undo asked for in the middle of a gesture first records the gesture so far; what
        // follows is a step of its own.
        Skin skin;
        skin.holdSteps(true);
        skin.setOffset(logo, QPoint(1, 1));
        nextEvent();
        skin.commitStep();
        QCOMPARE(skin.history().count(), 1);
        skin.setOffset(logo, QPoint(2, 2));
        nextEvent();
        skin.setOffset(logo, QPoint(3, 3));
        nextEvent();
        QCOMPARE(skin.history().count(), 1);
        skin.holdSteps(false);
        QCOMPARE(skin.history().count(), 2);
        skin.history().undo();
        QCOMPARE(skin.offset(logo), QPoint(1, 1));
    }
};

QTEST_GUILESS_MAIN(SkinStepsTest)
#include "SkinStepsTest.moc"
