// What a build lays out beside the executable (cmake/CopyData.cmake): the program data, fresh
// on every build, and nothing of the user's. In portable use, where DATA holds the user's data
// too, a rebuild leaves every skin, language file, screenshot and option of the user's alone.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString source(const QString& relative) {
    return qEnvironmentVariable("TRELVANE_SOURCE_DATA") + u'/' + relative;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

// Every file under `folder` with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

// Runs the build's layout step into `data` (DATA beside an executable).
bool layOut(const QString& data) {
    QProcess cmake;
    cmake.start(qEnvironmentVariable("TRELVANE_CMAKE"),
                {QStringLiteral("-DSOURCE=") + qEnvironmentVariable("TRELVANE_SOURCE_DATA"),
                 QStringLiteral("-DDEST=") + data, QStringLiteral("-P"),
                 qEnvironmentVariable("TRELVANE_COPY_DATA")});
    if (!cmake.waitForFinished(60000)) return false;
    if (cmake.exitCode() != 0) qWarning("%s", cmake.readAllStandardError().constData());
    return cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
}

const QStringList programFiles = {"Defaut/skin.ini", "Defaut/ico/nds.bmp",
                                  "Collection/Ambre/skin.ini", "Collection/Minuit/logo.bmp",
                                  "Language/English.ini"};

}  // namespace

class LayoutDataTest : public QObject {
    Q_OBJECT

private slots:
    // A cross-built test runs on another system than the build's CMake, which the build then
    // does not name.
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("TRELVANE_CMAKE"))
            QSKIP("the build's CMake runs on another system (a cross build)");
    }

    void aBuildLaysOutTheProgramDataAndNothingOfTheUsers() {
        QTemporaryDir bin;
        const QString data = bin.path() + QStringLiteral("/DATA/");
        QVERIFY(layOut(data));
        for (const QString& file : programFiles)
            QCOMPARE(readAll(data + file), readAll(source(file)));
        // The user's data lies in the user's data folder, never here.
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("Options.ini")));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("ScreenShots")));
        QCOMPARE(QDir(data + QStringLiteral("Collection"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"Ambre", "Minuit"}));

        // A rebuild brings the program data back to what is shipped.
        write(data + QStringLiteral("Defaut/skin.ini"), "stale");
        write(data + QStringLiteral("Collection/Ambre/skin.ini"), "stale");
        QVERIFY(layOut(data));
        for (const QString& file : programFiles)
            QCOMPARE(readAll(data + file), readAll(source(file)));
    }

    void aPortableRebuildKeepsWhatTheUserSavedAndChose() {
        QTemporaryDir bin;
        const QString data = bin.path() + QStringLiteral("/DATA/");
        write(bin.path() + QStringLiteral("/portable"), "");
        write(data + QStringLiteral("Collection/Ambre/skin.ini"),
              "Title=Ambre, saved by the user\r\n");
        write(data + QStringLiteral("Collection/Mine/skin.ini"), "Title=Mine\r\n");
        write(data + QStringLiteral("Language/English.ini"), "Onglet01*My home\r\n");
        write(data + QStringLiteral("Language/Brezhoneg.ini"), "Onglet01*Degemer\r\n");
        write(data + QStringLiteral("Options.ini"), "Language=English\r\n");
        write(data + QStringLiteral("ScreenShots/Ambre 2008-2-19 14h0m5s.bmp"), "BM...");
        const QMap<QString, QByteArray> users = snapshot(data);
        write(data + QStringLiteral("Defaut/skin.ini"), "stale");

        QVERIFY(layOut(data));

        const QMap<QString, QByteArray> after = snapshot(data);
        for (auto it = users.begin(); it != users.end(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        // What the user does not have is laid out; the default skin is refreshed.
        QCOMPARE(readAll(data + QStringLiteral("Collection/Minuit/skin.ini")),
                 readAll(source(QStringLiteral("Collection/Minuit/skin.ini"))));
        QCOMPARE(readAll(data + QStringLiteral("Defaut/skin.ini")),
                 readAll(source(QStringLiteral("Defaut/skin.ini"))));
    }

    void aFirstPortableBuildGetsTheOptionsFileAndTheScreenshotFolder() {
        QTemporaryDir bin;
        const QString data = bin.path() + QStringLiteral("/DATA/");
        write(bin.path() + QStringLiteral("/portable"), "");
        QVERIFY(layOut(data));
        for (const QString& file : programFiles)
            QCOMPARE(readAll(data + file), readAll(source(file)));
        QCOMPARE(readAll(data + QStringLiteral("Options.ini")),
                 readAll(source(QStringLiteral("Options.ini"))));
        QVERIFY(QFileInfo(data + QStringLiteral("ScreenShots")).isDir());
    }
};

QTEST_GUILESS_MAIN(LayoutDataTest)
#include "LayoutDataTest.moc"
