#pragma once
// The two export formats of a batch: one JSON object per project (numbers in the file's units with
// every digit the extended precision holds, '.' as decimal point), or one CSV row per project with the
// same scalar quantities (RFC 4180; ',' between fields when '.' is the decimal point, ';' when ',' is).

#include <QByteArray>

#include "cli/exact_number.h"
#include "cli/project_job.h"
#include "document/csv_fields.h"

// The JSON object of one project, UTF-8, without a trailing separator.
QByteArray JsonObject(const ProjectOutcome& outcome);

// The header row and the row of one project, each ended by CR LF.
QByteArray CsvHeader(char decimalSeparator);
QByteArray CsvRow(const ProjectOutcome& outcome, char decimalSeparator);

// The pieces of both formats, for the other command forms that write them.
QByteArray JsonQuoted(const QString& text);                        // a JSON string, quotes included
QByteArray CsvExactNumber(Extended value, char decimalSeparator);  // every digit; empty when not finite
