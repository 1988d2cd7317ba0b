// Reading a file the user names: a regular file is read, never past its limit; a named pipe, a
// device, a socket, a folder or a link to any of them is refused at once, and the refusal says
// what it is. Every reader of such files (pictures, skin.ini, language files, a skin folder's
// load and check) goes through it.
#include <QtGlobal>
#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "core/pictures/ImageFile.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinCheck.h"
#include "core/skin/SkinLoader.h"
#include "core/skinini/SkinIniReader.h"
#include "core/state/RegularFile.h"
#include "core/text/LanguageTexts.h"
#include "core/text/TextFile.h"
#include "support/Files.h"

using Problem = RegularFile::Problem;
// Registers Problem with Qt's type system so that QTest::addColumn<Problem> and QFETCH can carry
// it as a column in the data rows.
Q_DECLARE_METATYPE(RegularFile::Problem)

class RegularFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Every file the tests make lives in the temporary folder, which is removed with `dir` when
    // the test object goes away.
    QString path(const QString& name) const { return dir.filePath(name); }

#ifndef Q_OS_WIN
    // A named pipe at `name`; nothing ever writes to it.
    QString pipe(const QString& name) const {
        const QString at = path(name);
        // The helper returns a QString, so QVERIFY cannot be used here; qFatal stops the whole run
        // instead of leaving a row without its pipe. 0600 gives the owner read and write.
        if (mkfifo(QFile::encodeName(at).constData(), 0600) != 0) qFatal("no named pipe");
        return at;
    }
    // A symbolic link at `name` pointing at `target`. The target need not exist, which the
    // dangling-link row relies on.
    QString link(const QString& target, const QString& name) const {
        const QString at = path(name);
        if (!QFile::link(target, at)) qFatal("no symbolic link");
        return at;
    }
#endif

private slots:
    // Every data function writes into `dir`, so a temporary folder that could not be made stops
    // all the tests here.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void readsARegularFileWithinItsLimit_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("limit");
        const QByteArray ten("0123456789");
        QVERIFY(writeBytes(path("ten.bin"), ten));
        QVERIFY(writeBytes(path("empty.bin"), {}));
        // The limit is inclusive: ten bytes pass a limit of 10. An empty file passes a limit of 0.
        QTest::newRow("exactly at the limit") << path("ten.bin") << ten << qint64(10);
        QTest::newRow("below the limit") << path("ten.bin") << ten << qint64(11);
        QTest::newRow("any size") << path("ten.bin") << ten << RegularFile::anySize;
        QTest::newRow("empty") << path("empty.bin") << QByteArray() << qint64(0);
#ifndef Q_OS_WIN
        // A link to a regular file is followed and read like the file itself.
        QTest::newRow("through a symbolic link")
            << link(path("ten.bin"), "link-to-ten.bin") << ten << qint64(10);
#endif
    }
    void readsARegularFileWithinItsLimit() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, limit);
        RegularFile regular(file, limit);
        QVERIFY(regular.isOpen());
        QCOMPARE(regular.problem(), Problem::None);
        QCOMPARE(regular.reason(), QString());
        // size() reports the bytes found at the opening, e.g. 10 for ten.bin and 0 for empty.bin.
        QCOMPARE(regular.size(), qint64(bytes.size()));
        const std::optional<QByteArray> read = regular.readAll();
        QVERIFY(read);
        QCOMPARE(*read, bytes);
    }

    void refusesAtOnceAndSaysWhy_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("linkTarget");
        QVERIFY(writeBytes(path("eleven.bin"), "0123456789A"));
        // 3 << 20 is 3 MiB of 'x', checked below against a 2 MiB limit.
        QVERIFY(writeBytes(path("big.bin"), QByteArray(3 << 20, 'x')));
        QVERIFY(QDir(dir.path()).mkpath("folder"));
        const qint64 any = RegularFile::anySize;
        // Rows that involve no symbolic link expect linkTarget() to be an empty string.
        QTest::newRow("missing") << path("missing.bin") << any << Problem::Missing << "missing"
                                 << QString();
        QTest::newRow("empty path")
            << QString() << any << Problem::Missing << "missing" << QString();
        QTest::newRow("folder") << path("folder") << any << Problem::Folder << "a folder"
                                << QString();
        // Eleven bytes against a limit of 10: a limit that is not a whole number of MiB is given
        // in bytes.
        QTest::newRow("one byte past the limit")
            << path("eleven.bin") << qint64(10) << Problem::TooLarge
            << "larger than the 10 bytes allowed" << QString();
        // A limit of 2 << 20 = 2097152 bytes is worded as "2 MiB".
        QTest::newRow("past a limit in mebibytes")
            << path("big.bin") << qint64(2 << 20) << Problem::TooLarge
            << "larger than the 2 MiB allowed" << QString();
