#pragma once
// The mapping step of pasting and importing load cases: rows split from a spreadsheet's paste (tabs) or a
// CSV file (';' or ','), a column mapping (name, N, H, M, or Hx, Hy, Mx, My, or skip), the units of forces
// and moments, and for two directions either a case per direction or one case with the resultants.
// Values become kgf and kgf·m texts in the project's decimal separator. A row that does not convert is
// reported with its line and why, and skipped: nothing is guessed.

#include <QString>
#include <QStringList>

#include <vector>

#include "document/import_rows.h"
#include "document/load_cases_block.h"
#include "document/load_units.h"

enum class ImportColumn { Skip, Name, N, H, M, Hx, Hy, Mx, My };
enum class ImportDirections { Separate, Resultant };

struct ImportMapping {
    std::vector<ImportColumn> columns;  // one per column, in order; columns beyond are skipped
    ForceUnit forceUnit = ForceUnit::Kgf;
    MomentUnit momentUnit = MomentUnit::KgfM;
    ImportDirections directions = ImportDirections::Separate;  // with Hx, Hy, Mx and My
    char decimalSeparator = ',';                               // of the numbers in the rows
};

struct SkippedRow {
    int line = 0;
    QStringList fields;
    QString why;
};

struct LoadImport {
    std::vector<LoadCase> cases;
    std::vector<int> headingLines;  // the rows before the first data row in which no load is a number
    std::vector<SkippedRow> skipped;
    QString error;  // a mapping that cannot give cases, or more cases than a project holds; then nothing
                    // else is filled
};

// Several name columns (a pillar and a combination) are joined by a blank. Without a name column a case
// is unnamed, and with separate directions named after its line ("linha 7 x"). Rows whose fields are
// all blank are passed over.
LoadImport ImportLoadCases(const std::vector<ImportRow>& rows, const ImportMapping& mapping,
                           char projectSeparator);
