#include "document/report/report_texts_cases.h"

#include <algorithm>

#include "document/import/derived_service_cases.h"
#include "document/project/project_fields.h"
#include "document/report/check_texts.h"
#include "document/report/load_case_texts.h"
#include "document/report/result_cells.h"

namespace {

// The notable-values rows that the case rows repeat, in the order of the columns after the loads.
constexpr int kRotationRow = 2, kTopDisplacementRow = 3, kStressARow = 5, kStressBRow = 6, kMaxMomentRow = 12;
constexpr int kValueColumn = 2;

const QString kOk = QStringLiteral("OK");

// Before a derived service case's name, and explained in the page's title.
QString DerivedCaseMark() {
    return QStringLiteral("* ");
}
// Short enough for the end of a row: the windows' messages would run off the page.
QString FailureText(CaseFailure failure) {
    switch (failure) {
        case CaseFailure::Solve:
            return QStringLiteral("Falha no cálculo");
        case CaseFailure::Long:
            return QStringLiteral("Tubulão longo (Z > 4)");
        default:
            return QStringLiteral("Falha nos resultados");
    }
}

// A solved case's values as its own notable-values table shows them, and its verdict: its checks'
// verdict, the same the "Verificações" tab gives. Throws ArithmeticFailure like the table.
void FillSolvedRow(CaseRowTexts& row, const CaseResult& result, Extended tadm, unsigned scanSteps) {
    auto value = [&](int notableRow) {
        return NotableValuesRow(result.state, notableRow, tadm, scanSteps)[kValueColumn].value_or(QString());
    };
    row[4] = value(kRotationRow);
    row[5] = value(kTopDisplacementRow);
    row[6] = value(kStressARow);
    row[7] = value(kStressBRow);
    row[8] = value(kMaxMomentRow);
    const NotableRow safety = NotableValuesRow(result.state, kSafetyFactorRow, tadm, scanSteps);
    row[9] = safety[kValueColumn].value_or(QString());

    row[10] = CaseVerdictText(result.checks);
}

CaseRowTexts CaseRow(const std::vector<LoadCase>& cases, std::size_t i, const CaseResult& result,
                     Extended tadm, unsigned scanSteps) {
    CaseRowTexts row;
    // The mark goes before the name: a name too long for its column is shortened at its end.
    row[0] = (IsDerivedServiceCase(cases[i]) ? DerivedCaseMark() : QString()) + CaseDisplayName(cases, i);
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
        std::fill(row.begin() + 4, row.end(), QString());
        row[10] = FailureText(CaseFailure::Results);
    }
    return row;
}

}  // namespace

CasesPageTexts ComputeCasesPageTexts(const std::vector<LoadCase>& cases, std::span<const CaseResult> results,
                                     std::size_t reportCase, Extended tadm, unsigned scanSteps) {
    CasesPageTexts page;
    page.title = QStringLiteral("CASOS DE CARGA");
    if (std::any_of(cases.begin(), cases.end(), IsDerivedServiceCase)) {
        page.title += QStringLiteral(" (") + DerivedCaseMark() +
                      QStringLiteral("caso de serviço derivado: cargas ÷ γf)");
    }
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
    const QStringList headings = NotableHeadings();
    page.envelopeTitle = QStringLiteral("ENVOLTÓRIA: O VALOR MAIS DESFAVORÁVEL E O CASO QUE O DÁ");
    page.envelopeHeader = {headings[0], headings[1], headings[2], QStringLiteral("CASO"), headings[3]};
    if (cases.size() < 2 || results.size() != cases.size()) {
        return page;
    }

    for (std::size_t i = 0; i < cases.size(); ++i) {
        page.rows.push_back(CaseRow(cases, i, results[i], tadm, scanSteps));
    }

    // The window's own envelope rows, without their headings and the quantities no case gives.
    try {
        const std::vector<EnvelopeRow> rows =
            EnvelopeRows(cases, results, EnvelopeOf(results), tadm, scanSteps);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (!rows[r][0].isEmpty()) {
                page.governing.push_back(rows[r]);
            }
        }
    } catch (const ArithmeticFailure&) {
        // Each case row already says when its values do not compute.
    }
    if (page.governing.empty()) {
        page.governing.push_back({QStringLiteral("Nenhum caso tem resultados.")});
    }
    return page;
}

CasesPageTexts SolveCasesPage(const QStringList& projectTexts, const std::vector<LoadCase>& cases,
                              std::size_t reportCase, char decimalSeparator, Extended tadm,
                              const CheckLimits& limits, unsigned scanSteps) {
    if (cases.size() < 2) {
        return ComputeCasesPageTexts(cases, {}, reportCase, tadm, scanSteps);
    }
    LoadCaseOptions options;
    options.evaluation = {limits, tadm, scanSteps};
    const std::vector<CaseLoads> loads = EngineCaseLoads(cases);
    const std::vector<CaseResult> results =
        SolveLoadCases(SolverTexts(projectTexts), loads, decimalSeparator, options);
    return ComputeCasesPageTexts(cases, results, reportCase, tadm, scanSteps);
}
