#pragma once
// Numbers of the export formats: every digit the extended precision holds (21 significant, as printf's
// "%.21Lg" writes them), '.' as decimal point whatever the locale, quickly enough for a batch of
// thousands of projects.

#include <QByteArray>

#include "engine/caisson.h"

#include <cstddef>

// Room enough for any of the texts: a sign, 21 digits, a point, up to four leading zeros or "e-4951".
inline constexpr std::size_t kExactNumberSize = 48;

// The "%.21Lg" text of the value in the "C" locale; "null" for a value that is not finite.
QByteArray ExactNumber(Extended value);
// The same text written into `text` (kExactNumberSize characters, no terminating zero guaranteed);
// returns its length, 0 for a value that is not finite.
std::size_t WriteExactNumber(Extended value, char* text);
