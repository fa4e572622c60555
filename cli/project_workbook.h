#pragma once
// A project's results as a workbook, the same from `tubulao export --format xlsx` and the results window:
// "Resultados" (the notable values of the case shown), "Seções" (its section table), "Casos" (every case
// with its loads and notable values, then the envelope) and "Verificações" (each check's governing value,
// limit and verdict over the cases). The values are the export's JSON ones in the units and digits the
// window shows.

#include <QByteArray>
#include <QString>

#include <vector>

#include "cli/project_job.h"
#include "document/spreadsheet/workbook.h"

// What a workbook's project needs solved: every case and the sections of the case shown.
JobSettings WorkbookJobSettings(JobSettings settings);

// `outcome` after SolveEveryCase.
std::vector<WorkbookSheet> ProjectSheets(const ProjectOutcome& outcome, unsigned scanSteps);
// The .xlsx bytes; empty, with `error` set, when they could not be made.
QByteArray ProjectWorkbook(const ProjectOutcome& outcome, unsigned scanSteps, QString* error);
