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

    enum class Keys {
        ExceptDirectLabels,  // the start-up's built-in texts: the 37 label keys are left alone
        All,                 // French chosen in the list: every slot
        EditorOwn,           // the keys the editor added (languagekeys::Key::editorOwn)
    };
    // Puts the built-in French text into the slots of `which` keys.
    void installBuiltin(Keys which = Keys::ExceptDirectLabels);
    // A table whose only filled slots are the editor's own keys, in French: a language file
    // written before those keys existed then leaves no control or question of theirs empty.
    static LanguageTexts withEditorOwnKeys();

    // Reads a language file into the table: every entry with a known key overwrites its slot,
    // a key given twice keeps its last text. False, with nothing changed, when the file cannot
    // be opened.
    bool loadFile(const QString& path);

private:
    QList<QString> m_slots;
};
