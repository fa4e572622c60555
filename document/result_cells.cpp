/*
 * Turns a solved caisson state into the texts of the results tables: the section table, the
 * notable values with their observations, and the volume line. It also reads a typed section count
 * and holds the tests behind the base stress and stability warnings. The state keeps metres and
 * kgf/m², and conversion to the shown units happens here, just before formatting. Nothing is
 * cached: each call formats from the state it is given, and the rows of greatest moment, shear and
 * stress scan the shaft again each time.
 */
#include "document/result_cells.h"

#include "document/number_format.h"
#include "engine/checked.h"

namespace {

// Stresses are kept in kgf/m² and shown in kgf/cm²; displacements are kept in m and shown in mm.
QString StressText(Extended kgfPerSquareMetre) {
    // One m² is 10000 cm², so 23000 kgf/m² is shown as 2,30.
    return FormatTable((Checked(kgfPerSquareMetre) / 10000).value());
}
// 0,0032 m is shown as 3,20 mm.
QString MillimetreText(Extended metres) {
    return FormatTable((Checked(metres) * 1000).value());
}

// Gives -1 for a character that is no digit of `base`. Only ASCII digits and letters count, so
// digits of other scripts are refused.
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
    // A hexadecimal letter in a decimal number stops here: 'a' is 10, which is not below 10.
    return digit < base ? digit : -1;
}

// An absent depth, value or observation is a cell the row does not have, which callers read with
// value_or. Labels carry accents, hence the reading as UTF-8.
NotableRow Row(const char* label, std::optional<QString> depth, std::optional<QString> value,
               std::optional<QString> observation = std::nullopt) {
    return {QString::fromUtf8(label), std::move(depth), std::move(value), std::move(observation)};
}

// The row shows the depth the scan found beside the value. Only stress needs converting; moment
// and shear are already in the units of their labels.
NotableRow ScanRow(const CaissonState& state, const char* label, Profile profile, unsigned scanSteps) {
    const ScanResult scan = ScanMaxAbs(state, profile, scanSteps);
    const QString value = profile == Profile::Stress ? StressText(scan.value) : FormatTable(scan.value);
    return Row(label, FormatTable(scan.depth), value);
}

}  // namespace

// The first heading goes with SectionIndexText, the other four with SectionValueTexts in the same
// order.
QStringList SectionHeadings() {
    return {QStringLiteral("Seção"), QStringLiteral("Y (m)"),
            QStringLiteral("Tensão Fuste (kgf/cm²)(daN/cm²)"), QStringLiteral("Esf. Cort. Fuste (kgf)(daN)"),
            QStringLiteral("Mom. Flet. Fuste (kgm)(daNm)")};
}

QString SectionIndexText(unsigned i) {
    return QString::number(i);
}

std::array<QString, 4> SectionValueTexts(const CaissonState& state, unsigned i, unsigned n) {
    const Extended y = SectionDepth(state, i, n);
    // Computed in the order the columns are read, so a failure stops at the first value that fails.
    QString depth = FormatTable(y);
    QString stress = ProfileText(state, Profile::Stress, y);
    QString shear = ProfileText(state, Profile::Shear, y);
    QString moment = ProfileText(state, Profile::Moment, y);
    return {std::move(depth), std::move(stress), std::move(shear), std::move(moment)};
}

