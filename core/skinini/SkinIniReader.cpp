/*
 * Applies skin.ini bytes to a ColourSlots table one line at a time. Each non-empty line's key, the
 * text before its first "=", is compared exactly with the key rules; only if none matches is the
 * whole line compared with the recognised comment lines. Matched values are decoded through the
 * code page, and unmatched lines change nothing. fillFields then passes every slot to the caller's
 * setter in field order.
 */
#include "core/skinini/SkinIniReader.h"

#include <QByteArrayView>

#include "core/text/CodePage.h"
#include "core/text/TextFile.h"

namespace skinini {

namespace {

// A byte-for-byte comparison with no case folding or trimming, so "Title " or "title" matches
// nothing.
bool sameBytes(QByteArrayView bytes, std::string_view ascii) {
    return bytes == QByteArrayView(ascii.data(), qsizetype(ascii.size()));
}

void readLine(QByteArrayView line, ColourSlots& table) {
    const qsizetype equals = line.indexOf('=');
    const QByteArrayView key = equals < 0 ? line : line.first(equals);

    for (const KeyRule& rule : keyRules()) {
        if (!sameBytes(key, rule.key)) continue;
        // A key of the table without "=" holds no value: the line is dropped.
        if (equals < 0) return;
        const qsizetype start = equals + 1;
        const qsizetype next = line.indexOf('=', start);
        // The value stops at the next "=" if there is one: "DesktopBG=123456=x" keeps "123456".
        qsizetype length = (next < 0 ? line.size() : next) - start;
        if (rule.kept == Kept::FirstSix) length = qMin<qsizetype>(length, 6);
        table.setSlot(rule.key, codepage::decode(line.sliced(start, length)));
        return;
    }

    // Reached only when no key matched. The comment lines carry no "=", so their whole text must
    // match.
    for (const CommentLine& comment : commentLines()) {
        if (sameBytes(line, comment.line)) {
            table.setSlot(comment.field, codepage::decode(line));
            return;
        }
    }
}

// One line in memory at a time, so a file of any shape costs little more than its values.
void readLines(textfile::LineReader& reader, ColourSlots& table) {
    while (reader.next()) {
        if (!reader.line().isEmpty()) readLine(reader.line(), table);
    }
}

}  // namespace

void readBytes(const QByteArray& bytes, ColourSlots& table) {
    textfile::LineReader reader(bytes);
    readLines(reader, table);
}

bool readFile(const QString& path, ColourSlots& table) {
    textfile::LineReader reader(path);
    // Returns before any slot is written, leaving the table as it was.
    if (!reader.isOpen()) return false;
    readLines(reader, table);
    return true;
}

void fillFields(const ColourSlots& table, const FieldSetter& setField) {
    // Empty slots are passed on too, so every field is set, possibly to an empty text.
    for (const std::string_view field : fieldOrder()) setField(field, table.slot(field));
}

}  // namespace skinini
