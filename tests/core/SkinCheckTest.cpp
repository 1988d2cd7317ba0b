// The check of what the card's shell could not read, rule by rule: which files it reports, of
// which kind, where each rule's limit lies, and how many files a skin has to fix.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "core/skin/Skin.h"
#include "core/skin/SkinCheck.h"
#include "core/skin/SkinLoader.h"
#include "support/Files.h"

using skincheck::Kind;

namespace {

// A BMP written field by field: a 256x192 24-bit bottom-up picture with a 40-byte header unless
// told otherwise. Without pixel data, as many zero bytes as the uncompressed rows take; a grey
// colour table comes with up to 8 bits, three masks with bit fields.
class Bmp {
public:
    Bmp size(qint32 width, qint32 height) const {  // a negative height stores rows from the top
        Bmp b = *this;
        b.m_width = width;
        b.m_height = height;
        return b;
    }
    Bmp bits(quint16 bitCount, quint32 compression = 0) const {
        Bmp b = *this;
        b.m_bitCount = bitCount;
        b.m_compression = compression;
        return b;
    }
    Bmp header(quint32 size) const {
        Bmp b = *this;
        b.m_headerSize = size;
        return b;
    }
    Bmp planes(quint16 planes) const {
        Bmp b = *this;
        b.m_planes = planes;
        return b;
    }
    Bmp pixels(const QByteArray& pixels) const {
        Bmp b = *this;
        b.m_pixels = pixels;
        return b;
    }

    QByteArray bytes() const {
        // A header size of 12 selects the core layout: 16-bit width and height, and no compression
        // or other fields after the bit count.
        const bool core = m_headerSize == 12;
        QByteArray info;
        put32(info, m_headerSize);
        if (core) {
            put16(info, quint16(m_width));
            put16(info, quint16(m_height));
            put16(info, m_planes);
            put16(info, m_bitCount);
        } else {
            // A negative height keeps its two's-complement bits through the cast, so
            // Bmp().size(256, -192) is read back as -192, a top-down picture.
            put32(info, quint32(m_width));
            put32(info, quint32(m_height));
            put16(info, m_planes);
            put16(info, m_bitCount);
            put32(info, m_compression);
            // The image size of 0 and the two colour counts of 0 below are the BMP defaults: no
            // stated image size, and a full table of 2^bitCount colours; 2835 pixels per metre is
            // about 72 dpi.
            put32(info, 0);
            put32(info, 2835);
            put32(info, 2835);
            put32(info, 0);
            put32(info, 0);
            // The fields above come to 40 bytes, so a 40-byte header gets no padding, while
            // header(124) gets 84 zero bytes.
            info.append(QByteArray(qsizetype(m_headerSize) - info.size(), '\0'));
        }
        QByteArray extra;
        // The red, green and blue masks of a 5-6-5 picture follow the header only when it is 40
        // bytes long; a larger header has room for masks itself, and here they are left at zero.
        if (m_compression == 3 && m_headerSize == 40) {
            put32(extra, 0xF800);
            put32(extra, 0x07E0);
            put32(extra, 0x001F);
        }
        // The grey table has 2^bitCount entries, each 4 bytes (blue, green, red, reserved) after a
        // 40-byte header or 3 after a core one; at 8 bits that is 256 entries, 1024 bytes.
        if (m_bitCount <= 8)
            for (int i = 0; i < (1 << m_bitCount); ++i) {
                extra.append(char(i)).append(char(i)).append(char(i));
                if (!core) extra.append('\0');
            }
        QByteArray data = m_pixels;
        if (data.isEmpty()) {
            // Each row is padded to a multiple of 4 bytes. At the default 256 pixels and 24 bits:
            // (6144 + 31) / 32 * 4 = 768 bytes per row, times 192 rows = 147456 bytes. qAbs lets a
            // top-down height give the same size.
            const qsizetype rowBytes = (qsizetype(m_width) * m_bitCount + 31) / 32 * 4;
            data = QByteArray(rowBytes * qAbs(m_height), '\0');
        }
        // The pixel data starts after the 14-byte file header, the info header and the masks or
        // table: 14 + 40 = 54 for the default picture, which is why the "headers only" row keeps
        // the first 54 bytes.
        const quint32 start = 14 + quint32(info.size() + extra.size());
        QByteArray file("BM");
        // The file header holds the whole file's length, then 4 reserved bytes, then the pixel
        // offset.
        put32(file, start + quint32(data.size()));
        put32(file, 0);
        put32(file, start);
        return file + info + extra + data;
    }

private:
    qint32 m_width = 256;
    qint32 m_height = 192;
    quint16 m_bitCount = 24;
    quint32 m_compression = 0;
    quint32 m_headerSize = 40;
    quint16 m_planes = 1;
    QByteArray m_pixels;
};

// Run-length data of `width`-pixel rows at 4 bits: runs of at most 255 pixels.
QByteArray rle4Rows(int width, int height) {
    QByteArray stream;
    for (int y = 0; y < height; ++y) {
        // Runs longer than 255 are split: a 256-pixel row becomes a run of 255 and then one of 1.
        // Each run is a count byte and the colour byte 0x12, two 4-bit indexes.
        for (int left = width; left > 0; left -= 255)
            stream.append(char(qMin(left, 255))).append('\x12');
        // 00 00 ends a row; 00 01 after the last row ends the picture.
        stream.append("\x00\x00", 2);
    }
    return stream.append("\x00\x01", 2);
}

// A solid-colour picture of `size`, encoded in `format` by the overload that takes a QImage. It
// gives real PNG or JPEG bytes whose size the check can read.
QByteArray encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(0x30, 0x90, 0x50));
    return ::encoded(image, format);
}

