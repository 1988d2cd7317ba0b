#pragma once

#include <QByteArray>
#include <QString>

#include "core/skinini/ColourTable.h"

// Reading skin.ini: line by line, split at "=", keys compared exactly, nothing trimmed.
namespace skinini {

// Applies the lines of `bytes` to `table` (the reader's rules, in file order).
void readBytes(const QByteArray& bytes, ColourSlots& table);

// Reads the file at `path` into `table`. False, with the table untouched, when the file cannot
// be opened (missing, a folder, unreadable).
bool readFile(const QString& path, ColourSlots& table);

// Copies every slot into its field, in fieldOrder().
void fillFields(const ColourSlots& table, const FieldSetter& setField);

}  // namespace skinini
