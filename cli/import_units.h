#pragma once
// The units of a load report on the command line: a unit typed (--force-unit, --moment-unit) wins, else
// the one the report's heading names, as the windows' mapping proposes it; neither is a usage error.

#include <QString>

#include <vector>

#include "document/import/import_rows.h"
#include "document/import/load_import.h"

// Sets the mapping's units; returns the usage error that names what is missing, empty when both are known.
QString TakeReportUnits(ImportMapping& mapping, bool forceUnitGiven, bool momentUnitGiven,
                        const std::vector<ImportRow>& rows, const QString& reportName);
