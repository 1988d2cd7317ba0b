#pragma once

#include <QByteArray>
#include <QString>

#include "core/skinini/ColourTable.h"

// Writing skin.ini in the layout of the card's shell: OS 3 SP4 (130 lines) or OS 3 SP3
// (122 lines, the menu block without its comment lines). Every line ends with CR LF; values
// are written exactly as the fields hold them.
namespace skinini {

enum class Layout { SP4, SP3 };

QByteArray format(Layout layout, const FieldGetter& field);

}  // namespace skinini
