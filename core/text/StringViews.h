#pragma once

#include <QString>
#include <string_view>

// The program's tables keep their names and file names as string_view (UTF-8, in practice
// ASCII); Qt wants QString.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
