// The design study's texts, exactly: the cells of a row, the verdicts, the recommendation in words, the
// readout, the problems, the default range and the numbers typed back into a field, in both decimal
// conventions and under locales whose own digits are not 0–9.

#include <gtest/gtest.h>

#include <QLocale>

#include <new>
#include <stdexcept>

#include "document/number_format.h"
#include "document/report/check_texts.h"
#include "document/report/study_texts.h"

namespace {

// Compares, character by character, the texts the study functions return for rows and results
// filled in by hand; no sweep is run here. Solved supplies a computed row, and each test then
// overwrites the fields its text depends on: failing criteria, governing cases, cost, the
// recommended index. The same text is often asked for by several routes (verdict, table cell,
// readout), so that they cannot drift apart. Number texts depend on the default QLocale, which the
// whole process shares, so the fixture sets Brazilian Portuguese before each test and again after
// it, because the last tests switch it.
class StudyTextsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
};

// Leaves s, cost, passes, the failing lists and the governing cases at their defaults, so a test
// that reads one of them sets it first. The inputs carry more digits than the cells show, which
// makes rounding visible: 2.3456 becomes 2,35 and 1.999 carries over to 2,00.
SweepRow Solved(Extended value, Extended volume) {
    SweepRow row;
    row.value = value;
    row.Z = 2.3456L;
    row.SafetyFactor = 1.999L;
    row.MaxBaseStress = {31234.5L, BaseEdge::A};  // kgf/m²: 3,12345 kgf/cm²
    // Divided by 10 000 this is -0,10 kgf/cm²; the minus sign must survive the change of unit.
    row.MinBaseStress = {-1000, BaseEdge::B};
    // Shown in millimetres: -0.0031234 × 1000 = -3.1234, so -3,12.
    row.TopDisplacement = -0.0031234L;  // m
    // 0.125 is exact in binary, so two decimals is a true tie: the 0,13 expected below means
    // halves round away from zero, where rounding to even would give 0,12.
    row.RotationDegrees = 0.125L;
    row.maxMoment = ScanResult{12345.678L, 2.5L};
    row.Volume = volume;
    return row;
}

TEST_F(StudyTextsTest, RowCellsUseTheTablesPatternInTheirUnits) {
    SweepRow row = Solved(4.75L, 6.02L);
    row.cost = 2709;
    row.passes = true;
    row.s = 1.125L;  // as many decimals as read back as the height solved
    // The 2 sets the decimals of the first cell, the swept value; s keeps its three decimals
    // regardless. The moment and the cost are grouped in thousands, while the swept value is not
    // (see 1500,50 further down).
    EXPECT_EQ(StudyRowTexts(row, 2), (QStringList{"4,75", "1,125", "2,35", "2,00", "3,12", "-0,10", "-3,12",
                                                  "0,13", "12.345,68", "2,50", "6,02", "2.709,00", "OK"}));
    // A missing moment or cost must leave its cell empty, since 0,00 would read as a computed
    // result.
    row.maxMoment.reset();
    row.cost.reset();
    row.passes = false;
    // The verdict lists the criteria in the order of this vector, joined by a comma and a space.
    row.failing = {Criterion::SafetyFactor, Criterion::NoUplift};
    const QStringList cells = StudyRowTexts(row, 2);
    EXPECT_EQ(cells[kStudyMaxMoment], QString());
    EXPECT_EQ(cells[kStudyCost], QString());
    EXPECT_EQ(cells[kStudyVerdict], QStringLiteral("Coef. de segurança, Sem tração na base"));

    SweepRow failed;
    failed.value = 0;
    failed.failure = SweepFailure::Solve;
    // A row that failed still shows its value and bell height, blanks the result cells and puts
    // the reason in the verdict column. Asking for 0 decimals still gives 0,00: two is the
    // minimum.
    EXPECT_EQ(StudyRowTexts(failed, 0), (QStringList{"0,00", "0,00", "", "", "", "", "", "", "", "", "", "",
                                                     "Não calcula: dados inconsistentes para este valor"}));
    // Only the first heading is expected to follow the swept quantity; the bell height keeps its
    // own column and heading even when Db is swept.
    EXPECT_EQ(StudyHeadings(SweepQuantity::Db).first(), QStringLiteral("Db (m)"));
    EXPECT_EQ(StudyHeadings(SweepQuantity::Db)[kStudyBellHeight], QStringLiteral("s (m)"));
    // Ties the headings to the column count, so that a column added to one and not the other is
    // caught here.
    EXPECT_EQ(StudyHeadings(SweepQuantity::L).size(), kStudyColumns);
}