// Reads a whole number from 0 to 65535: leading spaces, an optional sign, then decimal digits or
// hexadecimal ones after $, x or 0x. So "  $1F" gives 31 and "010" gives 10, while "12 " gives
// nothing because a trailing space is no digit. Zero is a valid answer, and a caller that cannot
// use it must test for it.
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
    // A lone "0" stays decimal, since the 0x form needs a character after the zero.
    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Catches empty text, spaces alone, a bare sign and a bare prefix such as "0x".
    if (i == n) {
        return std::nullopt;  // no digits
    }
    std::uint32_t value = 0;
    for (; i < n; ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) {
            return std::nullopt;
        }
        // `value` is at most 65535 before this step, so the result is at most 65535 * 16 + 15 =
        // 1048575, which fits in 32 bits.
        value = value * base + digit;
        if (value > 65535) {
            // Whatever follows, the count cannot be a table size; stopping here also keeps the
            // arithmetic far from overflow for any length of text.
            return std::nullopt;
        }
    }
    // "-0" passes as 0; "-5" is refused.
    if (negative && value != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

QStringList NotableHeadings() {
    return {QStringLiteral("DISCRIMINAÇÂO"), QStringLiteral("Y(m)"), QStringLiteral("VALOR"),
            QStringLiteral("OBSERVAÇÔES")};
}

// Rows count from 1, and another number gives a row of absent cells. The row constants in
// report_texts_cases.cpp repeat these numbers, so renumbering a case here would put the wrong
// figures under that page's headings.
NotableRow NotableValuesRow(const CaissonState& state, int row, Extended tadm, unsigned scanSteps) {
    const CaissonSolution& s = state.solution;
    switch (row) {
        case 1:
            // The observation is a fixed legend shown for whatever Z is, not a verdict on this
            // one.
            return Row("Rigidez do Tubulão-Z", {}, FormatTable(s.Z), QStringLiteral("Z<=4:Tubulão Curto"));
        case 2:
            return Row("Ângulo Rotação(gráus)", {}, FormatTable(RotationDegrees(state)));
        case 3:
            return Row("Deslocamento Horizontal(mm)", {}, MillimetreText(s.TopDisplacement));
        case 4:
            return Row("Deslocamento Vertical(mm)", {}, MillimetreText(s.Settlement));
        case 5:
            // Only this end of the base is compared with tadm; the row of the other end has no
            // observation.
            return Row("Tensão Extremo a Base(kgf/cm²)(daN/cm²)", {}, StressText(s.StressA),
                       BaseStressTooHigh(state, tadm) ? QStringLiteral("Aumente Base")
                                                      : QStringLiteral("Tensão na Base:OK"));
        case 6:
            return Row("Tensão Extremo b Base(kgf/cm²)(daN/cm²)", {}, StressText(s.StressB));
        // Takes the maximum and its depth from the solution, whereas row 14 searches the stress
        // profile in scanSteps steps.
        case 7:
            return Row("Tensão Máxima Fuste(kgf/cm²)(daN/cm²)", FormatTable(s.MaxStressDepth),
                       StressText(s.MaxShaftStress));
        case 8:
            // Both points of zero lateral stress: ground level, written with a comma in every locale
            // as users of this table have always read it, and the depth where the shaft does not move.
            return Row("Pontos Tensão Nula Fuste( m )",
                       QStringLiteral("0,00 e") + FormatTable(s.ZeroStressDepth), {});
        case 9:
            return Row("Esforço Resistente Total(kgf)(daN)", {}, FormatTable(s.ResistingForce));
        case 10:
            return Row("Esforço Atuante Total(kgf)(daN)", {}, FormatTable(s.ActingForce));
        case 11:
            return Row(
                "Coeficiente de Segurança", {}, FormatTable(s.SafetyFactor),
                s.SafetyFactor > 1 ? QStringLiteral("Sistema Estável") : QStringLiteral("Sistema Instável"));
        case 12:
            return ScanRow(state, "Maior Módulo Momento Fletor(kgm)(daNm)", Profile::Moment, scanSteps);
        case 13:
            return ScanRow(state, "Maior Módulo Esf. Cortante(kgf)(daN)", Profile::Shear, scanSteps);
        case 14:
            return ScanRow(state, "Maior Módulo Tensão Fuste(kgf/cm²)(daN/cm²)", Profile::Stress, scanSteps);
        default:
            return {};
    }
}

// The stress may exceed tadm by 30 % before it is too high. It is converted first because tadm is
// in kgf/cm²: with tadm 2 the limit is 2,6, so 25000 kgf/m² passes and 27000 does not.
bool BaseStressTooHigh(const CaissonState& state, Extended tadm) {
    return (Checked(state.solution.StressA) / 10000).value() > (Checked(1.3L) * tadm).value();
}

// An empty observation gives no message, whatever the factor is.
bool WarnsUnstable(const CaissonState& state, const QString& safetyObservation) {
    // At exactly 1 the observation already says unstable, but only a factor below 1 is worth a message.
    return state.solution.SafetyFactor < 1 && !safetyObservation.isEmpty();
}

// Converts by the same rule as ScanRow, so a section's values and the scanned maxima read in the
// same units.
QString ProfileText(const CaissonState& state, Profile profile, Extended y) {
    const Extended value = ProfileAt(state, profile, y);
    return profile == Profile::Stress ? StressText(value) : FormatTable(value);
}

// Both ends belong to the shaft: with L = 5, depths 0 and 5 are within and 5,01 is not.
bool DepthWithinShaft(const CaissonState& state, Extended y) {
    return !(y < 0 || y > state.input.L);
}

QString VolumeLine(const CaissonState& state) {
    return QStringLiteral("Volume Enterrado do Tubulão =") + FormatTable(state.solution.Volume) +
           QStringLiteral("m³");
}
