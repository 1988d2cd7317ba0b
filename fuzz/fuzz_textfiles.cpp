// The text files: the code page, the line reader, language files and Options.ini.
//
// Rules:
// - the code page decodes every byte to one character and encodes it back to the same byte;
//   a character it cannot hold is encoded as "?";
// - the line reader gives the lines of its bytes split at CR LF, a lone CR and a lone LF, a
//   final line end opening no further line, also where a line runs across the pieces the reader
//   reads the file in, again after a rewind, and of a file only up to its limit;
// - a language file's lines are its text split at line ends, the text being its UTF-8 when the
//   whole file is valid UTF-8 (a leading byte-order mark dropped), else its code-page text;
//   either way the bytes come back from the text unchanged;
// - an entry's key is the text before a line's first "*", its text what follows up to the next
//   "*"; a line without "*" gives no entry;
// - Options.ini gives the value of every "Language=" line up to a further "="; and a language
//   name written with writeLanguage reads back as the one value of the file.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include "FuzzCheck.h"
#include "core/text/CodePage.h"
#include "core/text/LanguageFile.h"
#include "core/text/OptionsFile.h"
#include "core/text/TextFile.h"

namespace {

// The piece of a file the line reader reads at a time.
constexpr qsizetype kReaderPiece = 64 * 1024;

bool isCr(char c) { return c == '\r'; }
bool isCr(QChar c) { return c == u'\r'; }
bool isLf(char c) { return c == '\n'; }
bool isLf(QChar c) { return c == u'\n'; }
QByteArray owned(QByteArrayView bytes) { return bytes.toByteArray(); }
QString owned(QStringView text) { return text.toString(); }

// The lines of `text` split at CR LF, CR and LF, without their line ends.
template <typename View>
auto splitLines(View text) {
    QList<decltype(owned(text))> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isCr(text[i]) && !isLf(text[i])) continue;
        lines.append(owned(text.sliced(start, i - start)));
        if (isCr(text[i]) && i + 1 < text.size() && isLf(text[i + 1])) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(owned(text.sliced(start)));
    return lines;
}

QList<QByteArray> byteLines(QByteArrayView bytes) { return splitLines(bytes); }
QStringList textLines(QStringView text) { return splitLines(text); }

QList<QByteArray> readAll(textfile::LineReader& reader) {
    QList<QByteArray> lines;
    while (reader.next()) lines.append(reader.line().toByteArray());
    return lines;
}

QStringList languageLines(textfile::LineReader& reader) {
    QStringList lines;
    FUZZ_CHECK(
        textfile::forEachLanguageLine(reader, [&](QStringView line) { lines << line.toString(); }),
        QStringLiteral("a readable source refused"));
    return lines;
}

void codePage(const QByteArray& bytes) {
    const QString text = codepage::decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size(), fuzzcheck::hex(bytes));
    FUZZ_CHECK(codepage::canEncode(text), fuzzcheck::hex(bytes));
    FUZZ_CHECK(codepage::encode(text) == bytes, fuzzcheck::hex(bytes));

    // The same bytes taken as UTF-16 characters, most of which the code page cannot hold.
    const QString wide(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    const QByteArray encoded = codepage::encode(wide);
    FUZZ_CHECK(encoded.size() == wide.size(), fuzzcheck::hex(bytes));
    for (qsizetype i = 0; i < wide.size(); ++i) {
        const int byte = codepage::toByte(wide[i]);
        const QString what = QStringLiteral("U+%1").arg(wide[i].unicode(), 4, 16, QChar(u'0'));
        if (byte < 0) {
            FUZZ_CHECK(!codepage::canEncode(wide[i]) && encoded[i] == '?', what);
        } else {
            FUZZ_CHECK(byte <= 0xFF && encoded[i] == char(byte), what);
            FUZZ_CHECK(codepage::toUnicode(uchar(byte)) == wide[i], what);
        }
    }
}

// `bytes` after enough filler that their first `straddle` bytes end the reader's first piece.
QByteArray acrossPieces(const QByteArray& bytes, qsizetype straddle) {
    return QByteArray(kReaderPiece - straddle, 'a') + bytes;
}

void lineReader(const QByteArray& bytes, const QByteArray& padded, qsizetype cut) {
    const QList<QByteArray> expected = byteLines(bytes);
    textfile::LineReader reader(bytes);
    FUZZ_CHECK(readAll(reader) == expected, fuzzcheck::hex(bytes));
    FUZZ_CHECK(reader.rewind(), QStringLiteral("bytes in memory could not be read again"));
    FUZZ_CHECK(readAll(reader) == expected,
               QStringLiteral("after a rewind: ") + fuzzcheck::hex(bytes));

    // From a file, across the reader's pieces, up to a limit.
    const QString path = fuzzcheck::scratchFolder() + QStringLiteral("/lines.txt");
    FUZZ_CHECK(fuzzcheck::writeFile(path, padded), path);
    const qsizetype limit = padded.size() - cut;
    textfile::LineReader file(path, limit);
    FUZZ_CHECK(file.isOpen(), path);
    FUZZ_CHECK(readAll(file) == byteLines(QByteArrayView(padded).first(limit)),
               QStringLiteral("from a file with a limit of %1 bytes: %2")
                   .arg(limit)
                   .arg(fuzzcheck::hex(bytes)));
}

