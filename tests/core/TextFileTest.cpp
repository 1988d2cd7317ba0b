/*
 * Tests the single-byte code page and the line reader. The code page tests check listed
 * byte/character pairs, a round trip of all 256 bytes, and that a character with no byte is
 * written as '?'. The reader tests read the same text from memory and from a file and compare the
 * lines with a plain byte-by-byte split, including text whose line ends fall across read-buffer
 * edges. They also check the reader's byte limit, sources that cannot be opened, and rewinding.
 */
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "core/text/CodePage.h"
#include "core/text/TextFile.h"
#include "support/Files.h"

namespace {

// The lines of `bytes` the plain way: the whole text split at CR LF, lone CR and lone LF.
QList<QByteArray> referenceLines(const QByteArray& bytes) {
    // Each CR or LF ends the current line, and a CR directly followed by LF counts as one end. For
    // example, "a\r\r\nb" gives "a", then "" (the CR LF), then "b".
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The rest is added only when bytes follow the last end, so "abc\r\n" gives one line and empty
    // text gives none.
    if (start < bytes.size()) lines.append(bytes.mid(start));
    return lines;
}

// Calls next() until it reports false and copies each line() into a QByteArray before the next
// call.
QList<QByteArray> readerLines(textfile::LineReader& reader) {
    QList<QByteArray> lines;
    while (reader.next()) lines.append(reader.line().toByteArray());
    return lines;
}

// Lines of random length (now and then far longer than any read buffer) and random content,
// ended at random by CR LF, CR or LF.
QByteArray randomText(quint32 seed, qsizetype size) {
    // A fixed seed gives each data row the same text on every run, so a failure can be reproduced.
    QRandomGenerator random(seed);
    QByteArray text;
    const char* ends[] = {"\r\n", "\r", "\n"};
    // The loop stops only once the size is reached, so the text can run past `size` by up to one
    // whole line.
    while (text.size() < size) {
        const int kind = random.bounded(100);
        // About 2 lines in 100 are 100000 to 299999 bytes long; the rest are 0 to 39 bytes.
        const int length = kind < 2 ? random.bounded(100000, 300000) : random.bounded(0, 40);
        for (int i = 0; i < length; ++i) {
            const char c = char(random.bounded(256));
            // CR and LF bytes become 'x', so line ends come only from the chosen endings below.
            text += (c == '\r' || c == '\n') ? 'x' : c;
        }
        text += ends[random.bounded(3)];
    }
    return text;
}

}  // namespace

// The slots are declared here and defined after the class. Each `_data` slot feeds the slot of the
// same name.
class TextFileTest : public QObject {
    Q_OBJECT

private slots:
    void codePageCharacters_data();
    void codePageCharacters();
    void everyByteRoundTrips();
    void charactersOutsideTheCodePage_data();
    void charactersOutsideTheCodePage();
    void linesMatchThePlainSplit_data();
    void linesMatchThePlainSplit();
    void bytesBeyondTheLimitAreIgnored_data();
    void bytesBeyondTheLimitAreIgnored();
    void unopenableSources();
    void rewindReadsTheLinesAgain();
};

