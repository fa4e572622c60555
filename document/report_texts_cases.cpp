/*
 * Builds the texts of the report's load-cases page: one row per case with its figures and verdict,
 * then the envelope, which names the case governing each figure. SolveCasesPage solves the cases
 * and passes the results to ComputeCasesPageTexts, which also takes results solved elsewhere.
 * Nearly every printed figure is a cell of NotableValuesRow, so this page and the notable-values
 * table cannot disagree on units or wording. An ArithmeticFailure while a row is being filled is
 * caught for that row, so one case that does not compute leaves the others on the page.
 */
#include "document/report_texts_cases.h"

#include <algorithm>

#include "document/project_fields.h"
#include "document/result_cells.h"

namespace {

// The notable-values rows that the case rows repeat, in the order of the columns after the loads.
constexpr int kRotationRow = 2, kTopDisplacementRow = 3, kSettlementRow = 4, kStressARow = 5, kStressBRow = 6,
              kZeroStressRow = 8, kMaxMomentRow = 12, kMaxShearRow = 13, kMaxStressRow = 14;
// Index into a NotableRow, whose cells are label, depth, value and observation.
constexpr int kValueColumn = 2;

const QString kOk = QStringLiteral("OK");
// Short enough for the end of a row: the windows' messages would run off the page.
QString FailureText(CaseFailure failure) {
    // The default also takes None, but CaseRow asks for a text only when the failure is not None.
    switch (failure) {
        case CaseFailure::Solve:
            return QStringLiteral("Falha no cálculo");
        case CaseFailure::Long:
            return QStringLiteral("Tubulão longo (Z > 4)");
        default:
            return QStringLiteral("Falha nos resultados");
    }
}

// A solved case's values as its own notable-values table shows them, and its verdict: the warnings of
// the table's observations, or "OK". Throws ArithmeticFailure like the table.
void FillSolvedRow(CaseRowTexts& row, const CaseResult& result, Extended tadm, unsigned scanSteps) {
    // A cell the table leaves absent becomes an empty text. Of the rows asked for below, only the
    // moment's runs a scan with scanSteps.
    auto value = [&](int notableRow) {
        return NotableValuesRow(result.state, notableRow, tadm, scanSteps)[kValueColumn].value_or(QString());
    };
    // Columns 4 to 9 follow the header texts in ComputeCasesPageTexts; a column moved here must
    // move there too.
    row[4] = value(kRotationRow);
    row[5] = value(kTopDisplacementRow);
    row[6] = value(kStressARow);
    row[7] = value(kStressBRow);
    row[8] = value(kMaxMomentRow);
    const NotableRow safety = NotableValuesRow(result.state, kSafetyFactorRow, tadm, scanSteps);
    row[9] = safety[kValueColumn].value_or(QString());

    QStringList warnings;
    // The same test chooses the observation of the stress row, so the text fetched here is the
    // warning and not the OK text. With tadm 2 the limit is 2,6 kgf/cm²: a stress of 2,7 gives
    // "Aumente Base", and with a factor of 0,9 as well the cell reads "Aumente Base, Sistema
    // Instável".
    if (BaseStressTooHigh(result.state, tadm)) {
        warnings.append(
            NotableValuesRow(result.state, kStressARow, tadm, scanSteps)[kObservationColumn].value_or(
                QString()));
    }
    // The table's own rule: only a factor above 1 is stable.
    if (!(result.state.solution.SafetyFactor > 1)) {
        warnings.append(safety[kObservationColumn].value_or(QString()));
    }
    row[10] = warnings.isEmpty() ? kOk : warnings.join(QStringLiteral(", "));
}

// Columns 0 to 3 hold the name and the loads, 4 to 9 the figures and 10 the verdict. Name and
// loads are set first, so a case that failed still shows what was asked of it, with the reason in
// column 10.
CaseRowTexts CaseRow(const std::vector<LoadCase>& cases, std::size_t i, const CaseResult& result,
                     Extended tadm, unsigned scanSteps) {
    CaseRowTexts row;
    row[0] = CaseDisplayName(cases, i);
    row[1] = cases[i].h;
    row[2] = cases[i].m;
    row[3] = cases[i].n;
    if (result.failure != CaseFailure::None) {
        row[10] = FailureText(result.failure);
        return row;
    }
    try {
        FillSolvedRow(row, result, tadm, scanSteps);
    } catch (const ArithmeticFailure&) {
        // The failure can come halfway: one in the moment scan leaves columns 4 to 7 already
        // written. They are emptied so that no figure stands beside a failure text.
        std::fill(row.begin() + 4, row.end(), QString());
        row[10] = FailureText(CaseFailure::Results);
    }
    return row;
}

}  // namespace

