#pragma once

#include <QString>

// Qt's own texts (the standard buttons of the questions, the file dialogs) in the interface
// language, from the translations Qt installs (Debian's qt6-translations-l10n).
namespace qttranslation {

// Installs on the application Qt's translation for the language named `language`, the name
// of a language file or the built-in "Français", in place of the one installed before. The
// name is matched against each language's own name and its English name, letter case aside
// ("Français", "English", "Deutsch", "German"). English, a name of no known language or a
// language Qt has no translation for installs none: Qt then speaks English. Returns the
// translation's language code ("fr"), empty when none is installed.
QString follow(const QString& language);

// The language code of the translation installed, empty for none.
QString current();

}  // namespace qttranslation
