// The editor's command line: what it understands, --help and --version (of both programs) as a
// terminal shows them, and the skin folder, skin.ini or picture it opens at start.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/CommandLine.h"
#include "support/EditorFixture.h"
#include "support/Pictures.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TabControl.h"

using Action = commandline::Parsed::Action;
// Registers the parsed action type with Qt's meta-type system, so it can be a QTest data column in
// parse_data and be fetched and compared in parse.
Q_DECLARE_METATYPE(Action)

namespace {

// The outcome of one child process; status stays -1 when the program did not finish within the
// wait or did not exit normally, so a hang or crash never reads as 0 or 2.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs `program` with `arguments` in `environment` (the test's own when empty).
Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    // The environment is set before start, so the child sees exactly the variables passed in, such
    // as the stripped one of helpAndVersionNeedNoDisplay.
    process.setProcessEnvironment(environment);
    // Text: read back with plain line feeds, where the program ends its lines with CR LF as
    // text written on Windows does.
    process.start(program, arguments, QIODevice::ReadWrite | QIODevice::Text);
    Run result;
    // After 60 seconds without an end, the result goes back with status -1 and both outputs empty.
    if (!process.waitForFinished(60000)) return result;
    // A crash gives -1 instead of the exit code, which Qt defines only for a normal exit.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Both streams are read only once the process has ended, so they hold everything it wrote, and
    // they are decoded in the local 8-bit encoding.
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// Both program paths come from the test run's environment; initTestCase stops the whole test case
// when either names no executable.
QString editorProgram() { return qEnvironmentVariable("TRELVANE_EDITOR"); }
QString cliProgram() { return qEnvironmentVariable("TRELVANE_CLI"); }

// The lines of `text` wider than 80 columns.
QStringList wideLines(const QString& text) {
    QStringList wide;
    // Splitting on line feeds alone is enough because run reads the output in text mode; the empty
    // piece after a final line feed has size 0 and is never counted.
    for (const QString& line : text.split(u'\n'))
        if (line.size() > 80) wide.append(line);
    return wide;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before any test, so a missing variable shows as one clear message instead of every
    // process test failing on an empty program name.
    void initTestCase() {
        QVERIFY2(QFileInfo(editorProgram()).isExecutable(), "TRELVANE_EDITOR names no program");
        QVERIFY2(QFileInfo(cliProgram()).isExecutable(), "TRELVANE_CLI names no program");
    }

    // Each row gives the arguments after the program name, the action parse must choose and the
    // skin it keeps; the skin is empty in every row whose action is not Run.
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("skin");
        QTest::newRow("nothing") << QStringList{} << Action::Run << "";
        QTest::newRow("a skin") << QStringList{"skins/Nuit"} << Action::Run << "skins/Nuit";
        // After "--" an argument is taken as the skin even when it starts with dashes.
        QTest::newRow("after --") << QStringList{"--", "--odd name"} << Action::Run << "--odd name";
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << "";
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help << "";
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version << "";
        QTest::newRow("-v") << QStringList{"-v"} << Action::Version << "";
        // Help wins over anything else on the line, even over an unknown option that alone is an
        // error, as the next row shows.
        QTest::newRow("help beside a skin") << QStringList{"skin", "--help"} << Action::Help << "";
        QTest::newRow("help beside an unknown option")
            << QStringList{"--bogus", "--help"} << Action::Help << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Error << "";
        // Qt's own options are taken out before, and never read as letters ("-reverse" holds
        // a v): one left is unknown, not a request for the version.
        QTest::newRow("a word after one dash") << QStringList{"-reverse"} << Action::Error << "";
        // Only one skin may be named; a second positional argument makes the line an error.
        QTest::newRow("two skins") << QStringList{"a", "b"} << Action::Error << "";
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, skin);
        const commandline::Parsed parsed =
            commandline::parse(QStringList{QStringLiteral("trelvane")} + arguments);
        QCOMPARE(parsed.action, action);
        QCOMPARE(parsed.skin, skin);
        // A message is required exactly for error rows: every other action must leave it empty,
        // and an error must carry one.
        QCOMPARE(parsed.message.isEmpty(), action != Action::Error);
    }

    // --help and --version answer in a terminal without a display, within 80 columns.
    void helpAndVersionNeedNoDisplay() {
        // Starts from the test's own environment and drops the variables a Qt program uses to find
        // its display or platform, so the run shows that --help and --version answer before any
        // display is needed.
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            bare.remove(QString::fromLatin1(name));

        const Run help = run(editorProgram(), {QStringLiteral("--help")}, bare);
        QCOMPARE(help.status, 0);
        // The usage line must come first and end in a plain line feed, which text mode also gives
        // when the program ends its lines with CR LF.
        QVERIFY(help.out.startsWith(QStringLiteral("Usage: trelvane [options] [SKIN]\n")));
        for (const char* part : {"--help", "--version", "SKIN", "skin.ini", "picture"})
            QVERIFY2(help.out.contains(QString::fromLatin1(part)), part);
        // On failure the message lists the too-wide lines themselves.
        QVERIFY2(wideLines(help.out).isEmpty(), qPrintable(wideLines(help.out).join(u'\n')));
        // The short option must print exactly the same text as the long one.
        QCOMPARE(run(editorProgram(), {QStringLiteral("-h")}, bare).out, help.out);

        const Run version = run(editorProgram(), {QStringLiteral("--version")}, bare);
        QCOMPARE(version.status, 0);
        // TRELVANE_TEST_VERSION must be a string literal, because it is joined at compile time
        // with the literals around it into one expected line ending in a line feed.
        QCOMPARE(version.out, QStringLiteral("trelvane " TRELVANE_TEST_VERSION "\n"));

        const Run cliVersion = run(cliProgram(), {QStringLiteral("--version")}, bare);
        QCOMPARE(cliVersion.status, 0);
        QCOMPARE(cliVersion.out, QStringLiteral("trelvane-cli " TRELVANE_TEST_VERSION "\n"));
        const Run cliHelp = run(cliProgram(), {QStringLiteral("--help")}, bare);
        // Only checks that the other program's help mentions --version; its layout is not pinned
        // here.
        QVERIFY(cliHelp.out.contains(QStringLiteral("--version")));
    }

    void aWrongCommandLineEndsWithStatus2() {
        const Run bogus = run(editorProgram(), {QStringLiteral("--bogus")});
        // Status 2 marks a wrong command line, apart from 0 for a normal end and -1 from run for a
        // crash or a timeout.
        QCOMPARE(bogus.status, 2);
        QVERIFY2(bogus.err.contains(QStringLiteral("bogus")), qPrintable(bogus.err));
        // The error output must both name the offending option and point the user to the help
        // command.
        QVERIFY(bogus.err.contains(QStringLiteral("trelvane --help")));
        // Two skins, which parse rejects, end with the same status as an unknown option.
        QCOMPARE(run(editorProgram(), {QStringLiteral("a"), QStringLiteral("b")}).status, 2);
    }

    // What the command line names opens as a drop of it does.
    void openPath_data() {
        QTest::addColumn<QString>("given");  // relative to the fixture's DATA
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("folder");  // SkinFolder afterwards, relative to DATA
        // The wizard page afterwards: 0 in every row that opens nothing, 1 for a skin and 2 for a
        // picture.
        QTest::addColumn<int>("tab");
        QTest::newRow("skin folder") << "Collection/Ambre" << true << "Collection/Ambre/" << 1;
        QTest::newRow("skin folder with a slash")
            << "Collection/Ambre/" << true << "Collection/Ambre/" << 1;
        // Naming the skin.ini file opens its folder, with a trailing slash in SkinFolder, exactly
        // as naming the folder does.
        QTest::newRow("its skin.ini")
            << "Collection/Ambre/skin.ini" << true << "Collection/Ambre/" << 1;
        QTest::newRow("SKIN.INI in capitals")
            << "Collection/Caps/SKIN.INI" << true << "Collection/Caps/" << 1;
        // A picture is imported into the current skin instead of being opened as one, so
        // SkinFolder stays on the default.
        QTest::newRow("a picture") << "photo.png" << true << "Defaut/" << 2;
        QTest::newRow("a folder without skin.ini") << "Empty" << false << "Defaut/" << 0;
        QTest::newRow("a text file") << "notes.txt" << false << "Defaut/" << 0;
        QTest::newRow("nothing there") << "missing/skin" << false << "Defaut/" << 0;
    }
    void openPath() {
        QFETCH(QString, given);
        QFETCH(bool, opened);
        QFETCH(QString, folder);
        QFETCH(int, tab);
        // The data holds one entry for each kind of path in the rows: the default skin, a real
        // collection skin, a skin with only an upper-case SKIN.INI, an empty folder, a text file
        // and a 300 by 200 picture of one colour.
        EditorFixture f;
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Collection/Ambre"));
        f.writeData(QStringLiteral("Collection/Caps/SKIN.INI"), "Title=Caps\r\n");
        f.makeFolder(f.data(QStringLiteral("Empty")));
        f.writeData(QStringLiteral("notes.txt"), "not a skin");
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(QColor(10, 120, 200));
        QVERIFY(photo.save(f.data(QStringLiteral("photo.png"))));
        Editor& e = f.start();
        // Taken before opening, so a rejected path can be shown to leave the desktop picture
        // exactly as it was.
        const QImage desktopBefore =
            e.lanceur().control<PictureBox>(QStringLiteral("ImgDesktop"))->displayed();

        QCOMPARE(e.openPath(f.data(given)), opened);
        QCOMPARE(e.state().SkinFolder, f.data(folder));
        QCOMPARE(e.lanceur().wizard()->currentIndex(), tab);
        const QImage desktop =
            e.lanceur().control<PictureBox>(QStringLiteral("ImgDesktop"))->displayed();
        // A picture row checks that its colour reached the desktop box and that the skin counts as
        // modified; rejected rows check that nothing changed; opened skins are judged by folder
        // and page alone.
        if (given == u"photo.png") {
            QCOMPARE(desktop.pixelColor(0, 0), QColor(10, 120, 200));
            QVERIFY(e.skin().isModified());  // an import, not yet saved
        } else if (!opened) {
            QCOMPARE(desktop, desktopBefore);  // nothing changed
            QVERIFY(!e.skin().isModified());
        }
    }

    // The built editor opens the skin it is given at start: the recent skins it keeps name it.
    void theEditorOpensTheSkinItIsGiven() {
#ifdef Q_OS_WIN
        QSKIP(
            "Windows names the user's data folder from its known folders, which no environment "
            "variable moves: the editor would keep its recent skins in the user's own");
#endif
        // A fresh data home and a fresh skins folder keep the run away from the user's own recent
        // skins, and both are deleted when the test ends.
        QTemporaryDir home;
        QTemporaryDir skins;
        QVERIFY(QDir(skins.path()).mkpath(QStringLiteral("Nuit")));
        // The skin is made of one folder holding a skin.ini, enough for the editor to take it as a
        // skin.
        QFile ini(skins.filePath(QStringLiteral("Nuit/skin.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("Title=Nuit\r\n");
        ini.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        // Both variables are set so the editor draws offscreen without a display and ends its run
        // by itself, which the status 0 expected below depends on.
        env.insert(QStringLiteral("TRELVANE_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const Run started = run(editorProgram(), {skins.filePath(QStringLiteral("Nuit"))}, env);
        QCOMPARE(started.status, 0);
        // The recent list sits in the application's folder under the data home set above; when it
        // is missing, the editor's error output is shown as the reason.
        QFile recents(home.path() + QStringLiteral("/io.github.trelvane.Trelvane/Recents.txt"));
        QVERIFY2(recents.open(QIODevice::ReadOnly), qPrintable(started.err));
        // The first recent line must be the given folder in cleaned form, without a trailing slash
        // or doubled separators.
        QCOMPARE(QString::fromUtf8(recents.readLine()).trimmed(),
                 QDir::cleanPath(skins.filePath(QStringLiteral("Nuit"))));

        // The file named here was never created; the same environment is reused, so only the
        // argument differs from the run above.
        const Run junk = run(editorProgram(), {skins.filePath(QStringLiteral("none.txt"))}, env);
        QCOMPARE(junk.status, 0);  // the editor starts all the same
        QVERIFY2(junk.err.contains(QStringLiteral("not a skin folder")), qPrintable(junk.err));
    }
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