void TextFileTest::codePageCharacters_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");

    QTest::newRow("NUL") << 0x00 << 0x0000;
    QTest::newRow("A") << 0x41 << 0x0041;
    QTest::newRow("DEL") << 0x7F << 0x007F;
    QTest::newRow("euro sign") << 0x80 << 0x20AC;
    QTest::newRow("low single quote") << 0x82 << 0x201A;
    QTest::newRow("florin") << 0x83 << 0x0192;
    QTest::newRow("low double quote") << 0x84 << 0x201E;
    QTest::newRow("ellipsis") << 0x85 << 0x2026;
    QTest::newRow("S caron") << 0x8A << 0x0160;
    QTest::newRow("OE") << 0x8C << 0x0152;
    QTest::newRow("Z caron") << 0x8E << 0x017D;
    QTest::newRow("left single quote") << 0x91 << 0x2018;
    QTest::newRow("apostrophe") << 0x92 << 0x2019;
    QTest::newRow("left double quote") << 0x93 << 0x201C;
    QTest::newRow("right double quote") << 0x94 << 0x201D;
    QTest::newRow("bullet") << 0x95 << 0x2022;
    QTest::newRow("en dash") << 0x96 << 0x2013;
    QTest::newRow("em dash") << 0x97 << 0x2014;
    QTest::newRow("small tilde") << 0x98 << 0x02DC;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("oe") << 0x9C << 0x0153;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    // The five bytes the code page leaves undefined keep their own code.
    QTest::newRow("undefined 81") << 0x81 << 0x0081;
    QTest::newRow("undefined 8D") << 0x8D << 0x008D;
    QTest::newRow("undefined 8F") << 0x8F << 0x008F;
    QTest::newRow("undefined 90") << 0x90 << 0x0090;
    QTest::newRow("undefined 9D") << 0x9D << 0x009D;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("e acute") << 0xE9 << 0x00E9;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

void TextFileTest::codePageCharacters() {
    QFETCH(int, byte);
    QFETCH(int, unicode);

    // A single byte must decode to exactly the listed character, and that character must encode
    // back to the same byte.
    const QByteArray bytes(1, char(byte));
    QCOMPARE(codepage::decode(bytes), QString(QChar(unicode)));
    QVERIFY(codepage::canEncode(QChar(unicode)));
    QCOMPARE(codepage::encode(QString(QChar(unicode))), bytes);
}

void TextFileTest::everyByteRoundTrips() {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += char(b);
    const QString text = codepage::decode(all);
    // One character per byte; the set size below shows that no two bytes decode to the same
    // character, so encoding can restore all 256.
    QCOMPARE(text.size(), 256);
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);  // no two bytes read alike
    QVERIFY(codepage::canEncode(text));
    QCOMPARE(codepage::encode(text), all);
}

void TextFileTest::charactersOutsideTheCodePage_data() {
    QTest::addColumn<int>("unicode");
    // The control characters 80 to 9F other than the five undefined bytes have no byte here.
    QTest::newRow("control 80") << 0x0080;
    QTest::newRow("control 9F") << 0x009F;
    QTest::newRow("A macron") << 0x0100;
    QTest::newRow("c caron") << 0x010D;
    QTest::newRow("Greek alpha") << 0x03B1;
    QTest::newRow("Cyrillic zhe") << 0x0416;
    QTest::newRow("kanji") << 0x6F22;
    QTest::newRow("replacement character") << 0xFFFD;
    QTest::newRow("high surrogate") << 0xD83D;
}

void TextFileTest::charactersOutsideTheCodePage() {
    QFETCH(int, unicode);
    // The character sits between 'a' and 'b' to show that it becomes a single '?' and leaves its
    // neighbours unchanged; the lone high surrogate is one QChar here.
    const QString text = QStringLiteral("a") + QChar(unicode) + QStringLiteral("b");
    QVERIFY(!codepage::canEncode(QChar(unicode)));
    QVERIFY(!codepage::canEncode(text));
    QCOMPARE(codepage::encode(text), QByteArray("a?b"));
}

void TextFileTest::linesMatchThePlainSplit_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one line without end") << QByteArray("abc");
    QTest::newRow("final end opens no line") << QByteArray("abc\r\n");
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n\n\r");
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb");
    QTest::newRow("LF CR") << QByteArray("a\n\rb");
    // With lines of three bytes, CR LF falls across every place a read buffer of any size not a
    // multiple of three can end.
    QByteArray letters;
    // 400000 lines of 3 bytes make 1200000 bytes in all.
    for (int i = 0; i < 400000; ++i) letters += "a\r\n";
    QTest::newRow("one-letter lines") << letters;
    // 1048576 'z' bytes, then CR LF and "end": two lines, the first longer than any read buffer
    // the comments above mention.
    QTest::newRow("one line of 1 MB") << QByteArray(1 << 20, 'z') + "\r\nend";
    // Each seed gives at least 3145728 bytes (3 << 20) of random lines.
    for (quint32 seed : {1u, 2u, 3u})
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(seed)))
            << randomText(seed, 3 << 20);
}

