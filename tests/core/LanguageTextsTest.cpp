/*
 * Tests the language-text code: the fixed list of 267 keys with their built-in French texts, the
 * LanguageTexts table that holds one text per key, the parser and loader for star-separated
 * language files, the listing of language files in a folder, and the options file that records the
 * chosen language. The helpers in the anonymous namespace build expected key names and read every
 * slot back through LanguageTexts::text, so a slot counts as filled only when its text is
 * nonempty. Each _data method supplies the rows that the method of the same name fetches. The file
 * tests write bytes into a QTemporaryDir and load them back.
 */
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "core/text/LanguageFile.h"
#include "core/text/LanguageKeys.h"
#include "core/text/LanguageTexts.h"
#include "core/text/OptionsFile.h"
#include "core/text/StringViews.h"

namespace {

// Builds prefix plus a zero-padded number for each value from `from` to `to`. For example,
// ("Titre", 1, 3, 2) gives Titre01, Titre02 and Titre03. A number longer than width is not cut, so
// ("Code01", 100, 103, 3) gives Code01100 to Code01103. If from is greater than to, the list is
// empty.
QStringList numbered(const QString& prefix, int from, int to, int width) {
    QStringList keys;
    for (int i = from; i <= to; ++i)
        keys << prefix + QString::number(i).rightJustified(width, u'0');
    return keys;
}

// The label keys whose texts go straight onto their labels instead of into the table.
QSet<QString> directKeys() {
    // The count is 5 + 1 + 14 + 6 + 5 + 3 + 3 = 37, which matches the count checked in keyList.
    QStringList keys = numbered("Titre", 1, 5, 2);
    keys << "Titre09" << numbered("STitre", 1, 14, 2) << numbered("STitre", 17, 22, 2)
         << numbered("Ligne0200", 1, 5, 1) << numbered("Ligne0300", 1, 3, 1) << "Ligne04001"
         << "Ligne04002"
         << "Ligne05001";
    // A set drops duplicates and order, so keyList also checks the count of 37 on its own.
    return QSet<QString>(keys.begin(), keys.end());
}

// Texts come back in key-list order, so two snapshots taken this way can be compared slot by slot.
QStringList allTexts(const LanguageTexts& texts) {
    QStringList out;
    for (const auto& key : languagekeys::all()) out << texts.text(qs(key.key));
    return out;
}

int filledSlots(const LanguageTexts& texts) {
    int n = 0;
    for (const QString& t : allTexts(texts)) n += t.isEmpty() ? 0 : 1;
    return n;
}

// Fails if the file cannot be opened or if fewer bytes are written than given.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable or missing file gives an empty array, so callers detect failure by checking for
// emptiness.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// QtTest runs these private slots in the order they are declared, and each slot runs on a fresh
// test object setup.
class LanguageTextsTest : public QObject {
    Q_OBJECT

private slots:
    void keyList();
    void builtinTexts_data();
    void builtinTexts();
    void tableIgnoresUnknownKeys();
    void installBuiltinSkipsDirectKeys();
    void installBuiltinByKind_data();
    void installBuiltinByKind();
    void loadFile_data();
    void loadFile();
    void loadFileOverwritesOnlyGivenKeys();
    void loadFileFailureChangesNothing();
    void parseSurvivesJunk();
    void languageList();
    void builtinFrenchLeadsTheList_data();
    void builtinFrenchLeadsTheList();
    void optionsValues_data();
    void optionsValues();
    void optionsWriteRoundTrip_data();
    void optionsWriteRoundTrip();
    void optionsWriteFailure();
    void englishFile();
};

void LanguageTextsTest::keyList() {
    const auto keys = languagekeys::all();
    QCOMPARE(keys.size(), size_t(267));

    // The expected order is the list's own order, not sorted by number. For example, Code01070,
    // Code01071 and Code01095 come before Code01001. CMD06 is left out.
    QStringList expected = numbered("Onglet", 1, 8, 2) + numbered("Titre", 1, 10, 2) +
                           numbered("STitre", 1, 26, 2) + numbered("Ligne0200", 1, 5, 1) +
                           numbered("Ligne0300", 1, 3, 1);
    expected << "Ligne04001"
             << "Ligne04002"
             << "Ligne05001";
    // With width 1, ("Code0107", 0, 1, 1) yields Code01070 and Code01071, and ("Code010", 95, 99,
    // 2) yields Code01095 to Code01099.
    expected += numbered("Ligne0600", 1, 3, 1) + numbered("Code0107", 0, 1, 1) +
                numbered("Code010", 95, 99, 2) + numbered("Code01", 100, 103, 3) +
                numbered("Ligne070", 1, 32, 2) +
                numbered("Ligne080", 1, 10, 2) + numbered("CMD", 1, 5, 2) +
                numbered("CMD", 7, 54, 2) + numbered("Skin", 1, 4, 2) +
                numbered("Code010", 1, 53, 2) + numbered("Code010", 75, 94, 2) +
                numbered("CMD", 55, 69, 2) + numbered("Code010", 54, 64, 2);
    // The pieces sum to 55 + 3 + 2 + 5 + 4 + 32 + 10 + 5 + 48 + 4 + 53 + 20 + 15 + 11 = 267.
    QCOMPARE(expected.size(), 267);

    QSet<QString> direct;
    for (int i = 0; i < int(keys.size()); ++i) {
        const QString key = qs(keys[size_t(i)].key);
        QCOMPARE(key, expected.at(i));
        // indexOf must give each key's position in the list.
        QCOMPARE(languagekeys::indexOf(key), i);
        // Every key needs a nonempty built-in text. The key name is printed if this fails.
        QVERIFY2(!keys[size_t(i)].builtin.empty(), qPrintable(key));
        if (keys[size_t(i)].setDirectly) direct.insert(key);
    }
    QCOMPARE(direct, directKeys());
    QCOMPARE(direct.size(), 37);

    // indexOf matches exactly. It is case-sensitive, does not trim, does not accept a different
    // number of digits, and gives -1 for the skipped CMD06 and for the empty string.
    QCOMPARE(languagekeys::indexOf(u"CMD06"), -1);
    QCOMPARE(languagekeys::indexOf(u"onglet01"), -1);
    QCOMPARE(languagekeys::indexOf(u"Onglet01 "), -1);
    QCOMPARE(languagekeys::indexOf(u"Onglet1"), -1);
    QCOMPARE(languagekeys::indexOf(u""), -1);
}

void LanguageTextsTest::builtinTexts_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // Built-in texts are compared character for character, spelling included, so each row must
    // match the stored string exactly.
    const std::pair<const char*, const char*> rows[] = {
        {"Onglet01", "Acceuil"},
        {"Onglet06", "Etape Final"},
        {"Onglet07", "Précédent"},
        {"Titre01", "Version Française"},
        {"Titre07", "Aperçus"},
        {"Titre10", "Mode Avancée: Edition du fichier skin.ini:"},
        {"STitre10", "Sélection d'un model de commande et d'icône"},
        {"STitre15", "Sélection des bouttons de commandes:"},
        {"STitre21", "Enregistrer directement dans votre carte Micro SD (OS3 SP4 et plus)"},
        {"STitre24", "Alternative au fond des menus déroulant (ClientBG)(170x170 pixels)"},
        {"Ligne02005",
         "Les testes audio nécessite Window Media Player pour pouvoir tester les fichiers."},
        {"Ligne03001", "Nom du fichier: scmenu.bmp Taille (en pixel): 256x 24"},
        {"Ligne05001", "Les options d'affichage n'affectent pas le skin."},
        {"Ligne06003", "Dossier: Non"},
        {"Ligne07013", "Curseur du fichier lut précédant"},
        {"Ligne07022", "Ombre des Barre de titre actives"},
        {"Ligne07029", "Fond de la barre de défilement (sb_body)"},
        {"Ligne08005", "Sauvegarde"},
        {"CMD02", "Ouvrir un skin éxistant"},
        {"CMD07", "Sélectionnez un model existant"},
        {"CMD11", "Zone cachée du c_File.bmp"},
        {"CMD15", "Fenetre d'information principale"},
        {"CMD32", "Defaut"},
        {"CMD33", "0%"},
        {"CMD37", "100%"},
        {"CMD40", "Grande taille 256x16 pixels (recommandée)"},
        {"CMD49", "Atelier Photo"},
        {"CMD53", "Informations du dateur"},
        {"Skin01", "Sauver"},
        {"Skin04", "Aide"},
        {"Code01007", "Un fichier '.ini' de ce nom existe déjà"},
        {"Code01009", "Vous avez annuler l'enregistrement !"},
        {"Code01011", "Une erreur c'est produite !"},
        {"Code01023", "Select your language:"},
        {"Code01032", "Voulez-vous qu'en même créer le dossier avec le skin ?"},
        {"Code01038", "Il est possible que votre version de L'OS 3 ne soit pas en SP4"},
        {"Code01040", "(Dossier: scshell si manquant et le dossier: skin si manquant)"},
        {"Code01043", "contenant les screenshots de Trelvane ?"},
        {"CMD55", "Ajuster"},
        {"CMD56", "Remplir"},
        {"CMD57", "Skins ouverts récemment"},
    };
    // Each row is named after its key, so a failure names the key that differs.
    for (const auto& [key, text] : rows) QTest::newRow(key) << QString(key) << QString(text);
}

