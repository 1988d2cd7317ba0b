#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <string_view>

// The 219 language keys ("Onglet01" to "Code01048", then "CMD55" to "CMD68"): one slot each
// in the text table. Each key has its built-in French text; 37 label keys ("Titre01" to "Titre05",
// "Titre09", "STitre01" to "STitre14", "STitre17" to "STitre22", the "Ligne02..." to "Ligne05..."
// step notes) are not put into the table by the built-in texts but set straight onto their labels.
namespace languagekeys {

struct Key {
    std::string_view key;
    std::string_view builtin;  // UTF-8
    bool setDirectly;          // one of the 37 label keys
    // A key the editor added to those of the language files it always read ("CMD54",
    // "Code01044" on): files written before it lack it.
    bool editorOwn = false;
};

// All keys in the order of their families (tabs, titles, sub-titles, notes, card status,
// colour editor labels, icon labels, controls, preview menu, messages).
std::span<const Key> all();

// Index of `key` in all(), or -1 when it is not a language key (letter case counts).
int indexOf(QStringView key);

// The built-in French text of a key, or an empty string for an unknown key.
QString builtinText(QStringView key);

}  // namespace languagekeys
