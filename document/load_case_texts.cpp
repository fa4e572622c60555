/*
 * Builds the texts for load cases shown to the user: the name of a case, the reason it failed, and
 * the table of the envelope over the cases. For each quantity of the envelope, EnvelopeRows finds
 * the governing case, has NotableValuesRow produce that case's row and spreads the cells over a
 * wider row with one more column for the case's name. EnvelopeHeadings opens the same column in
 * the headings, and both take its place from kEnvelopeCaseColumn. Nothing is kept between calls.
 */
#include "document/load_case_texts.h"

#include "document/result_cells.h"

namespace {

// The notable-values row that shows each quantity of the envelope, in the envelope's order.
struct EnvelopeQuantity {
    // Row number as NotableValuesRow takes it, not the row in the envelope table; 7, 9 and 10 do
    // not occur here, so the two numberings drift apart.
    int notableRow;
    std::optional<EnvelopeValue> LoadEnvelope::*entry;
};

// The position sets the row of the table: entry r - 1 fills row r, so stressA, at index 3, fills
// row 4 although its notable row is 5.
constexpr EnvelopeQuantity kQuantities[kEnvelopeRows - 1] = {
    {2, &LoadEnvelope::rotationDegrees}, {3, &LoadEnvelope::topDisplacement},
    {4, &LoadEnvelope::settlement},      {5, &LoadEnvelope::stressA},
    {6, &LoadEnvelope::stressB},         {8, &LoadEnvelope::zeroStressDepth},
    {11, &LoadEnvelope::safetyFactor},   {12, &LoadEnvelope::maxMoment},
    {13, &LoadEnvelope::maxShear},       {14, &LoadEnvelope::maxStress},
};

constexpr int kStressARow = 5;

}  // namespace

QString CaseSelectorCaption() {
    return QStringLiteral("Caso:");
}

QString EnvelopeItemText() {
    return QStringLiteral("Envoltória");
}

QString CaseFailureText(CaseFailure failure) {
    switch (failure) {
        case CaseFailure::None:
            break;
        case CaseFailure::Solve:
            return QStringLiteral("dados inválidos ou sem solução");
        case CaseFailure::Long:
            return QStringLiteral("não é tubulão curto");
        case CaseFailure::Results:
            return QStringLiteral("resultados fora do alcance do cálculo");
    }
    // None ends here with an empty text, so callers that put words before it need a real failure;
    // CaseItemText tests for None first.
    return {};
}

QString CaseItemText(const std::vector<LoadCase>& cases, std::size_t index, CaseFailure failure) {
    const QString name = CaseDisplayName(cases, index);
    if (failure == CaseFailure::None) {
        return name;
    }
    return name + QStringLiteral(" — falha: ") + CaseFailureText(failure);
}

QString CaseFailureLine(CaseFailure failure) {
    return QStringLiteral("Falha neste caso: ") + CaseFailureText(failure);
}

QStringList EnvelopeHeadings() {
    QStringList headings = NotableHeadings();
    headings.insert(kEnvelopeCaseColumn, QStringLiteral("CASO"));
    return headings;
}

std::vector<EnvelopeRow> EnvelopeRows(const std::vector<LoadCase>& cases, std::span<const CaseResult> results,
                                      const LoadEnvelope& envelope, std::optional<Extended> tadm,
                                      unsigned scanSteps) {
    std::vector<EnvelopeRow> rows(kEnvelopeRows);
    const QStringList headings = EnvelopeHeadings();
    std::copy(headings.begin(), headings.end(), rows[0].begin());
    for (int r = 1; r < kEnvelopeRows; ++r) {
        const EnvelopeQuantity& q = kQuantities[r - 1];
        // caseIndex is used on both results and cases without a bounds check, so the two must be
        // in the same order and cover the same cases.
        const std::optional<EnvelopeValue>& governing = envelope.*q.entry;
        if (!governing) {
            // A quantity without a governing case leaves its row blank rather than out, so the
            // rows below keep their places.
            continue;
        }
        // The governing case's own row, so the envelope reads exactly as that case's table does.
        const NotableRow notable =
            NotableValuesRow(results[governing->caseIndex].state, q.notableRow, tadm.value_or(0), scanSteps);
        EnvelopeRow& row = rows[r];
        for (int c = 0; c < kNotableColumns; ++c) {
            // Cells from the case column onwards move one place right, the same shift that insert
            // gives the headings; a missing cell becomes an empty text.
            row[c < kEnvelopeCaseColumn ? c : c + 1] = notable[c].value_or(QString());
        }
        row[kEnvelopeCaseColumn] = CaseDisplayName(cases, governing->caseIndex);
        // Without tadm the row above was computed with 0 in its place, so the last cell of this
        // row is emptied rather than shown.
        if (q.notableRow == kStressARow && !tadm) {
            row[kEnvelopeColumns - 1].clear();
        }
    }
    return rows;
}

QString ReadoutCaseText(const std::vector<LoadCase>& cases, std::size_t index) {
    return CaseSelectorCaption() + QLatin1Char(' ') + CaseDisplayName(cases, index);
}
