#pragma once
// The mapping of the last paste or import, kept in the user's settings so that the next one proposes it
// again: the columns, the units and the way two directions become cases, in the words of import_words.

#include "document/import/load_import.h"

#include <QString>

class QSettings;

// The organisation and application names of the program's settings, so they live in the user's
// configuration folder under the program's own name (tubulao/tubulao.conf), never "Unknown Organization".
QString ProgramSettingsName();

// The mapping last remembered, its columns fitted to `columnCount` (cut, or the rest skipped); without
// one, or with one that does not read, name, N, H and M in the first four columns, kgf and kgf·m, each
// direction its own case. The decimal separator is left as `decimalSeparator`: it belongs to the data.
ImportMapping RememberedImportMapping(const QSettings& settings, int columnCount, char decimalSeparator);
void RememberImportMapping(QSettings& settings, const ImportMapping& mapping);
