#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The text table: one text per language key, all empty at start, never cleared. Captions and
// messages are taken from it by key at the moment they are shown.
class LanguageTexts {
public:
    LanguageTexts();

    // The text of `key`; empty for an empty slot or an unknown key.
    QString text(QStringView key) const;
    // Stores `text` in the slot of `key`; an unknown key is ignored. Returns whether it was known.
    bool set(QStringView key, const QString& text);

    // Puts the built-in French text into every slot except those of the 37 label keys.
    void installBuiltin();

    // Reads a language file into the table: every entry with a known key overwrites its slot,
    // a key given twice keeps its last text. False, with nothing changed, when the file cannot
    // be opened.
    bool loadFile(const QString& path);

private:
    QList<QString> m_slots;
};