// With several load cases the verdict names, for each criterion, the case that fails it worst; the short
// caisson, which no load changes, names none; a value that does not solve names the case that failed.
// The failing design checks follow the criteria in the verdict, each by its short name (no comma inside,
// so the list reads back), with the first case failing it when the loads change it; a check that makes a
// criterion's test is not named twice.
TEST_F(StudyTextsTest, VerdictsNameTheFailingChecksAfterTheCriteria) {
    SweepRow row = Solved(4.75L, 6.02L);
    const QStringList names = {"ELU-1", "ELU-2"};
    const struct {
        std::vector<Criterion> failing;
        std::vector<CheckKey> checks;
        QStringList caseNames;
        const char* verdict;
        // Runs parallel to checks, each entry a zero-based index into caseNames: {1, 0} puts the
        // shaft compression in ELU-2 and the tension in ELU-1. The default lets the entries
        // without cases leave it out.
        std::vector<std::size_t> checkCases = {};
    } cases[] = {
        {{Criterion::SafetyFactor, Criterion::NoUplift},
         {CheckKey::ShaftDiameter, CheckKey::BellAngle},
         {},
         "Coef. de segurança, Sem tração na base, Diâmetro do fuste, Ângulo da base"},
        {{}, {CheckKey::BellHeight, CheckKey::FootStep}, {}, "Altura do cone (s), Rodapé (d)"},
        {{},
         {CheckKey::MeanBaseStress, CheckKey::EdgeBaseStress, CheckKey::CompressedBase},
         {},
         "Tensão média na base, Tensão na borda da base, Base comprimida"},
        {{},
         {CheckKey::ShaftCompression, CheckKey::ShaftTension},
         names,
         "Compressão no fuste em ELU-2, Tração no fuste em ELU-1",
         {1, 0}},
        // The bell's shape fails under every load alike: no case to name.
        {{},
         {CheckKey::BellAngle, CheckKey::EdgeBaseStress},
         names,
         "Ângulo da base, Tensão na borda da base em ELU-2",
         {0, 1}},
        // The criteria already name the short caisson and the safety factor.
        {{Criterion::ShortCaisson, Criterion::SafetyFactor},
         {CheckKey::BellAngle, CheckKey::ShortCaisson, CheckKey::SafetyFactor},
         {},
         "Tubulão curto, Coef. de segurança, Ângulo da base"},
        {{Criterion::SafetyFactor},
         {CheckKey::ShortCaisson, CheckKey::SafetyFactor},
         names,
         "Coef. de segurança em ELU-1, Tubulão curto"},
        {{}, {CheckKey::ShortCaisson, CheckKey::SafetyFactor}, {}, "Tubulão curto, Fator de segurança"},
    };
    for (const auto& c : cases) {
        // The row is reused, so every field the verdict reads is written again in each round; one
        // left out would carry over from the previous entry.
        row.failing = c.failing;
        row.failingChecks = c.checks;
        row.failingCheckCases = c.checkCases;
        row.passes = false;
        // The two names of the safety factor show which list produced it: "Coef. de segurança"
        // comes from the criterion and "Fator de segurança" from the check. When both are present
        // only the criterion's name may appear.
        EXPECT_EQ(VerdictText(row, c.caseNames), QString::fromUtf8(c.verdict));
        EXPECT_EQ(StudyCellText(row, kStudyVerdict, 2, c.caseNames), QString::fromUtf8(c.verdict));
    }
    // One source for the names: the tick, the verdict and the command line's key of each check.
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        // The cast relies on the enumerators running from 0 to kCheckCount - 1 without gaps.
        EXPECT_FALSE(CheckShortName(CheckKey(i)).contains(u',')) << i;
        // Reading each key back also proves the keys distinct: if two checks shared one, at least
        // one of them would come back as the other.
        EXPECT_EQ(CheckFromKeyName(CheckKeyName(CheckKey(i))), CheckKey(i));
    }
    // The round trip above would still pass if a key were renamed on both sides, so one spelling
    // is pinned literally.
    EXPECT_EQ(CheckKeyName(CheckKey::BellAngle), QStringLiteral("bell_angle"));
    // Keys are case-sensitive, and an unknown one gives no check at all instead of a default.
    EXPECT_EQ(CheckFromKeyName(QStringLiteral("Bell_angle")), std::nullopt);
}