void LanguageTextsTest::builtinTexts() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(languagekeys::builtinText(key), text);
}

void LanguageTextsTest::tableIgnoresUnknownKeys() {
    LanguageTexts texts;
    // A new table starts with every slot empty.
    QCOMPARE(filledSlots(texts), 0);
    // set refuses keys that are not in the list and stores nothing for them.
    QVERIFY(!texts.set(u"CMD06", "x"));
    QVERIFY(!texts.set(u"onglet01", "x"));
    QCOMPARE(filledSlots(texts), 0);
    QCOMPARE(texts.text(u"CMD06"), QString());
    QCOMPARE(languagekeys::builtinText(u"CMD06"), QString());

    // The last key of the list is stored like any other.
    QVERIFY(texts.set(u"Code01043", "last"));
    QCOMPARE(texts.text(u"Code01043"), "last");
    QCOMPARE(filledSlots(texts), 1);
}

void LanguageTextsTest::installBuiltinSkipsDirectKeys() {
    LanguageTexts texts;
    // STitre22 is a direct label key, and Onglet01 is not, so the two show the two outcomes of
    // installing.
    texts.set(u"STitre22", "kept");
    texts.set(u"Onglet01", "replaced");
    texts.installBuiltin();

    const QSet<QString> direct = directKeys();
    for (const auto& key : languagekeys::all()) {
        const QString name = qs(key.key);
        // STitre22 is checked separately because its earlier value must survive the install.
        if (name == "STitre22") continue;
        // Direct label keys stay empty. Every other key takes its built-in text and replaces any
        // earlier value.
        const QString expected = direct.contains(name) ? QString() : qs(key.builtin);
        QCOMPARE(texts.text(name), expected);
    }
    QCOMPARE(texts.text(u"STitre22"), "kept");
    QCOMPARE(texts.text(u"Onglet01"), "Acceuil");
}