// The first bytes of a GIF file: its signature and logical screen size, nothing decodable.
QByteArray gifHeader(QSize size) {
    QByteArray bytes("GIF89a");
    put16(bytes, quint16(size.width()));
    put16(bytes, quint16(size.height()));
    // Zero bytes follow the screen size, and there is no image data, so only the size fields mean
    // anything.
    return bytes.append(QByteArray(20, '\0'));
}

// A skin.ini of `lines` (line ends included as given).
QByteArray ini(const QList<QByteArray>& lines) {
    // The lines are joined as they are, with nothing added, so each test row picks its own line
    // ends.
    QByteArray out;
    for (const QByteArray& line : lines) out += line;
    return out;
}

// `length` counts the "Title=" prefix too: lineOf(128) is 6 + 122 = 128 characters. It needs a
// length of at least 6.
QByteArray lineOf(int length) { return "Title=" + QByteArray(length - 6, 'x'); }

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failing QVERIFY or QCOMPARE here returns from this helper only: the test is marked failed,
    // but the caller goes on.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The short names used in the expected lists of rules_data. "?" covers a value outside the
// enumeration.
QString kindName(Kind kind) {
    switch (kind) {
        case Kind::MissingFile:
            return QStringLiteral("missing");
        case Kind::Unopenable:
            return QStringLiteral("unopenable");
        case Kind::BitmapForm:
            return QStringLiteral("form");
        case Kind::PictureSize:
            return QStringLiteral("size");
        case Kind::LongLine:
            return QStringLiteral("long");
        case Kind::LineEnd:
            return QStringLiteral("end");
        case Kind::NoSettings:
            return QStringLiteral("no settings");
    }
    return QStringLiteral("?");
}

// "file kind" for each finding, in the order reported.
QStringList summary(const QList<skincheck::Finding>& findings) {
    // The order of findings is kept, so comparing with an expected list also checks the order of
    // the report.
    QStringList out;
    for (const skincheck::Finding& finding : findings)
        out << finding.file + u' ' + kindName(finding.kind);
    return out;
}

// Write creates or overwrites the file with the row's bytes; Remove deletes a file or a whole
// folder; MakeFolder puts a folder in the place of a file of the same name.
enum class Change { Write, Remove, MakeFolder };

}  // namespace

// Registered so that Change can be a column of QTest data.
Q_DECLARE_METATYPE(Change)

class SkinCheckTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Counts the copies made, so that each copy gets its own folder: skin1, skin2 and so on.
    int skins = 0;

    // A fresh copy of the shipped default skin.
    QString defaultSkin() {
        const QString target = dir.filePath(QStringLiteral("skin%1").arg(++skins));
        // The copy is taken from the folder named by TRELVANE_SOURCE_DATA. If the copy fails, no
        // test can run, so the whole run stops.
        if (!copyTree(qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Defaut", target))
            qFatal("could not copy the default skin");
        return target;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void rules_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");

        // Shorthands for rows that write a file or remove one; the MakeFolder row is built by hand
        // further down.
        const auto write = [](const char* name, const QString& file, const QByteArray& bytes,
                              const QStringList& expected) {
            QTest::newRow(name) << file << Change::Write << bytes << expected;
        };
        const auto remove = [](const char* name, const QString& file, const QStringList& expected) {
            QTest::newRow(name) << file << Change::Remove << QByteArray() << expected;
        };

        // An empty file name means no change at all: the default skin as shipped gives no
        // findings.
        QTest::newRow("default skin")
            << QString() << Change::Write << QByteArray() << QStringList();

        // The forms the card reads.
        write("8 bits with a colour table", "logo.bmp", Bmp().bits(8).bytes(), {});
        // Extra bytes after the rows are accepted, while one byte fewer ("one byte short") is not.
        write("24 bits, bytes after the rows", "logo.bmp", Bmp().bytes() + QByteArray(10, 'x'), {});
        // Every other form.
        write("32 bits", "logo.bmp", Bmp().bits(32).bytes(), {"logo.bmp form"});
        write("16 bits", "logo.bmp", Bmp().bits(16).bytes(), {"logo.bmp form"});
        write("16 bits with bit fields", "logo.bmp", Bmp().bits(16, 3).bytes(), {"logo.bmp form"});
        write("4 bits", "logo.bmp", Bmp().bits(4).bytes(), {"logo.bmp form"});
        write("RLE4", "logo.bmp", Bmp().bits(4, 2).pixels(rle4Rows(256, 192)).bytes(),
              {"logo.bmp form"});
        write("top-down 24 bits", "logo.bmp", Bmp().size(256, -192).bytes(), {"logo.bmp form"});
        write("V5 header", "logo.bmp", Bmp().header(124).bytes(), {"logo.bmp form"});
        write("OS/2 header", "logo.bmp", Bmp().header(12).bytes(), {"logo.bmp form"});
        write("two planes", "logo.bmp", Bmp().planes(2).bytes(), {"logo.bmp form"});
        write("one byte short", "logo.bmp", Bmp().bytes().chopped(1), {"logo.bmp form"});
        write("headers only", "logo.bmp", Bmp().bytes().first(54), {"logo.bmp form"});
        write("headers cut short", "logo.bmp", Bmp().bytes().first(30), {"logo.bmp form"});
        write("empty file", "logo.bmp", QByteArray(), {"logo.bmp form"});
        write("text under .bmp", "logo.bmp", "not a picture", {"logo.bmp form"});
        write("PNG at the right size", "logo.bmp", encoded(QSize(256, 192), "PNG"),
              {"logo.bmp form"});
        // A picture that is not a BMP still has its size checked, from the encoded picture; at the
        // wrong size it gives two findings for one file.
        write("PNG at a wrong size", "logo.bmp", encoded(QSize(320, 240), "PNG"),
              {"logo.bmp form", "logo.bmp size"});
        write("JPEG at a wrong size", "client.bmp", encoded(QSize(255, 192), "JPEG"),
              {"client.bmp form", "client.bmp size"});
        // Only the GIF signature and screen size are there, and that is enough for a size finding.
        write("GIF at a wrong size", "desktop.bmp", gifHeader(QSize(100, 100)),
              {"desktop.bmp form", "desktop.bmp size"});
        write("wrong form and size", "logo.bmp", Bmp().size(128, -96).bytes(),
              {"logo.bmp form", "logo.bmp size"});

        // Sizes.
        write("screen a row short", "c_file.bmp", Bmp().size(256, 191).bytes(),
              {"c_file.bmp size"});
        // The menu bar does not take the screen size.
        write("menu bar at screen size", "scmenu.bmp", Bmp().bytes(), {"scmenu.bmp size"});
        write("screen at menu bar size", "logo.bmp", Bmp().size(256, 24).bytes(),
              {"logo.bmp size"});
        // A progress picture of 16x16 is accepted as well as 256x16, the two sizes named in
        // sentences().
        write("small progress back", "prgbard.bmp", Bmp().size(16, 16).bytes(), {});
        write("small progress fill", "prgbara.bmp", Bmp().size(16, 16).bytes(), {});
        write("progress bar of 32", "prgbara.bmp", Bmp().size(32, 16).bytes(),
              {"prgbara.bmp size"});
        write("title bar of 16", "titlea.bmp", Bmp().size(16, 16).bytes(), {"titlea.bmp size"});
        // 25x15 is one pixel too wide: names() writes add.BMP at 24x15 and gets no size finding.
        write("button a pixel wide", "ADD.bmp", Bmp().size(25, 15).bytes(), {"ADD.bmp size"});
        write("icon of 16", "ico/nds.bmp", Bmp().size(16, 16).bytes(), {"ico/nds.bmp size"});
        write("submenu at its size", "submenu.bmp", Bmp().size(170, 170).bytes(), {});
        write("submenu at screen size", "submenu.bmp", Bmp().bytes(), {"submenu.bmp size"});
        // The capitalised name is found and matches submenu.bmp; a top-down 170x170 has the right
        // size, so only its form is reported.
        write("submenu in capitals, top-down", "SUBMENU.BMP", Bmp().size(170, -170).bytes(),
              {"SUBMENU.BMP form"});

        // Missing files.
        remove("no logo", "logo.bmp", {"logo.bmp missing"});
        // Even when the row removes the file under another spelling, the finding names the missing
        // file in lower case, the layout's own name.
        remove("no button", "DEFAUlT.bmp", {"default.bmp missing"});
        remove("no skin.ini", "skin.ini", {"skin.ini missing"});
        remove("no startup jingle", "startup.mp3", {"startup.mp3 missing"});
        remove("no shutdown jingle", "shutdown.mp3", {"shutdown.mp3 missing"});
        // A missing folder gives one finding for each of the ten icons, in the order listed.
        remove("no icon folder", "ico",
               {"ico/bmp.bmp missing", "ico/dpg.bmp missing", "ico/gba.bmp missing",
                "ico/nds.bmp missing", "ico/pth.bmp missing", "ico/rph.bmp missing",
                "ico/sav.bmp missing", "ico/txt.bmp missing", "ico/unk.bmp missing",
                "ico/wav.bmp missing"});
        remove("GIF companions are not the card's", "closebtn.gif", {});
        // A folder with a picture's name counts as a missing file, not as an unopenable one.
        QTest::newRow("a folder named logo.bmp")
            << "logo.bmp" << Change::MakeFolder << QByteArray() << QStringList{"logo.bmp missing"};

        // skin.ini lines.
        write("128 characters", "skin.ini", ini({lineOf(128), "\r\n"}), {});
        write("129 characters", "skin.ini", ini({lineOf(129), "\r\n"}), {"skin.ini long"});
        // However many lines break a rule, skin.ini gets a single finding for that rule.
        write("two long lines, one finding", "skin.ini",
              ini({lineOf(200), "\r\n", "x=1\r\n", lineOf(300), "\r\n"}), {"skin.ini long"});
        write("LF alone", "skin.ini", ini({"[SkinInfo]\r\n", "Title=a\n", "Author=b\r\n"}),
              {"skin.ini end"});
        write("every line LF alone, one finding", "skin.ini",
              ini({"[SkinInfo]\n", "Title=a\n", "Author=b\n"}), {"skin.ini end"});
        write("last line without end", "skin.ini", ini({"[SkinInfo]\r\n", "Title=a"}),
              {"skin.ini end"});
        write("CR alone", "skin.ini", ini({"[SkinInfo]\r", "Title=a\r"}), {"skin.ini end"});
        write("long and LF alone", "skin.ini", ini({lineOf(129), "\n"}),
              {"skin.ini long", "skin.ini end"});
        // The shell would find no colours at all.
        write("empty skin.ini", "skin.ini", QByteArray(), {"skin.ini no settings"});
        write("skin.ini of comments only", "skin.ini", ini({"[SkinInfo]\r\n", ";colours\r\n"}),
              {"skin.ini no settings"});
    }

    void rules() {
        QFETCH(QString, file);
        QFETCH(Change, change);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);

        const QString skin = defaultSkin();
        const QString path = skin + u'/' + file;
        // Only the "default skin" row has no file, and it changes nothing.
        if (!file.isEmpty()) {
            switch (change) {
                case Change::Write:
                    writeFile(path, bytes);
                    break;
                case Change::Remove:
                    // Remove must handle the "ico" folder as well as single files.
                    QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively()
                                                    : QFile::remove(path));
                    break;
                case Change::MakeFolder:
                    // The file is deleted first because mkdir fails where a file stands.
                    QVERIFY(QFile::remove(path));
                    QVERIFY(QDir().mkdir(path));
                    break;
            }
        }
        const QList<skincheck::Finding> findings = skincheck::check(skin);
        QCOMPARE(summary(findings), expected);
        // Each finding must carry a message, and each message ends in a full stop.
        for (const skincheck::Finding& finding : findings)
            QVERIFY2(!finding.message.isEmpty() && finding.message.endsWith(u'.'),
                     qPrintable(finding.message));

        // Given the bytes a load of the skin has just read, the check finds the same.
        Skin loaded;
        QHash<QString, QByteArray> filesRead;
        // The loader records the bytes of each file it reads in filesRead, and falls back to the
        // default skin for what is missing. The check is then run on those bytes and must give the
        // same findings.
        skinloader::loadPictures(loaded, skin + u'/',
                                 qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Defaut/",
                                 &filesRead);
        QVERIFY(!filesRead.isEmpty());
        const QList<skincheck::Finding> fromLoad = skincheck::check(skin + u'/', filesRead);
        QCOMPARE(summary(fromLoad), expected);
        // The summaries are already equal, so both lists have the same length and can be compared
        // index by index.
        for (int i = 0; i < findings.size(); ++i)
            QCOMPARE(fromLoad[i].message, findings[i].message);
    }

    // A found file is named as it is on disk, a missing one as the layout names it, whether the
    // folder is given with a closing "/" or not.
    void names() {
        const QString skin = defaultSkin();
        // Renamed through another name: Wine keeps the old letter case on a rename that changes
        // nothing else (as it does for add.BMP below, written anew for that reason).
        QVERIFY(QDir(skin).rename("ico", "ico-moved") && QDir(skin).rename("ico-moved", "ICO"));
        QVERIFY(QFile::remove(skin + "/ICO/nds.bmp"));
        writeFile(skin + "/ICO/NDS.BMP", Bmp().size(16, 16).bytes());
        QVERIFY(QFile::remove(skin + "/ICO/gba.bmp"));
        QVERIFY(QFile::remove(skin + "/ADD.bmp"));
        writeFile(skin + "/add.BMP", Bmp().size(24, -15).bytes());

        // Files that are found keep their case on disk (ICO/NDS.BMP), while a missing one is named
        // in lower case even though its folder is now ICO. add.BMP is 24x-15, top-down at the
        // right size, so it gives a form finding only.
        const QStringList expected{"add.BMP form", "ico/gba.bmp missing", "ICO/NDS.BMP size"};
        QCOMPARE(summary(skincheck::check(skin)), expected);
        QCOMPARE(summary(skincheck::check(skin + u'/')), expected);
    }

    // The sentences tell the user where to look: the size found and the sizes wanted, the
    // lines of skin.ini by number.
    void sentences() {
        const QString skin = defaultSkin();
        // 200x16 matches neither of the progress bar's sizes.
        writeFile(skin + "/prgbara.bmp", Bmp().size(200, 16).bytes());
        QList<QByteArray> lines;
        for (int i = 0; i < 30; ++i) lines << "a=b\n";
        lines[3] = lineOf(150) + "\r\n";
        lines[4] = "c=d\r\n";
        lines << "last";
        writeFile(skin + "/skin.ini", ini(lines));

        const QList<skincheck::Finding> findings = skincheck::check(skin);
        // Findings come as the picture size, then the long line, then the line ends.
        QCOMPARE(findings.size(), 3);
        QVERIFY2(findings[0].message.contains("200x16") &&
                     findings[0].message.contains("256x16 or 16x16"),
                 qPrintable(findings[0].message));
        QVERIFY2(findings[1].message.contains("Line 4 has 150 characters"),
                 qPrintable(findings[1].message));
        QVERIFY2(findings[2].message.contains("Lines 1-3 and 6-30 end in LF alone") &&
                     findings[2].message.contains("line 31, the last, has no line end"),
                 qPrintable(findings[2].message));
    }

    // The editor's notice counts files, not findings: a file with two findings counts once.
    void fileCount() {
        // An empty list counts no files.
        QCOMPARE(skincheck::fileCount({}), 0);

        const QString skin = defaultSkin();
        // A 100x100 PNG gives form and size, the skin.ini gives long and end, and wait.bmp is
        // missing: five findings, but only three files.
        writeFile(skin + "/desktop.bmp", encoded(QSize(100, 100), "PNG"));
        writeFile(skin + "/skin.ini", ini({lineOf(140), "\n", "x=1\r\n"}));
        QVERIFY(QFile::remove(skin + "/wait.bmp"));

        const QList<skincheck::Finding> findings = skincheck::check(skin);
        QCOMPARE(findings.size(), 5);
        QCOMPARE(skincheck::fileCount(findings), 3);
        QCOMPARE(skincheck::fileCount(skincheck::check(defaultSkin())), 0);
    }
};

// Runs with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(SkinCheckTest)
#include "SkinCheckTest.moc"
