// The load cases' texts in the results window: the selector's items with their failures, and the
// envelope table against the notable-values rows of single solves of the cases that must govern (a
// table of cases in which every quantity is governed by a different case).

#include <gtest/gtest.h>

#include <QLocale>

#include <string>
#include <vector>

#include "document/report/load_case_texts.h"
#include "document/report/result_cells.h"
#include "engine_test_inputs.h"

namespace {

// Every notable quantity is governed by a different case (the comments name which).
const std::vector<CaseLoads> kGoverningTable = {
    {"5390", "8970", "379600"},     // 0: stress at a
    {"-6180", "11440", "40100"},    // 1: stress at b
    {"11090", "-10420", "324800"},  // 2: shear
    {"-8220", "-7240", "38000"},    // 3: rotation
    {"10840", "-4710", "189100"},   // 4: safety factor
    {"-10120", "1200", "203400"},   // 5: top displacement
    {"6100", "15480", "254300"},    // 6: lateral stress
    {"-1600", "30180", "160600"},   // 7: moment
    {"-1520", "-7470", "384300"},   // 8: settlement
    {"-2720", "17080", "286500"},   // 9: zero-stress depth
};

std::vector<LoadCase> NamedCases(const std::vector<CaseLoads>& loads) {
    std::vector<LoadCase> cases;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        // Every other case unnamed, so the table shows both a name and "Caso N".
        const QString name = i % 2 == 0 ? QStringLiteral("ELU-%1").arg(i) : QString();
        cases.push_back({name, QString::fromStdString(loads[i].H), QString::fromStdString(loads[i].M),
                         QString::fromStdString(loads[i].N)});
    }
    return cases;
}

CaissonState SingleSolve(const CaseLoads& loads) {
    std::array<std::string, 18> texts = BelledCaissonTexts();
    texts[kH] = loads.H;
    texts[kM] = loads.M;
    texts[kN] = loads.N;
    CaissonState state{};
    EXPECT_TRUE(SolveCaisson(texts, ',', state));
    return state;
}

class LoadCaseTexts : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
};

TEST_F(LoadCaseTexts, ItemsNameTheCaseAndItsFailure) {
    const std::vector<LoadCase> cases = {{"", "1", "2", "3"}, {"Vento x", "1", "2", "3"}};
    const struct {
        std::size_t index;
        CaseFailure failure;
        const char* expected;
    } rows[] = {
        {0, CaseFailure::None, "Caso 1"},
        {1, CaseFailure::None, "Vento x"},
        {1, CaseFailure::Solve, "Vento x — falha: dados inválidos ou sem solução"},
        {0, CaseFailure::Long, "Caso 1 — falha: não é tubulão curto"},
        {1, CaseFailure::Results, "Vento x — falha: resultados fora do alcance do cálculo"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CaseItemText(cases, row.index, row.failure), QString::fromUtf8(row.expected));
    }
    EXPECT_EQ(CaseFailureLine(CaseFailure::Solve),
              QStringLiteral("Falha neste caso: dados inválidos ou sem solução"));
    EXPECT_EQ(EnvelopeItemText(), QStringLiteral("Envoltória"));
    EXPECT_EQ(ReadoutCaseText(cases, 0), QStringLiteral("Caso: Caso 1"));
}

