#pragma once
// The mapping step of pasting and importing load cases: rows split from a spreadsheet's paste (tabs) or a
// CSV file (';' or ','), a column mapping (name, pillar, kind, N, H, M, or Hx, Hy, Mx, My, or skip; a load
// may be taken with the other sign), the units of forces and moments, and for two directions either a
// case per direction or one case with the resultants. Values become kgf and kgf·m texts in the project's
// decimal separator. A row that does not convert is reported with its line and why, and skipped: nothing
// is guessed.
//
// Two directions follow a structural program's right-handed axes, z up: a force Fx at a height h makes
// My = +h·Fx, and Fy makes Mx = −h·Fy. So direction x is (Hx, My) and direction y is (Hy, −Mx), and in
// each the force and the moment turn the caisson the same way. The resultant √(Hx² + Hy²), √(Mx² + My²)
// is an upper bound whatever the signs; separate directions ignore their acting together.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "document/import/import_rows.h"
#include "document/import/load_units.h"
#include "document/project/load_cases_block.h"

// X, Y and Level (the cut-off level) place a building's pillars; a project's import passes them over.
enum class ImportColumn { Skip, Name, N, H, M, Hx, Hy, Mx, My, Pillar, Kind, X, Y, Level };
inline constexpr int kImportColumnRoles = 14;
enum class ImportDirections { Separate, Resultant };
// The kind of the imported cases: each from its kind column, else from its name, else ELS; or all one.
enum class ImportKind { Auto, Ultimate, Service };

// N, H, M, Hx, Hy, Mx, My: the roles whose values are loads, which a minus may flip.
bool IsLoadColumn(ImportColumn column);

struct ImportMapping {
    std::vector<ImportColumn> columns;  // one per column, in order; columns beyond are skipped
    ForceUnit forceUnit = ForceUnit::Kgf;
    MomentUnit momentUnit = MomentUnit::KgfM;
    ImportDirections directions = ImportDirections::Separate;  // with Hx, Hy, Mx and My
    char decimalSeparator = ',';                               // of the numbers in the rows
    std::vector<bool> negated = {};  // per column: its values taken with the other sign; missing ones are not
    ImportKind kind = ImportKind::Auto;
    // With a pillar column: only the rows of this pillar, named without it; empty, every row, the pillar
    // first in the name.
    QString pillar = {};
};

struct RenamedCase {
    int line = 0;
    QString from, to;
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
    QStringList pillars;               // the pillar column's values, in the order they first appear
    std::vector<RenamedCase> renamed;  // a name met before, made unique with " (2)", " (3)"…
    QString error;  // a mapping that cannot give cases, or more cases than a project holds; then nothing
                    // else is filled
};

// Several name columns (a pillar and a combination) are joined by a blank. Without a name column a case
// is unnamed, and with separate directions named after its line ("linha 7 x"). Rows whose fields are
// all blank are passed over.
struct HeadingUnits {
    std::optional<ForceUnit> force;
    std::optional<MomentUnit> moment;
};
// The units a report's heading names in brackets, "N (kN)", "Mx (tf.m)", to propose in the mapping;
// nothing for a kind of unit it does not name, or names two ways. The heading is the rows before the
// first with a number.
HeadingUnits UnitsNamedInHeading(const std::vector<ImportRow>& rows);

// The kind a case's name tells: its first word that begins with ELU or ELS ("ELU1 - Vento 0°",
// "P1 ELU1 - …"), else ELS.
CaseKind KindFromName(const QString& name);

// A load text with the other sign, exactly: "-12,5" for "12,5", "0" stays "0".
QString NegatedLoadText(const QString& text);

LoadImport ImportLoadCases(const std::vector<ImportRow>& rows, const ImportMapping& mapping,
                           char projectSeparator);
