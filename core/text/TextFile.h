#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The editor's text files (skin.ini, language files, Options.ini) are single-byte text with
// CR LF line ends. They come from users and the internet, so every reader goes through here:
// a size cap keeps an enormous file from taking the program down, and line splitting accepts
// CR LF, a lone CR and a lone LF alike.
namespace textfile {

// Bytes beyond this are ignored; no real skin.ini or language file comes near it.
inline constexpr qint64 maxBytes = 16 * 1024 * 1024;

// The file's bytes (at most `limit`), or nothing when it cannot be opened or is not a file.
std::optional<QByteArray> readBytes(const QString& path, qint64 limit = maxBytes);

// The lines of `bytes`, each without its line end. A final line end does not open a further
// empty line.
QList<QByteArray> splitLines(const QByteArray& bytes);

// Byte for byte: every byte becomes the character of the same code (round-trips exactly).
QString decodeSingleByte(const QByteArray& bytes);
QByteArray encodeSingleByte(const QString& text);

// A language file may also be UTF-8: taken as UTF-8 when the whole of it is valid UTF-8
// (a leading byte-order mark is dropped), else byte for byte.
QString decodeLanguageText(const QByteArray& bytes);

}  // namespace textfile