// Which slots each kind of installing fills: all but the 37 label keys, every one, or only the
// keys the editor added (which language files written before them lack).
void LanguageTextsTest::installBuiltinByKind_data() {
    // The kind is stored as an int so the column needs no enum metatype, and it is cast back in
    // installBuiltinByKind.
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("filled");
    QTest::addColumn<QStringList>("filledKeys");
    QTest::addColumn<QStringList>("emptyKeys");
    using Keys = LanguageTexts::Keys;
    // 267 − 37 = 230 slots are filled. Titre02 is a direct key, so it stays empty.
    QTest::newRow("start-up") << int(Keys::ExceptDirectLabels) << 267 - 37
                              << QStringList{"Onglet01", "CMD69"} << QStringList{"Titre02"};
    QTest::newRow("French chosen")
        << int(Keys::All) << 267 << QStringList{"Titre02", "Code01052"} << QStringList{};
    // There are 68 slots. CMD53 and Code01043 stay empty while CMD54 and Code01044 are filled.
    QTest::newRow("editor's own keys")
        << int(Keys::EditorOwn) << 68
        << QStringList{"CMD54", "Code01044", "Code01045", "Code01046", "Code01047",
                       "CMD55", "CMD62",     "CMD68",     "CMD69",     "Code01052"}
        << QStringList{"Onglet01", "CMD53", "Code01043", "Titre02"};
}

