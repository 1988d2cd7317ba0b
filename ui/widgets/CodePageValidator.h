#pragma once

#include <QValidator>

// Refuses, as it is typed or pasted, any character that a line of the editor's single-byte text
// files cannot hold: one outside the Western code page (see core/text/CodePage.h), or a line
// break, which would split the line in two. Set on the fields written to skin.ini, so that
// saving never changes what the user sees.
class CodePageValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
