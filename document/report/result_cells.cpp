/*
 * Turns a solved CaissonState into the texts and numbers of the results tables, and reads the
 * section count back from typed text. The state is taken by const reference and nothing is kept
 * between calls. StressShown and MillimetresShown hold the unit conversions; the text path
 * (WriteNotableRow, ProfileText) and the number path (NotableRowNumbers, NotableShown) both go
 * through them, so the two agree. NotableValuesRow merely collects what WriteNotableRow writes,
 * and a change to a row there needs the matching change in NotableRowNumbers and NotableShown.
 */
#include "document/report/result_cells.h"

#include "document/number_format.h"
#include "engine/checked.h"
#include "engine/constants.h"
#include "engine/sweep_criteria.h"

Extended StressShown(Extended kgfPerSquareMetre) {
    // The mark of a quantity that does not apply is no stress: it goes through undivided, so the
    // formatter receives it as the solution holds it.
    if (!IsApplicable(kgfPerSquareMetre)) {
        return kgfPerSquareMetre;
    }
    // Checked arithmetic makes a result out of range throw instead of reaching a cell. Example:
    // 25000 kgf/m² / 10000 = 2.5 kgf/cm².
    return (Checked(kgfPerSquareMetre) / kSquareCentimetresPerSquareMetre).value();
}
Extended MillimetresShown(Extended metres) {
    // Example: 0.0125 m is shown as 12.5 mm.
    return (Checked(metres) * 1000).value();
}
QString StressText(Extended kgfPerSquareMetre) {
    return FormatTable(StressShown(kgfPerSquareMetre));
}
QString MillimetreText(Extended metres) {
    return FormatTable(MillimetresShown(metres));
}

namespace {

// The value of one digit in the given base, or -1 when the character is no digit of it. Letters
// are valued before the base is known to allow them: 'b' gives 11, accepted in base 16 and turned
// into -1 by the last test in base 10.
int DigitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= u'0' && u <= u'9') {
        digit = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
        digit = 10 + (u - u'a');
    } else if (u >= u'A' && u <= u'F') {
        digit = 10 + (u - u'A');
    }
    return digit < base ? digit : -1;
}

}  // namespace

QStringList SectionHeadings() {
    return {QStringLiteral("Seção"), QStringLiteral("Y (m)"),
            QStringLiteral("Tensão Fuste (kgf/cm²)(daN/cm²)"), QStringLiteral("Esf. Cort. Fuste (kgf)(daN)"),
            QStringLiteral("Mom. Flet. Fuste (kgm)(daNm)")};
}

QString SectionIndexText(unsigned i) {
    return QString::number(i);
}

QString SectionCellText(const CaissonState& state, Extended depth, int column) {
    switch (column) {
        case 1:
            return FormatTable(depth);
        case 2:
            return ProfileText(state, Profile::Stress, depth);
        case 3:
            return ProfileText(state, Profile::Shear, depth);
        // Column 4, and with it any number outside 1 to 3, gives the moment.
        default:
            return ProfileText(state, Profile::Moment, depth);
    }
}

std::array<QString, 4> SectionValueTexts(const CaissonState& state, unsigned i, unsigned n) {
    // The depth is computed once and before any text, so a section count of 0 fails here and no
    // partial row is returned. Array index 0 holds table column 1, since the section's number in
    // column 0 comes from SectionIndexText.
    const Extended y = SectionDepth(state, i, n);
    std::array<QString, 4> texts;
    for (int column = 1; column <= 4; ++column) {
        texts[column - 1] = SectionCellText(state, y, column);
    }
    return texts;
}

