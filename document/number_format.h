#pragma once
// How numbers appear on screen and paper, with the user's locale separators: the tables' "%9.2n"
// (nine wide, two decimals, thousands grouped) and the diagrams' "0.00" (two decimals, no grouping).

#include <QString>

#include "engine/caisson.h"

QString FormatTable(Extended value);    // "%9.2n"
QString FormatDiagram(Extended value);  // "0.00"

// The decimal separator that typed numbers must use: the one of the default QLocale.
char DecimalSeparator();
