#pragma once

#include <QString>

#include "core/skin/SafeWrite.h"

class LanguageTexts;

// A failed write as the windows tell it, in the interface language. The core gives the system's
// reason in the system's words (English, mostly, as Qt and the C library say them; the command
// line prints them so); the common ones are said here in the language of the interface.
namespace failurereason {

// The reason of `failure` in the interface language; a reason the editor has no words for is
// given as the system said it.
QString reason(const safewrite::Failure& failure, const LanguageTexts& texts);

// "PATH: REASON", the reason as reason() gives it.
QString message(const safewrite::Failure& failure, const LanguageTexts& texts);

}  // namespace failurereason