TEST_F(StudyTextsTest, VerdictsAndCellTipsNameTheGoverningCases) {
    const QStringList names = {"ELU-1", "ELU-2", "ELU-3"};
    SweepRow row = Solved(4.5L, 6);
    // These are zero-based indices into names, so 2 means ELU-3. Index 0 is a real case, ELU-1,
    // and must not be taken for "none".
    row.governing.SafetyFactor = 2;
    row.governing.MaxBaseStress = 1;
    row.governing.MinBaseStress = 0;
    row.governing.TopDisplacement = 1;
    row.governing.RotationDegrees = 2;
    row.governing.maxMoment = 2;
    // The base stress criterion takes its case from the maximum stress (index 1, ELU-2), and the
    // no-uplift criterion from the minimum (index 0, ELU-1).
    const struct {
        std::vector<Criterion> failing;
        QStringList names;
        QString verdict;
    } verdicts[] = {
        {{}, names, "OK"},
        {{Criterion::SafetyFactor}, names, "Coef. de segurança em ELU-3"},
        {{Criterion::ShortCaisson, Criterion::BaseStress, Criterion::TopDisplacement, Criterion::NoUplift},
         names,
         "Tubulão curto, Tensão na base em ELU-2, Deslocamento do topo em ELU-2, Sem tração na base em "
         "ELU-1"},
        // One case: the verdict of a study without cases.
        {{Criterion::SafetyFactor, Criterion::BaseStress}, {"ELU-1"}, "Coef. de segurança, Tensão na base"},
        {{Criterion::SafetyFactor, Criterion::BaseStress}, {}, "Coef. de segurança, Tensão na base"},
    };
    for (const auto& v : verdicts) {
        row.failing = v.failing;
        // Derived from the list so that the two agree; the entry with nothing failing is the one
        // that must read OK.
        row.passes = v.failing.empty();
        EXPECT_EQ(VerdictText(row, v.names), v.verdict);
        EXPECT_EQ(StudyCellText(row, kStudyVerdict, 2, v.names), v.verdict);
        // The verdict is the readout's last part, after the final " — ". Taking section -1 works
        // only as long as no verdict contains that separator itself.
        EXPECT_EQ(StudyReadoutText(row, SweepQuantity::L, 2, v.names).section(QStringLiteral(" — "), -1),
                  v.verdict);
    }

    EXPECT_EQ(StudyCellCase(row, kStudySafetyFactor, names), QStringLiteral("ELU-3"));
    EXPECT_EQ(StudyCellCase(row, kStudyMaxBaseStress, names), QStringLiteral("ELU-2"));
    EXPECT_EQ(StudyCellCase(row, kStudyMinBaseStress, names), QStringLiteral("ELU-1"));
    // The depth column has no governing index of its own and shares that of the maximum moment.
    EXPECT_EQ(StudyCellCase(row, kStudyMaxMomentDepth, names), QStringLiteral("ELU-3"));
    // The volume is the same under every load, so no case governs it.
    EXPECT_EQ(StudyCellCase(row, kStudyVolume, names), QString());
    // The governing index is still 2 while the list holds one name: the answer must be empty, not
    // a read past the end of the list.
    EXPECT_EQ(StudyCellCase(row, kStudySafetyFactor, {"ELU-1"}), QString());
    // Results are grouped by case: safety factor, rotation and moment share index 2 and so stand
    // together under ELU-3. The groups do not follow the order of names.
    EXPECT_EQ(GoverningCasesText(row, SweepQuantity::L, 2, names),
              QStringLiteral("Casos que governam em L = 4,50 m: ELU-3 (Coef. Seg., Rotação, |M| Máx.); "
                             "ELU-2 (σ máx., Desl. Topo); ELU-1 (σ mín.)"));
    EXPECT_EQ(GoverningCasesText(row, SweepQuantity::L, 2, {}), QString());

    SweepRow failed;
    failed.value = 3;
    failed.failure = SweepFailure::Solve;
    // Index of the case that could not be solved; the verdict adds its name in parentheses, here
    // ELU-2.
    failed.failureCase = 1;
    EXPECT_EQ(VerdictText(failed, names),
              QStringLiteral("Não calcula: dados inconsistentes para este valor (ELU-2)"));
    // The governing indices of a failed row still hold their defaults, which must not be shown as
    // if a case governed.
    EXPECT_EQ(StudyCellCase(failed, kStudySafetyFactor, names), QString());
    EXPECT_EQ(GoverningCasesText(failed, SweepQuantity::L, 2, names), QString());
}

