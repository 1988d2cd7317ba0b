#include "core/text/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace textfile {

std::optional<QByteArray> readBytes(const QString& path, qint64 limit) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.read(limit);
}

QList<QByteArray> splitLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(bytes.mid(start));
    return lines;
}

QString decodeSingleByte(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

QByteArray encodeSingleByte(const QString& text) { return text.toLatin1(); }

QString decodeLanguageText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    }
    return decodeSingleByte(bytes);
}

}  // namespace textfile
