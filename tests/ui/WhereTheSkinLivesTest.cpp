// Where the skin lives is part of the document: undoing an opening brings back the skin shown
// before with its own folder and its own saved point, and a plain save (Ctrl+S, the question's
// "Save") writes where the skin lives now, never into another skin's folder, an archive's
// private folder or the program's data.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "support/EditorFixture.h"
#include "support/Files.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/TabControl.h"

namespace {

QMap<QString, QByteArray> snapshot(const QString& folder) { return filesWithBytes(folder); }

QByteArray iniOf(const QString& folder) {
    QFile file(folder + QStringLiteral("/skin.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An installed editor whose user collection holds two skins, "A" (Ambre) and "B" (Minuit).
struct Started {
    EditorFixture f;
    Editor* e = nullptr;
    Started() {
        f.keepUserDataApart();
        f.copyData(QStringLiteral("Defaut"));
        copyTree(sourceData(QStringLiteral("Collection/Ambre")), f.user(QStringLiteral("Collection/A")));
        copyTree(sourceData(QStringLiteral("Collection/Minuit")),
                 f.user(QStringLiteral("Collection/B")));
        e = &f.start();
        e->showMainWindow();
    }
    QString a() const { return f.user(QStringLiteral("Collection/A")); }
    QString b() const { return f.user(QStringLiteral("Collection/B")); }
    QLineEdit* title() const { return e->lanceur().control<QLineEdit>(QStringLiteral("Title")); }
    void edit(const QString& text) const {
        title()->setText(text);
        QCoreApplication::processEvents();
        QVERIFY(e->skin().isModified());
    }
    void ctrl(Qt::Key key) const {
        // The keys go to the main window as the active one (a dialog just closed may have left
        // none active).
        QApplication::setActiveWindow(&e->lanceur());
        QTest::keyClick(&e->lanceur(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
};

const QString doneText = QStringLiteral("Enregistrement du skin terminé !");

}  // namespace

class WhereTheSkinLivesTest : public QObject {
    Q_OBJECT

private slots:
    // Open A, open B, undo, close with "Save": A's changes go into A's folder, B stays as it was.
    void anUndoneOpeningSavesIntoItsOwnFolder() {
        Started s;
        s.e->openSkinFolder(s.a());
        s.e->openSkinFolder(s.b());
        const QMap<QString, QByteArray> b = snapshot(s.b());
        QCOMPARE(QDir::cleanPath(s.e->skin().home()), s.b());

        s.ctrl(Qt::Key_Z);
        QCOMPARE(QDir::cleanPath(s.e->skin().home()), s.a());
        QVERIFY(!s.e->skin().isModified());  // A as it was opened
        QVERIFY(!s.e->lanceur().isWindowModified());
        s.edit(QStringLiteral("Ambre retouche"));

        QStringList texts(2);
        answer::messageBox(QMessageBox::Save, nullptr, &texts[0]);
        answer::messageBox(QMessageBox::Ok, nullptr, &texts[1]);
        s.e->lanceur().close();
        QCOMPARE(texts[1], doneText);  // no replace question: the skin is the one there
        QCOMPARE(snapshot(s.b()), b);
        QVERIFY(iniOf(s.a()).contains("Title=Ambre retouche"));
    }

    // Redoing the opening brings B back with its own folder and saved point; a save, an undo
    // and a new edit leave the skin modified.
    void anOpeningRedoneAndASavedPointPassed() {
        Started s;
        s.e->openSkinFolder(s.a());
        s.e->openSkinFolder(s.b());
        s.ctrl(Qt::Key_Z);
        s.ctrl(Qt::Key_Y);
        QCOMPARE(QDir::cleanPath(s.e->skin().home()), s.b());
        QVERIFY(!s.e->skin().isModified());

        s.edit(QStringLiteral("Un"));
        answer::messageBox(QMessageBox::Ok);
        s.ctrl(Qt::Key_S);  // saved into B, where it lives
        QVERIFY(!s.e->skin().isModified());
        QVERIFY(iniOf(s.b()).contains("Title=Un"));
        s.ctrl(Qt::Key_Z);
        QVERIFY(s.e->skin().isModified());
        s.edit(QStringLiteral("Deux"));
        QVERIFY(s.e->skin().isModified());  // the new state is not the one saved
        s.ctrl(Qt::Key_Z);
        QVERIFY(s.e->skin().isModified());
    }

    // After a save elsewhere, the skin lives there: Ctrl+S writes there at once, the folder it
    // was opened from stays as it was.
    void ctrlSWritesWhereTheSkinWasLastSaved() {
        Started s;
        s.e->openSkinFolder(s.a());
        const QMap<QString, QByteArray> a = snapshot(s.a());
        s.edit(QStringLiteral("Ailleurs"));
        const QString elsewhere = s.f.user(QStringLiteral("Elsewhere/C"));
        QDir().mkpath(s.f.user(QStringLiteral("Elsewhere")));
        answer::fileDialog(elsewhere);
        answer::messageBox(QMessageBox::Ok);
        s.e->lanceur().wizard()->setCurrentIndex(s.e->lanceur().wizard()->count() - 1);
        QTest::mouseClick(s.e->lanceur().control<QPushButton>(QStringLiteral("CmdSaveSkinAs")),
                          Qt::LeftButton);
        QCOMPARE(QDir::cleanPath(s.e->skin().home()), elsewhere);
        QVERIFY(!s.e->skin().isModified());

        s.e->lanceur().wizard()->setCurrentIndex(1);
        s.edit(QStringLiteral("Ailleurs encore"));
        QString text;
        answer::messageBox(QMessageBox::Ok, nullptr, &text);
        s.ctrl(Qt::Key_S);
        QCOMPARE(text, doneText);
        QCOMPARE(s.e->lanceur().wizard()->currentIndex(), 1);  // no saving tab
        QVERIFY(iniOf(elsewhere).contains("Title=Ailleurs encore"));
        QCOMPARE(snapshot(s.a()), a);
    }

    // A skin that lives in no folder of the user's (an archive's skin) is never written in
    // place: "Save" shows the saving tab, and the archive's private folder is left as it was.
    void anArchivesSkinLivesNowhere() {
        Started s;
        const QString zip = s.f.user(QStringLiteral("A.zip"));
        QProcess zipping;
        zipping.setWorkingDirectory(s.f.user(QStringLiteral("Collection")));
        zipping.start(QStringLiteral("zip"), {QStringLiteral("-qr"), zip, QStringLiteral("A")});
        QVERIFY(zipping.waitForFinished() && zipping.exitCode() == 0);
        QVERIFY(s.e->openArchive(zip));
        QCOMPARE(s.e->skin().home(), QString());
        QCOMPARE(s.e->skin().origin(), zip);
        const QString unpacked = s.e->state().SkinFolder;
        const QMap<QString, QByteArray> before = snapshot(unpacked);
        s.edit(QStringLiteral("Archivé"));

        answer::messageBox(QMessageBox::Save);
        s.e->lanceur().close();
        QVERIFY(s.e->lanceur().isVisible());  // it stays, on the saving tab
        QCOMPARE(s.e->lanceur().wizard()->currentIndex(), s.e->lanceur().wizard()->count() - 1);
        QCOMPARE(snapshot(unpacked), before);
        s.ctrl(Qt::Key_S);  // the same with the key
        QCOMPARE(snapshot(unpacked), before);
        QVERIFY(s.e->skin().isModified());
    }

    // A skin.ini without Title= has no title, never the skin's before; the export proposes
    // the folder's name.
    void aSkinWithoutATitleShowsNone() {
        Started s;
        s.e->openSkinFolder(s.a());
        QVERIFY(!s.title()->text().isEmpty());
        QByteArray ini = iniOf(s.b());
        QVERIFY(ini.contains("\r\nTitle=Minuit\r\n"));
        ini.replace("\r\nTitle=Minuit\r\n", "\r\n");
        QFile file(s.b() + QStringLiteral("/skin.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
        file.close();
        s.e->openSkinFolder(s.b());
        QCOMPARE(s.title()->text(), QString());
        QCOMPARE(s.e->skin().text(QStringLiteral("Title")), QString());
    }
};

QTEST_MAIN(WhereTheSkinLivesTest)
#include "WhereTheSkinLivesTest.moc"
