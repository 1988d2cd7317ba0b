#include "core/text/LanguageTexts.h"

#include "core/text/LanguageFile.h"
#include "core/text/LanguageKeys.h"
#include "core/text/TextFile.h"

LanguageTexts::LanguageTexts() : m_slots(qsizetype(languagekeys::all().size())) {}

QString LanguageTexts::text(QStringView key) const {
    const int i = languagekeys::indexOf(key);
    return i < 0 ? QString() : m_slots.at(i);
}

bool LanguageTexts::set(QStringView key, const QString& text) {
    const int i = languagekeys::indexOf(key);
    if (i < 0) return false;
    m_slots[i] = text;
    return true;
}

void LanguageTexts::installBuiltin(Keys which) {
    const auto keys = languagekeys::all();
    for (qsizetype i = 0; i < qsizetype(keys.size()); ++i) {
        const languagekeys::Key& key = keys[size_t(i)];
        // At start-up the label keys go straight onto their labels; their slots stay as they were.
        if (key.setDirectly && which == Keys::ExceptDirectLabels) continue;
        if (!key.editorOwn && which == Keys::EditorOwn) continue;
        m_slots[i] = QString::fromUtf8(key.builtin.data(), qsizetype(key.builtin.size()));
    }
}

LanguageTexts LanguageTexts::withEditorOwnKeys() {
    LanguageTexts texts;
    texts.installBuiltin(Keys::EditorOwn);
    return texts;
}

bool LanguageTexts::loadFile(const QString& path) {
    textfile::LineReader reader(path);
    if (!reader.isOpen()) return false;
    // Read one line at a time: only the texts of known keys are kept, so a file of any size
    // costs no more than the table itself.
    return languagefile::forEachEntry(reader, [this](QStringView key, QStringView text) {
        const int i = languagekeys::indexOf(key);
        if (i >= 0) m_slots[i] = text.toString();
    });
}
