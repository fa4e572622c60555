#pragma once
// Service cases derived from ultimate ones, for reports that give only design values: the soil is judged
// under service loads alone, so a project needs them. The loads are divided by the load factor γf.

#include <QString>

#include <vector>

#include "document/project/load_cases_block.h"
#include "engine/caisson.h"

// "1,4": the load factor's own digits with the separator given, as a derived case's name shows it.
QString LoadFactorText(Extended gammaF, char decimalSeparator);

// The cases with, after each ultimate one, its service case: its loads ÷ γf to two digits more than they
// were typed with, named "NOME ÷ 1,4" (an unnamed case by the name it shows), kind ELS. A load that does
// not read is kept as typed, so the editor marks it as it marks the ultimate case's. The loads take
// `decimalSeparator`, the name's factor `nameSeparator`: a building keeps its numbers with a point but
// names its cases in the engineer's words.
std::vector<LoadCase> WithDerivedServiceCases(const std::vector<LoadCase>& cases, Extended gammaF,
                                              char decimalSeparator, char nameSeparator);

// Whether a case is a service case derived from an ultimate one, known by the name it was given: a service
// case named "NOME ÷ 1,4" (the load factor's digits, either separator). The name is what the project file
// keeps, so a project without derived cases is saved as before and one with them reads back marked.
bool IsDerivedServiceCase(const LoadCase& loadCase);

// Whether any service case carries a horizontal load: without one, wind never meets the soil in the
// checks.
bool AnyServiceCaseWithHorizontalLoad(const std::vector<LoadCase>& cases, char decimalSeparator);

// True when the cases hold an ultimate one.
bool AnyUltimateCase(const std::vector<LoadCase>& cases);