// Reads the text in one pass: blanks, sign, base prefix, digits. Example: " $1F" skips the blank,
// takes base 16 from "$" and gives 1 × 16 + 15 = 31. A blank after the digits is no digit, so "12
// " is refused.
std::optional<std::uint16_t> SectionCountFromText(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Reached with nothing left for an empty text, blanks alone, a lone sign or a bare prefix such
    // as "0x"; without this test they would all read as 0.
    if (i == n) {
        return std::nullopt;  // no digits
    }
    std::uint32_t value = 0;
    for (; i < n; ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) {
            return std::nullopt;
        }
        // The value before this step is at most 65535, so the largest result is 65535 × 16 + 15 =
        // 1048575, well within 32 bits.
        value = value * base + digit;
        if (value > 65535) {
            // Whatever follows, the count cannot be a table size; stopping here also keeps the
            // arithmetic far from overflow for any length of text.
            return std::nullopt;
        }
    }
    // "-0" is accepted as 0; any other negative number is refused.
    if (negative && value != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

QStringList NotableHeadings() {
    return {QStringLiteral("DISCRIMINAÇÂO"), QStringLiteral("Y(m)"), QStringLiteral("VALOR"),
            QStringLiteral("OBSERVAÇÔES")};
}

// Writes the cells of one row through `write`; a row outside 1 to 14 writes nothing. The
// observations of rows 5 and 11 are judgements and depend on `kind`, while the one of row 1 is a
// fixed note written under any kind.
void WriteNotableRow(const CaissonState& state, int row, Extended tadm, unsigned scanSteps,
                     const NotableCellWriter& write, CaseKind kind) {
    const bool judgesSoil = kind == CaseKind::Service;
    const CaissonSolution& s = state.solution;
    // Each cell is computed just before it is written, left to right, so a value that fails leaves the
    // cells before it in place.
    auto label = [&](const char* text) { write(0, QString::fromUtf8(text)); };
    // Shared by rows 12 to 14. The label goes out before the scan runs, so a scan that throws
    // still leaves the row named. Only the stress needs its unit converted; moment and shear are
    // shown as scanned.
    auto scanRow = [&](const char* text, Profile profile) {
        label(text);
        const ScanResult scan = ScanMaxAbs(state, profile, scanSteps);
        write(1, FormatTable(scan.depth));
        write(2, profile == Profile::Stress ? StressText(scan.value) : FormatTable(scan.value));
    };
    switch (row) {
        case 1:
            label("Rigidez do Tubulão-Z");
            write(2, FormatTable(s.Z));
            write(3, QStringLiteral("Z<=4:Tubulão Curto"));
            return;
        case 2:
            label("Ângulo Rotação(gráus)");
            write(2, FormatTable(RotationDegrees(state)));
            return;
        case 3:
            label("Deslocamento Horizontal(mm)");
            write(2, MillimetreText(s.TopDisplacement));
            return;
        case 4:
            label("Deslocamento Vertical(mm)");
            write(2, MillimetreText(s.Settlement));
            return;
        case 5:
            label("Tensão Extremo a Base(kgf/cm²)(daN/cm²)");
            write(2, StressText(s.StressA));
            if (judgesSoil) {
                // Only edge a is judged, so row 6 carries no observation for edge b.
                write(3, BaseStressTooHigh(state, tadm) ? QStringLiteral("Aumente Base")
                                                        : QStringLiteral("Tensão na Base:OK"));
            }
            return;
        case 6:
            label("Tensão Extremo b Base(kgf/cm²)(daN/cm²)");
            write(2, StressText(s.StressB));
            return;
        case 7:
            label("Tensão Máxima Fuste(kgf/cm²)(daN/cm²)");
            write(1, FormatTable(s.MaxStressDepth));
            write(2, StressText(s.MaxShaftStress));
            return;
        case 8:
            // Both points of zero lateral stress: ground level, written with a comma in every locale
            // as users of this table have always read it, and the depth where the shaft does not move.
            label("Pontos Tensão Nula Fuste( m )");
            // Without a second point inside the shaft, the dash stands for it.
            write(1, QStringLiteral("0,00 e") + FormatTable(s.ZeroStressDepth));
            return;
        case 9:
            label("Esforço Resistente Total(kgf)(daN)");
            write(2, FormatTable(s.ResistingForce));
            return;
        case 10:
            label("Esforço Atuante Total(kgf)(daN)");
            write(2, FormatTable(s.ActingForce));
            return;
        case 11:
            label("Coeficiente de Segurança");
            write(2, FormatTable(s.SafetyFactor));
            // Without a lateral load nothing overturns the caisson: stable, with no factor to show.
            if (judgesSoil) {
                // The comparison is strict: a factor of exactly 1 reads as unstable, 1.01 as
                // stable.
                write(3, s.SafetyFactor > 1 || !IsApplicable(s.SafetyFactor)
                             ? QStringLiteral("Sistema Estável")
                             : QStringLiteral("Sistema Instável"));
            }
            return;
        case 12:
            scanRow("Maior Módulo Momento Fletor(kgm)(daNm)", Profile::Moment);
            return;
        case 13:
            scanRow("Maior Módulo Esf. Cortante(kgf)(daN)", Profile::Shear);
            return;
        case 14:
            scanRow("Maior Módulo Tensão Fuste(kgf/cm²)(daN/cm²)", Profile::Stress);
            return;
        default:
            return;
    }
}

// Gathers the row into optionals. A column that WriteNotableRow skips stays empty, which differs
// from a column written with an empty text. If a value throws, the partly filled row is lost; a
// caller that wants the cells before the failure has to use WriteNotableRow.
NotableRow NotableValuesRow(const CaissonState& state, int row, Extended tadm, unsigned scanSteps,
                            CaseKind kind) {
    NotableRow cells;
    WriteNotableRow(
        state, row, tadm, scanSteps, [&cells](int column, QString text) { cells[column] = std::move(text); },
        kind);
    return cells;
}

// Converts by row number: rows 3 and 4 are displacements, rows 5, 6, 7 and 14 are stresses, and
// the others are already in the unit shown. Example: 0.004 in row 3 becomes 4, while 0.004 in row
// 1 stays 0.004.
Extended NotableShown(int row, Extended value) {
    switch (row) {
        case 3:
        case 4:
            return MillimetresShown(value);
        case 5:
        case 6:
        case 7:
        case 14:
            return StressShown(value);
        default:
            return value;
    }
}

NotableNumbers NotableRowNumbers(const CaissonState& state, int row, unsigned scanSteps) {
    const CaissonSolution& s = state.solution;
    // Captures the row so that each case below hands over the raw solution value and gets it back
    // in the row's unit. Depths skip this step because they are shown in metres.
    const auto value = [row](Extended v) { return std::optional<Extended>(NotableShown(row, v)); };
    const auto scan = [&](Profile profile) {
        const ScanResult result = ScanMaxAbs(state, profile, scanSteps);
        return NotableNumbers{result.depth, value(result.value)};
    };
    switch (row) {
        case 1:
            return {std::nullopt, value(s.Z)};
        case 2:
            return {std::nullopt, value(RotationDegrees(state))};
        case 3:
            return {std::nullopt, value(s.TopDisplacement)};
        case 4:
            return {std::nullopt, value(s.Settlement)};
        case 5:
            return {std::nullopt, value(s.StressA)};
        case 6:
            return {std::nullopt, value(s.StressB)};
        case 7:
            return {s.MaxStressDepth, value(s.MaxShaftStress)};
        case 8:
            // Ground level, the first point of row 8's text, is fixed and has no number here.
            return {s.ZeroStressDepth, std::nullopt};
        case 9:
            return {std::nullopt, value(s.ResistingForce)};
        case 10:
            return {std::nullopt, value(s.ActingForce)};
        case 11:
            return {std::nullopt, value(s.SafetyFactor)};
        case 12:
            return scan(Profile::Moment);
        case 13:
            return scan(Profile::Shear);
        case 14:
            return scan(Profile::Stress);
        default:
            return {};
    }
}

bool BaseStressTooHigh(const CaissonState& state, Extended tadm) {
    // The one comparison the design study makes too, so the table and the study agree on the boundary.
    return !BaseStressWithinAllowable(state, tadm);
}

// An empty observation, as a case other than a service one leaves it in row 11, silences the
// message.
bool WarnsUnstable(const CaissonState& state, const QString& safetyObservation) {
    // At exactly 1 the observation already says unstable, but only a factor below 1 is worth a message.
    return state.solution.SafetyFactor < 1 && !safetyObservation.isEmpty();
}

QString ProfileText(const CaissonState& state, Profile profile, Extended y) {
    const Extended value = ProfileAt(state, profile, y);
    return profile == Profile::Stress ? StressText(value) : FormatTable(value);
}

bool DepthWithinShaft(const CaissonState& state, Extended y) {
    return !(y < 0 || y > state.input.L);
}

QString VolumeLine(const CaissonState& state) {
    return QStringLiteral("Volume Enterrado do Tubulão =") + FormatTable(state.solution.Volume) +
           QStringLiteral("m³");
}
