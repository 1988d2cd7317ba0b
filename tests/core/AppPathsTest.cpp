// Where the editor finds its program data from its executable's folder (portable use, the build
// tree, an installed or moved tree, nothing at all), and which folder of the user's data or
// the program data each file comes from.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/state/AppPaths.h"

namespace {

void touch(const QString& path) {
    // Makes the parent folders first, because opening a file for writing does not create missing
    // folders; a failed open aborts the whole run with qFatal instead of failing one case.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
}

// Makes the entries of `layout` under `root`: a name ending in "/" is a folder, others files.
void lay(const QString& root, const QStringList& layout) {
    // Lets a row tell a marker file from a folder of the same name: "bin/portable" makes an empty
    // file, while "bin/portable/" makes a folder, which the row "a folder named portable is no
    // mark" depends on.
    for (const QString& entry : layout) {
        if (entry.endsWith(u'/'))
            QDir().mkpath(root + u'/' + entry);
        else
            touch(root + u'/' + entry);
    }
}

}  // namespace

// Runs findAppPaths on trees built in temporary folders, then checks which program data folder it
// picks, which folders it tried, and how AppPaths maps each kind of data to a folder.
class AppPathsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row builds a tree under a temporary root with the executable's folder at root/bin, then
    // gives the program data folder expected, whether portable use is expected, and the folders
    // expected to be tried, in order.
    void findsTheDataFromTheExecutablesFolder_data() {
        QTest::addColumn<QStringList>("layout");   // under the root; the executable is in bin/
        QTest::addColumn<QString>("programData");  // relative to the root; empty: none found
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QStringList>("searched");

        // The order of the search when not portable: bin/DATA/ beside the executable first, then
        // share/trelvane/DATA/ beside its parent. In "build tree" the first one holds Defaut/, so
        // the search stops there and only bin/DATA/ is listed.
        const QStringList both = {"bin/DATA/", "share/trelvane/DATA/"};
        QTest::newRow("build tree")
            << QStringList{"bin/DATA/Defaut/"} << "bin/DATA/" << false << QStringList{"bin/DATA/"};
        QTest::newRow("installed") << QStringList{"share/trelvane/DATA/Defaut/"}
                                   << "share/trelvane/DATA/" << false << both;
        QTest::newRow("portable") << QStringList{"bin/portable", "bin/DATA/Defaut/"} << "bin/DATA/"
                                  << true << QStringList{"bin/DATA/"};
        QTest::newRow("portable beside an installed tree")
            << QStringList{"bin/portable", "bin/DATA/Defaut/", "share/trelvane/DATA/Defaut/"}
            << "bin/DATA/" << true << QStringList{"bin/DATA/"};
        // Portable use keeps every file beside the program: it never falls back on another tree.
        QTest::newRow("portable without its DATA")
            << QStringList{"bin/portable", "share/trelvane/DATA/Defaut/"} << QString() << false
            << QStringList{"bin/DATA/"};
        // Only a file counts as the marker, so this tree is handled as an ordinary build tree.
        QTest::newRow("a folder named portable is no mark")
            << QStringList{"bin/portable/", "bin/DATA/Defaut/"} << "bin/DATA/" << false
            << QStringList{"bin/DATA/"};
        // bin/DATA/ exists but has no Defaut/ folder, so it is passed over and the search goes on
        // to the installed tree.
        QTest::newRow("DATA without the default skin")
            << QStringList{"bin/DATA/Collection/", "share/trelvane/DATA/Defaut/"}
            << "share/trelvane/DATA/" << false << both;
        // A file named Defaut is not taken as the default skin, and the installed tree has no
        // Defaut/ either, so both folders are tried and nothing is found.
        QTest::newRow("default skin as a file")
            << QStringList{"bin/DATA/Defaut", "share/trelvane/DATA/Collection/"} << QString()
            << false << both;
        QTest::newRow("nothing") << QStringList{"bin/"} << QString() << false << both;
    }
    void findsTheDataFromTheExecutablesFolder() {
        QFETCH(QStringList, layout);
        QFETCH(QString, programData);
        QFETCH(bool, portable);
        QFETCH(QStringList, searched);
        // The temporary root and everything laid under it are removed when the test ends.
        QTemporaryDir root;
        lay(root.path(), layout);
        // This folder is never created; findAppPaths only records it as the user data folder for
        // the non-portable cases.
        const QString user =
            root.path() + QStringLiteral("/home/.local/share/io.github.trelvane.Trelvane");

        const DataSearch found = findAppPaths(root.path() + QStringLiteral("/bin"), user);

        QStringList expectedSearched;
        // Rows give folders relative to the root, so the expected list is turned into full paths
        // before the comparison.
        for (const QString& s : searched) expectedSearched << root.path() + u'/' + s;
        QCOMPARE(found.searched, expectedSearched);
        // An empty programData in a row means no paths are expected; the early return keeps the
        // checks below from dereferencing an empty optional.
        QCOMPARE(found.paths.has_value(), !programData.isEmpty());
        if (!found.paths) return;
        QCOMPARE(found.paths->programData(), root.path() + u'/' + programData);
        QCOMPARE(found.paths->isPortable(), portable);
        // Outside portable use, the user folder comes back with a trailing "/" added to the one
        // passed in.
        QCOMPARE(found.paths->userData(), portable ? found.paths->programData() : user + u'/');
    }

    // Lays the tree out as usr/ and then renames it to opt/trelvane/, so the data can only be
    // found from where the executable's folder is at the time of the call.
    void aMovedInstallFindsItsDataInItsNewPlace() {
        QTemporaryDir root;
        lay(root.path(), {"usr/bin/", "usr/share/trelvane/DATA/Defaut/"});
        QDir dir(root.path());
        QVERIFY(dir.mkpath(QStringLiteral("opt")));
        QVERIFY(dir.rename(QStringLiteral("usr"), QStringLiteral("opt/trelvane")));
        const DataSearch found =
            findAppPaths(root.path() + QStringLiteral("/opt/trelvane/bin"), root.path());
        QVERIFY(found.paths);
        QCOMPARE(found.paths->programData(),
                 root.path() + QStringLiteral("/opt/trelvane/share/trelvane/DATA/"));
    }

    // Only builds strings and touches no files. The program folder is given without a trailing "/"
    // and the user folder with one, yet every folder comes back ending in exactly one "/", for
    // example "/usr/share/trelvane/DATA" becomes "/usr/share/trelvane/DATA/Defaut/".
    void theFoldersOfEachKindOfData() {
        const AppPaths apart(QStringLiteral("/usr/share/trelvane/DATA"),
                             QStringLiteral("/home/u/.local/share/io.github.trelvane.Trelvane/"));
        QCOMPARE(apart.defaultSkin(), QStringLiteral("/usr/share/trelvane/DATA/Defaut/"));
        QCOMPARE(apart.sampleCollection(), QStringLiteral("/usr/share/trelvane/DATA/Collection/"));
        QCOMPARE(apart.shippedLanguages(), QStringLiteral("/usr/share/trelvane/DATA/Language/"));
        QCOMPARE(apart.userCollection(),
                 QStringLiteral("/home/u/.local/share/io.github.trelvane.Trelvane/Collection/"));
        QCOMPARE(apart.userLanguages(),
                 QStringLiteral("/home/u/.local/share/io.github.trelvane.Trelvane/Language/"));
        QCOMPARE(apart.screenShots(),
                 QStringLiteral("/home/u/.local/share/io.github.trelvane.Trelvane/ScreenShots/"));
        QCOMPARE(apart.optionsFile(),
                 QStringLiteral("/home/u/.local/share/io.github.trelvane.Trelvane/Options.ini"));
        QVERIFY(!apart.isPortable());

        // A single folder serves as both program data and user data, so the user's collection,
        // options file and screenshots all live under it.
        const AppPaths portable = AppPaths::portable(QStringLiteral("/opt/t/DATA"));
        QVERIFY(portable.isPortable());
        QCOMPARE(portable.userCollection(), portable.sampleCollection());
        QCOMPARE(portable.optionsFile(), QStringLiteral("/opt/t/DATA/Options.ini"));
        QCOMPARE(portable.screenShots(), QStringLiteral("/opt/t/DATA/ScreenShots/"));
    }

    // Each row gives the files present under program/ and user/, then a skin name and a language
    // name with the paths expected for them.
    void theUsersOwnFileComesBeforeTheShippedOne_data() {
        QTest::addColumn<QStringList>("layout");  // under the root: program/ and user/
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("skinFolder");  // relative to the root
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("languageFile");

        QTest::newRow("shipped only")
            << QStringList{"program/Collection/Ambre/", "program/Language/English.ini"} << "Ambre"
            << "program/Collection/Ambre/"
            << "English"
            << "program/Language/English.ini";
        QTest::newRow("the user's own of the same name")
            << QStringList{"program/Collection/Ambre/", "user/Collection/Ambre/",
                           "program/Language/English.ini", "user/Language/English.ini"}
            << "Ambre"
            << "user/Collection/Ambre/"
            << "English"
            << "user/Language/English.ini";
        QTest::newRow("the user's only")
            << QStringList{"user/Collection/Mine/", "user/Language/Brezhoneg.ini"} << "Mine"
            << "user/Collection/Mine/"
            << "Brezhoneg"
            << "user/Language/Brezhoneg.ini";
        // Names are file names: another letter case is another skin where the file system
        // tells letter cases apart, and the same one where it does not (Windows).
#ifdef Q_OS_WIN
        const QString differentCase = QStringLiteral("user/");
#else
        const QString differentCase = QStringLiteral("program/");
#endif
        // The user's copies differ from the shipped ones only in letter case. They replace the
        // shipped ones only where the file system ignores case.
        QTest::newRow("letter case differs")
            << QStringList{"program/Collection/Ambre/", "user/Collection/ambre/",
                           "program/Language/English.ini", "user/Language/english.ini"}
            << "Ambre" << differentCase + "Collection/Ambre/"
            << "English" << differentCase + "Language/English.ini";
        // When no copy exists anywhere, the path under the program folder is still returned, even
        // though it does not exist.
        QTest::newRow("neither") << QStringList{} << "Ghost"
                                 << "program/Collection/Ghost/"
                                 << "Klingon"
                                 << "program/Language/Klingon.ini";
        // No name is the collection folder itself, never a folder of the user's.
        QTest::newRow("empty name")
            << QStringList{"user/Collection/"} << QString() << "program/Collection//" << QString()
            << "program/Language/.ini";
    }
    void theUsersOwnFileComesBeforeTheShippedOne() {
        QFETCH(QStringList, layout);
        QFETCH(QString, skin);
        QFETCH(QString, skinFolder);
        QFETCH(QString, language);
        QFETCH(QString, languageFile);
        QTemporaryDir root;
        lay(root.path(), layout);
        // The two folders are passed as given; the test does not create either one itself.
        const AppPaths paths(root.path() + QStringLiteral("/program"),
                             root.path() + QStringLiteral("/user"));
        QCOMPARE(paths.collectionSkin(skin), root.path() + u'/' + skinFolder);
        QCOMPARE(paths.languageFile(language), root.path() + u'/' + languageFile);
    }

    void theUsersFoldersAreMadeOnFirstNeedExceptInPortableUse() {
        QTemporaryDir root;
        const AppPaths apart(
            root.path() + QStringLiteral("/program"),
            root.path() + QStringLiteral("/home/.local/share/io.github.trelvane.Trelvane"));
        // Constructing AppPaths creates nothing on disk.
        QVERIFY(!QFileInfo::exists(apart.userData()));
        QVERIFY(apart.makeUserFolder(apart.userCollection()));
        QVERIFY(QFileInfo(apart.userCollection()).isDir());
        // Asking again for a folder that already exists still reports success.
        QVERIFY(apart.makeUserFolder(apart.userCollection()));  // already there
        // Making a user folder never creates the program data folder.
        QVERIFY(!QFileInfo::exists(apart.programData()));

        // Portable use: the DATA folder stays as the user keeps it.
        const AppPaths portable = AppPaths::portable(root.path() + QStringLiteral("/bin/DATA"));
        QVERIFY(!portable.makeUserFolder(portable.userCollection()));
        QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/bin")));
        // Once the folder exists, the same call reports success.
        lay(root.path(), {"bin/DATA/Collection/"});
        QVERIFY(portable.makeUserFolder(portable.userCollection()));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(AppPathsTest)
#include "AppPathsTest.moc"