void LanguageTextsTest::installBuiltinByKind() {
    QFETCH(int, which);
    QFETCH(int, filled);
    QFETCH(QStringList, filledKeys);
    QFETCH(QStringList, emptyKeys);
    LanguageTexts texts;
    texts.installBuiltin(LanguageTexts::Keys(which));
    QCOMPARE(filledSlots(texts), filled);
    // Filled slots must hold exactly the built-in text.
    for (const QString& key : filledKeys) QCOMPARE(texts.text(key), languagekeys::builtinText(key));
    for (const QString& key : emptyKeys) QCOMPARE(texts.text(key), QString());
    // The table the editor starts with holds the editor's own keys, and nothing else.
    if (LanguageTexts::Keys(which) == LanguageTexts::Keys::EditorOwn)
        QCOMPARE(filledSlots(LanguageTexts::withEditorOwnKeys()), filled);
}

// Each row is a language file loaded into an empty table: the text then found under `key`,
// and how many slots are filled (-1: not checked).
void LanguageTextsTest::loadFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("filled");

    // The text runs from the first star up to the next one, so "Deutsch*Version" stores "Deutsch".
    QTest::newRow("second star ends the text")
        << QByteArray("Titre01*Deutsch*Version\r\n") << "Titre01"
        << "Deutsch" << 1;
    // CMD06 is not in the key list, so the line stores nothing.
    QTest::newRow("unknown number") << QByteArray("CMD06*Text\r\n") << "CMD06"
                                    << "" << 0;
    QTest::newRow("letter case") << QByteArray("titre01*X\r\n") << "Titre01"
                                 << "" << 0;
    // A blank before or after the key stops it from matching, so both lines are ignored.
    QTest::newRow("key with blank") << QByteArray(" Onglet01*X\r\nOnglet01 *Y\r\n") << "Onglet01"
                                    << "" << 0;
    // A leading star gives an empty key, and the line is dropped whole, including the key-like
    // text after the star.
    QTest::newRow("empty key") << QByteArray("*Onglet01*X\r\n") << "Onglet01"
                               << "" << 0;
    // Only the line end is removed. Spaces and the tab stay in the text.
    QTest::newRow("nothing trimmed") << QByteArray("Onglet01*  Home \t\r\n") << "Onglet01"
                                     << "  Home \t" << 1;
    // Lines with no star are skipped, and the lines after them are still read.
    QTest::newRow("line without star")
        << QByteArray("Onglet01 Home\r\nOnglet02\r\nOnglet03*Three\r\n") << "Onglet03"
        << "Three" << 1;
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nOnglet01*Home\r\n\r\n\r\n") << "Onglet01"
                                 << "Home" << 1;
    QTest::newRow("LF only") << QByteArray("Onglet01*Home\nOnglet02*Two\n") << "Onglet02"
                             << "Two" << 2;
    // A lone CR ends a line as CRLF and LF do.
    QTest::newRow("lone CR") << QByteArray("Onglet01*Home\rOnglet02*Two\r") << "Onglet01"
                             << "Home" << 2;
    QTest::newRow("mixed ends, no final end")
        << QByteArray("Onglet01*A\r\nOnglet02*B\rOnglet03*C\nOnglet04*D") << "Onglet04"
        << "D" << 4;
    // The CR ends the line "Onglet01", which has no star. The rest, "*X", has an empty key, so
    // nothing is stored.
    QTest::newRow("CR before star splits the line") << QByteArray("Onglet01\r*X\r\n") << "Onglet01"
                                                    << "" << 0;
    // E9 alone is not valid UTF-8, so the file is read in the code page and gives the expected
    // "été".
    QTest::newRow("Latin-1") << QByteArray("Onglet01*\xe9t\xe9\r\n") << "Onglet01"
                             << QString::fromUtf8("été") << 1;
    QTest::newRow("Windows-1252 quotes, dashes and letters")
        << QByteArray(
               "Onglet01*\x93"
               "C\x9cur d\x92\xe9t\xe9\x94 \x96 5 \x80\x85\r\n")
        << "Onglet01" << QString::fromUtf8("“Cœur d’été” – 5 €…") << 1;
    // Bytes that Windows-1252 leaves undefined become the code points of the same value, for
    // example 81 becomes U+0081.
    QTest::newRow("undefined Windows-1252 bytes")
        << QByteArray("Onglet01*\x81\x8d\x8f\x90\x9d\r\n") << "Onglet01"
        << QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d") << 1;
    QTest::newRow("UTF-8") << QByteArray("Onglet01*\xc3\xa9t\xc3\xa9\r\n") << "Onglet01"
                           << QString::fromUtf8("été") << 1;
    // A leading byte-order mark is removed before the first key.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbfOnglet01*\xc3\xa9\r\n") << "Onglet01"
                                    << QString::fromUtf8("é") << 1;
    // The whole file decides: one byte that is no UTF-8 puts every line in the code page.
    QByteArray utf8Lines;
    // Each line is 13 bytes, and 40,000 lines give 520,000 bytes of valid UTF-8.
    for (int i = 0; i < 40000; ++i) utf8Lines += "Onglet02*\xc3\xa9\r\n";
    // The final lone E9 makes the whole file code page. C3 A9 in every earlier line then reads as
    // "Ã©". The repeated Onglet02 fills one slot and Onglet03 fills another, so two slots are
    // filled.
    QTest::newRow("one code-page byte after 500 KB of UTF-8")
        << utf8Lines + "Onglet03*\xe9\r\n"
        << "Onglet02" << QString::fromUtf8("Ã©") << 2;
    // The line end splits C3 from A9, so the file is not UTF-8 and C3 reads as "Ã". The line
    // holding only A9 has no star and is skipped.
    QTest::newRow("UTF-8 sequence cut by a line end")
        << QByteArray("Onglet01*\xc3\r\n\xa9\r\n") << "Onglet01" << QString::fromUtf8("Ã") << 1;
    QTest::newRow("UTF-8 sequence cut by the end of the file")
        << QByteArray("Onglet01*A\r\nOnglet02*\xc3") << "Onglet02" << QString::fromUtf8("Ã") << 2;
    // A mark after the first line stays in the key, so Onglet02 does not match.
    QTest::newRow("byte-order mark dropped only at the start")
        << QByteArray("\xef\xbb\xbfOnglet01*A\r\n\xef\xbb\xbfOnglet02*B\r\n") << "Onglet02"
        << "" << 1;
    // With the file read in the code page, the three mark bytes stay as characters in the first
    // key. Onglet01 therefore misses, and only Onglet02 is stored, as "€".
    QTest::newRow("byte-order mark of a code-page file stays in the key")
        << QByteArray("\xef\xbb\xbfOnglet01*\xe9\r\nOnglet02*\x80\r\n") << "Onglet02"
        << QString::fromUtf8("€") << 1;
    // A NUL byte neither ends the line nor cuts the text.
    QTest::newRow("NUL byte kept") << QByteArray("Onglet01*A") + '\0' + "B\r\nOnglet02*C\r\n"
                                   << "Onglet01" << QString::fromLatin1("A\0B", 3) << 2;

    QByteArray repeated;
    for (int i = 0; i < 1000; ++i) repeated += "Onglet01*T" + QByteArray::number(i) + "\r\n";
    QTest::newRow("repeated key keeps the last") << repeated << "Onglet01"
                                                 << "T999" << 1;

    // This line is 1 << 20 = 1,048,576 bytes and must be read without being cut.
    const QByteArray big(1 << 20, 'x');
    QTest::newRow("1 MB line") << "Onglet01*" + big + "\r\nOnglet02*Two\r\n"
                               << "Onglet01" << QString::fromLatin1(big) << 2;
    QTest::newRow("empty file") << QByteArray() << "Onglet01"
                                << "" << 0;
    QTest::newRow("byte-order mark alone") << QByteArray("\xef\xbb\xbf") << "Onglet01"
                                           << "" << 0;
}

