#pragma once
// The texts of the results tab, computed from a solution: the section table, the notable-values table
// with its observations, the single-depth fields and the volume line. The window only shows them, and
// the printed report copies them cell by cell.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/caisson.h"
#include "engine/case_kind.h"
#include "engine/profiles.h"

// Stresses are kept in kgf/m² and shown in kgf/cm² ("%9.2n"); displacements are kept in m and shown in mm.
QString StressText(Extended kgfPerSquareMetre);
QString MillimetreText(Extended metres);
// The same as numbers in the unit shown. Throw ArithmeticFailure beyond the extended range.
Extended StressShown(Extended kgfPerSquareMetre);
Extended MillimetresShown(Extended metres);

// ---- Section table: five columns, one row per section, headings in row 0.
inline constexpr int kSectionColumns = 5;

QStringList SectionHeadings();
QString SectionIndexText(unsigned i);  // column 0
// Column 1 to 4 of the section at `depth` (SectionDepth(i, n)): depth, stress (kgf/cm²), shear,
// moment. Throws ArithmeticFailure for any value the extended range cannot hold.
QString SectionCellText(const CaissonState& state, Extended depth, int column);
// Columns 1 to 4 of section i of n at once. Throws ArithmeticFailure for n = 0 and like the cells.
std::array<QString, 4> SectionValueTexts(const CaissonState& state, unsigned i, unsigned n);

// The count typed for the section table: optional blanks, an optional sign, then decimal digits or a
// hexadecimal number after "$", "x" or "0x" (either case), and nothing after. Empty when the text is
// no whole number or the number does not fit 0 … 65535 (a table of 65536 intervals or of a negative
// count cannot be built; 0 is returned and fails later, when the first depth is computed).
std::optional<std::uint16_t> SectionCountFromText(const QString& text);

// ---- Notable-values table: four columns, fifteen rows.
inline constexpr int kNotableColumns = 4;
inline constexpr int kNotableRows = 15;
inline constexpr int kObservationColumn = 3;
inline constexpr int kSafetyFactorRow = 11;

QStringList NotableHeadings();
// The cells of one row, 1 … 14; an empty optional is a cell the fill never writes. Rows 12 to 14 run
// their scan over scanSteps intervals. Throws ArithmeticFailure like the section texts.
using NotableRow = std::array<std::optional<QString>, kNotableColumns>;
// Under a design (ELU) case the base's and the safety factor's observations are left empty: the soil is
// judged under service loads only.
NotableRow NotableValuesRow(const CaissonState& state, int row, Extended tadm, unsigned scanSteps,
                            CaseKind kind = CaseKind::Service);
// The same row handed to `write` one cell at a time, left to right, each computed just before it is
// written: when a value fails (ArithmeticFailure), the cells before it have been written.
using NotableCellWriter = std::function<void(int column, QString text)>;
void WriteNotableRow(const CaissonState& state, int row, Extended tadm, unsigned scanSteps,
                     const NotableCellWriter& write, CaseKind kind = CaseKind::Service);

// A row's numbers as the row shows them, for a spreadsheet's cells: the depth (m) and the value in the
// row's unit (stresses in kgf/cm², displacements in mm); absent where the row shows none. Row 8's depth is
// the second point of zero stress. Throws ArithmeticFailure as the row's texts do.
struct NotableNumbers {
    std::optional<Extended> depth, value;
};
NotableNumbers NotableRowNumbers(const CaissonState& state, int row, unsigned scanSteps);
// A value of a row in the row's unit.
Extended NotableShown(int row, Extended value);

// The base stress at edge a (in kgf/cm²) above 1.3 times the allowable stress: the base is too small.
bool BaseStressTooHigh(const CaissonState& state, Extended tadm);
// Warn that the system is unstable only while the table still carries the safety factor's observation.
bool WarnsUnstable(const CaissonState& state, const QString& safetyObservation);

// ---- The single-depth fields and the volume line.
// The value of one profile at depth y in the unit the window shows (stress in kgf/cm²).
QString ProfileText(const CaissonState& state, Profile profile, Extended y);
bool DepthWithinShaft(const CaissonState& state, Extended y);  // 0 ≤ y ≤ L
QString VolumeLine(const CaissonState& state);