// The names a study gives its cases: none for one case, "Caso N" for a case without a name.
TEST_F(StudyTextsTest, CaseNamesAndLoadsOfTheProject) {
    const std::vector<LoadCase> one = {{"ELU-1", "5000", "2000", "100000"}};
    EXPECT_EQ(StudyCaseNames(one), QStringList());
    const std::vector<LoadCase> three = {
        {"ELU-1", "5000", "2000", "100000"}, {"", "1,5", "0", "2"}, {"Vento x", "1", "2", "3"}};
    // The number is the case's position among all the cases, counted from 1, not a count of the
    // nameless ones: the second case is "Caso 2" although it is the first without a name.
    EXPECT_EQ(StudyCaseNames(three), (QStringList{"ELU-1", "Caso 2", "Vento x"}));
    const std::vector<CaseLoads> loads = EngineCaseLoads(three);
    // Stops the test here on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(loads.size(), 3u);
    // The loads keep the typed text, decimal comma included, and the order of the cases.
    EXPECT_EQ(loads[1].H, "1,5");
    EXPECT_EQ(loads[2].N, "3");
    EXPECT_EQ(CaseLoadsNotNumberText(QStringLiteral("Caso 2")),
              QStringLiteral("Caso 2: as cargas não são números."));
}

TEST_F(StudyTextsTest, RecommendationNamesTheSmallestPassingValueOrWhatFailsEverywhere) {
    SweepResult result;
    result.rows = {Solved(4.5L, 5.9L), Solved(4.75L, 6.02L), Solved(5, 6.5L)};
    result.rows[1].passes = true;
    // An index into rows, not a value: 1 selects 4,75. It is the middle row, so no note about the
    // end of the range is added.
    result.recommended = 1;
    EXPECT_EQ(RecommendationText(result, SweepQuantity::L),
              QStringLiteral("Menor comprimento que atende: L = 4,75 m — volume 6,02 m³"));
    // The cost part appears only once the recommended row has a cost.
    result.rows[1].cost = 2709;
    EXPECT_EQ(
        RecommendationText(result, SweepQuantity::Db),
        QStringLiteral("Menor diâmetro da base que atende: Db = 4,75 m — volume 6,02 m³ — custo 2.709,00"));

    // Row 1 still has passes set, yet the text now says that no value passes: the wording follows
    // recommended, not the rows' flags.
    result.recommended.reset();
    result.failingEverywhere = {Criterion::ShortCaisson, Criterion::BaseStress};
    EXPECT_EQ(RecommendationText(result, SweepQuantity::Df),
              QStringLiteral("Nenhum valor atende: em todos falha Tubulão curto, Tensão na base."));
    // The design checks every value fails are why too, after the criteria, each named once.
    result.checksFailingEverywhere = {CheckKey::BellAngle, CheckKey::ShortCaisson};
    EXPECT_EQ(
        RecommendationText(result, SweepQuantity::Df),
        QStringLiteral("Nenhum valor atende: em todos falha Tubulão curto, Tensão na base, Ângulo da base."));
    // With no criterion left to cover it, the short caisson is named again, now as a check and in
    // this vector's order.
    result.failingEverywhere.clear();
    EXPECT_EQ(RecommendationText(result, SweepQuantity::Df),
              QStringLiteral("Nenhum valor atende: em todos falha Ângulo da base, Tubulão curto."));
    // Nothing recommended and nothing failing everywhere means that different values fail for
    // different reasons, which needs a sentence of its own.
    result.checksFailingEverywhere.clear();
    EXPECT_EQ(RecommendationText(result, SweepQuantity::Df),
              QStringLiteral("Nenhum valor atende a todos os critérios ao mesmo tempo."));
    for (SweepRow& row : result.rows) {
        // Once every row has failed to compute, the text must say so instead of claiming that the
        // values miss the criteria.
        row.failure = SweepFailure::Results;
    }
    EXPECT_EQ(RecommendationText(result, SweepQuantity::Df),
              QStringLiteral("Nenhum valor pôde ser calculado."));
    // Without rows there is nothing to report, so the text is empty.
    EXPECT_EQ(RecommendationText(SweepResult{}, SweepQuantity::L), QString());
}