// loadFile must return true for every row, even when no line yields a usable entry.
void LanguageTextsTest::loadFile() {
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, filled);

    QTemporaryDir dir;
    const QString path = dir.filePath("Test.ini");
    QVERIFY(writeFile(path, file));
    LanguageTexts texts;
    QVERIFY(texts.loadFile(path));
    QCOMPARE(texts.text(key), text);
    if (filled >= 0) QCOMPARE(filledSlots(texts), filled);
}

// Loading writes only the keys the file names and leaves every other slot as it was.
void LanguageTextsTest::loadFileOverwritesOnlyGivenKeys() {
    QTemporaryDir dir;
    const QString home = dir.filePath("Home.ini");
    const QString blank = dir.filePath("Blank.ini");
    QVERIFY(writeFile(home, "Onglet01*Home\r\nTitre01*Deutsch\r\n"));
    QVERIFY(writeFile(blank, "Onglet01*\r\n"));

    LanguageTexts texts;
    texts.installBuiltin();
    QVERIFY(texts.loadFile(home));
    QCOMPARE(texts.text(u"Onglet01"), "Home");
    QCOMPARE(texts.text(u"Titre01"), "Deutsch");
    QCOMPARE(texts.text(u"Onglet02"), "Etape 01");
    // Titre02 is a direct key, so installBuiltin left it empty and the file did not name it.
    QCOMPARE(texts.text(u"Titre02"), QString());

    // A line with nothing after the star clears its slot to empty text.
    QVERIFY(texts.loadFile(blank));
    QCOMPARE(texts.text(u"Onglet01"), QString());
    QCOMPARE(texts.text(u"Titre01"), "Deutsch");
}

