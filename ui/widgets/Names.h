#pragma once

#include <QString>
#include <string_view>

#include "core/text/StringViews.h"

// The objectName of element `index` of a control array: "TFrameBright(2)".
inline QString arrayName(std::string_view name, int index) {
    return qs(name) + u'(' + QString::number(index) + u')';
}
