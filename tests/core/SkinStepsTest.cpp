// How the skin's edits become steps of its history: an edit is one step, keystrokes in one
// field merge, a gesture is one step however long, the program's own changes are none; what a
// step keeps in memory, and how an imported picture is placed and scaled.
#include <QBuffer>
#include <QtTest>

#include "core/skin/ScreenPlacing.h"
#include "core/skin/Skin.h"
#include "support/Files.h"
#include "support/Pictures.h"

namespace {

const QString logo = QStringLiteral("logo.bmp");

// An import as the picture tabs make it: one edit.
void importInto(Skin& skin, const skinlayout::ScreenPicture& screen, const QImage& picture,
                const QByteArray& file) {
    Skin::Edit edit(skin, Skin::EditKind::Import,
                    QString::fromLatin1(screen.file.data(), qsizetype(screen.file.size())));
    screenplacing::import(skin, screen, picture, file);
}

}  // namespace

class SkinStepsTest : public QObject {
    Q_OBJECT

private slots:
    void eachEditIsOneStepAndTheProgramsChangesNone() {
        Skin skin;
        skin.setOffset(logo, QPoint(9, 9));  // the program's own change: no step
        QCOMPARE(skin.history().count(), 0);
        QVERIFY(!skin.isModified());
        {
            Skin::Edit edit(skin, Skin::EditKind::Placement, logo);
            skin.setOffset(logo, QPoint(1, 0));
            {
                Skin::Edit inner(skin, Skin::EditKind::Choice);  // belongs to the outer edit
                skin.setMenuPicture(true);
            }
            QCOMPARE(skin.history().count(), 0);
        }
        {
            Skin::Edit edit(skin, Skin::EditKind::Placement, logo);
            skin.setOffset(logo, QPoint(2, 0));
        }
        {
            Skin::Edit nothing(skin, Skin::EditKind::Fit, logo);  // a click that changes nothing
            skin.setOffset(logo, QPoint(2, 0));
        }
        QCOMPARE(skin.history().count(), 2);
        QVERIFY(skin.isModified());

        skin.undo();
        QCOMPARE(skin.offset(logo), QPoint(1, 0));
        skin.undo();
        QCOMPARE(skin.offset(logo), QPoint(9, 9));
        QVERIFY(!skin.menuPicture());
        QVERIFY(!skin.isModified());
        skin.redo();
        QCOMPARE(skin.offset(logo), QPoint(1, 0));
        QVERIFY(skin.menuPicture());
    }

    // A drag keeps its edit open from press to release: one step; undo waits for its end.
    void aGestureIsOneStep() {
        Skin skin;
        auto drag = std::make_unique<Skin::Edit>(skin, Skin::EditKind::Placement, logo);
        for (int x = 1; x <= 5; ++x) skin.setOffset(logo, QPoint(x, 0));
        skin.undo();
        QCOMPARE(skin.offset(logo), QPoint(5, 0));
        drag.reset();
        QCOMPARE(skin.history().count(), 1);
        skin.undo();
        QCOMPARE(skin.offset(logo), QPoint(0, 0));
    }

    // Keystrokes in one field are one step; typing in another field starts the next; so does
    // typing on after a save.
    void textEditsMergeByField() {
        Skin skin;
        auto type = [&skin](const QString& field, const QString& text) {
            for (int n = 1; n <= text.size(); ++n) {
                Skin::Edit edit(skin, Skin::EditKind::Text, field);
                skin.setText(field, text.left(n));
            }
        };
        type(QStringLiteral("Title"), QStringLiteral("Ambre"));
        QCOMPARE(skin.history().count(), 1);
        type(QStringLiteral("Author"), QStringLiteral("Me"));
        QCOMPARE(skin.history().count(), 2);
        skin.markSaved();
        type(QStringLiteral("Author"), QStringLiteral("Me too"));
        QCOMPARE(skin.history().count(), 3);
        skin.undo();
        QCOMPARE(skin.text(QStringLiteral("Author")), QStringLiteral("Me"));
        QVERIFY(!skin.isModified());
        skin.undo();
        QCOMPARE(skin.text(QStringLiteral("Author")), QString());
        QCOMPARE(skin.text(QStringLiteral("Title")), QStringLiteral("Ambre"));
    }

    // The menu background follows ClientBG within the same edit: clearing the field and
    // typing a colour is one step, and undo brings back colour and picture together.
    void theMenuBackgroundFollowsClientBGInTheSameStep() {
        Skin skin;
        const QString menu = QStringLiteral("submenu.bmp");
        skin.setText(QStringLiteral("ClientBG"), QStringLiteral("102030"));
        const QColor before = skin.picture(menu).background();
        for (const QString& text : {QString(), QStringLiteral("A"), QStringLiteral("A0B0C0")}) {
            Skin::Edit edit(skin, Skin::EditKind::Text, QStringLiteral("ClientBG"));
            skin.setText(QStringLiteral("ClientBG"), text);
        }
        QCOMPARE(skin.history().count(), 1);
        QVERIFY(skin.picture(menu).background() != before);
        skin.undo();
        QCOMPARE(skin.picture(menu).background(), before);
    }