// A missing file, a missing folder, a folder in place of a file, and an empty path must each make
// loadFile return false and leave every slot as it was.
void LanguageTextsTest::loadFileFailureChangesNothing() {
    QTemporaryDir dir;
    LanguageTexts texts;
    texts.installBuiltin();
    texts.set(u"Titre01", "Deutsch");
    const QStringList before = allTexts(texts);

    QVERIFY(!texts.loadFile(dir.filePath("Missing.ini")));
    QVERIFY(!texts.loadFile(dir.filePath("NoFolder/English.ini")));
    QVERIFY(QDir(dir.path()).mkdir("Folder.ini"));
    QVERIFY(!texts.loadFile(dir.filePath("Folder.ini")));
    QVERIFY(!texts.loadFile(QString()));
    QCOMPARE(allTexts(texts), before);
}

void LanguageTextsTest::parseSurvivesJunk() {
    // The fixed seed gives the same junk on every run, so any failure can be repeated.
    QRandomGenerator random(20080219);
    QByteArray junk(256 * 1024, Qt::Uninitialized);
    for (char& c : junk) c = char(random.bounded(256));
    const QByteArray file = junk + "\r\nOnglet03*After\r\n";

    // The junk may or may not yield entries, but the line after the final CRLF must parse as the
    // last one.
    const QList<languagefile::Entry> entries = languagefile::parse(file);
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.last().key, "Onglet03");
    QCOMPARE(entries.last().text, "After");
    for (const auto& entry : entries) {
        // A star always separates the key from the text, and a line end always ends the text, so
        // neither appears inside an entry.
        QVERIFY(!entry.key.contains(u'*') && !entry.text.contains(u'*'));
        QVERIFY(!entry.text.contains(u'\n') && !entry.text.contains(u'\r'));
    }
}

void LanguageTextsTest::languageList() {
    QTemporaryDir dir;
    for (const char* name : {"English.ini", "Deutsch.INI", "my.ini.ini", "notes.txt", ".hidden.ini",
                             "ini", "Old.ini.bak"}) {
        QVERIFY(writeFile(dir.filePath(name), "Onglet01*x\r\n"));
    }
    QVERIFY(QDir(dir.path()).mkdir("Folder.ini"));

    // Only files ending in .ini, in any letter case, count. Hidden files, the bare name "ini",
    // names ending in ".bak" and folders are left out. The listing order is not checked, so the
    // names are sorted first.
    QStringList names = languagefile::listLanguages(dir.path());
    names.sort();
    // "English.ini" is listed as "English", "my.ini.ini" is listed as "my", and "Deutsch.INI" is
    // listed under its full name.
    QCOMPARE(names, QStringList({"Deutsch.INI", "English", "my"}));

    // A missing folder gives an empty list rather than an error.
    QCOMPARE(languagefile::listLanguages(dir.filePath("Missing")), QStringList());
}

