#pragma once

#include <QString>
#include <string_view>

// Table entries keep their names as string_view; controls want QString.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The objectName of element `index` of a control array: "TFrameBright(2)".
inline QString arrayName(std::string_view name, int index) {
    return qs(name) + u'(' + QString::number(index) + u')';
}