TEST_F(StudyTextsTest, ReadoutNamesEveryRatioAndTheVerdict) {
    SweepRow row = Solved(4.75L, 6.02L);
    row.failing = {Criterion::TopDisplacement};
    EXPECT_EQ(
        StudyReadoutText(row, SweepQuantity::L, 2),
        QStringLiteral("L = 4,75 m — Coef. Seg. 2,00 — Tensão máx. 3,12 kgf/cm² — Desl. Topo -3,12 mm — "
                       "Deslocamento do topo"));
}

// Each value is shown with the decimals its sweep needs, so the text reads back as the value checked.
TEST_F(StudyTextsTest, ValuesShowEveryDecimalTheSweepNeeds) {
    // Two decimals is the minimum, so 3 with 0 decimals shows 3,00 and 1500,5 with 1 shows
    // 1500,50. No thousands point is written.
    const struct {
        const char* typed;
        unsigned decimals;
        const char* shown;
    } cases[] = {{"0,45", 2, "0,45"}, {"1,333", 3, "1,333"}, {"1", 3, "1,000"},
                 {"3", 0, "3,00"},    {"2,125", 3, "2,125"}, {"1500,5", 1, "1500,50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Extended value = *ParseNumber(c.typed, ',');
        EXPECT_EQ(StudyValueText(value, c.decimals), QString::fromLatin1(c.shown));
        // The comparison is exact, with no tolerance: the text shown must parse to the very same
        // number the row was computed for.
        EXPECT_EQ(ParseNumber(StudyValueText(value, c.decimals).toStdString(), ','), value);
    }
    SweepResult result;
    // Two decimals would show these as 0,43 and 0,45, neither of which is the value that was
    // checked.
    result.rows = {Solved(*ParseNumber("0,432", ','), 1), Solved(*ParseNumber("0,448", ','), 1.1L)};
    result.rows[0].passes = result.rows[1].passes = true;
    result.recommended = 0;
    result.rows.push_back(Solved(0.5L, 2));
    // The recommendation takes its decimals from the result, whereas the cell and the readout
    // below receive the 3 as an argument.
    result.valueDecimals = 3;
    EXPECT_EQ(RecommendationText(result, SweepQuantity::Df),
              QStringLiteral("Menor diâmetro do fuste que atende: Df = 0,432 m — volume 1,00 m³ — "
                             "no limite do intervalo: amplie-o"));
    EXPECT_EQ(StudyCellText(result.rows[1], kStudyValue, 3), QStringLiteral("0,448"));
    EXPECT_TRUE(
        StudyReadoutText(result.rows[1], SweepQuantity::Df, 3).startsWith(QStringLiteral("Df = 0,448 m")));
}

// A recommendation on either end of the range says a better value may lie beyond it.
TEST_F(StudyTextsTest, RecommendationOnAnEndOfTheRangeSaysSo) {
    SweepResult result;
    result.rows = {Solved(1, 1), Solved(2, 2), Solved(3, 3)};
    for (SweepRow& row : result.rows) {
        row.passes = true;
    }
    const QString suffix = QStringLiteral(" — no limite do intervalo: amplie-o");
    // With three rows, indices 0 and 2 are the ends and 1 is inside; the flag and the suffix must
    // agree for each.
    for (const auto& [index, atEnd] : {std::pair{0u, true}, std::pair{1u, false}, std::pair{2u, true}}) {
        result.recommended = index;
        EXPECT_EQ(RecommendedAtRangeEnd(result), atEnd) << index;
        EXPECT_EQ(RecommendationText(result, SweepQuantity::L).endsWith(suffix), atEnd) << index;
    }
    result.recommended.reset();
    result.failingEverywhere = {Criterion::SafetyFactor};
    EXPECT_FALSE(RecommendationText(result, SweepQuantity::L).contains(suffix));
}

TEST_F(StudyTextsTest, ProblemsOfTheTabAndAFailedSweep) {
    const struct {
        StudyProblem problem;
        const char* text;
    } cases[] = {
        {StudyProblem::DataNotNumber, "Um dado da janela de dados não é número."},
        {StudyProblem::MinSafetyMissing, "Informe o coeficiente de segurança mínimo."},
        {StudyProblem::AllowableStressMissing,
         "Informe a tensão admissível (Tadm) na aba Resultados ou desmarque a tensão na base."},
        {StudyProblem::CheckStressWithoutTadm,
         "Informe a tensão admissível (Tadm) na aba Resultados ou desmarque as verificações de tensão na "
         "base."},
        {StudyProblem::DisplacementNotNumber, "O deslocamento máximo precisa ser um número (ou vazio)."},
        {StudyProblem::PriceNotNumber, "O preço do concreto precisa ser um número (ou vazio)."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StudyProblemText(c.problem), QString::fromUtf8(c.text));
    }
    // Running out of memory has a wording of its own; another exception's what() is quoted, with
    // the full stop added after it.
    EXPECT_EQ(StudyFailedText(std::bad_alloc()),
              QStringLiteral("O estudo não pôde ser concluído: memória insuficiente."));
    EXPECT_EQ(StudyFailedText(std::runtime_error("falhou")),
              QStringLiteral("O estudo não pôde ser concluído: falhou."));
}

// Round steps, both ends on their grid: every value of the default range is a short decimal.
TEST_F(StudyTextsTest, DefaultRangeRunsInRoundSteps) {
    // The range runs from half to one and a half times the current value, widened outwards to the
    // step's grid: 4,75 gives 2,375 to 7,125, which become 2,25 and 7,25 with a step of 0,25. The
    // step grows with the value: for L it is 0,25 at 6, 0,5 at 30 and 2,5 at 250.
    const struct {
        SweepQuantity quantity;
        const char *current, *from, *to, *step;
    } cases[] = {
        {SweepQuantity::L, "6", "3", "9", "0,25"},
        {SweepQuantity::L, "4,75", "2,25", "7,25", "0,25"},
        {SweepQuantity::L, "30", "15", "45", "0,5"},
        {SweepQuantity::Df, "0,8", "0,4", "1,2", "0,05"},
        {SweepQuantity::Df, "0,83", "0,4", "1,25", "0,05"},
        {SweepQuantity::Db, "2", "1", "3", "0,05"},
        {SweepQuantity::Db, "0,1", "0,05", "0,15", "0,01"},
        {SweepQuantity::L, "250", "125", "375", "2,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const StudyRange range = DefaultStudyRange(c.quantity, *ParseNumber(c.current, ','));
        // Exact equality again: an end that drifted by a rounding error while being put on the
        // grid would fail here.
        EXPECT_EQ(range.from, *ParseNumber(c.from, ','));
        EXPECT_EQ(range.to, *ParseNumber(c.to, ','));
        EXPECT_EQ(range.step, *ParseNumber(c.step, ','));
        EXPECT_EQ(TypedNumber(range.step), QString::fromLatin1(c.step));
    }
    // A current value of zero gives a range whose two ends are both zero.
    const StudyRange none = DefaultStudyRange(SweepQuantity::L, 0);
    EXPECT_EQ(none.from, 0);
    EXPECT_EQ(none.to, 0);
}

// What the program types for itself to read back: the ASCII digits and the separator the parser is
// given, whatever digits the locale writes, and every decimal the value needs.
TEST_F(StudyTextsTest, TypedNumbersReadBackUnderEveryLocale) {
    // One third has no finite decimal form, so its text needs enough digits to parse back to the
    // same Extended.
    const Extended values[] = {3, 0.45L, *ParseNumber("0,432", ','), 12345.5L, -0.25L, 1e-12L, 1.0L / 3};
    for (const QLocale& locale :
         {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran),
          QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        // Must come before both TypedNumber and DecimalSeparator, so that writing and reading
        // happen under the same locale.
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        for (const Extended value : values) {
            const QString text = TypedNumber(value);
            EXPECT_EQ(ParseNumber(text.toStdString(), DecimalSeparator()), value) << text.toStdString();
        }
    }
}

TEST_F(StudyTextsTest, DefaultRangeAndTypedNumbersFollowTheLocale) {
    // Typed numbers carry no thousands separator and no exponent: 12345,5 stays ungrouped and
    // 1e-12 is written out in full.
    const struct {
        Extended value;
        const char* comma;
        const char* point;
    } cases[] = {{3, "3", "3"},
                 {0.12L, "0,12", "0.12"},
                 {2.5L, "2,5", "2.5"},
                 {12345.5L, "12345,5", "12345.5"},
                 {-0.25L, "-0,25", "-0.25"},
                 {*ParseNumber("0,432", ','), "0,432", "0.432"},
                 {1e-12L, "0,000000000001", "0.000000000001"}};
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        EXPECT_EQ(TypedNumber(c.value), QString::fromLatin1(c.comma));
        // This locale is still the default when the loop ends; TearDown puts the Brazilian one
        // back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(TypedNumber(c.value), QString::fromLatin1(c.point));
    }
    EXPECT_EQ(QuantityFromSymbol(QStringLiteral("Df")), SweepQuantity::Df);
    // Symbols are case-sensitive: "df" matches no quantity.
    EXPECT_FALSE(QuantityFromSymbol(QStringLiteral("df")));
    // Checked while the default locale is American English: the message stays in Portuguese, since
    // only the numbers follow the locale.
    EXPECT_EQ(SweepRangeErrorText(SweepRangeError::StepNotPositive),
              QStringLiteral("O passo precisa ser maior que zero."));
}

}  // namespace
