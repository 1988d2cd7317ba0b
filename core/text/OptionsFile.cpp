#include "core/text/OptionsFile.h"

#include <QSaveFile>

#include "core/text/TextFile.h"

namespace optionsfile {

namespace {

bool fitsLatin1(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) return false;
    }
    return true;
}

}  // namespace

QStringList languageValues(const QByteArray& bytes) {
    // The file is read like a language file, so a name written as UTF-8 comes back intact.
    const QString text = textfile::decodeLanguageText(bytes);
    QStringList values;
    // Lines end with CR LF, a lone CR or a lone LF; the empty pieces between are skipped like
    // empty lines.
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        for (const QStringView part : line.tokenize(u'\r')) {
            if (part.isEmpty()) continue;
            const qsizetype eq = part.indexOf(u'=');
            if (eq < 0 || part.first(eq) != u"Language") continue;
            const qsizetype end = part.indexOf(u'=', eq + 1);
            values.append(
                (end < 0 ? part.sliced(eq + 1) : part.sliced(eq + 1, end - eq - 1)).toString());
        }
    }
    return values;
}

bool writeLanguage(const QString& path, const QString& name) {
    const QString line = QStringLiteral("Language=") + name;
    // Byte for byte keeps the file in the single-byte form the program has always written; a
    // name outside Latin-1, or one whose bytes would read back as different UTF-8, goes as UTF-8.
    QByteArray bytes = fitsLatin1(line) ? textfile::encodeSingleByte(line) : QByteArray();
    if (bytes.isNull() || textfile::decodeLanguageText(bytes) != line) bytes = line.toUtf8();
    bytes += "\r\n";

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace optionsfile