void LanguageTextsTest::builtinFrenchLeadsTheList_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("offered");
    // With no files, only the built-in French name is offered.
    QTest::newRow("no file") << QStringList{} << QStringList{"Français"};
    QTest::newRow("files") << QStringList{"English", "Deutsch"}
                           << QStringList{"Français", "English", "Deutsch"};
    // A file of its name takes its place (and is loaded as any file); another case is another
    // name, as every language name is.
    QTest::newRow("a file named Français")
        << QStringList{"English", "Français"} << QStringList{"Français", "English"};
    QTest::newRow("another letter case")
        << QStringList{"français"} << QStringList{"Français", "français"};
}

void LanguageTextsTest::builtinFrenchLeadsTheList() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, offered);
    // The built-in language name itself is fixed as "Français".
    QCOMPARE(languagefile::builtinLanguage(), QString::fromUtf8("Français"));
    QCOMPARE(languagefile::withBuiltin(files), offered);
}

void LanguageTextsTest::optionsValues_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("values");

    // The key must be exactly "Language" with no blank before "=". The value runs from the first
    // "=" up to the next "=" or the line end, and it is not trimmed.
    QTest::newRow("one language") << QByteArray("Language=English\r\n") << QStringList{"English"};
    QTest::newRow("lower-case key") << QByteArray("language=English\r\n") << QStringList{};
    QTest::newRow("key with blank") << QByteArray("Language =English\r\n") << QStringList{};
    // An empty value is still returned, as an empty string.
    QTest::newRow("empty value") << QByteArray("Language=\r\n") << QStringList{""};
    QTest::newRow("no equals sign")
        << QByteArray("Language\r\nLanguage English\r\n") << QStringList{};
    QTest::newRow("second equals sign ends the value")
        << QByteArray("Language=A=B\r\n") << QStringList{"A"};
    QTest::newRow("value not trimmed") << QByteArray("Language= A \r\n") << QStringList{" A "};
    QTest::newRow("several lines in order")
        << QByteArray("\r\nLanguage=A\r\n\r\nOther=B\r\nLanguage=C\r\n") << QStringList{"A", "C"};
    QTest::newRow("LF only and lone CR")
        << QByteArray("Language=A\nLanguage=B\rLanguage=C") << QStringList{"A", "B", "C"};
    // Values are decoded as language files are: UTF-8 if the whole input is valid UTF-8, and the
    // code page otherwise.
    QTest::newRow("Latin-1 name") << QByteArray(
                                         "Language=Fran\xe7"
                                         "ais\r\n")
                                  << QStringList{QString::fromUtf8("Français")};
    QTest::newRow("UTF-8 name") << QByteArray(
                                       "Language=Fran\xc3\xa7"
                                       "ais\r\n")
                                << QStringList{QString::fromUtf8("Français")};
    QTest::newRow("Windows-1252 name")
        << QByteArray("Language=C\x9cur\x92s\r\n") << QStringList{QString::fromUtf8("Cœur’s")};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void LanguageTextsTest::optionsValues() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, values);
    QCOMPARE(optionsfile::languageValues(file), values);
}

