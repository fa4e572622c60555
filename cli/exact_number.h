#pragma once
// Numbers of the export formats: the shortest decimal that reads back to the very same extended value,
// so a typed 0,31 comes out as 0.31 and a result keeps every digit that tells it from its neighbours;
// '.' as decimal point whatever the locale. Plain digits from 10^-7 to 10^21 (as a spreadsheet and
// JavaScript write them), an exponent beyond.

#include <QByteArray>

#include "engine/caisson.h"

#include <cstddef>

// Room enough for any of the texts: a sign, 21 digits, a point, six leading zeros or "e-4951".
inline constexpr std::size_t kExactNumberSize = 48;

// The text of the value; "null" for a value that is not finite.
QByteArray ExactNumber(Extended value);
// The same text written into `text` (kExactNumberSize characters, no terminating zero guaranteed);
// returns its length, 0 for a value that is not finite.
std::size_t WriteExactNumber(Extended value, char* text);
