// skin.ini: the reader on any bytes, and the writer read back in both layouts.
//
// Rules:
// - whatever a file holds, the fields read from it, written in either layout and read again,
//   come back exactly, and writing them again gives the same bytes;
// - fields as the editor holds them (single-byte text without line breaks, each within its
//   maxFieldLength) are written as 130 (SP4) or 122 (SP3) lines, each ending in CR LF and none
//   over the 128 characters the card reads, and read back as the reader's rules say: a key's
//   text up to a "=", the first six characters of a six-character key, a switched-off menu key
//   as its comment line;
// - a character the code page cannot hold is written as "?".

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <string_view>

#include "FuzzCheck.h"
#include "core/skinini/ColourTable.h"
#include "core/skinini/SkinIniReader.h"
#include "core/skinini/SkinIniWriter.h"
#include "core/text/CodePage.h"
#include "core/text/StringViews.h"

using namespace skinini;

namespace {

QString layoutName(Layout layout) { return layout == Layout::SP4 ? "SP4" : "SP3"; }

using Fields = QHash<QString, QString>;

Fields fieldsOf(const ColourSlots& table) {
    Fields fields;
    fillFields(table, [&](std::string_view field, const QString& text) {
        fields.insert(qs(field), text);
    });
    return fields;
}

FieldGetter getterOf(const Fields& fields) {
    return [&fields](std::string_view field) { return fields.value(qs(field)); };
}

Fields readBack(const QByteArray& written) {
    ColourSlots table;
    readBytes(written, table);
    return fieldsOf(table);
}

QString difference(const Fields& got, const Fields& expected) {
    for (const std::string_view field : fieldOrder()) {
        const QString name = qs(field);
        if (got.value(name) != expected.value(name))
            return QStringLiteral("%1: read back \"%2\", expected \"%3\"")
                .arg(name, got.value(name), expected.value(name));
    }
    return QStringLiteral("no difference");
}

// Every line ends in CR LF, no CR or LF stands anywhere else, and the layout has its number of
// lines. With `withinLimit`, no line (line end aside) is longer than the card reads.
void checkLines(const QByteArray& written, Layout layout, bool withinLimit) {
    FUZZ_CHECK(written.endsWith("\r\n"), layoutName(layout) + ": the last line has no CR LF");
    qsizetype lines = 0;
    for (qsizetype start = 0; start < written.size(); ++lines) {
        const qsizetype crlf = written.indexOf("\r\n", start);
        FUZZ_CHECK(crlf >= 0, layoutName(layout) + ": a line without CR LF");
        const QByteArrayView line = QByteArrayView(written).sliced(start, crlf - start);
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'),
                   layoutName(layout) + ": a lone CR or LF in line " + QString::number(lines + 1));
        if (withinLimit)
            FUZZ_CHECK(line.size() <= maxLineLength, QStringLiteral("%1: line %2 has %3 characters")
                                                         .arg(layoutName(layout))
                                                         .arg(lines + 1)
                                                         .arg(line.size()));
        start = crlf + 2;
    }
    FUZZ_CHECK(lines == (layout == Layout::SP4 ? 130 : 122),
               QStringLiteral("%1: %2 lines").arg(layoutName(layout)).arg(lines));
}

// Any bytes: read, then write and read again.
void fileRoundTrip(const QByteArray& bytes) {
    ColourSlots table;
    readBytes(bytes, table);
    const Fields fields = fieldsOf(table);
    for (const Layout layout : {Layout::SP4, Layout::SP3}) {
        const QByteArray written = format(layout, getterOf(fields));
        checkLines(written, layout, false);
        const Fields again = readBack(written);
        FUZZ_CHECK(again == fields, layoutName(layout) + ": " + difference(again, fields));
        FUZZ_CHECK(format(layout, getterOf(again)) == written,
                   layoutName(layout) + ": writing what was read back gives other bytes");
    }
}

bool isMenuKey(std::string_view key) {
    for (const std::string_view menu : menuKeys())
        if (menu == key) return true;
    return false;
}

// What the reader keeps of the text after "key=": up to the next "=", and of a six-character
// key its first six characters.
QString kept(const KeyRule& rule, const QString& value) {
    QString text = value.left(value.indexOf(u'='));
    if (rule.kept == Kept::FirstSix) text.truncate(6);
    return text;
}

// A field's text as the editor's field may hold it, made from the fuzzer's bytes.
QString fieldText(FuzzedDataProvider& input, std::string_view field) {
    const int limit = maxFieldLength(field);
    QString text;
    switch (input.ConsumeIntegralInRange<int>(0, 4)) {
        case 0:
            return {};
        case 1:  // a menu key switched off, or the menu background line
            return field == menuBackgroundField ? qs(menuBackgroundLine) : u';' + qs(field);
        case 2:  // another field's line, in the menu background field
            if (field == menuBackgroundField) {
                const auto keys = keyRules();
                const KeyRule& rule =
                    keys[input.ConsumeIntegralInRange<size_t>(0, keys.size() - 1)];
                text = input.ConsumeBool() ? u';' + qs(rule.key) : qs(rule.key) + u'=';
            }
            text += codepage::decode(input.ConsumeRandomLengthString(limit));
            break;
        case 3:  // single-byte text of any kind
            text = codepage::decode(input.ConsumeRandomLengthString(limit));
            break;
        default: {  // characters the code page cannot hold too (which the fields refuse)
            const std::string raw = input.ConsumeRandomLengthString(2 * limit);
            text = QString(reinterpret_cast<const QChar*>(raw.data()), qsizetype(raw.size() / 2));
        }
    }
    text.remove(u'\r');
    text.remove(u'\n');
    text.truncate(limit);
    return text;
}

// What the written file holds for each field once read: the field's text with every character
// the code page cannot hold as "?", read by the reader's rules; the menu background line, being
// written as it stands, is read as any line is.
Fields expectedReadBack(const Fields& fields) {
    Fields expected;
    for (const KeyRule& rule : keyRules()) {
        const QString key = qs(rule.key);
        const QString value = codepage::decode(codepage::encode(fields.value(key)));
        expected[key] = isMenuKey(rule.key) && value == u';' + key ? value : kept(rule, value);
    }
    const QString background =
        codepage::decode(codepage::encode(fields.value(qs(menuBackgroundField))));
    expected[qs(menuBackgroundField)] = QString();
    for (const CommentLine& comment : commentLines())
        if (background == qs(comment.line)) expected[qs(comment.field)] = background;
    const qsizetype equals = background.indexOf(u'=');
    for (const KeyRule& rule : keyRules())
        if (equals >= 0 && background.first(equals) == qs(rule.key))
            expected[qs(rule.key)] = kept(rule, background.sliced(equals + 1));
    return expected;
}

void editorFields(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    Fields fields;
    for (const std::string_view field : fieldOrder()) fields[qs(field)] = fieldText(input, field);
    const Fields expected = expectedReadBack(fields);
    for (const Layout layout : {Layout::SP4, Layout::SP3}) {
        const QByteArray written = format(layout, getterOf(fields));
        checkLines(written, layout, true);
        const Fields again = readBack(written);
        FUZZ_CHECK(again == expected, layoutName(layout) + ": " + difference(again, expected));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fileRoundTrip(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    editorFields(data, size);
    return 0;
}