void LanguageTextsTest::optionsWriteRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // The written form uses the code page where each character fits and reads back unchanged, and
    // UTF-8 otherwise. Every line ends in CRLF.
    QTest::newRow("ASCII") << "English" << QByteArray("Language=English\r\n");
    QTest::newRow("empty") << "" << QByteArray("Language=\r\n");
    QTest::newRow("Latin-1") << QString::fromUtf8("Français")
                             << QByteArray(
                                    "Language=Fran\xe7"
                                    "ais\r\n");
    QTest::newRow("Windows-1252") << QString::fromUtf8("Cœur’s – €")
                                  << QByteArray("Language=C\x9cur\x92s \x96 \x80\r\n");
    // Byte 81 reads back as U+0081, so the code page can hold it.
    QTest::newRow("undefined Windows-1252 byte")
        << QString::fromUtf16(u"A\u0081") << QByteArray("Language=A\x81\r\n");
    // Byte 80 would read back as "€", so U+0080 is written in its UTF-8 form, C2 80.
    QTest::newRow("control character the code page cannot hold")
        << QString::fromUtf16(u"A\u0080") << QByteArray("Language=A\xc2\x80\r\n");
    // These characters have no code-page byte, so the whole line is written as UTF-8.
    QTest::newRow("outside the code page")
        << QString::fromUtf8("日本語") << QString::fromUtf8("Language=日本語\r\n").toUtf8();
    // Its code-page bytes C3 A9 would read back as UTF-8 "é", so it is written as UTF-8.
    QTest::newRow("code page that looks like UTF-8")
        << QString::fromUtf8("Ã©") << QByteArray("Language=\xc3\x83\xc2\xa9\r\n");
}

// The file is first filled with a longer Language line and an Other line. The exact comparison
// then shows that writing replaces the whole file, leaving neither extra lines nor old bytes.
void LanguageTextsTest::optionsWriteRoundTrip() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    const QString path = dir.filePath("Options.ini");
    QVERIFY(writeFile(path, "Language=Something much longer\r\nOther=1\r\n"));
    QVERIFY(optionsfile::writeLanguage(path, name));
    const QByteArray written = readFile(path);
    QCOMPARE(written, bytes);
    // Reading back what was written must give the name alone, which proves the two directions
    // agree.
    QCOMPARE(optionsfile::languageValues(written), QStringList{name});
}

// Writing fails when the folder is missing and does not create the folder.
void LanguageTextsTest::optionsWriteFailure() {
    QTemporaryDir dir;
    QVERIFY(!optionsfile::writeLanguage(dir.filePath("Missing/Options.ini"), "English"));
    QVERIFY(!QFile::exists(dir.filePath("Missing")));
}

void LanguageTextsTest::englishFile() {
    // If the variable is unset, qEnvironmentVariable gives an empty string and the path becomes
    // "/Language/English.ini". The check below prints that path.
    const QString path = qEnvironmentVariable("TRELVANE_SOURCE_DATA") + "/Language/English.ini";
    const QByteArray bytes = readFile(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));

    QVERIFY(bytes.endsWith("\r\n"));
    // Every byte must be printable ASCII or part of a line end, so the file decodes the same as
    // ASCII, the code page or UTF-8.
    for (const char c : bytes)
        QVERIFY2((uchar(c) >= 0x20 && uchar(c) < 0x7f) || c == '\r' || c == '\n',
                 "not printable ASCII");
    QList<QByteArray> lines = bytes.split('\n');
    // Splitting a file that ends in LF leaves an empty last piece. Removing it leaves one piece
    // per line.
    QVERIFY(lines.takeLast().isEmpty());
    const auto keys = languagekeys::all();
    // The file has exactly one line per key.
    QCOMPARE(lines.size(), qsizetype(keys.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        // Each line must end in CRLF. Removing the CR must leave no CR inside the line.
        QVERIFY2(line.endsWith('\r'), line.constData());
        line.chop(1);
        QVERIFY2(!line.contains('\r'), line.constData());
        QCOMPARE(line.count('*'), 1);
        // Lines follow the key list's order, and each holds its key before the only star.
        QCOMPARE(QString::fromLatin1(line.left(line.indexOf('*'))), qs(keys[size_t(i)].key));
    }

    LanguageTexts texts;
    QVERIFY(texts.loadFile(path));
    // After loading, no key may be left with empty text, so every key has a nonempty English text.
    for (const auto& key : keys) QVERIFY2(!texts.text(qs(key.key)).isEmpty(), key.key.data());
    QCOMPARE(texts.text(u"Titre01"), "English version");

    // The shipped file's own folder must list it as "English".
    const QStringList names = languagefile::listLanguages(QFileInfo(path).path());
    QVERIFY(names.contains("English"));
}

// QTEST_GUILESS_MAIN runs the tests on a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(LanguageTextsTest)
#include "LanguageTextsTest.moc"
