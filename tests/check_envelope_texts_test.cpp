// The envelope's rows of the checks' table: the governing case named, "Todos os casos" for what the
// loads do not change, and a verdict that is "Atende" only when every case passes.

#include <gtest/gtest.h>

#include <QLocale>

#include "document/report/check_texts.h"

namespace {

// Turns hand-made envelope rows into table texts, with no solver involved. The test fills every
// check with a plain passing result, overwrites four of them with the situations of interest, and
// compares the texts of those four and of two untouched ones. Result builds each check's outcome
// with one fixed limit, since only the value, status and note matter here. The case indexes in the
// rows point into the list of names given to CheckEnvelopeRows, so the two must agree.
CheckResult Result(CheckKey key, std::optional<Extended> value, CheckStatus status,
                   CheckNote note = CheckNote::None) {
    return {key, value, Extended(100000), status, note, {}, {}, {}};
}

TEST(CheckEnvelopeTexts, RowsNameTheGoverningCaseAndTheCasesThatCannotCompute) {
    // Set before any text is made, because the expected values use a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));  // the program's number patterns
    std::array<CheckEnvelopeRow, kCheckCount> rows;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        rows[i].result = Result(CheckKey(i), Extended(1), CheckStatus::Passes);
        rows[i].caseIndex = 0;
        rows[i].dependsOnLoads = DependsOnLoads(CheckKey(i));
    }
    // Stresses are held in kgf/m² and shown in kgf/cm², a division by 10000: 80000 appears as
    // "8,00".
    rows[std::size_t(CheckKey::MeanBaseStress)].result =
        Result(CheckKey::MeanBaseStress, Extended(80000), CheckStatus::Passes);
    rows[std::size_t(CheckKey::MeanBaseStress)].caseIndex = 1;
    rows[std::size_t(CheckKey::EdgeBaseStress)].result =
        Result(CheckKey::EdgeBaseStress, Extended(150000), CheckStatus::Fails);
    rows[std::size_t(CheckKey::EdgeBaseStress)].caseIndex = 2;
    // A failure and an uncomputed case can meet in one row; the verdict then gives the failure
    // first and the uncomputed case after it.
    rows[std::size_t(CheckKey::EdgeBaseStress)].notComputed = {1};
    rows[std::size_t(CheckKey::ShaftTension)].result =
        Result(CheckKey::ShaftTension, Extended(50000), CheckStatus::Passes);
    rows[std::size_t(CheckKey::ShaftTension)].caseIndex = 2;
    // The one case that was computed passes, but two were not, so the row may not say "Atende". It
    // does not count as failing either.
    rows[std::size_t(CheckKey::ShaftTension)].notComputed = {0, 1};
    rows[std::size_t(CheckKey::ShaftCompression)].result =
        Result(CheckKey::ShaftCompression, std::nullopt, CheckStatus::NotComputable, CheckNote::NoSolution);
    // When no case gives a value there is no governing case, and both the value and the case name
    // come out empty.
    rows[std::size_t(CheckKey::ShaftCompression)].caseIndex.reset();

    const QStringList names = {QStringLiteral("Vento"), QStringLiteral("Frenagem"), QStringLiteral("Caso 3")};
    const auto texts = CheckEnvelopeRows(rows, names, nullptr);
    const struct {
        CheckKey key;
        const char *value, *verdict, *caseName;
        bool fails;
    } expected[] = {
        {CheckKey::MeanBaseStress, "8,00", "Atende", "Frenagem", false},
        {CheckKey::EdgeBaseStress, "15,00", "NÃO ATENDE; não calculada em Frenagem: sem solução", "Caso 3",
         true},
        {CheckKey::ShaftTension, "5,00", "Não calculada em Vento, Frenagem: sem solução", "Caso 3", false},
        {CheckKey::ShaftCompression, "", "Não calculada: sem solução", "", false},
        {CheckKey::ShaftDiameter, "1,00", "Atende", "Todos os casos", false},
        {CheckKey::ShortCaisson, "1,00", "Atende", "Todos os casos", false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(int(e.key));
        const CheckRowTexts& row = texts[std::size_t(e.key)];
        EXPECT_EQ(row.value.toStdString(), e.value);
        EXPECT_EQ(row.verdict.toStdString(), e.verdict);
        EXPECT_EQ(row.caseName.toStdString(), e.caseName);
        EXPECT_EQ(row.fails, e.fails);
    }
}

}  // namespace
