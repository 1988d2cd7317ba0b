#include "core/skinini/SkinIniReader.h"

#include <QByteArrayView>

#include "core/text/TextFile.h"

namespace skinini {

namespace {

bool sameBytes(QByteArrayView bytes, std::string_view ascii) {
    return bytes == QByteArrayView(ascii.data(), qsizetype(ascii.size()));
}

void readLine(const QByteArray& line, ColourSlots& table) {
    const qsizetype equals = line.indexOf('=');
    const QByteArrayView key =
        equals < 0 ? QByteArrayView(line) : QByteArrayView(line.constData(), equals);

    for (const KeyRule& rule : keyRules()) {
        if (!sameBytes(key, rule.key)) continue;
        // A key of the table without "=" holds no value: the line is dropped.
        if (equals < 0) return;
        const qsizetype start = equals + 1;
        const qsizetype next = line.indexOf('=', start);
        qsizetype length = (next < 0 ? line.size() : next) - start;
        if (rule.kept == Kept::FirstSix) length = qMin<qsizetype>(length, 6);
        table.setSlot(rule.key, textfile::decodeSingleByte(line.mid(start, length)));
        return;
    }

    for (const CommentLine& comment : commentLines()) {
        if (sameBytes(line, comment.line)) {
            table.setSlot(comment.field, textfile::decodeSingleByte(line));
            return;
        }
    }
}

}  // namespace

void readBytes(const QByteArray& bytes, ColourSlots& table) {
    const QList<QByteArray> lines = textfile::splitLines(bytes);
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) continue;
        readLine(line, table);
    }
}

bool readFile(const QString& path, ColourSlots& table) {
    const std::optional<QByteArray> bytes = textfile::readBytes(path);
    if (!bytes) return false;
    readBytes(*bytes, table);
    return true;
}

void fillFields(const ColourSlots& table, const FieldSetter& setField) {
    for (const std::string_view field : fieldOrder()) setField(field, table.slot(field));
}

}  // namespace skinini
