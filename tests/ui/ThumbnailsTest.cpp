// The list of the collection's skins shows each with a picture of its upper screen, made after
// the window appeared, kept in the cache folder and made again when the skin changes.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "core/skin/SkinThumbnail.h"
#include "support/EditorFixture.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/TabControl.h"

namespace {

// Sets up Defaut, Ambre and Minuit as program data and starts the editor without showing its
// window, so each test decides when thumbnails may begin.
struct Started {
    EditorFixture f;
    Editor* e = nullptr;
    Started() {
        f.keepUserDataApart();
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Collection/Ambre"));
        f.copyData(QStringLiteral("Collection/Minuit"));
        // Perso is a copy of Minuit in the user's collection, so the list holds three skins, one
        // from each place.
        copyTree(f.data(QStringLiteral("Collection/Minuit")),
                 f.user(QStringLiteral("Collection/Perso")));
        e = &f.start();
    }
    QListWidget* list() const {
        return e->lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
    }
    QImage shown(const QString& name) const {
        // value(0) gives null when no item has that name. The result is then a null image, as it
        // is while the icon is still empty.
        QListWidgetItem* item = list()->findItems(name, Qt::MatchExactly).value(0);
        if (!item || item->icon().isNull()) return {};
        // Both this and expected() convert to Format_RGB32, so the comparisons depend on pixels
        // rather than on the formats the two sides were made in.
        return item->icon()
            .pixmap(skinthumbnail::size)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage expected(const QString& folder) const {
        // Renders the thumbnail directly from the skin folder and the Defaut folder, independently
        // of the list, to give the picture the list should show.
        return skinthumbnail::render(folder, f.data(QStringLiteral("Defaut/")))
            .convertToFormat(QImage::Format_RGB32);
    }
    bool allShown() const {
        for (int i = 0; i < list()->count(); ++i)
            if (list()->item(i)->icon().isNull()) return false;
        // An empty list counts as not shown, so a list not yet filled cannot pass the wait.
        return list()->count() > 0;
    }
};

}  // namespace

class ThumbnailsTest : public QObject {
    Q_OBJECT

private slots:
    void everySkinOfTheListShowsItsUpperScreen() {
        Started s;
        // Nothing is made before the window shows.
        QTest::qWait(300);
        QVERIFY(s.shown(QStringLiteral("Ambre")).isNull());
        // Even the Cache folder must not exist yet, not just the thumbnails.
        QVERIFY(!QFileInfo::exists(s.f.user(QStringLiteral("Cache"))));

        s.e->showMainWindow();
        // Thumbnails arrive some time after showing the window, so the test polls for up to 20
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(s.allShown(), 20000);
        QCOMPARE(s.list()->count(), 3);
        QCOMPARE(s.shown(QStringLiteral("Ambre")),
                 s.expected(s.f.data(QStringLiteral("Collection/Ambre/"))));
        QCOMPARE(s.shown(QStringLiteral("Perso")),
                 s.expected(s.f.user(QStringLiteral("Collection/Perso/"))));
        // Ambre and Perso must differ, so a single picture reused for every entry would fail.
        QVERIFY(s.shown(QStringLiteral("Ambre")) != s.shown(QStringLiteral("Perso")));
        // Kept in the cache folder of the user's data (the system's, when installed).
        QCOMPARE(QDir(s.f.user(QStringLiteral("Cache/Thumbnails"))).entryList(QDir::Files).size(),
                 3);
    }

    // A skin saved to the collection, and a skin whose files changed, show their new picture.
    void savedAndChangedSkinsShowTheirNewPicture() {
        Started s;
        s.e->showMainWindow();
        QTRY_VERIFY_WITH_TIMEOUT(s.allShown(), 20000);
        const QImage before = s.shown(QStringLiteral("Perso"));

        // Perso's pictures painted over by hand, then the lists refreshed.
        const QString perso = s.f.user(QStringLiteral("Collection/Perso/"));
        // Filling every bmp with magenta changes Perso's files, so its rendered picture must
        // differ from the one shown before.
        for (const QFileInfo& file : QDir(perso).entryInfoList({"*.bmp"}, QDir::Files)) {
            QImage picture(file.filePath());
            picture.fill(Qt::magenta);
            QVERIFY(picture.save(file.filePath(), "BMP"));
        }
        // Refreshing the lists is what makes the editor notice the changed files.
        QTest::mouseClick(s.e->lanceur().control<QPushButton>(QStringLiteral("CmdActualise")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(s.shown(QStringLiteral("Perso")) == s.expected(perso), 20000);
        QVERIFY(s.shown(QStringLiteral("Perso")) != before);

        s.e->lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Neuf"));
        // The last tab holds the saving controls.
        s.e->lanceur().wizard()->setCurrentIndex(s.e->lanceur().wizard()->count() - 1);
        // Queued before the click, this answers the message box that saving opens.
        answer::messageBox(QMessageBox::Ok);
        QTest::mouseClick(s.e->lanceur().control<QPushButton>(QStringLiteral("CmdSaveCollection")),
                          Qt::LeftButton);
        // The saved skin is listed and selected at once, before its thumbnail exists.
        QCOMPARE(s.list()->currentItem()->text(), QStringLiteral("Neuf"));
        const QString saved = s.f.user(QStringLiteral("Collection/Neuf/"));
        QVERIFY(QFileInfo::exists(saved + QStringLiteral("skin.ini")));
        QTRY_VERIFY_WITH_TIMEOUT(s.allShown(), 20000);
        QCOMPARE(s.shown(s.list()->currentItem()->text()), s.expected(saved));
    }
};

QTEST_MAIN(ThumbnailsTest)
#include "ThumbnailsTest.moc"