    // Ten imports of a large photo keep ten files, not ten decoded photos; undo decodes the
    // photo it comes back to.
    void theHistoryKeepsImportedFilesNotDecodedPictures() {
        Skin skin;
        const auto& screen = skinlayout::screenPictures[0];
        QList<QByteArray> files;
        for (int i = 0; i < 10; ++i) {
            const QImage photo = filled(QSize(1500, 1000), QColor(20 * i, 100, 200));
            files << encoded(photo, "PNG");
            importInto(skin, screen, photo, files.last());
        }
        QCOMPARE(skin.history().count(), 10);
        qint64 kept = 0;
        for (const QByteArray& file : files) kept += file.size();
        const qint64 decoded = qint64(1500) * 1000 * 4;
        // The files and the small working pictures; not one decoded photo.
        QVERIFY2(skin.history().memoryUsed() < kept + 20 * 256 * 192 * 4 * 2,
                 qPrintable(QString::number(skin.history().memoryUsed())));
        QVERIFY(skin.history().memoryUsed() < decoded);

        skin.undo();
        QCOMPARE(skin.picture(QStringLiteral("logo.bmp#source")).picture().pixelColor(700, 500),
                 QColor(20 * 8, 100, 200));
        skin.redo();
        QCOMPARE(skin.picture(QStringLiteral("logo.bmp#source")).picture().pixelColor(700, 500),
                 QColor(20 * 9, 100, 200));
    }

    // Past its memory limit the history forgets its oldest steps, never the last one.
    void theOldestStepsGoPastTheMemoryLimit() {
        Skin skin;
        const auto& screen = skinlayout::screenPictures[0];
        for (int i = 0; i < 6; ++i) {
            // No file kept: the decoded picture is what the step holds.
            importInto(skin, screen, filled(QSize(1000, 1000), QColor(i * 40, 0, 0)), {});
        }
        QCOMPARE(skin.history().count(), 6);
        skin.history().setMemoryLimit(qint64(1000) * 1000 * 4 * 5);
        QVERIFY(skin.history().count() < 6);
        QVERIFY(skin.history().count() >= 1);
        QVERIFY(skin.history().memoryUsed() <= skin.history().memoryLimit());
        skin.history().setMemoryLimit(1);
        QCOMPARE(skin.history().count(), 1);  // the last step stays
        skin.undo();
        QCOMPARE(skin.picture(QStringLiteral("logo.bmp#source")).picture().pixelColor(5, 5),
                 QColor(4 * 40, 0, 0));
        QVERIFY(skin.isModified());  // the opened state can no longer be reached
    }

    // Fitting and covering act on the imported picture, which stays as imported: either may
    // follow the other, and the navigation screen in a dual mode runs on into the desktop.
    void fitAndCoverScaleTheImportedPicture() {
        Skin skin;
        const auto& files = screenplacing::navigation();
        const QString working = QStringLiteral("c_file.bmp");
        QImage wide = filled(QSize(600, 150), Qt::green);
        importInto(skin, files, wide, {});
        auto shown = [&skin, &working] { return skin.picture(working).displayed(); };

        skin.setFit(working, Skin::Fit::Inside);
        screenplacing::compose(skin, files);
        QCOMPARE(shown().pixelColor(128, 2), QColor(Qt::black));  // bars above and below
        skin.setFit(working, Skin::Fit::Cover);
        screenplacing::compose(skin, files);
        QCOMPARE(shown().pixelColor(128, 2), QColor(Qt::green));
        QCOMPARE(skin.picture(QStringLiteral("c_file.bmp#source")).picture().size(),
                 QSize(600, 150));
        skin.setFit(working, Skin::Fit::None);
        screenplacing::compose(skin, files);
        QCOMPARE(shown().pixelColor(128, 100), QColor(Qt::green));
        QCOMPARE(shown().pixelColor(128, 191), QColor(Qt::black));  // 1:1, 150 rows

        skin.setDualMode(Skin::DualMode::B);
        skin.setFit(working, Skin::Fit::Cover);
        screenplacing::compose(skin, files);
        QCOMPARE(skin.picture(QStringLiteral("desktop.bmp#source")).picture().size(),
                 QSize(256, 192 + 170));
        QCOMPARE(skin.picture(QStringLiteral("desktop.bmp")).displayed().pixelColor(128, 100),
                 QColor(Qt::green));
    }
};

QTEST_GUILESS_MAIN(SkinStepsTest)
#include "SkinStepsTest.moc"
