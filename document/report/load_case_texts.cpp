#include "document/report/load_case_texts.h"

#include "document/report/result_cells.h"

namespace {

// The notable-values row that shows each quantity of the envelope, in the envelope's order; the base
// stresses have no such row, since they are two edges whichever each is (kMaxBaseStress, kMinBaseStress).
struct EnvelopeQuantity {
    int notableRow;
    std::optional<EnvelopeValue> LoadEnvelope::*entry;
};

constexpr int kMaxBaseStress = -1, kMinBaseStress = -2;

constexpr EnvelopeQuantity kQuantities[kEnvelopeRows - 1] = {
    {2, &LoadEnvelope::rotationDegrees},
    {3, &LoadEnvelope::topDisplacement},
    {4, &LoadEnvelope::settlement},
    {kMaxBaseStress, &LoadEnvelope::maxBaseStress},
    {kMinBaseStress, &LoadEnvelope::minBaseStress},
    {8, &LoadEnvelope::zeroStressDepth},
    {11, &LoadEnvelope::safetyFactor},
    {12, &LoadEnvelope::maxMoment},
    {13, &LoadEnvelope::maxShear},
    {14, &LoadEnvelope::maxStress},
};

// Whether the base is too small for the allowable stress: judged, as the soil always is, by the service
// cases alone; absent when no service case solved.
std::optional<bool> ServiceBaseStressTooHigh(std::span<const CaseResult> results, Extended tadm) {
    std::optional<bool> tooHigh;
    for (const CaseResult& result : results) {
        if (result.kind == CaseKind::Service && result.solved()) {
            tooHigh = tooHigh.value_or(false) || BaseStressTooHigh(result.state, tadm);
        }
    }
    return tooHigh;
}

// Label, depth (none), value and observation: the edge, and for the larger stress the notable table's
// verdict on the base when an allowable stress is known, over the service cases (the value shown may be
// a design case's, which the soil does not judge).
NotableRow BaseStressRow(const CaseResult& result, int which, std::optional<Extended> tadm,
                         std::span<const CaseResult> results) {
    const bool larger = which == kMaxBaseStress;
    const EdgeStress edge =
        larger ? LargerEdgeStress(result.state.solution) : SmallerEdgeStress(result.state.solution);
    QString observation = BaseEdgeText(edge.edge);
    if (larger && tadm) {
        if (const std::optional<bool> tooHigh = ServiceBaseStressTooHigh(results, *tadm)) {
            observation += QStringLiteral(": ") +
                           (*tooHigh ? QStringLiteral("Aumente Base") : QStringLiteral("Tensão na Base:OK"));
        }
    }
    return {larger ? QStringLiteral("Maior tensão na base") : QStringLiteral("Menor tensão na base"),
            QString(), StressText(edge.value), observation};
}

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
        const std::optional<EnvelopeValue>& governing = envelope.*q.entry;
        if (!governing) {
            continue;
        }
        // The governing case's own row, so the envelope reads exactly as that case's table does.
        const CaseResult& result = results[governing->caseIndex];
        const NotableRow notable =
            q.notableRow < 0
                ? BaseStressRow(result, q.notableRow, tadm, results)
                : NotableValuesRow(result.state, q.notableRow, tadm.value_or(0), scanSteps, result.kind);
        EnvelopeRow& row = rows[r];
        for (int c = 0; c < kNotableColumns; ++c) {
            row[c < kEnvelopeCaseColumn ? c : c + 1] = notable[c].value_or(QString());
        }
        row[kEnvelopeCaseColumn] = CaseDisplayName(cases, governing->caseIndex);
    }
    return rows;
}

std::vector<EnvelopeNumbers> EnvelopeRowNumbers(const LoadEnvelope& envelope) {
    std::vector<EnvelopeNumbers> numbers(kEnvelopeRows - 1);
    for (int r = 1; r < kEnvelopeRows; ++r) {
        const EnvelopeQuantity& q = kQuantities[r - 1];
        const std::optional<EnvelopeValue>& governing = envelope.*q.entry;
        if (!governing) {
            continue;
        }
        EnvelopeNumbers& row = numbers[std::size_t(r - 1)];
        if (q.notableRow < 0) {
            row.value = StressShown(governing->value);
        } else if (q.notableRow == 8) {
            row.depth = governing->value;  // the row shows its depth alone
        } else {
            row.value = NotableShown(q.notableRow, governing->value);
            if (q.notableRow >= 12) {
                row.depth = governing->depth;
            }
        }
    }
    return numbers;
}

QString BaseEdgeText(BaseEdge edge) {
    return edge == BaseEdge::A ? QStringLiteral("borda a") : QStringLiteral("borda b");
}

QString ReadoutCaseText(const std::vector<LoadCase>& cases, std::size_t index) {
    return CaseSelectorCaption() + QLatin1Char(' ') + CaseDisplayName(cases, index);
}
