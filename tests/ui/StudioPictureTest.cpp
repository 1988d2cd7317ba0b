// What the card will show: a skin the editor saved and opens again looks the same in every
// preview, and the command line's picture of a skin is the studio's screenshot of it.
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/pictures/ImageFile.h"
#include "support/EditorFixture.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PreviewView.h"

namespace {

struct Started {
    EditorFixture f;
    Editor* e = nullptr;
    Started() {
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Collection/Minuit"));
        f.copyData(QStringLiteral("Collection/Ambre"));
        e = &f.start();
    }
    void click(EditorWindow& w, const char* name) const {
        auto* button = w.control<QAbstractButton>(QString::fromLatin1(name));
        const bool option = qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          option ? QPoint(6, button->height() / 2) : button->rect().center());
    }
    void openFromCollection(const QString& name) const {
        auto* list = e->lanceur().control<QListWidget>(QStringLiteral("CblisteOpenSkin"));
        QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY(item);
        list->setCurrentItem(item);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(item).center());
    }
    // The three previews as they are shown.
    QList<QImage> previews() const {
        return {e->lanceur().preview()->render(), e->ini().preview()->render(),
                e->photo().preview()->render()};
    }
};

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class StudioPictureTest : public QObject {
    Q_OBJECT

private slots:
    // The card's shell draws pure green see-through; the editor writes no GIF companion, so
    // without the rule the reopened skin would show green boxes around icons and buttons.
    void aSkinSavedAndOpenedAgainLooksTheSame() {
        Started s;
        s.openFromCollection(QStringLiteral("Ambre"));
        const QList<QImage> before = s.previews();

        const QString saved = s.f.data(QStringLiteral("Elsewhere/Ambre2"));
        QDir().mkpath(s.f.data(QStringLiteral("Elsewhere")));
        answer::fileDialog(saved);
        answer::messageBox(QMessageBox::Ok);
        s.click(s.e->lanceur(), "CmdSaveSkinAs");
        QVERIFY(QFileInfo(saved + QStringLiteral("/ico/nds.bmp")).isFile());
        QVERIFY(!QFileInfo(saved + QStringLiteral("/check.gif")).exists());

        s.click(s.e->lanceur(), "CmdNouveauSkin");  // something else in between
        answer::fileDialog(saved + QStringLiteral("/skin.ini"));
        s.click(s.e->lanceur(), "CmdOuvrirSkin");
        QCOMPARE(s.e->state().SkinFolder, saved + u'/');
        const QList<QImage> after = s.previews();
        for (int i = 0; i < 3; ++i) QVERIFY2(after[i] == before[i], qPrintable(QString::number(i)));
    }

    void theCommandLinePicturesASkinAsTheStudioShowsIt_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("view");
        QTest::newRow("standard") << "OptAFF01"
                                  << "standard";
        QTest::newRow("logo") << "OptAFF02"
                              << "logo";
        QTest::newRow("client") << "OptAFF03"
                                << "client";
    }
    void theCommandLinePicturesASkinAsTheStudioShowsIt() {
        QFETCH(QString, option);
        QFETCH(QString, view);
        Started s;
        s.openFromCollection(QStringLiteral("Minuit"));
        s.click(s.e->lanceur(), "CmdScreenshot03");
        s.click(s.e->photo(), qPrintable(option));
        answer::messageBox(QMessageBox::Ok);
        s.click(s.e->photo(), "CmdScreenshot01");
        const QStringList shots =
            QDir(s.f.data(QStringLiteral("ScreenShots"))).entryList(QDir::Files);
        QCOMPARE(shots.size(), 1);
        const QImage screenshot =
            imagefile::read(s.f.data(QStringLiteral("ScreenShots/") + shots.first())).value();

        const QString file = s.f.data(QStringLiteral("render.png"));
        QProcess cli;
        cli.start(qEnvironmentVariable("TRELVANE_CLI"),
                  {QStringLiteral("render"), sourceData(QStringLiteral("Collection/Minuit")),
                   QStringLiteral("-o"), file, QStringLiteral("--view"), view});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QImage rendered(file);
        QCOMPARE(rendered.size(), screenshot.size());
        QVERIFY(rgb(rendered) == rgb(screenshot));
        // And the studio's window shows those very pixels.
        QVERIFY(rgb(s.e->photo().grab(QRect(QPoint(0, 0), screenshot.size())).toImage()) ==
                rgb(screenshot));
    }
};

QTEST_MAIN(StudioPictureTest)
#include "StudioPictureTest.moc"
