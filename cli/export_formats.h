#pragma once
// The two export formats of a batch: one JSON object per project (numbers in the file's units with
// every digit the extended precision holds, '.' as decimal point), the first load case's values at its
// top, then every case and the envelope among them; or one CSV row per load case with the same scalar
// quantities (RFC 4180; ',' between fields when '.' is the decimal point, ';' when ',' is).

#include <QByteArray>

#include "cli/exact_number.h"
#include "cli/project_job.h"
#include "document/output/csv_fields.h"

// The JSON object of one project, UTF-8, without a trailing separator.
QByteArray JsonObject(const ProjectOutcome& outcome);

// The header row, and the rows of one project (one per case once SolveEveryCase has run, else the one of
// its first case, and one for a project that could not be read), each ended by CR LF.
QByteArray CsvHeader(char decimalSeparator);
QByteArray CsvRows(const ProjectOutcome& outcome, char decimalSeparator);

// The pieces of both formats, for the other command forms that write them.
QByteArray JsonQuoted(const QString& text);  // a JSON string, quotes included
// A case's checks: [{"key", "value", "limit", "applies", "passes"}, …] in the table's order.
QByteArray JsonChecks(const std::array<CheckResult, kCheckCount>& checks);
QByteArray CsvExactNumber(Extended value, char decimalSeparator);  // every digit; empty when not finite
