#pragma once
// Numbers of the export formats: every digit the extended precision holds (21 significant, as printf's
// "%.21Lg" writes them), '.' as decimal point whatever the locale, quickly enough for a batch of
// thousands of projects.

#include <QByteArray>

#include "engine/caisson.h"

// The "%.21Lg" text of the value in the "C" locale; "null" for a value that is not finite.
QByteArray ExactNumber(Extended value);
