/*
 * Splits a file, or bytes in memory, into lines and decodes language text. LineReader reads the
 * source in pieces of at most 64 KiB until its byte limit. A line that lies whole inside a piece
 * is shown without copying. Only a line that runs across pieces is gathered in a carry buffer.
 * forEachLanguageLine reads the source twice through one reader: a first pass decides UTF-8 or
 * code page, then rewind() and a second pass hands out the decoded lines.
 */
#include "core/text/TextFile.h"

#include <QBuffer>
#include <QStringDecoder>
#include <cstring>

#include "core/state/RegularFile.h"
#include "core/text/CodePage.h"

namespace textfile {

namespace {

// How much of the file is read at a time.
constexpr qsizetype kChunk = 64 * 1024;

const char* findLineEnd(const char* from, const char* to) {
    for (; from != to; ++from)
        if (*from == '\r' || *from == '\n') return from;
    return to;
}

bool startsWithByteOrderMark(QStringView text) {
    return !text.isEmpty() && text.front() == QChar(0xFEFF);
}

}  // namespace

LineReader::LineReader(const QString& path, qint64 limit) : m_limit(limit) {
    // Whatever its size: no more than the limit is read.
    RegularFile file(path, RegularFile::anySize);
    if (file.isOpen()) m_device = file.takeFile();
}

LineReader::LineReader(const QByteArray& bytes) : m_limit(bytes.size()) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_device = std::move(buffer);
}

LineReader::~LineReader() = default;

// Replaces the chunk with the next piece, never reading past m_limit. A read error counts as zero
// bytes, so false covers the end, the limit and a failure alike. Resetting m_pos makes any view
// into the old chunk invalid.
bool LineReader::fill() {
    m_pos = 0;
    const qint64 left = m_limit - m_consumed;
    if (!m_device || left <= 0) {
        m_chunk.resize(0);
        return false;
    }
    m_chunk.resize(qsizetype(qMin<qint64>(kChunk, left)));
    const qint64 got = m_device->read(m_chunk.data(), m_chunk.size());
    m_chunk.resize(qsizetype(qMax<qint64>(got, 0)));
    m_consumed += m_chunk.size();
    return !m_chunk.isEmpty();
}

bool LineReader::next() {
    // Only a carry that was already handed out is cleared. A carry not yet shown is the start of a
    // line still being gathered.
    if (m_carryShown) {
        m_carry.resize(0);  // keeps its memory for the next long line
        m_carryShown = false;
    }
    for (;;) {
        const char* data = m_chunk.constData();
        const qsizetype size = m_chunk.size();
        // A CR ended the previous chunk; an LF opening this one belongs to that CR LF and is
        // skipped.
        if (m_skipLf && m_pos < size) {
            if (data[m_pos] == '\n') ++m_pos;
            m_skipLf = false;
        }
        const char* begin = data + m_pos;
        const char* end = findLineEnd(begin, data + size);
        if (end != data + size) {
            if (m_carry.isEmpty()) {
                m_line = QByteArrayView(begin, end - begin);
            } else {
                m_carry.append(begin, end - begin);
                m_line = m_carry;
                m_carryShown = true;
            }
            // Example: in the chunk "ab\r", the line end is at 2 and after is 3, equal to size.
            // Whether an LF follows is unknown until the next fill, so m_skipLf defers the check.
            qsizetype after = (end - data) + 1;
            if (*end == '\r') {
                if (after < size) {
                    if (data[after] == '\n') ++after;
                } else {
                    m_skipLf = true;
                }
            }
            m_pos = after;
            return true;
        }
        m_carry.append(begin, end - begin);
        // A tail with no line end is the last line. An empty carry here means the source ended
        // right after a line end, so no empty line is made.
        if (!fill()) {
            m_line = QByteArrayView();
            if (m_carry.isEmpty()) return false;
            m_line = m_carry;
            m_carryShown = true;
            return true;
        }
    }
}

// Clears every position field and m_consumed, so the next call of next() starts at the first byte
// with the whole limit available again.
bool LineReader::rewind() {
    if (!m_device || !m_device->seek(0)) return false;
    m_consumed = 0;
    m_chunk.resize(0);
    m_pos = 0;
    m_carry.resize(0);
    m_carryShown = false;
    m_skipLf = false;
    m_line = QByteArrayView();
    return true;
}

bool forEachLanguageLine(LineReader& reader, const std::function<void(QStringView)>& onLine) {
    if (!reader.isOpen()) return false;

    // Line ends are plain ASCII and never part of a UTF-8 sequence, so the file is valid UTF-8
    // exactly when each of its lines is. The decoder keeps every byte-order mark; only the one
    // opening the file is dropped, below.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString buffer;
    bool isUtf8 = true;
    // The first pass stops at the first invalid line. Stateless makes each line decode on its own,
    // since no sequence spans a line end.
    while (isUtf8 && reader.next()) {
        const QByteArrayView line = reader.line();
        // UTF-8 decoding never yields more UTF-16 units than bytes, and the code page path yields
        // one per byte. A buffer of the line's byte count therefore always suffices.
        buffer.resize(line.size());
        utf8.appendToBuffer(buffer.data(), line);
        isUtf8 = !utf8.hasError();
    }
    if (!reader.rewind()) return false;

    bool first = true;
    while (reader.next()) {
        const QByteArrayView line = reader.line();
        buffer.resize(line.size());
        QChar* out = buffer.data();
        if (isUtf8) {
            out = utf8.appendToBuffer(out, line);
        } else {
            for (const char byte : line) *out++ = codepage::toUnicode(uchar(byte));
        }
        QStringView text(buffer.constData(), out - buffer.constData());
        if (first && isUtf8 && startsWithByteOrderMark(text)) text = text.sliced(1);
        first = false;
        onLine(text);
    }
    return true;
}

QString decodeLanguageText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // A leading byte-order mark, converted to U+FEFF, is removed; any later one stays in the text.
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (startsWithByteOrderMark(text)) text.remove(0, 1);
        return text;
    }
    return codepage::decode(bytes);
}

}  // namespace textfile