TEST_F(LoadCaseTexts, EachEnvelopeRowIsTheGoverningCasesNotableRow) {
    // A case that fails to solve comes first: it would govern the stress at a and more with its N.
    std::vector<CaseLoads> loads = {{"abc", "0", "9000000"}};
    loads.insert(loads.end(), kGoverningTable.begin(), kGoverningTable.end());
    const std::vector<LoadCase> cases = NamedCases(loads);
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), loads, ',');
    const Extended tadm = 4;
    const std::vector<EnvelopeRow> rows = EnvelopeRows(cases, results, EnvelopeOf(results), tadm, 1000);
    ASSERT_EQ(rows.size(), std::size_t(kEnvelopeRows));
    EXPECT_EQ(QStringList(rows[0].begin(), rows[0].end()),
              QStringList({"DISCRIMINAÇÂO", "Y(m)", "VALOR", "CASO", "OBSERVAÇÔES"}));
    const struct {
        int notableRow;
        std::size_t governing;  // in kGoverningTable
    } expected[] = {{2, 3}, {3, 5}, {4, 8}, {0, 0}, {0, 0}, {8, 9}, {11, 4}, {12, 7}, {13, 2}, {14, 6}};
    for (int r = 1; r < kEnvelopeRows; ++r) {
        SCOPED_TRACE(r);
        const auto& e = expected[r - 1];
        if (e.notableRow == 0) {
            continue;  // the base stresses: below
        }
        const NotableRow single =
            NotableValuesRow(SingleSolve(kGoverningTable[e.governing]), e.notableRow, tadm, 1000);
        const EnvelopeRow& row = rows[r];
        EXPECT_EQ(row[0], single[0].value_or(QString()));
        EXPECT_EQ(row[1], single[1].value_or(QString()));
        EXPECT_EQ(row[2], single[2].value_or(QString()));
        EXPECT_EQ(row[3], CaseDisplayName(cases, e.governing + 1));
        EXPECT_EQ(row[4], single[3].value_or(QString()));
    }
    // The base stresses: the largest and the smallest edge stress over every case, with the edge.
    for (const bool larger : {true, false}) {
        std::size_t governing = 0;
        Extended worst = 0;
        for (std::size_t i = 0; i < kGoverningTable.size(); ++i) {
            const CaissonSolution s = SingleSolve(kGoverningTable[i]).solution;
            const Extended v = larger ? LargerEdgeStress(s).value : SmallerEdgeStress(s).value;
            if (i == 0 || (larger ? v > worst : v < worst)) {
                worst = v;
                governing = i;
            }
        }
        const CaissonSolution s = SingleSolve(kGoverningTable[governing]).solution;
        const EdgeStress edge = larger ? LargerEdgeStress(s) : SmallerEdgeStress(s);
        const EnvelopeRow& row = rows[larger ? 4 : 5];
        EXPECT_EQ(row[0],
                  larger ? QStringLiteral("Maior tensão na base") : QStringLiteral("Menor tensão na base"));
        EXPECT_EQ(row[1], QString());
        EXPECT_EQ(row[2], StressText(edge.value));
        EXPECT_EQ(row[3], CaseDisplayName(cases, governing + 1));
        EXPECT_TRUE(row[4].startsWith(BaseEdgeText(edge.edge))) << row[4].toStdString();
    }
    // Two exact rows, so the table cannot follow the notable rows into a wrong text unnoticed.
    EXPECT_EQ(rows[4][0], QStringLiteral("Maior tensão na base"));
    EXPECT_EQ(rows[4][3], QStringLiteral("Caso 2"));  // the table's first case, after the failed one
    EXPECT_EQ(rows[5][4], QStringLiteral("borda a"));
    EXPECT_EQ(rows[1][0], QStringLiteral("Ângulo Rotação(gráus)"));
    EXPECT_EQ(rows[1][3], QStringLiteral("ELU-4"));
}

TEST_F(LoadCaseTexts, VerdictOnTheBaseWaitsForAnAllowableStress) {
    const std::vector<CaseLoads> loads = {kGoverningTable[0], kGoverningTable[4]};
    const std::vector<LoadCase> cases = NamedCases(loads);
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), loads, ',');
    const LoadEnvelope envelope = EnvelopeOf(results);
    const struct {
        std::optional<Extended> tadm;
        const char* baseVerdict;
    } rows[] = {{std::nullopt, "borda a"},
                {Extended(100), "borda a: Tensão na Base:OK"},
                {Extended(1), "borda a: Aumente Base"}};
    for (const auto& row : rows) {
        const std::vector<EnvelopeRow> table = EnvelopeRows(cases, results, envelope, row.tadm, 1000);
        EXPECT_EQ(table[4][4], QString::fromUtf8(row.baseVerdict));
        EXPECT_EQ(table[7][4], QStringLiteral("Sistema Estável"));
    }
}

TEST_F(LoadCaseTexts, NoCaseSolvedLeavesOnlyTheHeadings) {
    const std::vector<CaseLoads> loads = {{"x", "1", "1"}, {"1", "y", "1"}};
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), loads, ',');
    const std::vector<EnvelopeRow> rows =
        EnvelopeRows(NamedCases(loads), results, EnvelopeOf(results), 4, 1000);
    for (int r = 1; r < kEnvelopeRows; ++r) {
        EXPECT_EQ(rows[r], EnvelopeRow{}) << r;
    }
}

}  // namespace
