/*
 * Tests the skin.ini reader, the writer and safe file replacement together. readBytes and readFile
 * fill a ColourSlots table from raw bytes, slot and fillFields read it back, and format turns a
 * field getter into the bytes of an SP4 or SP3 layout. Many tests start from oldTable, so a line
 * the reader skips leaves "old" in its slot and shows up in the comparison. Writer output is
 * checked against stored fixture files, against fixtureValues after a round trip, and against
 * per-field length limits. The last tests drive safewrite::writeFile into existing files, missing
 * folders, a directory in the target's place and a read-only folder, and check that no stray entry
 * is left beside the target.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "core/skin/SafeWrite.h"
#include "core/skinini/ColourTable.h"
#include "core/skinini/SkinIniReader.h"
#include "core/skinini/SkinIniWriter.h"
#include "support/Files.h"

using namespace skinini;

// Registers Layout with the meta-type system so it can be a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(skinini::Layout)

namespace {

// Builds the QString from an explicit size because a string_view need not end in a NUL byte; field
// names are read as Latin-1.
QString fieldName(std::string_view field) {
    return QString::fromLatin1(field.data(), qsizetype(field.size()));
}

// A table where every slot already holds "old", so that a line that is ignored shows.
ColourSlots oldTable() {
    ColourSlots table;
    for (const std::string_view field : fieldOrder()) table.setSlot(field, QStringLiteral("old"));
    return table;
}

// Collects every field that fillFields passes, empty ones included, into a hash keyed by field
// name, so a whole table compares in one QCOMPARE.
QHash<QString, QString> fieldsOf(const ColourSlots& table) {
    QHash<QString, QString> fields;
    fillFields(table, [&](std::string_view field, const QString& text) {
        fields.insert(fieldName(field), text);
    });
    return fields;
}

// The values behind expected_sp4.ini and expected_sp3.ini: a switched-off menu key, a menu key
// whose comment differs in letter case, two empty fields and a Latin-1 letter.
QHash<QString, QString> fixtureValues() {
    // MWC_MenuText and MWC_MenuSubText are first-six keys. The reader takes only an exact
    // ";MWC_MenuText" comment line whole, so the lower-case ";mwc_menusubtext" is expected back
    // cut to ";mwc_m" wherever these values are written and read again.
    return {
        {"Title", "Blue Moon"},
        {"Author", QString::fromUtf8("Zoé")},
        {"LastUpdate", "19/2/2008"},
        {"DesktopBG", "FFFFFF ;white"},
        {"TitleA_Bright", "8EB1E9"},
        {"TitleA_Dark", "3C64B4"},
        {"TitleA_BG", "7292C8"},
        {"TitleA_Text", "FFFFFF"},
        {"TitleA_TextShadow", "3C64B4"},
        {"TitleD_Bright", "D8E6F5"},
        {"TitleD_Dark", "8EB1E9"},
        {"TitleD_BG", "A0B4D2"},
        {"TitleD_Text", "FFFFFF"},
        {"ScrollBar", "-1"},
        {"FrameBright", "8EB1E9"},
        {"FrameDark", "7292C8"},
        {"ClientBG", "D8E6F5"},
        {"ClientText", "000000"},
        {"FileSelectBG", "EDF5FD"},
        {"FileSelectText", "000000"},
        {"FileSelectCursor", "2D95FF"},
        {"FileSelectPlay", "83B6EA"},
        {"TextViewBG", "7292C8"},
        {"TextViewText", "000000"},
        {"ProgressEnd", "FF8000"},
        {"ProgressLast", ""},
        {"MWC_MenuSelectBG", "FFFFFF"},
        {"MWC_MenuSelectText", "000000"},
        {"MWC_MenuText", ";MWC_MenuText"},
        {"MWC_MenuLetfBG", "7292C8"},
        {"MWC_MenuSubSelectBG", "7292C8"},
        {"MWC_MenuSubSelectText", "FFFFFF"},
        {"MWC_MenuSubText", ";mwc_menusubtext"},
        {"MWC_MenuSubFlag", ""},
        {"menu_background", ";menu background file name:submenu.bmp,size:170*170"},
    };
}

// Captures the hash by value, so the getter outlives its argument; a field absent from the hash
// yields an empty QString.
FieldGetter getterOf(const QHash<QString, QString>& values) {
    return [values](std::string_view field) { return values.value(fieldName(field)); };
}

// Returns an empty array when the file cannot be opened; byteExactLayouts treats empty as failure
// and names the file.
QByteArray fixture(const QString& name) {
    QFile file(qEnvironmentVariable("TRELVANE_FIXTURES") + QStringLiteral("/skinini/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace

// Each private slot is one QTest function, and a slot ending in _data supplies the rows for the
// slot of the same name.
class SkinIniTest : public QObject {
    Q_OBJECT

private slots:
    void readerLines_data();
    void readerLines();
    void keptRules_data();
    void keptRules();
    void slotsAreNeverCleared();
    void fillFieldsOrder();
    void badInput();
    void unopenableFiles();
    void byteExactLayouts_data();
    void byteExactLayouts();
    void allFieldsEmpty_data();
    void allFieldsEmpty();
    void roundTrip_data();
    void roundTrip();
    void codePageWriting_data();
    void codePageWriting();
    void everyByteOfAValueWritesBack();
    void fieldLimits_data();
    void fieldLimits();
    void fullFieldsKeepEveryLineWithinTheCardsLimit_data();
    void fullFieldsKeepEveryLineWithinTheCardsLimit();
    void writeFileReplacesContent();
    void writeFileFailures();
    void writeFileReadOnlyFolder();
};

// Each row is raw file bytes, a field, and the slot text expected after reading them into
// oldTable. An expected "old" means the reader ignored the line.
void SkinIniTest::readerLines_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // A value ends at the next '=', so "My=Skin" is cut to "My" even for a key whose value is
    // otherwise kept whole.
    QTest::newRow("value ends at the second =") << QByteArray("Title=My=Skin\r\n") << "Title"
                                                << "My";
    QTest::newRow("first 6 drops a trailing comment")
        << QByteArray("TitleA_Text=FFFFFF ;white\r\n") << "TitleA_Text"
        << "FFFFFF";
    QTest::newRow("whole keeps a trailing comment")
        << QByteArray("DesktopBG=FFFFFF ;white\r\n") << "DesktopBG"
        << "FFFFFF ;white";
    QTest::newRow("first 6 of a value holding =")
        << QByteArray("ClientBG=AB=CDEFGH\r\n") << "ClientBG"
        << "AB";
    QTest::newRow("first 6 of a shorter value") << QByteArray("ClientBG=FFF\r\n") << "ClientBG"
                                                << "FFF";
    QTest::newRow("shell default") << QByteArray("FrameBright=-1\r\n") << "FrameBright"
                                   << "-1";
    QTest::newRow("empty value overwrites") << QByteArray("Title=\r\n") << "Title"
                                            << "";
    // A key matches only when it is written exactly, with the same letter case and '=' right after
    // it; any blank on either side makes the line unknown.
    QTest::newRow("blank after the key") << QByteArray("Title = Blue\r\n") << "Title"
                                         << "old";
    QTest::newRow("key in lower case") << QByteArray("title=Blue\r\n") << "Title"
                                       << "old";
    QTest::newRow("blank before the key") << QByteArray(" Title=Blue\r\n") << "Title"
                                          << "old";
    // A comment line sets a menu slot only when it is exactly ';' followed by the key. The slot
    // then holds the whole line, ';' included, and the key line and comment line overwrite each
    // other in file order.
    QTest::newRow("commented value line")
        << QByteArray(";MWC_MenuText=C89272\r\n") << "MWC_MenuText"
        << "old";
    QTest::newRow("comment line then value")
        << QByteArray(";MWC_MenuText\r\nMWC_MenuText=C89272\r\n") << "MWC_MenuText"
        << "C89272";
    QTest::newRow("value then comment line")
        << QByteArray("MWC_MenuText=C89272\r\n;MWC_MenuText\r\n") << "MWC_MenuText"
        << ";MWC_MenuText";
    QTest::newRow("comment line of another key")
        << QByteArray(";MWC_MenuSubText\r\n") << "MWC_MenuText"
        << "old";
    QTest::newRow("comment line with a trailing blank")
        << QByteArray(";MWC_MenuText \r\n") << "MWC_MenuText"
        << "old";
    // menu_background has no key line. Only this exact comment line fills it, and the slot then
    // holds that whole line.
    QTest::newRow("menu background comment line")
        << QByteArray(";menu background file name:submenu.bmp,size:170*170\r\n")
        << "menu_background"
        << ";menu background file name:submenu.bmp,size:170*170";
    QTest::newRow("another menu background line")
        << QByteArray(";menu background file name:submenu.bmp\r\n") << "menu_background"
        << "old";
    QTest::newRow("menu background is no key")
        << QByteArray("menu_background=x\r\n") << "menu_background"
        << "old";
    QTest::newRow("last occurrence wins") << QByteArray("Author=A\r\nAuthor=B\r\n") << "Author"
                                          << "B";
    QTest::newRow("blank lines") << QByteArray("\r\n\r\nAuthor=X\r\n\r\n\r\n") << "Author"
                                 << "X";
    // CR LF, lone LF and lone CR all end a line, and a final line without any line end is still
    // read.
    QTest::newRow("LF line ends") << QByteArray("Title=One\nAuthor=Two\n") << "Title"
                                  << "One";
    QTest::newRow("lone CR line ends") << QByteArray("Title=One\rAuthor=Two\r") << "Author"
                                       << "Two";
    QTest::newRow("mixed line ends, no final one")
        << QByteArray("Title=One\r\n\nAuthor=Two\r\rLastUpdate=3") << "LastUpdate"
        << "3";
    QTest::newRow("table key without =") << QByteArray("Title\r\n") << "Title"
                                         << "old";
    QTest::newRow("key without = then with") << QByteArray("Title\r\nTitle=New\r\n") << "Title"
                                             << "New";
    // Bytes are decoded as Windows-1252, and the five bytes that code page leaves undefined come
    // back as the control characters of the same number.
    QTest::newRow("Latin-1 byte") << QByteArray("Author=Zo\xe9\r\n") << "Author"
                                  << QString::fromUtf8("Zoé");
    QTest::newRow("Windows-1252 letters and quotes")
        << QByteArray("Title=C\x9cur d\x92\xe9t\xe9 \x96 \x80 \x99\r\n") << "Title"
        << QString::fromUtf8("Cœur d’été – € ™");
    QTest::newRow("undefined Windows-1252 bytes")
        << QByteArray("Author=\x81\x8d\x8f\x90\x9d\r\n") << "Author"
        << QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d");
    QTest::newRow("Windows-1252 in a menu value") << QByteArray("MWC_MenuText=\x93\x94\x85\r\n")
                                                  << "MWC_MenuText" << QString::fromUtf8("“”…");
}

// Starts from oldTable so that an ignored line leaves "old" rather than an empty slot.
void SkinIniTest::readerLines() {
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    ColourSlots table = oldTable();
    readBytes(file, table);
    QCOMPARE(table.slot(field.toStdString()), expected);
}

// "12345678 x" is longer than six characters and holds a blank, so it separates keys kept whole
// from keys cut to their first six characters.
void SkinIniTest::keptRules_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QStringList whole{"Title",         "Author",      "LastUpdate", "DesktopBG",
                            "TitleA_Bright", "TitleA_Dark", "TitleA_BG",  "TitleD_Bright",
                            "TitleD_Dark",   "TitleD_BG",   "ScrollBar",  "ProgressEnd",
                            "ProgressLast"};
    const QStringList firstSix{"TitleA_Text",
                               "TitleA_TextShadow",
                               "TitleD_Text",
                               "FrameBright",
                               "FrameDark",
                               "ClientBG",
                               "ClientText",
                               "FileSelectBG",
                               "FileSelectText",
                               "FileSelectCursor",
                               "FileSelectPlay",
                               "TextViewBG",
                               "TextViewText",
                               "MWC_MenuSelectBG",
                               "MWC_MenuSelectText",
                               "MWC_MenuText",
                               "MWC_MenuLetfBG",
                               "MWC_MenuSubSelectBG",
                               "MWC_MenuSubSelectText",
                               "MWC_MenuSubText",
                               "MWC_MenuSubFlag"};
    // Runs inside the _data slot. keyRules must hold exactly these 13 + 21 = 34 keys, so a key
    // added there without a group here fails at once.
    QCOMPARE(qsizetype(keyRules().size()), whole.size() + firstSix.size());
    for (const QString& key : whole) QTest::newRow(qPrintable(key)) << key << "12345678 x";
    for (const QString& key : firstSix) QTest::newRow(qPrintable(key)) << key << "123456";
}

void SkinIniTest::keptRules() {
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // A fresh table suffices here because every row expects a value, never "old".
    ColourSlots table;
    readBytes((key + QStringLiteral("=12345678 x\r\n")).toLatin1(), table);
    QCOMPARE(table.slot(key.toStdString()), expected);
}

// Reading a second file overwrites only the slots its lines name; every slot filled from the first
// file stays. The expectations differ from fixtureValues only in the retitled Title and in
// MWC_MenuSubText, which comes back through its first-six key line.
void SkinIniTest::slotsAreNeverCleared() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath("first.ini");
    const QString second = dir.filePath("second.ini");
    QVERIFY(writeBytes(first, format(Layout::SP4, getterOf(fixtureValues()))));
    // The "[SkinInfo]" section line matches no key, so it changes no slot.
    QVERIFY(writeBytes(second, "[SkinInfo]\r\nTitle=Blue\r\n"));

    ColourSlots table;
    QVERIFY(readFile(first, table));
    QVERIFY(readFile(second, table));

    QHash<QString, QString> expected = fixtureValues();
    expected["Title"] = "Blue";
    expected["MWC_MenuSubText"] = ";mwc_m";
    QCOMPARE(fieldsOf(table), expected);
}

// fillFields must visit all 35 fields in this fixed order, including menu_background, which has no
// key rule.
void SkinIniTest::fillFieldsOrder() {
    const QStringList expected{"Title",
                               "Author",
                               "LastUpdate",
                               "DesktopBG",
                               "TitleA_Bright",
                               "TitleA_Dark",
                               "TitleA_BG",
                               "TitleA_Text",
                               "TitleA_TextShadow",
                               "TitleD_Bright",
                               "TitleD_Dark",
                               "TitleD_BG",
                               "TitleD_Text",
                               "ScrollBar",
                               "FrameBright",
                               "FrameDark",
                               "ClientBG",
                               "ClientText",
                               "FileSelectBG",
                               "FileSelectText",
                               "FileSelectCursor",
                               "FileSelectPlay",
                               "TextViewBG",
                               "TextViewText",
                               "ProgressEnd",
                               "ProgressLast",
                               "MWC_MenuSelectBG",
                               "MWC_MenuSelectText",
                               "MWC_MenuText",
                               "MWC_MenuLetfBG",
                               "MWC_MenuSubSelectBG",
                               "MWC_MenuSubSelectText",
                               "MWC_MenuSubText",
                               "MWC_MenuSubFlag",
                               "menu_background"};

    ColourSlots table;
    // Only one slot is set, so 34 of the 35 texts must come out empty and the set one must arrive
    // at its own position.
    table.setSlot("FrameDark", "7292C8");
    QStringList order;
    QStringList texts;
    fillFields(table, [&](std::string_view field, const QString& text) {
        order << fieldName(field);
        texts << text;
    });
    QCOMPARE(order, expected);
    // Every field receives its slot, the empty ones included.
    QCOMPARE(texts.count(QString()), 34);
    QCOMPARE(texts.at(expected.indexOf("FrameDark")), QStringLiteral("7292C8"));
}

void SkinIniTest::badInput() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // NUL bytes and stray line ends inside junk: the lines around them still read.
    {
        ColourSlots table;
        // The explicit size keeps the embedded NUL bytes, which the C-string constructor would
        // stop at; the Title line between the junk lines must still read.
        readBytes(QByteArray("\0\x01=\xff\r\nTitle=Ok\0Z\r\n\xfe\0\0\r\r\n=\n==\r\n", 27), table);
        // A NUL byte inside a value is kept as QChar(0), and the value still runs to the line end.
        QCOMPARE(table.slot("Title"), QStringLiteral("Ok") + QChar(0) + QStringLiteral("Z"));
    }
    {
        // 1 MiB of random bytes from a fixed seed, so every run sees the same junk, with any line
        // ends and '=' it happens to contain.
        QByteArray junk(1 << 20, '\0');
        QRandomGenerator random(42);
        for (char& byte : junk) byte = char(random.bounded(256));
        // The leading CR LF puts the Author line on its own line whatever the junk ends with.
        junk += "\r\nAuthor=After junk\r\n";
        const QString path = dir.filePath("junk.ini");
        QVERIFY(writeBytes(path, junk));
        ColourSlots table = oldTable();
        QVERIFY(readFile(path, table));
        QCOMPARE(table.slot("Author"), QStringLiteral("After junk"));
    }
    // A single line of 5 MB.
    {
        // Title is kept whole, so all 5 MiB must survive, while TitleA_Text is cut to "AAAAAA".
        // The Author line after them has no line end and must still be read.
        const QByteArray big(5 * 1024 * 1024, 'A');
        const QString path = dir.filePath("long.ini");
        QVERIFY(writeBytes(path, "Title=" + big + "\r\nTitleA_Text=" + big + "\r\nAuthor=End"));
        ColourSlots table;
        QVERIFY(readFile(path, table));
        QCOMPARE(table.slot("Title").size(), big.size());
        QCOMPARE(table.slot("TitleA_Text"), QStringLiteral("AAAAAA"));
        QCOMPARE(table.slot("Author"), QStringLiteral("End"));
    }
    // 100,000 lines: the last occurrence wins.
    {
        QByteArray many;
        for (int i = 1; i <= 100000; ++i) many += "Author=" + QByteArray::number(i) + "\r\n";
        const QString path = dir.filePath("many.ini");
        QVERIFY(writeBytes(path, many));
        ColourSlots table;
        QVERIFY(readFile(path, table));
        QCOMPARE(table.slot("Author"), QStringLiteral("100000"));
    }
}

// A directory named skin.ini, a path inside a missing folder and an absent file must each make
// readFile return false with no slot touched.
void SkinIniTest::unopenableFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("skin.ini"));

    const QHash<QString, QString> before = fieldsOf(oldTable());
    ColourSlots table = oldTable();
    QVERIFY(!readFile(dir.filePath("skin.ini"), table));
    QVERIFY(!readFile(dir.filePath("missing/skin.ini"), table));
    QVERIFY(!readFile(dir.filePath("absent.ini"), table));
    QCOMPARE(fieldsOf(table), before);

#ifdef Q_OS_WIN
    // QSKIP ends the test here on Windows, so the permission part runs only on systems with POSIX
    // rights.
    QSKIP("Windows has no POSIX rights: a file is made unreadable by its access list");
#endif
    const QString locked = dir.filePath("locked.ini");
    QVERIFY(writeBytes(locked, "Title=Locked\r\n"));
    // Empty permissions clear every read bit.
    QVERIFY(QFile::setPermissions(locked, QFile::Permissions()));
    // If the file still opens, the rights do not bind for this user, and the check below would
    // prove nothing.
    QFile probe(locked);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("File permissions do not bind here (running as root)");
    QVERIFY(!readFile(locked, table));
    QCOMPARE(fieldsOf(table), before);
}

void SkinIniTest::byteExactLayouts_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("SP4") << Layout::SP4 << "expected_sp4.ini";
    QTest::newRow("SP3") << Layout::SP3 << "expected_sp3.ini";
}

// Compares format output byte for byte with a stored fixture for the same values and layout.
void SkinIniTest::byteExactLayouts() {
    QFETCH(Layout, layout);
    QFETCH(QString, expectedFile);

    const QByteArray expected = fixture(expectedFile);
    QVERIFY2(!expected.isEmpty(), qPrintable(expectedFile));
    const QByteArray written = format(layout, getterOf(fixtureValues()));
    // Line by line first, so a fault names its line.
    const QList<QByteArray> got = written.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    for (qsizetype i = 0; i < qMin(got.size(), want.size()); ++i)
        QVERIFY2(got[i] == want[i], qPrintable(QStringLiteral("line %1").arg(i + 1)));
    QCOMPARE(written, expected);
}

// With every field empty, SP4 writes 130 lines and SP3 writes 122.
void SkinIniTest::allFieldsEmpty_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("SP4") << Layout::SP4 << 130;
    QTest::newRow("SP3") << Layout::SP3 << 122;
}

void SkinIniTest::allFieldsEmpty() {
    QFETCH(Layout, layout);
    QFETCH(int, lineCount);

    const QByteArray written = format(layout, [](std::string_view) { return QString(); });
    QVERIFY(written.endsWith("\r\n"));
    // CR LF, CR and LF counts all equal to the line count mean every line ends in CR LF, with no
    // lone CR or LF anywhere.
    QCOMPARE(written.count("\r\n"), lineCount);
    QCOMPARE(written.count('\r'), lineCount);
    QCOMPARE(written.count('\n'), lineCount);

    // The output ends in a line end, so the split leaves an empty last piece; removeLast drops it,
    // and chop(1) strips each '\r'.
    QList<QByteArray> lines = written.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines) line.chop(1);
    QCOMPARE(lines.size(), lineCount);
    // Every key of keyRules must appear as a line "key=" with nothing after the '='.
    for (const KeyRule& rule : keyRules())
        QVERIFY2(lines.contains(QByteArray(rule.key.data(), qsizetype(rule.key.size())) + '='),
                 rule.key.data());
    // The menu background line stands empty between the menu block and the closing rule.
    const int menuBackground = lineCount - 67;
    QCOMPARE(lines.at(menuBackground - 1), QByteArray("MWC_MenuSubFlag="));
    QCOMPARE(lines.at(menuBackground), QByteArray());
    QCOMPARE(lines.at(menuBackground + 1), QByteArray("; --------------------"));
}

void SkinIniTest::roundTrip_data() {
    QTest::addColumn<Layout>("layout");
    QTest::newRow("SP4") << Layout::SP4;
    QTest::newRow("SP3") << Layout::SP3;
}

// Writes with format and reads the bytes back into oldTable. Only these edits change on the way: a
// 7-character first-six value is cut to 6, a value holding '=' ends at it, and menu_background
// comes back "old" because only its one exact comment line fills it.
void SkinIniTest::roundTrip() {
    QFETCH(Layout, layout);

    QHash<QString, QString> values = fixtureValues();
    values["TitleA_Text"] = "ABCDEF7";
    values["Author"] = "Left=Right";
    values["menu_background"] = ";no picture";
    // A ';' and a non-ASCII letter in a value kept whole must survive the round trip unchanged.
    values["Title"] = QString::fromUtf8("Thé ; vert");

    ColourSlots table = oldTable();
    readBytes(format(layout, getterOf(values)), table);

    QHash<QString, QString> expected = values;
    expected["TitleA_Text"] = "ABCDEF";
    expected["MWC_MenuSubText"] = ";mwc_m";
    expected["Author"] = "Left";
    expected["menu_background"] = "old";
    QCOMPARE(fieldsOf(table), expected);
}

// Each row pairs a title with the exact Windows-1252 bytes its written line must hold.
void SkinIniTest::codePageWriting_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("ASCII") << "Blue Moon" << QByteArray("Title=Blue Moon");
    QTest::newRow("Latin-1 letters")
        << QString::fromUtf8("Zoé à Noël") << QByteArray("Title=Zo\xe9 \xe0 No\xebl");
    QTest::newRow("oe and apostrophe")
        << QString::fromUtf8("Cœur d’été") << QByteArray("Title=C\x9cur d\x92\xe9t\xe9");
    QTest::newRow("quotes, dashes, euro, ellipsis, trade mark")
        << QString::fromUtf8("„‚“”‘’ –— €…™•")
        << QByteArray("Title=\x84\x82\x93\x94\x91\x92 \x96\x97 \x80\x85\x99\x95");
    QTest::newRow("capital letters of the upper half")
        << QString::fromUtf8("ŒŠŽŸ") << QByteArray("Title=\x8c\x8a\x8e\x9f");
    // The undefined bytes go back out as the same bytes, mirroring the reader's rule in
    // readerLines.
    QTest::newRow("undefined bytes") << QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d")
                                     << QByteArray("Title=\x81\x8d\x8f\x90\x9d");
}

void SkinIniTest::codePageWriting() {
    QFETCH(QString, title);
    QFETCH(QByteArray, line);

    QHash<QString, QString> values = fixtureValues();
    values["Title"] = title;
    const QByteArray written = format(Layout::SP4, getterOf(values));
    // The line must stand whole between two line ends. On failure, the first 40 written bytes are
    // shown in hex.
    QVERIFY2(written.contains("\r\n" + line + "\r\n"), written.left(40).toHex(' ').constData());

    ColourSlots table;
    readBytes(written, table);
    QCOMPARE(table.slot("Title"), title);
}

// Whatever single-byte text a skin.ini holds comes out of the writer as the same bytes.
void SkinIniTest::everyByteOfAValueWritesBack() {
    QByteArray value;
    // CR, LF and '=' are left out because each would end the value on reading; that leaves 253
    // bytes, NUL included.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n' && b != '=') value += char(b);

    ColourSlots table;
    // value.right(128) is exactly the bytes 128 to 255, since all three left-out bytes are below
    // 128.
    readBytes("Author=" + value + "\r\nDesktopBG=" + value.right(128) + "\r\n", table);
    const QByteArray written =
        format(Layout::SP4, [&](std::string_view field) { return table.slot(field); });
    QVERIFY(written.contains("\r\nAuthor=" + value + "\r\n"));
    QVERIFY(written.contains("\r\nDesktopBG=" + value.right(128) + "\r\n"));
}

// Each limit plus its key and '=' gives the same total: "Title=" is 6 and 6 + 122 = 128, "Author="
// is 7 and 7 + 121 = 128, and "MWC_MenuSubSelectText=" is 22 and 22 + 106 = 128. menu_background,
// whose whole line is its value, gets all 128. A name that is no field gets -1.
void SkinIniTest::fieldLimits_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");

    QTest::newRow("Title") << "Title" << 122;
    QTest::newRow("Author") << "Author" << 121;
    QTest::newRow("LastUpdate") << "LastUpdate" << 117;
    QTest::newRow("menu_background") << "menu_background" << 128;
    QTest::newRow("DesktopBG") << "DesktopBG" << 118;
    QTest::newRow("longest colour key") << "MWC_MenuSubSelectText" << 106;
    QTest::newRow("no field") << "Colour" << -1;
}

void SkinIniTest::fieldLimits() {
    QFETCH(QString, field);
    QFETCH(int, limit);
    QCOMPARE(maxFieldLength(field.toStdString()), limit);
}

void SkinIniTest::fullFieldsKeepEveryLineWithinTheCardsLimit_data() {
    QTest::addColumn<Layout>("layout");
    QTest::newRow("SP4") << Layout::SP4;
    QTest::newRow("SP3") << Layout::SP3;
}

// Every field filled to its limit: each of the 35 lines written from a field is exactly as long
// as the card's shell reads, and no line is longer.
void SkinIniTest::fullFieldsKeepEveryLineWithinTheCardsLimit() {
    QFETCH(Layout, layout);

    const QByteArray written =
        format(layout, [](std::string_view field) { return QString(maxFieldLength(field), u'x'); });
    QList<QByteArray> lines = written.split('\n');
    // The last split piece must be empty, so the output ends with a line end.
    QVERIFY(lines.takeLast().isEmpty());
    int full = 0;
    for (QByteArray& line : lines) {
        QVERIFY(line.endsWith('\r'));
        line.chop(1);
        QVERIFY2(line.size() <= maxLineLength, line.constData());
        if (line.size() == maxLineLength) ++full;
    }
    // Only the lines written from fields may reach maxLineLength, so the count of full lines must
    // equal the 35 fields exactly.
    QCOMPARE(full, int(fieldOrder().size()));
}

// A 5000-byte file is replaced by shorter content. The exact byte compare shows nothing of the old
// tail is left, and the Hidden listing shows no temporary file remains beside it.
void SkinIniTest::writeFileReplacesContent() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("skin.ini");
    QVERIFY(writeBytes(path, QByteArray(5000, 'x')));

    const QByteArray bytes = format(Layout::SP3, getterOf(fixtureValues()));
    QVERIFY(safewrite::writeFile(path, bytes));
    QCOMPARE(readBytes(path), bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"skin.ini"});

    // writeFile must also create a file where none existed.
    QVERIFY(safewrite::writeFile(dir.filePath("new.ini"), bytes));
    QCOMPARE(readBytes(dir.filePath("new.ini")), bytes);
}

// A failed write must not create the missing folder, and must leave a non-empty directory standing
// at the target path untouched, with no other entry beside it.
void SkinIniTest::writeFileFailures() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray bytes = format(Layout::SP4, getterOf(fixtureValues()));

    QVERIFY(!safewrite::writeFile(dir.filePath("missing/skin.ini"), bytes));
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));

    QVERIFY(QDir(dir.path()).mkpath("skin.ini/inside"));
    QVERIFY(!safewrite::writeFile(dir.filePath("skin.ini"), bytes));
    QVERIFY(QFileInfo(dir.filePath("skin.ini")).isDir());
    QVERIFY(QFileInfo::exists(dir.filePath("skin.ini/inside")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"skin.ini"});
}

// In a folder with no write rights, writeFile must fail and leave the old bytes, including a raw
// 0xE9, and the folder's entries exactly as they were.
void SkinIniTest::writeFileReadOnlyFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("card");
    QVERIFY(QDir(dir.path()).mkdir("card"));
    const QString path = folder + QStringLiteral("/skin.ini");
    const QByteArray old("Title=Old\r\n\xe9\r\n");
    QVERIFY(writeBytes(path, old));

    QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(folder, readOnly));
    // Gives the owner write rights back when the test ends, so QTemporaryDir can delete the
    // folder.
    auto restore =
        qScopeGuard([&] { QFile::setPermissions(folder, readOnly | QFile::WriteOwner); });
    QFile probe(folder + QStringLiteral("/probe"));
    // If a probe file can be created, the rights do not bind for this user; the probe is removed
    // before skipping so it does not remain.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        QSKIP("Folder permissions do not bind here (running as root)");
    }

    QVERIFY(!safewrite::writeFile(path, format(Layout::SP4, getterOf(fixtureValues()))));
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"skin.ini"});
}

// Builds main on QCoreApplication without a GUI. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(SkinIniTest)
#include "SkinIniTest.moc"
