#include "core/text/OptionsFile.h"

#include <QSaveFile>

#include "core/text/CodePage.h"

namespace optionsfile {

bool forEachLanguageValue(textfile::LineReader& reader,
                          const std::function<void(QStringView value)>& onValue) {
    return textfile::forEachLanguageLine(reader, [&](QStringView line) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || line.first(eq) != u"Language") return;
        const qsizetype end = line.indexOf(u'=', eq + 1);
        onValue(end < 0 ? line.sliced(eq + 1) : line.sliced(eq + 1, end - eq - 1));
    });
}

QStringList languageValues(const QByteArray& bytes) {
    QStringList values;
    textfile::LineReader reader(bytes);
    forEachLanguageValue(reader, [&](QStringView value) { values.append(value.toString()); });
    return values;
}

bool writeLanguage(const QString& path, const QString& name) {
    const QString line = QStringLiteral("Language=") + name;
    // The code page keeps the file in the single-byte form the program has always written; a
    // name the code page cannot hold, or one whose bytes would read back as different UTF-8,
    // goes as UTF-8.
    QByteArray bytes = codepage::canEncode(line) ? codepage::encode(line) : QByteArray();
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
