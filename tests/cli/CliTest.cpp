// trelvane-cli, run as a skin maker runs it: the built program on skin folders on disk, judged
// by its exit status, its lines of output and the files it writes or leaves behind.
#include <QtGlobal>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#include "../core/ArchiveFixtures.h"
#include "core/archive/SkinArchive.h"
#include "support/Files.h"

using archivefixtures::Entry;
using archivefixtures::Format;
Q_DECLARE_METATYPE(archivefixtures::Format)

namespace {

// A BMP with a 40-byte header written field by field, so that forms a picture library would
// never write (top-down rows, 16 bits, run-length data) can be made on purpose. `pixels` is
// the pixel data as stored; a grey colour table comes with 8 bits.
QByteArray bmp(qint32 width, qint32 height, quint16 bitCount, quint32 compression,
               const QByteArray& pixels) {
    QByteArray palette;
    if (bitCount == 8)
        for (int i = 0; i < 256; ++i)
            palette.append(char(i)).append(char(i)).append(char(i)).append('\0');
    const quint32 start = 14 + 40 + quint32(palette.size());
    QByteArray file("BM");
    put32(file, start + quint32(pixels.size()));
    put32(file, 0);
    put32(file, start);
    put32(file, 40);
    put32(file, quint32(width));
    put32(file, quint32(height));
    put16(file, 1);
    put16(file, bitCount);
    put32(file, compression);
    put32(file, quint32(pixels.size()));
    put32(file, 2835);
    put32(file, 2835);
    put32(file, 0);
    put32(file, 0);
    return file + palette + pixels;
}

// A 256x192 screen at 16 bits per pixel with its rows stored from the top.
QByteArray topDown16() { return bmp(256, -192, 16, 0, QByteArray(256 * 2 * 192, '\x1F')); }

// A 256x192 screen at 8 bits, run-length encoded: two runs of 128 pixels a row.
QByteArray rle8Screen() {
    QByteArray stream;
    for (int y = 0; y < 192; ++y) stream.append("\x80\x10\x80\x20\x00\x00", 6);
    stream.append("\x00\x01", 2);
    return bmp(256, 192, 8, 1, stream);
}

QImage filled(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(0x20, 0x60, 0xA0));
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("could not read %s", qPrintable(path));
    return file.readAll();
}

// Everything below `root`: each entry's path with its size, time and content hash.
QMap<QString, QByteArray> contents(const QString& root) { return filesWithBytes(root); }

QMap<QString, QString> snapshot(const QString& root) {
    QMap<QString, QString> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString facts = info.isDir() ? QStringLiteral("folder") : QString::number(info.size());
        facts += u' ' + QString::number(info.lastModified().toMSecsSinceEpoch());
        if (info.isFile())
            facts += u' ' + QString::fromLatin1(QCryptographicHash::hash(readFile(info.filePath()),
                                                                         QCryptographicHash::Sha256)
                                                    .toHex());
        entries.insert(QDir(root).relativeFilePath(info.filePath()), facts);
    }
    return entries;
}

struct Run {
    int status = -1;
    QStringList lines;  // standard output, a line each
    QString errors;     // standard error
};

}  // namespace

class CliTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString program;

    // The damaged skin folder every archive of archivesOpenLikeFolders holds, and what check,
    // convert and render make of the folder itself.
    struct FolderResults {
        QString skin;
        QStringList findings;
        QMap<QString, QByteArray> converted;
        QByteArray picture;
    };
    std::optional<FolderResults> folderResults;

    // A fresh copy of the shipped default skin in the folder `name` of the temporary folder.
    QString defaultSkin(const QString& name) {
        const QString target = dir.filePath(name);
        QDir(target).removeRecursively();
        if (!copyTree(qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Defaut", target))
            qFatal("could not copy the default skin");
        return target;
    }

    Run run(const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
            const QStringList& before = {}) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.setProcessEnvironment(environment);
        // Text: read back with plain line feeds, where the program ends its lines with CR LF as
        // text written on Windows does.
        const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Text;
        if (before.isEmpty())
            process.start(program, arguments, mode);
        else
            process.start(before.first(), before.mid(1) + QStringList{program} + arguments, mode);
        Run result;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        result.lines = out.split(u'\n', Qt::SkipEmptyParts);
        result.errors = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // The damages of the sample together: a top-down 16-bit bitmap, a missing file, a
    // 200-character skin.ini line and a line ending in LF alone.
    QString brokenSkin(const QString& name) {
        const QString skin = defaultSkin(name);
        writeFile(skin + "/desktop.bmp", topDown16());
        QFile::remove(skin + "/sdspeed.bmp");
        QByteArray ini = readFile(skin + "/skin.ini");
        ini.replace("Title=Defaut\r\n", "Title=" + QByteArray(194, 'T') + "\r\n");
        ini.replace("Author=Trelvane\r\n", "Author=Trelvane\n");
        writeFile(skin + "/skin.ini", ini);
        return skin;
    }

    // The skin folder `folder` as an archive of `format` named `name` in the temporary folder,
    // its files under `prefix` ("" for the archive's top), with `extra` entries after them.
    QString archived(const QString& name, Format format, const QString& folder,
                     const QString& prefix, const QList<Entry>& extra = {}) {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        QString error;
        if (!archivefixtures::write(path, format,
                                    archivefixtures::folderEntries(folder, prefix) + extra, &error))
            qFatal("could not make %s: %s", qPrintable(name), qPrintable(error));
        return path;
    }

    // The skin folder `folder` archived by the program `tool` ("zip" or "7z") as it archives a
    // folder named `inner`.
    QString archivedBy(const QString& tool, const QString& name, const QString& folder,
                       const QString& inner) {
        const QString stage = dir.filePath(QStringLiteral("stage"));
        QDir(stage).removeRecursively();
        if (!copyTree(folder, stage + u'/' + inner)) qFatal("could not stage a skin");
        const QString path = dir.filePath(name);
        QFile::remove(path);
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            qFatal("%s is missing (scripts/setup.sh installs it)", qPrintable(tool));
        QProcess process;
        process.setWorkingDirectory(stage);
        process.start(program, tool == u"zip" ? QStringList{"-qr", path, inner}
                                              : QStringList{"a", "-bd", "-y", path, inner});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            qFatal("%s failed", qPrintable(tool));
        return path;
    }

    // The environment of a run whose temporary folder is `folder`: what a command leaves in
    // its temporary folder can be seen there.
    static QProcessEnvironment withTemporary(const QString& folder) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", folder);
        return environment;
    }

    static QStringList entriesOf(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        program = qEnvironmentVariable("TRELVANE_CLI");
        QVERIFY2(QFileInfo(program).isExecutable(), "TRELVANE_CLI names no program");
    }

    void defaultSkinChecksClean() {
        const QString skin = defaultSkin("clean");
        const Run result = run({"check", skin});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.lines, QStringList());
        QCOMPARE(result.errors, QString());
    }

    void brokenSkinFailsWithALineForEachFinding() {
        const QString skin = brokenSkin("broken");
        const Run result = run({"check", skin});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.errors, QString());
        QCOMPARE(result.lines.size(), 4);
        // Each line is "FOLDER: FILE: sentence"; skin.ini has two findings of its own.
        QStringList files;
        for (const QString& line : result.lines) {
            QVERIFY2(line.startsWith(skin + ": "), qPrintable(line));
            const QString rest = line.mid(skin.size() + 2);
            files << rest.section(QStringLiteral(": "), 0, 0);
            QVERIFY2(!rest.section(QStringLiteral(": "), 1).trimmed().isEmpty(), qPrintable(line));
        }
        files.sort();
        QCOMPARE(files, QStringList({"desktop.bmp", "sdspeed.bmp", "skin.ini", "skin.ini"}));
        const QString all = result.lines.join(u'\n');
        QVERIFY2(all.contains("16 bits per pixel") && all.contains("top-down"), qPrintable(all));
        QVERIFY2(all.contains("default skin"), qPrintable(all));
        QVERIFY2(all.contains("200 characters"), qPrintable(all));
        QVERIFY2(all.contains("LF alone"), qPrintable(all));
    }

    void unreadableBitmap_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");

        const QByteArray logo =
            readFile(qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Defaut/logo.bmp");
        QTest::newRow("PNG under .bmp")
            << "logo.bmp" << encoded(filled(QSize(256, 192)), "PNG") << "PNG";
        QTest::newRow("JPEG under .bmp")
            << "client.bmp" << encoded(filled(QSize(256, 192)), "JPEG") << "JPEG";
        QTest::newRow("RLE8") << "c_file.bmp" << rle8Screen() << "RLE8";
        QTest::newRow("truncated") << "logo.bmp" << logo.first(logo.size() - 768) << "cut short";
        QTest::newRow("255x192 screen")
            << "c_text.bmp" << encoded(filled(QSize(255, 192)), "BMP") << "255x192";
        QTest::newRow("icon of 32x31")
            << "ico/gba.bmp" << encoded(filled(QSize(32, 31)), "BMP") << "32x31";
    }

    // One damaged picture, one line naming it, exit status 1.
    void unreadableBitmap() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const QString skin = defaultSkin(QStringLiteral("damaged-") + QTest::currentDataTag());
        writeFile(skin + u'/' + file, bytes);

        const Run result = run({"check", skin});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.lines.size(), 1);
        QVERIFY2(result.lines.first().startsWith(skin + ": " + file + ": "),
                 qPrintable(result.lines.first()));
        QVERIFY2(result.lines.first().contains(says), qPrintable(result.lines.first()));
    }

    // The card ignores letter case: a skin written in capitals is as readable as the default.
    void upperCaseNamesCheckClean() {
        const QString skin = defaultSkin("upper");
        QDirIterator it(skin, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext()) paths << it.next();
        // Deepest first, so that a file is renamed before the folder that holds it.
        std::sort(paths.begin(), paths.end(),
                  [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
        // Through another name: Wine keeps the old letter case on a rename that changes nothing
        // else.
        for (const QString& path : paths) {
            const QFileInfo info(path);
            QVERIFY(QDir().rename(path, path + ".moved") &&
                    QDir().rename(path + ".moved", info.path() + u'/' + info.fileName().toUpper()));
        }
        QVERIFY(QFileInfo(skin + "/ICO/NDS.BMP").isFile());
        QVERIFY(QFileInfo(skin + "/LOGO.BMP").isFile());

        const Run clean = run({"check", skin});
        QCOMPARE(clean.status, 0);
        QCOMPARE(clean.lines, QStringList());

        // A finding names the file as it is on disk.
        writeFile(skin + "/ICO/NDS.BMP", encoded(filled(QSize(16, 16)), "BMP"));
        const Run damaged = run({"check", skin});
        QCOMPARE(damaged.status, 1);
        QCOMPARE(damaged.lines.size(), 1);
        QVERIFY2(damaged.lines.first().startsWith(skin + ": ICO/NDS.BMP: "),
                 qPrintable(damaged.lines.first()));
    }

    // Several folders: findings of each under its own name, exit 1 if any folder has one.
    void severalFolders() {
        const QString clean = defaultSkin("several-clean");
        const QString broken = brokenSkin("several-broken");
        const Run result = run({"check", clean, broken});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.lines.size(), 4);
        for (const QString& line : result.lines)
            QVERIFY2(line.startsWith(broken + ": "), qPrintable(line));

        QCOMPARE(run({"check", clean, clean}).status, 0);
    }

    // A folder whose name starts with "-" is checked after "--".
    void folderAfterDoubleDash() {
        defaultSkin("-dash");
        const Run result = run({"check", "--", "-dash"});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QString());
        QCOMPARE(run({"check", "-dash"}).status, 2);
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");  // what the error message must name

        QTest::newRow("no command") << QStringList() << "no command";
        QTest::newRow("unknown command") << QStringList{"chek"} << "chek";
        QTest::newRow("no folder") << QStringList{"check"} << "no SKIN";
        QTest::newRow("unknown option") << QStringList{"check", "--fix", "clean"} << "--fix";
        QTest::newRow("missing folder") << QStringList{"check", "nowhere"} << "nowhere";
        QTest::newRow("a file") << QStringList{"check", "clean/logo.bmp"} << "clean/logo.bmp";
        // A bad name among good ones stops the run before anything is checked or printed.
        QTest::newRow("bad among good")
            << QStringList{"check", "clean", "broken", "nowhere"} << "nowhere";
        QTest::newRow("help on unknown command") << QStringList{"help", "chek"} << "chek";
    }

    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        defaultSkin("clean");
        brokenSkin("broken");
        const Run result = run(arguments);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.lines, QStringList());
        QVERIFY2(result.errors.contains(named), qPrintable(result.errors));
        QVERIFY2(result.errors.contains("Usage:") || result.errors.contains("help"),
                 qPrintable(result.errors));
    }

    void help_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");

        QTest::newRow("--help") << QStringList{"--help"} << "check SKIN...";
        QTest::newRow("help") << QStringList{"help"} << "check SKIN...";
        QTest::newRow("help check") << QStringList{"help", "check"} << "Exit status";
        // Asking for help checks nothing, even with a folder that would fail.
        QTest::newRow("check --help") << QStringList{"check", "broken", "--help"} << "Exit status";
    }

    void help() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        brokenSkin("broken");
        const Run result = run(arguments);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QString());
        QVERIFY2(result.lines.join(u'\n').contains(says), qPrintable(result.lines.join(u'\n')));
        QVERIFY(!result.lines.join(u'\n').contains("broken:"));
    }

    // Checking never writes: not in the skin (whatever it holds), nor beside it.
    void checkWritesNothing() {
        const QString skin = brokenSkin("untouched");
        writeFile(skin + "/logo.bmp", encoded(filled(QSize(256, 192)), "PNG"));
        writeFile(skin + "/c_file.bmp", rle8Screen());
        QVERIFY(QDir(skin + "/ico").removeRecursively());
        QFile::remove(skin + "/startup.mp3");
        defaultSkin("untouched-clean");

        const QMap<QString, QString> before = snapshot(dir.path());
        QCOMPARE(run({"check", skin, dir.filePath("untouched-clean")}).status, 1);
        QCOMPARE(snapshot(dir.path()), before);
    }

    // A downloaded skin with bitmaps the card cannot read, a missing file and a line too long
    // becomes, converted, a skin the card reads whole; its source is left as it was.
    void convertMakesABrokenSkinCardReady_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("lines");  // of the skin.ini written
        QTest::newRow("sp4") << "sp4" << 130;
        QTest::newRow("sp3") << "sp3" << 122;
    }
    void convertMakesABrokenSkinCardReady() {
        QFETCH(QString, layout);
        QFETCH(int, lines);
        const QString skin = brokenSkin("to-convert");
        writeFile(skin + "/c_file.bmp", rle8Screen());
        QVERIFY(QFile::rename(skin + "/ico", skin + "/ICO"));
        QCOMPARE(run({"check", skin}).status, 1);
        const QMap<QString, QString> source = snapshot(skin);

        const QString dest = dir.filePath("converted-" + layout + "/Nuit");
        const Run converted = run({"convert", skin, dest, "--layout", layout});
        QCOMPARE(converted.status, 0);
        const Run checked = run({"check", dest});
        QCOMPARE(checked.lines, QStringList());
        QCOMPARE(checked.status, 0);
        QCOMPARE(snapshot(skin), source);
        // The 16-bit picture was read, not replaced by the default's.
        const QImage desktop(dest + "/desktop.bmp");
        QCOMPARE(desktop.pixelColor(10, 10), QImage::fromData(topDown16()).pixelColor(10, 10));
        QVERIFY(QFileInfo(dest + "/ico/nds.bmp").isFile());
        const QByteArray ini = readFile(dest + "/skin.ini");
        QCOMPARE(int(ini.count("\r\n")), lines);
        QVERIFY(ini.contains("Title=" + QByteArray(122, 'T') + "\r\n"));  // cut to the card's line
    }

    void convertRefusesWhatItMustNotDo_data() {
        QTest::addColumn<QStringList>("arguments");  // "SKIN" stands for a skin folder
        QTest::addColumn<int>("status");
        QTest::newRow("one folder") << QStringList{"convert", "SKIN"} << 2;
        QTest::newRow("unknown layout")
            << QStringList{"convert", "SKIN", "out/a", "--layout", "sp5"} << 2;
        QTest::newRow("into its own source") << QStringList{"convert", "SKIN", "SKIN/inner"} << 2;
        QTest::newRow("into its own source, named from the working folder")
            << QStringList{"convert", "refusing", "refusing/new"} << 2;
        QTest::newRow("onto its own source")
            << QStringList{"convert", "SKIN", "SKIN", "--replace"} << 2;
        QTest::newRow("source is no folder")
            << QStringList{"convert", "SKIN/logo.bmp", "out/b"} << 2;
        QTest::newRow("an existing folder without --replace")
            << QStringList{"convert", "SKIN", "SKIN-other"} << 1;
        QTest::newRow("onto the folder that holds it")
            << QStringList{"convert", "SKIN/ico", "SKIN", "--replace"} << 2;
        QTest::newRow("onto a link to its own source")
            << QStringList{"convert", "SKIN", "LINK", "--replace"} << 2;
        QTest::newRow("onto a link to the folder that holds it")
            << QStringList{"convert", "SKIN/ico", "LINK", "--replace"} << 2;
    }
    void convertRefusesWhatItMustNotDo() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