// `results` must be in the order of `cases`, one for each. With fewer than two cases, or when the
// counts differ, only the titles and headers are filled; LayOutCasesPage prints nothing when there
// are no rows. A reportCase out of range leaves its line empty.
CasesPageTexts ComputeCasesPageTexts(const std::vector<LoadCase>& cases, std::span<const CaseResult> results,
                                     std::size_t reportCase, Extended tadm, unsigned scanSteps) {
    CasesPageTexts page;
    page.title = QStringLiteral("CASOS DE CARGA");
    if (reportCase < cases.size()) {
        page.reportCase = QStringLiteral("Caso do relatório acima: ") + CaseDisplayName(cases, reportCase);
    }
    // Two lines, each text no wider than a number of the table.
    page.header = {
        CaseRowTexts{QStringLiteral("CASO"), QStringLiteral("H"), QStringLiteral("M"), QStringLiteral("N"),
                     QStringLiteral("Rotação"), QStringLiteral("Desloc."), QStringLiteral("Tensão a"),
                     QStringLiteral("Tensão b"), QStringLiteral("Maior |M|"), QStringLiteral("Coef."),
                     QStringLiteral("VERIFICAÇÃO")},
        CaseRowTexts{QString(), QStringLiteral("(kgf)"), QStringLiteral("(kgm)"), QStringLiteral("(kgf)"),
                     QStringLiteral("(graus)"), QStringLiteral("(mm)"), QStringLiteral("(kgf/cm²)"),
                     QStringLiteral("(kgf/cm²)"), QStringLiteral("(kgm)"), QStringLiteral("Seg."),
                     QString()}};
    // The four headings of the notable values with "CASO" put before the observation, which gives
    // the five columns that each governing row fills by index.
    const QStringList headings = NotableHeadings();
    page.envelopeTitle = QStringLiteral("ENVOLTÓRIA: O VALOR MAIS DESFAVORÁVEL E O CASO QUE O DÁ");
    page.envelopeHeader = {headings[0], headings[1], headings[2], QStringLiteral("CASO"), headings[3]};
    // The comparison of sizes also guards results[i] and results[index] below.
    if (cases.size() < 2 || results.size() != cases.size()) {
        return page;
    }

    for (std::size_t i = 0; i < cases.size(); ++i) {
        page.rows.push_back(CaseRow(cases, i, results[i], tadm, scanSteps));
    }

    // The envelope names a case by its index, which serves for both `results` and `cases` because
    // they share one order.
    const LoadEnvelope envelope = EnvelopeOf(results);
    // The entries are references into `envelope`, which therefore has to stay alive until the loop
    // ends. The order here is the order of the printed rows.
    const struct {
        int notableRow;
        const std::optional<EnvelopeValue>& entry;
    } governing[] = {
        {kRotationRow, envelope.rotationDegrees},  {kTopDisplacementRow, envelope.topDisplacement},
        {kSettlementRow, envelope.settlement},     {kStressARow, envelope.stressA},
        {kStressBRow, envelope.stressB},           {kZeroStressRow, envelope.zeroStressDepth},
        {kSafetyFactorRow, envelope.safetyFactor}, {kMaxMomentRow, envelope.maxMoment},
        {kMaxShearRow, envelope.maxShear},         {kMaxStressRow, envelope.maxStress},
    };
    for (const auto& g : governing) {
        if (!g.entry) {
            continue;  // no case solved: nothing governs
        }
        const std::size_t index = g.entry->caseIndex;
        GoverningRowTexts row;
        // Set before the try, so a row whose figures fail still names its case and has its other
        // cells empty.
        row[3] = CaseDisplayName(cases, index);
        try {
            // The governing case's own line of the notable values: the same label, depth and value.
            const NotableRow cells = NotableValuesRow(results[index].state, g.notableRow, tadm, scanSteps);
            row[0] = cells[0].value_or(QString());
            row[1] = cells[1].value_or(QString());
            row[2] = cells[2].value_or(QString());
            row[4] = cells[kObservationColumn].value_or(QString());
        } catch (const ArithmeticFailure&) {
            // Its case row already says the values do not compute.
        }
        page.governing.push_back(row);
    }
    // Reached when the envelope has no entry at all: a single row with this text in its first cell
    // keeps the envelope's header from standing over nothing.
    if (page.governing.empty()) {
        page.governing.push_back({QStringLiteral("Nenhum caso tem resultados.")});
    }
    return page;
}

// Solves each case with the project's texts and fills the page. With fewer than two cases nothing
// is solved, since the page would have no rows.
CasesPageTexts SolveCasesPage(const QStringList& projectTexts, const std::vector<LoadCase>& cases,
                              std::size_t reportCase, char decimalSeparator, Extended tadm,
                              unsigned scanSteps) {
    if (cases.size() < 2) {
        return ComputeCasesPageTexts(cases, {}, reportCase, tadm, scanSteps);
    }
    std::vector<CaseLoads> loads;
    loads.reserve(cases.size());
    // Loads are added in the order of `cases`, on which the pairing of results with names depends.
    for (const LoadCase& c : cases) {
        loads.push_back({c.h.toStdString(), c.m.toStdString(), c.n.toStdString(), c.kind});
    }
    LoadCaseOptions options;
    // The solver and the table rows get the same step count; with different ones the envelope
    // could choose a case by figures other than those printed.
    options.scanSteps = scanSteps;
    const std::vector<CaseResult> results =
        SolveLoadCases(SolverTexts(projectTexts), loads, decimalSeparator, options);
    return ComputeCasesPageTexts(cases, results, reportCase, tadm, scanSteps);
}
