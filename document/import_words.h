#pragma once
// The words that name an import's columns and units on the command line and in saved settings:
// "name,N,H,M" or "name,N,Hx,Hy,Mx,My" with "-" for a column skipped, "kgf", "tf", "kN", "kgf.m", "tf.m",
// "kN.m", "separate", "resultant". Exact words; anything else does not read.

#include <QString>

#include <optional>
#include <vector>

#include "document/load_import.h"

std::optional<std::vector<ImportColumn>> ReadImportColumns(const QString& words);
std::optional<ForceUnit> ReadForceUnit(const QString& word);
std::optional<MomentUnit> ReadMomentUnit(const QString& word);
std::optional<ImportDirections> ReadImportDirections(const QString& word);

// The words back, so a mapping is saved and proposed again as it was chosen.
QString ImportColumnsWords(const std::vector<ImportColumn>& columns);
QString ForceUnitWord(ForceUnit unit);
QString MomentUnitWord(MomentUnit unit);
QString ImportDirectionsWord(ImportDirections directions);