#ifndef Q_OS_WIN
        // The same pipe serves both as a row of its own and as the target of the link in the next
        // row.
        const QString fifo = pipe("fifo.bmp");
        QTest::newRow("named pipe")
            << fifo << any << Problem::NamedPipe << "a named pipe (FIFO)" << QString();
        // Through a link, the reason adds the target path and "through a symbolic link", and
        // linkTarget() returns that target.
        QTest::newRow("link to a named pipe")
            << link(fifo, "to-fifo.bmp") << any << Problem::NamedPipe
            << QStringLiteral("a named pipe (FIFO) (%1, through a symbolic link)").arg(fifo)
            << fifo;
        QTest::newRow("/dev/zero")
            << "/dev/zero" << any << Problem::Device << "a device" << QString();
        // The 1 MiB limit does not matter: the device is refused for what it is, before any byte
        // is read.
        QTest::newRow("link to /dev/zero")
            << link("/dev/zero", "zero.bmp") << qint64(1 << 20) << Problem::Device
            << "a device (/dev/zero, through a symbolic link)"
            << "/dev/zero";
        QTest::newRow("link to a folder")
            << link(path("folder"), "to-folder.ini") << any << Problem::Folder
            << QStringLiteral("a folder (%1, through a symbolic link)").arg(path("folder"))
            << path("folder");
        // A link whose target does not exist counts as Missing, but still names the target it
        // points to.
        QTest::newRow("dangling link")
            << link(path("nowhere.bmp"), "dangling.bmp") << any << Problem::Missing
            << QStringLiteral("missing (%1, through a symbolic link)").arg(path("nowhere.bmp"))
            << path("nowhere.bmp");

        // A listening Unix socket, the kind a desktop session leaves about.
        const QString socketPath = path("socket.bmp");
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socketPath);
        // sun_path must also hold the terminating zero, hence the strict "<"; the zero-initialised
        // address supplies that zero. If the socket fails or the path is too long, the row is
        // simply left out.
        if (s >= 0 && size_t(name.size()) < sizeof(address.sun_path)) {
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            // bind creates the socket file at the path; only then is the row added.
            if (::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
                QTest::newRow("socket")
                    << socketPath << any << Problem::Socket << "a socket" << QString();
        }
        // Closing the descriptor does not unlink the file, so the path is still a socket when the
        // rows run.
        if (s >= 0) ::close(s);  // the socket file stays

        // Root reads whatever its rights.
        if (geteuid() != 0) {
            // The content only needs to exist; what matters is the owner losing read permission.
            QVERIFY(writeBytes(path("locked.bin"), "secret"));
            // Leaves only the owner's write bit, so opening the file to read fails with
            // "Permission denied".
            QVERIFY(QFile::setPermissions(path("locked.bin"), QFile::WriteOwner));
            QTest::newRow("unreadable") << path("locked.bin") << any << Problem::Unopenable
                                        << "cannot be opened: Permission denied" << QString();
        }
#endif
    }
    void refusesAtOnceAndSaysWhy() {
        QFETCH(QString, file);
        QFETCH(qint64, limit);
        QFETCH(Problem, problem);
        QFETCH(QString, reason);
        QFETCH(QString, linkTarget);
        RegularFile refused(file, limit);
        // A refused file never counts as open, and readAll() gives an empty optional rather than
        // partial bytes.
        QVERIFY(!refused.isOpen());
        QCOMPARE(refused.problem(), problem);
        QCOMPARE(refused.reason(), reason);
        QCOMPARE(refused.linkTarget(), linkTarget);
        QVERIFY(!refused.readAll());
    }

    // What was checked at the opening holds to the end: a file that grows meanwhile is read on
    // up to its limit, and refused past it rather than read whole.
    void aFileThatGrowsIsReadOnlyUpToTheLimit_data() {
        // Each file starts at 10 bytes, so with a limit of 100, adding 90 reaches exactly 100 and
        // is read, while adding 91 makes 101 and is refused.
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("read");
        QTest::newRow("grown within the limit") << qint64(100) << 50 << true;
        QTest::newRow("grown to the limit exactly") << qint64(100) << 90 << true;
        QTest::newRow("grown one byte past the limit") << qint64(100) << 91 << false;
        QTest::newRow("grown far past the limit") << qint64(100) << (1 << 20) << false;
    }
    void aFileThatGrowsIsReadOnlyUpToTheLimit() {
        QFETCH(qint64, limit);
        QFETCH(int, added);
        QFETCH(bool, read);
        const QString file = path("growing.bin");
        // The file is small at the opening, so the size check made there passes in every row.
        QVERIFY(writeBytes(file, QByteArray(10, 'a')));
        RegularFile regular(file, limit);
        QVERIFY(regular.isOpen());
        // The growth comes after the RegularFile has opened and checked the file, through a
        // separate handle in append mode.
        QFile more(file);
        QVERIFY(more.open(QIODevice::Append));
        QCOMPARE(more.write(QByteArray(added, 'b')), qint64(added));
        more.close();

        const std::optional<QByteArray> bytes = regular.readAll();
        QCOMPARE(bytes.has_value(), read);
        if (read) {
            // The bytes read include what was appended after the opening, e.g. 10 + 50 = 60.
            QCOMPARE(bytes->size(), qsizetype(10 + added));
        } else {
            // Running past the limit during the read sets the problem to TooLarge after the fact.
            QCOMPARE(regular.problem(), Problem::TooLarge);
        }
    }

    // Each reader of a file the user names refuses a named pipe and a link to /dev/zero at
    // once (a reader that opened the pipe would wait here for good, one that read the device
    // would fill the memory), and a reason given for a message names what the file is.
    void everyReaderRefusesAtOnce_data() {
        QTest::addColumn<QString>("folder");  // holding logo.bmp and skin.ini of that kind
        QTest::addColumn<QString>("what");
#ifdef Q_OS_WIN
        // Skipping in the data function skips every row of this test.
        QSKIP("Windows keeps its named pipes and devices out of the file system");
#else
        QVERIFY(QDir(dir.path()).mkpath("PipeSkin"));
        // The returned path is not needed; the folder and the file names are fixed.
        pipe("PipeSkin/logo.bmp");
        pipe("PipeSkin/skin.ini");
        pipe("PipeSkin/English.ini");
        QTest::newRow("named pipes") << path("PipeSkin") << "a named pipe (FIFO)";
        QVERIFY(QDir(dir.path()).mkpath("ZeroSkin"));
        link("/dev/zero", "ZeroSkin/logo.bmp");
        link("/dev/zero", "ZeroSkin/skin.ini");
        link("/dev/zero", "ZeroSkin/English.ini");
        // `what` is matched as a prefix, because a link's reason goes on with ", through a
        // symbolic link)".
        QTest::newRow("links to /dev/zero") << path("ZeroSkin") << "a device (/dev/zero";
#endif
    }
    void everyReaderRefusesAtOnce() {
        QFETCH(QString, folder);
        QFETCH(QString, what);
        const QString picture = folder + "/logo.bmp";
        const QString ini = folder + "/skin.ini";

        QVERIFY(!imagefile::read(picture));
        // Both the immediate read and the deferred read must refuse.
        QVERIFY(!imagefile::readLater(picture));
        // On failure, the actual problem text is printed.
        QVERIFY2(imagefile::problem(picture).startsWith(what),
                 qPrintable(imagefile::problem(picture)));
        QVERIFY(!textfile::LineReader(ini).isOpen());
        skinini::ColourSlots table;
        QVERIFY(!skinini::readFile(ini, table));
        LanguageTexts texts;
        QVERIFY(!texts.loadFile(folder + "/English.ini"));

        // A skin folder's load and check find the file, and name it with what it is.
        Skin skin;
        // The fallback pictures come from the Defaut folder under the path in this environment
        // variable.
        const QString defaults = qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Defaut/";
        const skinloader::Loaded loaded = skinloader::loadPictures(skin, folder + u'/', defaults);
        // Exactly one file goes unread: logo.bmp is the only picture the loader tries to read from
        // this folder.
        QCOMPARE(loaded.unread.size(), 1);
        QCOMPARE(loaded.unread.first().file, QStringLiteral("logo.bmp"));
        QVERIFY2(loaded.unread.first().reason.startsWith(what),
                 qPrintable(loaded.unread.first().reason));
        QStringList unopenable;
        // Only Unopenable findings are kept, each written as "file: message" so its prefix can be
        // checked.
        for (const skincheck::Finding& finding : skincheck::check(folder))
            if (finding.kind == skincheck::Kind::Unopenable)
                unopenable << finding.file + ": " + finding.message;
        // Two such findings are expected, logo.bmp first and skin.ini second; English.ini is not
        // among them.
        QCOMPARE(unopenable.size(), 2);
        QVERIFY2(unopenable[0].startsWith("logo.bmp: Could not be opened: " + what),
                 qPrintable(unopenable[0]));
        QVERIFY2(unopenable[1].startsWith("skin.ini: Could not be opened: " + what),
                 qPrintable(unopenable[1]));
    }
};

// The tests need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(RegularFileTest)
#include "RegularFileTest.moc"