bool isUtf8(const QByteArray& bytes) {
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    return QString::fromUtf8(bytes).toUtf8() == body;  // fromUtf8 drops a leading mark itself
}

// The lines a language file's reader gives: its text split at line ends. A file of nothing but a
// byte-order mark holds one line, left empty once the mark is dropped (an empty line gives no
// entry and no value, so reading it as no line at all would do as well).
QStringList expectedLines(const QByteArray& bytes) {
    if (bytes == "\xEF\xBB\xBF") return {QString()};
    return textLines(textfile::decodeLanguageText(bytes));
}

void languageFile(const QByteArray& bytes, const QByteArray& padded) {
    const QString text = textfile::decodeLanguageText(bytes);
    if (isUtf8(bytes)) {
        FUZZ_CHECK(text.toUtf8() == (bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes),
                   QStringLiteral("UTF-8 not read as UTF-8: ") + fuzzcheck::hex(bytes));
    } else {
        FUZZ_CHECK(codepage::encode(text) == bytes,
                   QStringLiteral("not read in the code page: ") + fuzzcheck::hex(bytes));
    }

    const QStringList lines = textLines(text);
    textfile::LineReader reader(bytes);
    FUZZ_CHECK(languageLines(reader) == expectedLines(bytes), fuzzcheck::hex(bytes));
    // Read from a file, a piece at a time.
    const QString path = fuzzcheck::scratchFolder() + QStringLiteral("/English.ini");
    FUZZ_CHECK(fuzzcheck::writeFile(path, padded), path);
    textfile::LineReader file(path);
    FUZZ_CHECK(languageLines(file) == expectedLines(padded),
               QStringLiteral("from a file: ") + fuzzcheck::hex(bytes));

    const QList<languagefile::Entry> entries = languagefile::parse(bytes);
    qsizetype next = 0;
    for (const QString& line : lines) {
        const qsizetype star = line.indexOf(u'*');
        if (star < 0) continue;
        FUZZ_CHECK(next < entries.size(), QStringLiteral("no entry for ") + line);
        const languagefile::Entry& entry = entries[next++];
        FUZZ_CHECK(entry.key == line.first(star), line);
        FUZZ_CHECK(!entry.text.contains(u'*'), line);
        const QStringView rest = QStringView(line).sliced(star + 1);
        FUZZ_CHECK(rest.startsWith(entry.text), line);
        FUZZ_CHECK(rest.size() == entry.text.size() || rest[entry.text.size()] == u'*', line);
    }
    FUZZ_CHECK(next == entries.size(), QStringLiteral("entries without a line"));

    const QStringList values = optionsfile::languageValues(bytes);
    next = 0;
    for (const QString& line : lines) {
        if (!line.startsWith(QStringLiteral("Language="))) continue;
        FUZZ_CHECK(next < values.size(), QStringLiteral("no value for ") + line);
        const QString& value = values[next++];
        FUZZ_CHECK(!value.contains(u'='), line);
        const QStringView rest = QStringView(line).sliced(9);
        FUZZ_CHECK(rest.startsWith(value), line);
        FUZZ_CHECK(rest.size() == value.size() || rest[value.size()] == u'=', line);
    }
    FUZZ_CHECK(next == values.size(), QStringLiteral("values without a line"));
}

// A language name as the list offers it: a file name less ".ini", so any text without line
// breaks, "=" or halves of surrogate pairs.
void optionsWriteBack(const QByteArray& bytes) {
    QString name = bytes.size() % 2 ? QString::fromUtf8(bytes)
                                    : QString(reinterpret_cast<const QChar*>(bytes.constData()),
                                              bytes.size() / 2);
    name.remove(u'\r');
    name.remove(u'\n');
    name.remove(u'=');
    if (!QStringView(name).isValidUtf16()) return;
    const QString path = fuzzcheck::scratchFolder() + QStringLiteral("/Options.ini");
    FUZZ_CHECK(optionsfile::writeLanguage(path, name), path);
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly), path);
    const QByteArray written = file.readAll();
    FUZZ_CHECK(written.endsWith("\r\n") && written.count('\n') == 1 && written.count('\r') == 1,
               fuzzcheck::hex(written));
    FUZZ_CHECK(optionsfile::languageValues(written) == QStringList{name},
               name + QStringLiteral(" written as ") + fuzzcheck::hex(written));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The first byte also says whether the file checks put the input across the reader's
    // pieces (reading 64 KiB costs time, so only for half the inputs), where the first piece
    // ends in it, and how much the file-limit check cuts off.
    const quint8 first = size ? data[0] : 0;
    const QByteArray padded =
        first & 0x80 ? acrossPieces(bytes, qMin<qsizetype>(first % 16, bytes.size())) : bytes;
    codePage(bytes);
    lineReader(bytes, padded, qMin<qsizetype>((first >> 4) & 7, bytes.size()));
    languageFile(bytes, padded);
    optionsWriteBack(bytes);
    return 0;
}
