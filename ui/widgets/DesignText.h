#pragma once

#include <QString>

#include "core/text/LanguageKeys.h"

// The caption a control has when its window is built: the built-in French text of its key.
inline QString designText(const char* key) {
    return languagekeys::builtinText(QString::fromLatin1(key));
}
