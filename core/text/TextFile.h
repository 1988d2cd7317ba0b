#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>

class QIODevice;

// The editor's text files (skin.ini, language files, Options.ini) are single-byte text in the
// Western code page (see CodePage.h) with CR LF line ends. They come from users and the
// internet, so every reader goes through here: a size cap keeps an enormous file from taking
// the program down, lines are read a piece at a time so that memory stays bounded whatever the
// file's shape, and line splitting accepts CR LF, a lone CR and a lone LF alike.
namespace textfile {

// Bytes beyond this are ignored; no real skin.ini or language file comes near it.
inline constexpr qint64 maxBytes = 16 * 1024 * 1024;

// The lines of a file or of bytes in memory, one at a time, each without its line end. A final
// line end does not open a further empty line. Only the line being looked at (and the piece of
// the file around it) is held in memory.
class LineReader {
public:
    // The first `limit` bytes of the file at `path`; isOpen() is false when it cannot be opened
    // or is no regular file (a named pipe, a device: see RegularFile).
    explicit LineReader(const QString& path, qint64 limit = maxBytes);
    explicit LineReader(const QByteArray& bytes);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool isOpen() const { return m_device != nullptr; }
    // Moves to the next line; false at the end (or when nothing is open).
    bool next();
    // The current line; valid until the next call of next() or rewind().
    QByteArrayView line() const { return m_line; }
    // Goes back before the first line. False when the source cannot be read again.
    bool rewind();

private:
    bool fill();

    std::unique_ptr<QIODevice> m_device;
    qint64 m_limit = 0;
    qint64 m_consumed = 0;
    QByteArray m_chunk;
    qsizetype m_pos = 0;
    QByteArray m_carry;  // a line that runs on past the end of the chunk read so far
    bool m_carryShown = false;
    bool m_skipLf = false;  // the chunk ended with CR: an LF opening the next one belongs to it
    QByteArrayView m_line;
};

// Reads a language file (or Options.ini) line by line: as UTF-8 when the whole of it is valid
// UTF-8 (a leading byte-order mark dropped), else in the code page. The check reads the whole
// source once before the first line is handed on, so `reader` must be able to rewind.
// `onLine` receives each line's text, valid during the call. False when the source cannot be
// read (not open, or it could not be read again after the check).
bool forEachLanguageLine(LineReader& reader, const std::function<void(QStringView)>& onLine);

// The same decision for bytes already in memory, decoded whole.
QString decodeLanguageText(const QByteArray& bytes);

}  // namespace textfile
