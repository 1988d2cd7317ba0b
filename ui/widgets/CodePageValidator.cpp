/*
 * Any line break or unencodable character makes the whole input Invalid, so Qt refuses that edit.
 */
#include "ui/widgets/CodePageValidator.h"

#include "core/text/CodePage.h"

QValidator::State CodePageValidator::validate(QString& input, int& /*pos*/) const {
    for (const QChar c : input) {
        if (c == u'\r' || c == u'\n' || !codepage::canEncode(c)) return Invalid;
    }
    return Acceptable;
}
