#pragma once
// How numbers appear on screen and paper, with the user's locale separators: the tables' "%9.2n"
// (nine wide, two decimals, thousands grouped) and the diagrams' "0.00" (two decimals, no grouping).

#include <QString>

#include "engine/caisson.h"

// A quantity the model gives no meaning for this case (kNotApplicable) shows as this dash everywhere.
inline const QString kNotApplicableText = QStringLiteral("—");

// How a pattern shows a number: its decimals and whether the thousands are grouped, so that a
// spreadsheet's number format shows the same digits as the window.
struct NumberShape {
    unsigned decimals = 2;
    bool grouped = false;
};
inline constexpr NumberShape kTableShape{2, true};               // FormatTable's
inline constexpr NumberShape DecimalsShape(unsigned decimals) {  // FormatDecimals'
    return {decimals, false};
}

QString FormatTable(Extended value);    // "%9.2n"; the dash right-aligned in the nine places
QString FormatDiagram(Extended value);  // "0.00"; the dash

// The decimal separator that typed numbers must use: the one of the default QLocale.
char DecimalSeparator();

// The value with `decimals` decimals and the locale's decimal point, not grouped, for a number shown
// beside the texts that the program reads back (a value of the design study).
QString FormatDecimals(Extended value, unsigned decimals);
// A number the program writes into a field for itself to read back: ASCII digits and DecimalSeparator()
// whatever the locale's own digits, no grouping, no exponent, and as many decimals as make it read back
// as the value, so nothing is lost ("2,5", "0,45", "12"). Every text typed on the user's behalf uses it.
QString TypedNumber(Extended value);
