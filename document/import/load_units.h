#pragma once
// Loads typed in other units, as a structural program's load report gives them, turned into the texts the
// project holds (kgf and kgf·m) with the program's own decimal separator and enough digits to keep the
// precision they were given with.

#include <QString>

#include <optional>
#include <string_view>

#include "engine/caisson.h"

enum class ForceUnit { Kgf, Tf, KN };
enum class MomentUnit { KgfM, TfM, KNM };

// kgf per kN: 1000 / 9.80665 (the standard gravity is exact by definition), 101,971 621 297 792 8…
Extended KgfPerKilonewton();
Extended KgfPer(ForceUnit unit);
Extended KgfMPer(MomentUnit unit);

// A number as typed: its value and the significant digits it was typed with ("1182,9": 5, "0,050": 2,
// "1000": 4, "0": 1).
struct NumberAsTyped {
    Extended value = 0;
    int digits = 1;
};
// Read by the one parsing rule; nothing when it does not read.
std::optional<NumberAsTyped> ReadTypedNumber(std::string_view text, char decimalSeparator);

// The text of `typed` (read with `decimalSeparator`) times `factor` in the project's separator. A factor
// of 1 or 1000 is applied exactly to the decimal digits (kgf, tf); any other factor gives the product
// rounded to two significant digits more than the text had, so rounding adds less than a twentieth of
// the precision given. Nothing when the text does not read or the product leaves the extended range.
std::optional<QString> ConvertedLoadText(std::string_view typed, char decimalSeparator, Extended factor,
                                         char projectSeparator);

// `value` rounded to `digits` significant digits, in the project's separator: plain decimals for the
// magnitudes of loads, an exponent beyond them. "0" for zero.
QString SignificantText(Extended value, int digits, char projectSeparator);
