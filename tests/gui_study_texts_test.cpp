// The design study's texts, exactly: the cells of a row, the verdicts, the recommendation in words, the
// readout, the default range and the numbers typed back into a field, in both decimal conventions.

#include <gtest/gtest.h>

#include <QLocale>

#include "document/study_texts.h"

namespace {

class StudyTextsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
};

SweepRow Solved(Extended value, Extended volume) {
    SweepRow row;
    row.value = value;
    row.Z = 2.3456L;
    row.SafetyFactor = 1.999L;
    row.StressA = 31234.5L;  // kgf/m²: 3,12345 kgf/cm²
    row.StressB = -1000;
    row.TopDisplacement = -0.0031234L;  // m
    row.RotationDegrees = 0.125L;
    row.maxMoment = ScanResult{12345.678L, 2.5L};
    row.Volume = volume;
    return row;
}

TEST_F(StudyTextsTest, RowCellsUseTheTablesPatternInTheirUnits) {
    SweepRow row = Solved(4.75L, 6.02L);
    row.cost = 2709;
    row.passes = true;
    EXPECT_EQ(StudyRowTexts(row), (QStringList{"4,75", "2,35", "2,00", "3,12", "-0,10", "-3,12", "0,13",
                                               "12.345,68", "2,50", "6,02", "2.709,00", "OK"}));
    row.maxMoment.reset();
    row.cost.reset();
    row.passes = false;
    row.failing = {Criterion::SafetyFactor, Criterion::NoUplift};
    const QStringList cells = StudyRowTexts(row);
    EXPECT_EQ(cells[kStudyMaxMoment], QString());
    EXPECT_EQ(cells[kStudyCost], QString());
    EXPECT_EQ(cells[kStudyVerdict], QStringLiteral("Coef. de segurança, Sem tração na base"));

    SweepRow failed;
    failed.value = 0;
    failed.failure = SweepFailure::Solve;
    EXPECT_EQ(StudyRowTexts(failed), (QStringList{"0,00", "", "", "", "", "", "", "", "", "", "",
                                                  "Não calcula: dados inconsistentes para este valor"}));
    EXPECT_EQ(StudyHeadings(SweepQuantity::Db).first(), QStringLiteral("Db (m)"));
    EXPECT_EQ(StudyHeadings(SweepQuantity::L).size(), kStudyColumns);
}

TEST_F(StudyTextsTest, RecommendationNamesTheSmallestPassingValueOrWhatFailsEverywhere) {
    SweepResult result;
    result.rows = {Solved(4.5L, 5.9L), Solved(4.75L, 6.02L)};
    result.rows[1].passes = true;
    result.recommended = 1;
    EXPECT_EQ(RecommendationText(result, SweepQuantity::L),
              QStringLiteral("Menor comprimento que atende: L = 4,75 m — volume 6,02 m³"));
    result.rows[1].cost = 2709;
    EXPECT_EQ(
        RecommendationText(result, SweepQuantity::Db),
        QStringLiteral("Menor diâmetro da base que atende: Db = 4,75 m — volume 6,02 m³ — custo 2.709,00"));

    result.recommended.reset();
    result.failingEverywhere = {Criterion::ShortCaisson, Criterion::BaseStress};
    EXPECT_EQ(RecommendationText(result, SweepQuantity::Df),
              QStringLiteral("Nenhum valor atende: em todos falha Tubulão curto, Tensão na base."));
    result.failingEverywhere.clear();
    EXPECT_EQ(RecommendationText(result, SweepQuantity::Df),
              QStringLiteral("Nenhum valor atende a todos os critérios ao mesmo tempo."));
    for (SweepRow& row : result.rows) {
        row.failure = SweepFailure::Results;
    }
    EXPECT_EQ(RecommendationText(result, SweepQuantity::Df),
              QStringLiteral("Nenhum valor pôde ser calculado."));
    EXPECT_EQ(RecommendationText(SweepResult{}, SweepQuantity::L), QString());
}

TEST_F(StudyTextsTest, ReadoutNamesEveryRatioAndTheVerdict) {
    SweepRow row = Solved(4.75L, 6.02L);
    row.failing = {Criterion::TopDisplacement};
    EXPECT_EQ(StudyReadoutText(row, SweepQuantity::L),
              QStringLiteral("L = 4,75 m — Coef. Seg. 2,00 — Tensão a 3,12 kgf/cm² — Desl. Topo -3,12 mm — "
                             "Deslocamento do topo"));
}

TEST_F(StudyTextsTest, DefaultRangeAndTypedNumbersFollowTheLocale) {
    const StudyRange range = DefaultStudyRange(6);
    EXPECT_EQ(range.from, 3);
    EXPECT_EQ(range.to, 9);
    EXPECT_EQ(range.step, 0.12L);
    const struct {
        Extended value;
        const char* comma;
        const char* point;
    } cases[] = {{3, "3", "3"},
                 {0.12L, "0,12", "0.12"},
                 {2.5L, "2,5", "2.5"},
                 {12345.5L, "12345,5", "12345.5"},
                 {-0.25L, "-0,25", "-0.25"},
                 {1e-12L, "0", "0"}};
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        EXPECT_EQ(TypedNumber(c.value), QString::fromLatin1(c.comma));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(TypedNumber(c.value), QString::fromLatin1(c.point));
    }
    EXPECT_EQ(QuantityFromSymbol(QStringLiteral("Df")), SweepQuantity::Df);
    EXPECT_FALSE(QuantityFromSymbol(QStringLiteral("df")));
    EXPECT_EQ(SweepRangeErrorText(SweepRangeError::StepNotPositive),
              QStringLiteral("O passo precisa ser maior que zero."));
}

}  // namespace