void TextFileTest::linesMatchThePlainSplit() {
    QFETCH(QByteArray, text);
    const QList<QByteArray> expected = referenceLines(text);

    // The reader over bytes in memory and the reader over a file holding the same bytes must both
    // give the reference lines.
    textfile::LineReader fromBytes(text);
    QVERIFY(fromBytes.isOpen());
    QCOMPARE(readerLines(fromBytes), expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("text.ini");
    QVERIFY(writeBytes(path, text));
    textfile::LineReader fromFile(path);
    QVERIFY(fromFile.isOpen());
    QCOMPARE(readerLines(fromFile), expected);
    QVERIFY(!fromFile.next());  // stays at the end
}

void TextFileTest::bytesBeyondTheLimitAreIgnored_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<QByteArray>>("lines");

    // A limit of 10 cuts the text after "Title=abcd", so that partial line is the only one read
    // and "Author" is never seen.
    QTest::newRow("inside a line")
        << QByteArray("Title=abcdefgh\r\nAuthor=x\r\n") << 10 << QList<QByteArray>{"Title=abcd"};
    // With a limit of 3, the reader sees "ab\r": the CR ends "ab" and no line follows.
    QTest::newRow("between CR and LF") << QByteArray("ab\r\ncd") << 3 << QList<QByteArray>{"ab"};
    // With a limit of 4, the reader sees all of "ab\r\n", but "cd" lies past the limit.
    QTest::newRow("after LF") << QByteArray("ab\r\ncd") << 4 << QList<QByteArray>{"ab"};
    // A limit of zero reads no bytes, so there are no lines.
    QTest::newRow("nothing") << QByteArray("ab\r\ncd") << 0 << QList<QByteArray>{};
    QTest::newRow("past the end") << QByteArray("ab\r\ncd") << 100 << QList<QByteArray>{"ab", "cd"};
}

void TextFileTest::bytesBeyondTheLimitAreIgnored() {
    QFETCH(QByteArray, text);
    QFETCH(int, limit);
    QFETCH(QList<QByteArray>, lines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("text.ini");
    QVERIFY(writeBytes(path, text));
    textfile::LineReader reader(path, limit);
    QCOMPARE(readerLines(reader), lines);
}

void TextFileTest::unopenableSources() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("folder.ini"));
    // A folder named like a file, a missing file, a file in a missing folder, and an empty path:
    // none opens, and next, rewind and forEachLanguageLine all report false.
    for (const QString& path : {dir.filePath("folder.ini"), dir.filePath("missing.ini"),
                                dir.filePath("missing/skin.ini"), QString()}) {
        textfile::LineReader reader(path);
        QVERIFY2(!reader.isOpen(), qPrintable(path));
        QVERIFY(!reader.next());
        QVERIFY(!reader.rewind());
        QVERIFY(!textfile::forEachLanguageLine(reader, [](QStringView) {}));
    }
}

void TextFileTest::rewindReadsTheLinesAgain() {
    // Seed 7 with at least 1 MiB of text, so the reader has to refill its buffer before it reaches
    // the end.
    const QByteArray text = randomText(7, 1 << 20);
    textfile::LineReader reader(text);
    QVERIFY(reader.next());
    QVERIFY(reader.next());
    // Rewinding after two lines have been read must go back to the first line; the comparison with
    // the reference split below proves this.
    QVERIFY(reader.rewind());
    const QList<QByteArray> first = readerLines(reader);
    // A second rewind after reading to the end must give the same lines again.
    QVERIFY(reader.rewind());
    QCOMPARE(readerLines(reader), first);
    QCOMPARE(first, referenceLines(text));
}

QTEST_GUILESS_MAIN(TextFileTest)
#include "TextFileTest.moc"