#ifdef Q_OS_WIN
        if (arguments.contains("LINK"))
            QSKIP("QFile::link makes a shortcut file on Windows, no symbolic link");
#endif
        const QString skin = defaultSkin("refusing");
        defaultSkin("refusing-other");
        const QString link = dir.filePath("refusing-link");
        QFile::remove(link);
        QVERIFY(QFile::link(skin, link));
        for (QString& argument : arguments) argument.replace("SKIN", skin).replace("LINK", link);
        const QMap<QString, QString> before = snapshot(dir.path());
        const Run result = run(arguments);
        QCOMPARE(result.status, status);
        QVERIFY(!result.errors.isEmpty());
        QCOMPARE(snapshot(dir.path()), before);
    }

    // A picture of the source that cannot be read affects only itself: the rest of its group is
    // the skin's own, the error output names it and what was written instead, exit 0.
    void convertKeepsEveryReadablePicture_data() {
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<QString>("damage");  // "cut", "empty" or "junk"
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("kept");  // later files of its group, the skin's own
        QTest::newRow("screen cut short")
            << "c_file.bmp"
            << "cut"
            << "cut short" << QStringList{"desktop.bmp", "client.bmp", "c_text.bmp"};
        QTest::newRow("empty command bitmap")
            << "ok.bmp"
            << "empty"
            << "empty" << QStringList{"save.bmp", "wait.bmp", "sb_bg.bmp"};
        QTest::newRow("logo that is no picture")
            << "logo.bmp"
            << "junk"
            << "not a picture the editor reads"
            << QStringList{"scmenu.bmp", "c_file.bmp", "c_text.bmp"};
        QTest::newRow("icon cut short") << "ico/bmp.bmp"
                                        << "cut"
                                        << "cut short" << QStringList{"ico/nds.bmp", "ico/wav.bmp"};
    }
    void convertKeepsEveryReadablePicture() {
        QFETCH(QString, damaged);
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        QFETCH(QStringList, kept);
        const QString skin = dir.filePath("damaged-source");
        QDir(skin).removeRecursively();
        QVERIFY(
            copyTree(qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Collection/Minuit", skin));
        const QByteArray whole = readFile(skin + u'/' + damaged);
        writeFile(skin + u'/' + damaged, damage == u"cut"     ? whole.first(whole.size() / 2)
                                         : damage == u"empty" ? QByteArray()
                                                              : QByteArray("no picture"));

        const QString dest = dir.filePath("damaged-out");
        QDir(dest).removeRecursively();
        const Run result = run({"convert", skin, dest});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors,
                 QStringLiteral("trelvane-cli: convert: %1: %2; the default skin's %1 "
                                "written\n")
                     .arg(damaged, reason));
        const QString defaults = qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Defaut/";
        QCOMPARE(QImage(dest + u'/' + damaged), QImage(defaults + damaged));
        for (const QString& file : kept)
            QVERIFY2(QImage(dest + u'/' + file) == QImage(skin + u'/' + file), qPrintable(file));
    }

    // convert and render refuse a source folder they cannot read, as check does. Root reads every
    // folder, so the commands then run as the unprivileged user "nobody".
    void anUnreadableSourceIsRefused() {
#ifdef Q_OS_WIN
        QSKIP("Windows has no POSIX rights: a folder is made unreadable by its access list");
#else
        QStringList asUser;
        if (geteuid() == 0) {
            if (QStandardPaths::findExecutable("setpriv").isEmpty())
                QSKIP("no setpriv to drop root");
            asUser = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        }
        QTemporaryDir open(QDir::tempPath() + "/cli-unreadable-XXXXXX");
        QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::WriteOther | QFile::ExeOther));
        const QString skin = open.path() + "/locked";
        QVERIFY(copyTree(qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Defaut", skin));
        QVERIFY(QFile::setPermissions(skin, QFile::WriteOwner));
        for (const QStringList& arguments :
             {QStringList{"check", skin}, QStringList{"convert", skin, open.path() + "/out"},
              QStringList{"render", skin, "-o", open.path() + "/out.png"}}) {
            const Run result = run(arguments, QProcessEnvironment::systemEnvironment(), asUser);
            QCOMPARE(result.status, 2);
            QVERIFY2(result.errors.contains("cannot be read"), qPrintable(result.errors));
            QVERIFY(!QFileInfo::exists(open.path() + "/out"));
            QVERIFY(!QFileInfo::exists(open.path() + "/out.png"));
        }
        QFile::setPermissions(skin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    }

    // A skin from a stranger with links in place of its files, converted over itself elsewhere:
    // the links are replaced, what they point to is never written.
    void convertReplacesLinksInDest() {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut file on Windows, no symbolic link");
#endif
        const QString outside = dir.filePath("outside");
        QDir(outside).removeRecursively();
        QVERIFY(QDir().mkpath(outside + "/icons"));
        writeFile(outside + "/secret.ini", "mine");
        writeFile(outside + "/photo.bmp", "mine too");
        writeFile(outside + "/icons/nds.bmp", "an icon of mine");
        const QMap<QString, QString> before = snapshot(outside);

        const QString dest = defaultSkin("linked-dest");
        QVERIFY(QFile::remove(dest + "/skin.ini") && QFile::remove(dest + "/desktop.bmp"));
        QVERIFY(QDir(dest + "/ico").removeRecursively());
        QVERIFY(QFile::link(outside + "/secret.ini", dest + "/skin.ini"));
        QVERIFY(QFile::link(outside + "/photo.bmp", dest + "/desktop.bmp"));
        QVERIFY(QFile::link(outside + "/icons", dest + "/ico"));
        const QString source = defaultSkin("linked-source");

        QCOMPARE(run({"convert", source, dest, "--replace"}).status, 0);
        QCOMPARE(snapshot(outside), before);
        for (const QString file : {"skin.ini", "desktop.bmp", "ico"})
            QVERIFY2(!QFileInfo(dest + u'/' + file).isSymLink(), qPrintable(file));
        const Run checked = run({"check", dest});
        QCOMPARE(checked.lines, QStringList());
    }

    // A failed write names the file, the system's reason and the stage, in English.
    void aFailedConvertSaysWhatAndWhy() {
        const QString source = defaultSkin("fail-source");
        const QString dest = defaultSkin("fail-dest");
        QVERIFY(QDir(dest + "/ico").removeRecursively());
        writeFile(dest + "/ico", "a file");
        const Run result = run({"convert", source, dest, "--replace"});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.errors, "trelvane-cli: convert: could not write " + dest +
                                    "/ico: a file stands where the folder ico should be (icons); \"" +
                                    dest + "\" is as it was\n");
    }

    // A convert that fails or is killed part-way, faults injected into the system calls of the
    // real program: DEST is the old skin whole, or there is none, never a mix; once killed, the
    // next convert to that folder settles what was left and writes the new skin whole.
    void convertIsAllOrNothing_data() {
        QTest::addColumn<bool>("withOld");
        QTest::addColumn<QString>("inject");  // strace's injection
        QTest::addColumn<bool>("killed");
        const QString renames = "inject=rename,renameat,renameat2:error=EIO";
        for (bool withOld : {false, true}) {
            const char* const over = withOld ? "over an old DEST: " : "a new DEST: ";
            // Late enough to fall among the skin's own files, whatever the program (or a
            // sanitizer's runtime) writes before them.
            for (int write : {25, 35})
                QTest::addRow("%sthe card fills up at write %d", over, write)
                    << withOld << QString("inject=write:error=ENOSPC:when=%1").arg(write) << false;
            // A new DEST takes its place in one rename; an old one first moves aside, then the
            // user's files move into the new one.
            QTest::addRow("%sthe first rename fails", over) << withOld << renames + ":when=1" << false;
            QTest::addRow("%skilled at the first rename", over)
                << withOld << renames + ":signal=KILL:when=1" << true;
        }
        QTest::addRow("over an old DEST: the second rename fails")
            << true << renames + ":when=2" << false;
        QTest::addRow("over an old DEST: killed at the second rename")
            << true << renames + ":signal=KILL:when=2" << true;
    }
    void convertIsAllOrNothing() {
#ifdef Q_OS_WIN
        QSKIP("faults are injected with strace");
#endif
        QFETCH(bool, withOld);
        QFETCH(QString, inject);
        QFETCH(bool, killed);
        if (QStandardPaths::findExecutable("strace").isEmpty()) QSKIP("strace is not installed");
        const QString source = brokenSkin("atomic-source");
        const QString parent = dir.filePath("atomic");
        QDir(parent).removeRecursively();
        QVERIFY(QDir().mkpath(parent));
        const QString dest = parent + "/Dest";
        if (withOld) {
            QVERIFY(copyTree(qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Collection/Minuit",
                             dest));
            writeFile(dest + "/mine.txt", "the user's own");
        }
        const QMap<QString, QByteArray> before = contents(dest);
        // The new skin as a run without faults writes it.
        const QString reference = dir.filePath("atomic-reference");
        QDir(reference).removeRecursively();
        QCOMPARE(run({"convert", source, reference}).status, 0);
        // Over an old DEST, the files the skin does not write stay (the user's, GIF companions).
        QMap<QString, QByteArray> after = contents(reference);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            bool written = false;
            for (const QString& file : contents(reference).keys())
                written = written || file.compare(it.key(), Qt::CaseInsensitive) == 0;
            if (!written) after.insert(it.key(), it.value());
        }
        QVERIFY(!withOld || after.value("mine.txt") == "the user's own");

        const QStringList strace{"strace", "-f", "-o", "/dev/null", "-e", inject};
        const Run result =
            run({"convert", source, dest, "--replace"}, QProcessEnvironment::systemEnvironment(),
                strace);
        if (!killed) {
            QCOMPARE(result.status, 1);
            QVERIFY2(result.errors.contains(withOld ? "\"" + dest + "\" is as it was"
                                                    : "no \"" + dest + "\" was made"),
                     qPrintable(result.errors));
            QCOMPARE(contents(dest), before);
            QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     withOld ? QStringList{"Dest"} : QStringList());
        } else {
            QCOMPARE(result.status, -1);  // it never ended by itself
        }
        // The next convert settles what a killed one left, then writes DEST whole.
        QCOMPARE(run({"convert", source, dest, "--replace"}).status, 0);
        QCOMPARE(contents(dest), after);
        QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Dest"});
    }

    // A DEST the card cannot hold as a folder's name is refused before anything is written.
    void convertRefusesNamesTheCardCannotHold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rule");
        QTest::newRow("colon") << "Nuit:2" << "a character no folder name may hold";
        QTest::newRow("star") << "Nuit*" << "a character no folder name may hold";
        QTest::newRow("trailing dot") << "Nuit." << "ends with a dot or a space";
        QTest::newRow("trailing space") << "Nuit " << "ends with a dot or a space";
        QTest::newRow("device") << "CON" << "device";
        QTest::newRow("device with an extension") << "lpt1.skin" << "device";
    }
    void convertRefusesNamesTheCardCannotHold() {
        QFETCH(QString, name);
        QFETCH(QString, rule);
        const QString source = defaultSkin("naming-source");
        const QString parent = dir.filePath("naming");
        QDir(parent).removeRecursively();
        QVERIFY(QDir().mkpath(parent));
        const Run result = run({"convert", source, parent + u'/' + name});
        QCOMPARE(result.status, 2);
        QVERIFY2(result.errors.contains("cannot name a folder on the card: ") &&
                     result.errors.contains(rule),
                 qPrintable(result.errors));
        QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The drop-down menu picture of the source is kept; skin.ini and the rest as always.
    void convertKeepsTheMenuPicture() {
        const QString source = defaultSkin("menu-source");
        QImage menu(170, 170, QImage::Format_RGB32);
        menu.fill(qRgb(0x10, 0x80, 0x40));
        writeFile(source + "/SubMenu.bmp", encoded(menu, "BMP"));
        const QString dest = dir.filePath("menu-dest");
        QDir(dest).removeRecursively();
        QCOMPARE(run({"convert", source, dest}).status, 0);
        QCOMPARE(QImage(dest + "/submenu.bmp").convertToFormat(QImage::Format_RGB32), menu);
        QCOMPARE(run({"check", dest}).lines, QStringList());
    }

    // render writes the format the extension names, or refuses one it cannot write.
    void renderWritesTheFormatOfItsExtension_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("start");  // the format's first bytes; empty: refused
        QTest::newRow("png") << "r.png" << QByteArray("\x89PNG");
        QTest::newRow("jpg") << "r.jpg" << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("JPEG in capitals") << "r.JPEG" << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("bmp") << "r.bmp" << QByteArray("BM");
        QTest::newRow("no extension") << "r" << QByteArray("\x89PNG");
        QTest::newRow("unknown") << "r.xyz" << QByteArray();
        QTest::newRow("gif, read but not written") << "r.gif" << QByteArray();
    }
    void renderWritesTheFormatOfItsExtension() {
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        const QString skin = defaultSkin("render-format");
        const QString out = dir.filePath("formats/" + file);
        QDir(dir.filePath("formats")).removeRecursively();
        QVERIFY(QDir().mkpath(dir.filePath("formats")));
        const Run result = run({"render", skin, "-o", out});
        if (start.isEmpty()) {
            QCOMPARE(result.status, 2);
            QVERIFY(!QFileInfo::exists(out));
        } else {
            QCOMPARE(result.status, 0);
            QVERIFY(readFile(out).startsWith(start));
            QCOMPARE(QImage(out).size(), QSize(536, 563));
        }
    }

    // Without a session's runtime folder the commands print nothing of their own and leave
    // nothing behind in the temporary folder.
    void noRuntimeFolderNoNoise() {
        QTemporaryDir temporary;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_RUNTIME_DIR");
        environment.insert("TMPDIR", temporary.path());
        const QString skin = defaultSkin("quiet");
        const Run checked = run({"check", skin}, environment);
        QCOMPARE(checked.errors, QString());
        const Run rendered = run({"render", skin, "-o", dir.filePath("quiet.png")}, environment);
        QCOMPARE(rendered.status, 0);
        QCOMPARE(rendered.errors, QString());
        QCOMPARE(rendered.lines, QStringList());
        QCOMPARE(QDir(temporary.path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void renderWritesTheStudioPictureInEachView() {
        const QString skin = dir.filePath("render-source");
        QDir(skin).removeRecursively();
        QVERIFY(
            copyTree(qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Collection/Minuit", skin));
        const QMap<QString, QString> before = snapshot(skin);
        QMap<QString, QImage> views;
        for (const QString view : {"standard", "logo", "client"}) {
            const QString file = dir.filePath("render-" + view + ".png");
            const Run result = run({"render", skin, "-o", file, "--view", view});
            QCOMPARE(result.status, 0);
            const QImage picture(file);
            QCOMPARE(picture.size(), QSize(536, 563));
            views.insert(view, picture);
        }
        QVERIFY(views["standard"] != views["logo"]);
        QVERIFY(views["logo"] != views["client"]);
        QCOMPARE(snapshot(skin), before);

        // The console's colours: each channel of each screen pixel cut to five bits and widened
        // back; the handheld around the screens as it is.
        const QString file = dir.filePath("render-device.png");
        QCOMPARE(run({"render", skin, "-o", file, "--device-colours"}).status, 0);
        const QImage device(file);
        const QImage plain = views["standard"];
        auto widened = [](int c) { return ((c >> 3) << 3) | (c >> 5); };
        int changed = 0;
        for (const QRect screen : {QRect(143, 41, 256, 192), QRect(143, 327, 256, 192)})
            for (int y = screen.top(); y <= screen.bottom(); ++y)
                for (int x = screen.left(); x <= screen.right(); ++x) {
                    const QColor c = plain.pixelColor(x, y);
                    const QColor d = device.pixelColor(x, y);
                    QCOMPARE(d, QColor(widened(c.red()), widened(c.green()), widened(c.blue())));
                    changed += c != d;
                }
        QVERIFY(changed > 1000);
        QCOMPARE(device.copy(0, 0, 536, 40), plain.copy(0, 0, 536, 40));
    }

    void renderRefusesBadArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no -o") << QStringList{"render", "SKIN"};
        QTest::newRow("no skin") << QStringList{"render", "-o", "x.png"};
        QTest::newRow("unknown view")
            << QStringList{"render", "SKIN", "-o", "x.png", "--view", "side"};
        QTest::newRow("skin is no folder") << QStringList{"render", "SKIN/skin.ini", "-o", "x.png"};
    }
    void renderRefusesBadArguments() {
        QFETCH(QStringList, arguments);
        const QString skin = defaultSkin("render-refused");
        for (QString& argument : arguments) argument.replace("SKIN", skin);
        const QMap<QString, QString> before = snapshot(dir.path());
        QCOMPARE(run(arguments).status, 2);
        QCOMPARE(snapshot(dir.path()), before);
    }

    void archivesOpenLikeFolders_data() {
        QTest::addColumn<QString>("maker");  // "libarchive", or the program "zip" or "7z"
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("prefix");  // where the skin lies in the archive
        QTest::addColumn<bool>("render");     // render too (it opens its SKIN as convert does)
        QTest::newRow("zip, at the top") << "libarchive" << Format::Zip << "" << true;
        QTest::newRow("zip, one folder deep") << "libarchive" << Format::Zip << "Nuit/" << false;
        QTest::newRow("7z, one folder deep")
            << "libarchive" << Format::SevenZip << "Nuit/" << false;
        QTest::newRow("tar, at the top") << "libarchive" << Format::Tar << "" << false;
        QTest::newRow("tar.gz, one folder deep")
            << "libarchive" << Format::TarGz << "Nuit/" << false;
        QTest::newRow("tar.bz2, two folders deep")
            << "libarchive" << Format::TarBz2 << "skins/Nuit/" << true;
        QTest::newRow("tar.xz, one folder deep")
            << "libarchive" << Format::TarXz << "Nuit/" << false;
        QTest::newRow("zip made by zip") << "zip" << Format::Zip << "Nuit/" << false;
        QTest::newRow("7z made by 7z") << "7z" << Format::SevenZip << "Nuit/" << true;
    }

    // An archive holding a skin is checked, converted and rendered as the folder itself is;
    // its unpacked files are gone once the command ends.
    void archivesOpenLikeFolders() {
        QFETCH(QString, maker);
        QFETCH(Format, format);
        QFETCH(QString, prefix);
        QFETCH(bool, render);
#ifdef Q_OS_WIN
        // Info-ZIP and 7-Zip are no part of Windows, nor of what the Windows build brings.
        if (maker != u"libarchive" && QStandardPaths::findExecutable(maker).isEmpty())
            QSKIP("the archiving program is not installed");
#endif
        // What the commands make of the skin folder itself, once for every row.
        if (!folderResults) {
            FolderResults made;
            made.skin = brokenSkin("as-folder");
            writeFile(made.skin + "/c_file.bmp", rle8Screen());
            const Run checked = run({"check", made.skin});
            QCOMPARE(checked.status, 1);
            made.findings = checked.lines;
            const QString converted = dir.filePath("from-folder");
            QCOMPARE(run({"convert", made.skin, converted}).status, 0);
            made.converted = archivefixtures::filesBelow(converted);
            const QString picture = dir.filePath("from-folder.png");
            QCOMPARE(run({"render", made.skin, "-o", picture}).status, 0);
            made.picture = readFile(picture);
            folderResults = made;
        }
        const QString& skin = folderResults->skin;
        const QString name = QStringLiteral("shared") + archivefixtures::extension(format);
        const QString archive = maker == u"libarchive"
                                    ? archived(name, format, skin, prefix)
                                    : archivedBy(maker, name, skin, prefix.chopped(1));
        const QString label = prefix.isEmpty() ? archive : archive + u'/' + prefix.chopped(1);
        QTemporaryDir temporary;
        const QProcessEnvironment environment = withTemporary(temporary.path());

        QStringList expected = folderResults->findings;
        for (QString& line : expected) line.replace(0, skin.size(), label);
        const Run checked = run({"check", archive}, environment);
        QCOMPARE(checked.lines, expected);
        QCOMPARE(checked.status, 1);
        QCOMPARE(checked.errors, QString());

        const QString fromArchive = dir.filePath("from-archive");
        QDir(fromArchive).removeRecursively();
        const Run converted = run({"convert", archive, fromArchive}, environment);
        QCOMPARE(converted.status, 0);
        QCOMPARE(converted.errors, QString());
        QCOMPARE(converted.lines, QStringList{archive + " -> " + fromArchive});
        QCOMPARE(archivefixtures::filesBelow(fromArchive), folderResults->converted);

        if (render) {
            const QString picture = dir.filePath("from-archive.png");
            QCOMPARE(run({"render", archive, "-o", picture}, environment).status, 0);
            QCOMPARE(readFile(picture), folderResults->picture);
        }
        QCOMPARE(entriesOf(temporary.path()), QStringList());
    }

    // With several skins in an archive, --skin picks one; without it, or with a path that is
    // no skin, each command lists the skins and does nothing.
    void severalSkinsInOneArchive() {
        const QString nuit = brokenSkin("several-nuit");
        const QString aube = dir.filePath("several-aube");
        QDir(aube).removeRecursively();
        QVERIFY(
            copyTree(qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Collection/Minuit", aube));
        const QString archive =
            archived("several.zip", Format::Zip, nuit, "Nuit/",
                     archivefixtures::folderEntries(aube, QStringLiteral("extras/Aube/")));
        const QString dest = dir.filePath("several-out");
        QDir(dest).removeRecursively();
        QFile::remove(dest + ".png");
        QFile::remove(dest + ".zip");

        const QMap<QString, QString> before = snapshot(dir.path());
        const QList<QStringList> refused{
            {"check", archive},
            {"convert", archive, dest},
            {"render", archive, "-o", dest + ".png"},
            {"pack", archive, dest + ".zip"},
            {"convert", archive, dest, "--skin", "Aube"},
            {"check", "--skin", "extras", archive},
        };
        for (const QStringList& arguments : refused) {
            const Run result = run(arguments);
            QCOMPARE(result.status, 2);
            QCOMPARE(result.lines, QStringList());
            const QStringList lines = result.errors.split(u'\n');
            QVERIFY2(lines.contains("  Nuit") && lines.contains("  extras/Aube"),
                     qPrintable(result.errors));
            QCOMPARE(snapshot(dir.path()), before);
        }

        QCOMPARE(run({"convert", archive, dest, "--skin", "extras/Aube"}).status, 0);
        QCOMPARE(run({"convert", aube, dest + "-reference"}).status, 0);
        QCOMPARE(archivefixtures::filesBelow(dest),
                 archivefixtures::filesBelow(dest + "-reference"));

        const Run checked = run({"check", "--skin", "Nuit", archive});
        QCOMPARE(checked.status, 1);
        QCOMPARE(checked.lines.size(), 4);
        for (const QString& line : checked.lines)
            QVERIFY2(line.startsWith(archive + "/Nuit: "), qPrintable(line));
        // --skin names a skin of the archives; the folders among them are checked as they are.
        QCOMPARE(run({"check", "--skin", "extras/Aube", aube, archive}).status, 0);
        QCOMPARE(run({"check", "--skin", "Nuit", aube}).status, 2);
        QCOMPARE(run({"convert", aube, dest + "-folder", "--skin", "Nuit"}).status, 2);

        QCOMPARE(run({"render", archive, "--skin", "./extras/Aube/", "-o", dest + ".png"}).status,
                 0);
        QCOMPARE(run({"render", aube, "-o", dest + "-reference.png"}).status, 0);
        QCOMPARE(readFile(dest + ".png"), readFile(dest + "-reference.png"));
    }

    // Entries that could write outside the temporary folder, or make links or devices, are
    // left out and named on the error output; the rest of the skin is used.
    void hostileEntriesAreSkippedAndNamed() {
        const QString skin = defaultSkin("hostile-source");
        QVERIFY(QFile::remove(skin + "/desktop.bmp") && QFile::remove(skin + "/logo.bmp"));
        const QString outside = dir.filePath("hostile-outside");
        QDir(outside).removeRecursively();
        QVERIFY(QDir().mkpath(outside));
        writeFile(outside + "/secret.bmp", encoded(filled(QSize(256, 192)), "BMP"));
        const QList<Entry> hostile{
            {"../escaped.txt", "x"},
            {outside + "/planted.txt", "x"},
            {"Nuit/desktop.bmp", {}, Entry::Kind::SymLink, outside + "/secret.bmp"},
            {"Nuit/logo.bmp", {}, Entry::Kind::HardLink, "/etc/hostname"},
            {"Nuit/fifo", {}, Entry::Kind::Fifo},
            {"Nuit/null", {}, Entry::Kind::CharDevice},
        };
        const QString archive = archived("hostile.tar.gz", Format::TarGz, skin, "Nuit/", hostile);
        const QString temporary = dir.filePath("hostile-tmp");
        QDir(temporary).removeRecursively();
        QVERIFY(QDir().mkpath(temporary));
        const QMap<QString, QString> outsideBefore = snapshot(outside);

        const QString dest = dir.filePath("hostile-out");
        QDir(dest).removeRecursively();
        const Run converted = run({"convert", archive, dest}, withTemporary(temporary));
        QCOMPARE(converted.status, 0);
        const QString prefix = "trelvane-cli: convert: " + archive + ": skipped ";
        const QStringList expected{
            prefix + "\"../escaped.txt\" (a path with \"..\")",
            prefix + "\"" + outside + "/planted.txt\" (an absolute path)",
            prefix + "\"Nuit/desktop.bmp\" (a symbolic link)",
            prefix + "\"Nuit/logo.bmp\" (a hard link)",
            prefix + "\"Nuit/fifo\" (a FIFO)",
            prefix + "\"Nuit/null\" (a device)",
        };
        QCOMPARE(converted.errors.split(u'\n', Qt::SkipEmptyParts), expected);
        // The pictures the links stood for come from the default skin.
        const QString defaults = qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Defaut/";
        QCOMPARE(readFile(dest + "/desktop.bmp"), readFile(defaults + "desktop.bmp"));
        QCOMPARE(readFile(dest + "/logo.bmp"), readFile(defaults + "logo.bmp"));
        QCOMPARE(snapshot(outside), outsideBefore);
        QCOMPARE(entriesOf(temporary), QStringList());

        // check finds the pictures missing, and names the same entries.
        const Run checked = run({"check", archive}, withTemporary(temporary));
        QCOMPARE(checked.status, 1);
        QCOMPARE(checked.errors.count("skipped"), hostile.size());
        QVERIFY(checked.lines.contains(archive + "/Nuit: desktop.bmp: Missing: the card uses the "
                                                 "default skin's file in its place."));
        QCOMPARE(entriesOf(temporary), QStringList());
    }

    void refusedArchives_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("usage");  // the usage follows: the file named is no archive
        QTest::newRow("unpacks past 64 MiB") << "size bomb"
                                             << "unpacks to more than 64 MiB" << false;
        QTest::newRow("past 4096 entries") << "entry bomb"
                                           << "holds more than 4096 entries" << false;
        QTest::newRow("damaged") << "damaged"
                                 << "is damaged" << false;
        QTest::newRow("encrypted zip") << "encrypted"
                                       << "is encrypted" << false;
        QTest::newRow("no archive") << "junk"
                                    << "is not an archive" << true;
        QTest::newRow("no skin in it") << "no skin"
                                       << "holds no skin" << false;
    }

    // An archive that cannot be opened whole stops every command before it does anything; its
    // unpacked part is removed.
    void refusedArchives() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        QFETCH(bool, usage);
        const QString skin = defaultSkin("refused-source");
        const QString archive = dir.filePath("refused.zip");
        QList<Entry> extra;
        if (kind == u"size bomb") extra.append({"Nuit/big.bin", QByteArray(65 * 1024 * 1024, 0)});
        if (kind == u"entry bomb")
            for (int i = 0; i < 4096; ++i) extra.append(Entry(QStringLiteral("Nuit/x/%1").arg(i)));
        if (kind == u"encrypted") {
            QString error;
            QVERIFY2(archivefixtures::write(archive, Format::Zip,
                                            archivefixtures::folderEntries(skin, "Nuit/"), &error,
                                            "secret"),
                     qPrintable(error));
        } else if (kind == u"junk") {
            writeFile(archive, QByteArray(4096, 'j'));
        } else if (kind == u"no skin") {
            QVERIFY(QFile::remove(skin + "/skin.ini"));
            archived("refused.zip", Format::Zip, skin, "Nuit/");
        } else {
            archived("refused.zip", Format::Zip, skin, "Nuit/", extra);
        }
        if (kind == u"damaged") {
            const QByteArray whole = readFile(archive);
            writeFile(archive, whole.first(whole.size() / 2));
        }
        QVERIFY(QFileInfo(archive).size() < 4 * 1024 * 1024);

        QTemporaryDir temporary;
        const QString out = dir.filePath("refused-out");
        const QMap<QString, QString> before = snapshot(dir.path());
        QList<QStringList> commands{{"check", archive}, {"convert", archive, out}};
        // render and pack open their SKIN as convert does: once is enough to see it.
        if (kind == u"damaged")
            commands += {{"render", archive, "-o", out + ".png"}, {"pack", archive, out + ".zip"}};
        for (const QStringList& arguments : std::as_const(commands)) {
            const Run result = run(arguments, withTemporary(temporary.path()));
            QCOMPARE(result.status, 2);
            QCOMPARE(result.lines, QStringList());
            QVERIFY2(result.errors.contains(says), qPrintable(result.errors));
            QVERIFY2(result.errors.contains(archive), qPrintable(result.errors));
            // The reason alone, without the usage, where the command line was right.
            QCOMPARE(result.errors.contains("Usage:"), usage);
            if (!usage) QCOMPARE(result.errors.count(u'\n'), 1);
            QCOMPARE(snapshot(dir.path()), before);
            QCOMPARE(entriesOf(temporary.path()), QStringList());
        }
    }

    void packMatchesConvert_data() {
        QTest::addColumn<bool>("fromArchive");
        QTest::addColumn<QString>("layout");
        QTest::newRow("a folder, sp4") << false << "sp4";
        QTest::newRow("an archive, sp3") << true << "sp3";
    }

    // The packed zip holds what convert writes, byte for byte, under the skin's Title, with the
    // picture render draws beside skin.ini; it opens again, checks clean and converts the same.
    void packMatchesConvert() {
        QFETCH(bool, fromArchive);
        QFETCH(QString, layout);
        const QString folder = dir.filePath("pack-source");
        QDir(folder).removeRecursively();
        QVERIFY(
            copyTree(qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Collection/Minuit", folder));
        writeFile(folder + "/c_file.bmp", rle8Screen());
        const QString source =
            fromArchive ? archived("pack-source.tar.gz", Format::TarGz, folder, "shared/Minuit/")
                        : folder;
        const QString converted = dir.filePath("pack-converted");
        QDir(converted).removeRecursively();
        QCOMPARE(run({"convert", source, converted, "--layout", layout}).status, 0);
        const QString picture = dir.filePath("pack-render.png");
        QCOMPARE(run({"render", source, "-o", picture}).status, 0);

        QDir(dir.filePath("packed")).removeRecursively();
        const QString zip = dir.filePath("packed/deeper/Minuit.zip");
        QTemporaryDir temporary;
        const Run packed =
            run({"pack", source, zip, "--layout", layout}, withTemporary(temporary.path()));
        QCOMPARE(packed.status, 0);
        QCOMPARE(packed.errors, QString());
        QCOMPARE(packed.lines, QStringList{source + " -> " + zip});
        QCOMPARE(entriesOf(temporary.path()), QStringList());

        SkinArchive archive;
        QVERIFY2(archive.open(zip), qPrintable(archive.error()));
        QCOMPARE(archive.skins(), QStringList{"Minuit"});
        QCOMPARE(entriesOf(archive.folder()), QStringList{"Minuit"});
        QMap<QString, QByteArray> files = archivefixtures::filesBelow(archive.skinFolder("Minuit"));
        const QByteArray preview = files.take("preview.png");
        QCOMPARE(files, archivefixtures::filesBelow(converted));
        QCOMPARE(QImage::fromData(preview, "PNG"), QImage(picture));

        const Run checked = run({"check", zip});
        QCOMPARE(checked.lines, QStringList());
        QCOMPARE(checked.status, 0);
        const QString again = dir.filePath("pack-again");
        QDir(again).removeRecursively();
        QCOMPARE(run({"convert", zip, again, "--layout", layout}).status, 0);
        QCOMPARE(archivefixtures::filesBelow(again), archivefixtures::filesBelow(converted));
    }

#ifndef Q_OS_WIN
    // A zip made on Windows of two skins, its names in the DOS code page and not marked UTF-8:
    // the skins are listed, picked and packed under their names.
    void dosNamesOfAZipMadeOnWindows() {
        const QString skin = defaultSkin("dos-source");
        QByteArray ini = readFile(skin + "/skin.ini");
        QVERIFY(ini.contains("Title=Defaut\r\n"));
        writeFile(skin + "/skin.ini", ini.replace("Title=Defaut\r\n", ""));
        QList<std::pair<QByteArray, QByteArray>> files;
        const QByteArray folders[] = {"\x90t\x82 rouge/", "\x90t\x82 bleu/"};
        for (const QByteArray& folder : folders)
            for (const Entry& e : archivefixtures::folderEntries(skin, QString()))
                files.append({folder + e.path.toUtf8(), e.bytes});
        const QString archive = dir.filePath("dos.zip");
        QFile::remove(archive);
        QString error;
        QVERIFY2(archivefixtures::writeLegacyZip(archive, files, &error), qPrintable(error));

        const Run listed = run({"check", archive});
        QCOMPARE(listed.status, 2);
        const QStringList lines = listed.errors.split(u'\n');
        QVERIFY2(lines.contains("  Été rouge") && lines.contains("  Été bleu"),
                 qPrintable(listed.errors));

        const Run checked = run({"check", "--skin", "Été rouge", archive});
        QCOMPARE(checked.status, 0);
        QCOMPARE(checked.errors, QString());

        const QString zip = dir.filePath("dos-packed.zip");
        QFile::remove(zip);
        QCOMPARE(run({"pack", "--skin", "Été bleu", archive, zip}).status, 0);
        SkinArchive packed;
        QVERIFY2(packed.open(zip), qPrintable(packed.error()));
        QCOMPARE(packed.skins(), QStringList{"Été bleu"});
    }
#endif

    void packNamesItsFolder_data() {
        QTest::addColumn<QByteArray>("title");  // the Title line of skin.ini; empty: none
        QTest::addColumn<bool>("archiveTop");   // the skin at the top of "Nuit-v2.tar.xz"
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");  // the zip's one folder
        QTest::newRow("its Title")
            << QByteArray("Title=Aube\r\n") << false << QStringList() << 0 << "Aube";
        QTest::newRow("no Title: the folder's name")
            << QByteArray() << false << QStringList() << 0 << "pack-named";
        QTest::newRow("no Title: the archive's name")
            << QByteArray() << true << QStringList() << 0 << "Nuit-v2";
        QTest::newRow("--name") << QByteArray("Title=Aube\r\n") << false
                                << QStringList{"--name", "Soir"} << 0 << "Soir";
        QTest::newRow("a Title no folder can take")
            << QByteArray("Title=Aube/Soir\r\n") << false << QStringList() << 1 << "";
        QTest::newRow("the same, given a --name") << QByteArray("Title=Aube/Soir\r\n") << false
                                                  << QStringList{"--name", "Soir"} << 0 << "Soir";
        QTest::newRow("a --name no folder can take")
            << QByteArray("Title=Aube\r\n") << false << QStringList{"--name", ".."} << 2 << "";
    }
    void packNamesItsFolder() {
        QFETCH(QByteArray, title);
        QFETCH(bool, archiveTop);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, name);
        const QString skin = defaultSkin("pack-named");
        QByteArray ini = readFile(skin + "/skin.ini");
        QVERIFY(ini.contains("Title=Defaut\r\n"));
        ini.replace("Title=Defaut\r\n", title);
        writeFile(skin + "/skin.ini", ini);
        const QString source =
            archiveTop ? archived("Nuit-v2.tar.xz", Format::TarXz, skin, "") : skin;
        const QString zip = dir.filePath("named.zip");
        QFile::remove(zip);

        const Run result = run(QStringList{"pack", source, zip} + options);
        QCOMPARE(result.status, status);
        if (status != 0) {
            QVERIFY(!QFileInfo::exists(zip));
            QVERIFY2(result.errors.contains(status == 1 ? "--name" : "cannot name a folder on the card"),
                     qPrintable(result.errors));
            return;
        }
        SkinArchive archive;
        QVERIFY2(archive.open(zip), qPrintable(archive.error()));
        QCOMPARE(archive.skins(), QStringList{name});
        // The Title inside stays the skin's own.
        if (!title.isEmpty())
            QVERIFY(readFile(archive.skinFolder(name) + "skin.ini").contains(title));
    }

    void packRefuses_data() {
        QTest::addColumn<QStringList>("arguments");  // SKIN: a skin folder, ARCHIVE: a zip of it
        QTest::addColumn<int>("status");
        QTest::newRow("no OUT") << QStringList{"pack", "SKIN"} << 2;
        QTest::newRow("OUT is no zip") << QStringList{"pack", "SKIN", "OUT.7z"} << 2;
        QTest::newRow("unknown layout")
            << QStringList{"pack", "SKIN", "OUT.zip", "--layout", "sp5"} << 2;
        QTest::newRow("OUT inside SKIN") << QStringList{"pack", "SKIN", "SKIN/inner.zip"} << 2;
        QTest::newRow("OUT is the archive given")
            << QStringList{"pack", "ARCHIVE", "ARCHIVE", "--replace"} << 2;
        QTest::newRow("OUT exists") << QStringList{"pack", "SKIN", "EXISTING"} << 1;
        QTest::newRow("OUT is a folder") << QStringList{"pack", "SKIN", "FOLDER"} << 1;
        QTest::newRow("a SKIN that is no skin")
            << QStringList{"pack", "SKIN/logo.bmp", "OUT.zip"} << 2;
    }
    void packRefuses() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const QString skin = defaultSkin("pack-refused");
        const QString archive = archived("pack-refused.zip", Format::Zip, skin, "Nuit/");
        const QString existing = dir.filePath("existing.zip");
        writeFile(existing, "an older zip");
        const QString folder = dir.filePath("folder.zip");
        QVERIFY(QDir().mkpath(folder));
        for (QString& argument : arguments)
            argument.replace("SKIN", skin)
                .replace("ARCHIVE", archive)
                .replace("EXISTING", existing)
                .replace("FOLDER", folder)
                .replace("OUT", dir.filePath("out"));
        const QMap<QString, QString> before = snapshot(dir.path());
        const Run result = run(arguments);
        QCOMPARE(result.status, status);
        QVERIFY(!result.errors.isEmpty());
        QCOMPARE(snapshot(dir.path()), before);

        if (QTest::currentDataTag() == QLatin1String("OUT exists")) {
            QCOMPARE(run(arguments + QStringList{"--replace"}).status, 0);
            QVERIFY(readFile(existing).startsWith("PK\x03\x04"));
        }
    }

    // Each command's help fits in 80 columns, its synopsis wrapped; the usage lists every
    // command on a line of its own ("  NAME SYNOPSIS  SUMMARY"), as scripts read it.
    void helpFitsEightyColumns() {
        for (const QString command : {"check", "convert", "render", "pack", "help"}) {
            const Run result = run({"help", command});
            QCOMPARE(result.status, 0);
            QVERIFY(!result.lines.isEmpty());
            QVERIFY(result.lines.first().startsWith("Usage: trelvane-cli " + command + u' '));
            for (const QString& line : result.lines)
                QVERIFY2(line.size() <= 80, qPrintable(QString::number(line.size()) + ": " + line));
        }
        // The usage shown after an error too.
        const Run refused = run({"render", "--view"});
        for (const QString& line : refused.errors.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
        QVERIFY(refused.errors.contains("[--skin PATH]"));

        const Run usage = run({"--help"});
        for (const QString listed :
             {"check SKIN... [--skin PATH]  ", "convert SOURCE DEST [--layout sp4|sp3] ",
              "render SKIN -o FILE.png ", "pack SKIN OUT.zip [--layout sp4|sp3] ",
              "help [COMMAND]  "})
            QVERIFY2(
                std::any_of(usage.lines.begin(), usage.lines.end(),
                            [&](const QString& line) { return line.startsWith("  " + listed); }),
                qPrintable(listed));
    }

    // A named pipe or a link to the endless /dev/zero in place of a skin's file, or of the skin
    // itself, is refused at once and named with what it is: nothing waits on the pipe or reads
    // the device (the run would not end otherwise).
    void namedPipesAndDevicesAreRefusedAtOnce() {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps its named pipes and devices out of the file system");
#else
        const QString skin = defaultSkin("specials");
        QVERIFY(QFile::remove(skin + "/logo.bmp"));
        QCOMPARE(QProcess::execute("mkfifo", {skin + "/logo.bmp"}), 0);
        QVERIFY(QFile::remove(skin + "/skin.ini"));
        QVERIFY(QFile::link("/dev/zero", skin + "/skin.ini"));

        const Run checked = run({"check", skin});
        QCOMPARE(checked.status, 1);
        const QString findings = checked.lines.join(u'\n');
        QVERIFY2(findings.contains(skin + ": logo.bmp: Could not be opened: a named pipe (FIFO)."),
                 qPrintable(findings));
        QVERIFY2(findings.contains(skin + ": skin.ini: Could not be opened: a device (/dev/zero"),
                 qPrintable(findings));

        const QString dest = dir.filePath("specials-converted");
        const Run converted = run({"convert", skin, dest});
        QCOMPARE(converted.status, 0);
        QVERIFY2(converted.errors.contains("logo.bmp: a named pipe (FIFO)") &&
                     converted.errors.contains("skin.ini: a device (/dev/zero"),
                 qPrintable(converted.errors));
        QVERIFY(QFileInfo(dest + "/logo.bmp").isFile());

        // The skin named on the command line is itself a named pipe, named like an archive.
        const QString pipe = dir.filePath("pipe.zip");
        QCOMPARE(QProcess::execute("mkfifo", {pipe}), 0);
        const Run refused = run({"check", pipe});
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.errors.contains("\"" + pipe + "\" cannot be read: a named pipe (FIFO)"),
                 qPrintable(refused.errors));
#endif
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "CliTest.moc"
