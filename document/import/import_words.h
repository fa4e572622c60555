#pragma once
// The words that name an import's columns and units on the command line and in saved settings:
// "name,N,H,M" or "name,N,Hx,Hy,Mx,My" with "-" for a column skipped, "pillar" and "kind" for the pillar's
// and the kind's columns, a leading minus on a load's role to take it with the other sign ("-Mx"), "kgf",
// "tf", "kN", "kgf.m", "tf.m", "kN.m", "separate", "resultant", "auto", "ELU", "ELS". Exact words;
// anything else does not read.

#include <QString>

#include <optional>
#include <vector>

#include "document/import/load_import.h"

// With `negated`, a load's role may take a leading minus, and each column's sign is written there; without
// it, a minus does not read.
std::optional<std::vector<ImportColumn>> ReadImportColumns(const QString& words,
                                                           std::vector<bool>* negated = nullptr);
std::optional<ImportKind> ReadImportKind(const QString& word);
std::optional<ForceUnit> ReadForceUnit(const QString& word);
std::optional<MomentUnit> ReadMomentUnit(const QString& word);
std::optional<ImportDirections> ReadImportDirections(const QString& word);

// The words back, so a mapping is saved and proposed again as it was chosen.
QString ImportColumnsWords(const std::vector<ImportColumn>& columns, const std::vector<bool>& negated = {});
QString ForceUnitWord(ForceUnit unit);
QString MomentUnitWord(MomentUnit unit);
QString ImportDirectionsWord(ImportDirections directions);
